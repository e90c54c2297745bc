#pragma once
// The wing sections of a mission file: for every wing of the flight plan table its aircraft
// count, AI flag, parachutes, skills, skins, nose art, pilots, markings, class, fuel, loadout
// and start delay, each followed by the wing's waypoint section.
#include <optional>
#include <string>
#include <vector>

#include "app/writer/creation.h"
#include "app/writer/creationreads.h"
#include "app/writer/flightplan.h"
#include "app/writer/request.h"
#include "platform/files/textfile.h"

namespace app {

struct RouteContext;

// Writes the wing and waypoint sections of every wing of the flight plan table, rows 1-16 in
// order, into the open mission file. Random skills, skins, nose art and pilots are drawn anew
// at every call, along the map's routes of `route`; the skin folder they were drawn from goes
// into produced. Failures pass to the caller.
void mwWriteWings(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                  files::TextOutput& file, RouteContext& route, CreationProducts& produced);

// "Ace" "3", "Veteran" "2", "Average" "1", "Rookie" "0", anything else "2".
std::string SkillCode(const std::string& skill);
// The number of the aircraft catalogue's first record of the class name (useCatalogue), or the
// 1-based line of the dogfight names for arenas with AI flights that first contains name; a name
// that none holds is a run-time error (input past the end).
int AirIndex(const CreationContext& context, const std::string& name, bool useCatalogue);
// The skins random skins of aircraft n are drawn from ("Default" first) and their folder.
// Reports its own errors ("Error: Module1->LoadAircraftSkin") and then gives the skins found,
// with the folder when it could be named.
AircraftSkins LoadAircraftSkin(const CreationContext& context, int n);
// A random index of skins, drawn again away from void skins when "No Void Skins in Random" is on.
int SkipVoidSkin(const CreationContext& context, const MissionRequest& request, const std::vector<std::string>& skins,
                 int index);

// The lines of a wing section that the clone flights write as their seeds do. gridRow is the
// flight grid row (1-8) whose advanced settings apply, planes the wing's plane count.
void WriteAIAndParachute(const MissionRequest& request, files::TextOutput& file, int gridRow);
bool PerPlaneSkills(const MissionRequest& request, int gridRow, int planes, const std::string& skill);
void WritePlaneSkills(const CreationContext& context, const MissionRequest& request, files::TextOutput& file,
                      int gridRow, int planes);
// Random skins from className's skin folder, which goes into produced; fixed skins only when
// fixedSkins.
void WriteSkins(const CreationContext& context, const MissionRequest& request, files::TextOutput& file, int gridRow,
                int planes, const std::string& className, bool fixedSkins, CreationProducts& produced);
void WriteNoseArt(const CreationContext& context, const MissionRequest& request, files::TextOutput& file, int gridRow,
                  int planes);
void WritePilots(const CreationContext& context, const MissionRequest& request, files::TextOutput& file, int gridRow,
                 int planes);
void WriteMarkings(const MissionRequest& request, files::TextOutput& file, int gridRow, int planes);

} // namespace app
