#pragma once
// The last rewrite of a created mission's ground part: the ground objects editor's choices
// (keep, remove or replace each kind of object per side, the static aircraft's countries) and
// the artillery editor's gunner settings go into the object lines of [Chiefs], [NStationary]
// and [Buildings]. Both editors' choices come with the request, as the player left them.
#include <optional>
#include <string>
#include <vector>

#include "app/writer/creation.h"
#include "app/writer/flights/syntax.h"
#include "app/writer/request.h"
#include "platform/files/rewrite.h"

namespace app {

// The lines a rewrite could not work on during one walk of a file. They are left out of the
// file, and each rewrite reports its lines together in one box at the end of the walk instead
// of one box a line.
struct LineFaults {
  struct Fault {
    int lineNo;
    std::string line;     // as read, trimmed
    std::string reason;
  };
  std::vector<Fault> skill, objects;
};

// Has the ground objects editor match and suggest when the main window's matching boxes say so,
// as its own buttons do, on its values in editor (the request's at the first file, then as the
// files before left them; their faults in the buttons' boxes), then rewrites the staged file in
// place through "<path>.copy" when either editor is in custom mode. A failure of the file itself
// adds "Error:  Module1->ProcessGround" to the fault list and leaves the file as it was; a line
// that a rewrite could not work on is left out and reported in the rewrite's one fault. Either
// fails the step, whose faults are then in the list. A work file (see rewrite.h) stays one.
CreationStep ProcessGround(const CreationContext& context, const MissionRequest& request, std::optional<GroundEditorAfter>& editor,
                   const std::string& path, files::Durability durability = files::Durability::Kept);

// One object line and its section ("[Chiefs]", "[NStationary]" or "[Buildings]") with the ground
// objects editor's choices applied; empty when the object is removed or the line failed. A
// failure goes into `faults` when given, otherwise into the box "Error: Module1->ProcessGObjects".
// An object that is not removable (one that a flight takes off from or lands on, or that an
// objective names) stays where its slot says "Remove"; its other choices apply.
std::string ProcessGObjects(const CreationContext& context, const GroundEditorValues& ground, const std::string& line,
                            const std::string& section, LineFaults* faults = nullptr, int lineNo = 0,
                            bool removable = true);

// A route goes with its chief: the route sections of a staged file whose chief is not in its
// [Chiefs] (left out by the scenery filter or removed in the ground objects editor) are left out
// too, and the file is written without them. A file without such a route is not touched.
// Gives the mission as the file then holds it, read once for the checks that follow. Traps
// nothing.
MissionText KeepRoutesWithTheirChiefs(const std::string& path, files::Durability durability = files::Durability::Kept);

// The country state of one ProcessGObjects call: the token the line held and whether one was
// found. Kept from one country step to the next within the call.
struct CountryState {
  std::string oldToken;
  bool tokenFound = false;
};
// A static aircraft's line gets the country code of its side's chosen country (0 red, 1 blue).
void ProcessGCountry(const GroundEditorValues& ground, std::string& line, int side, CountryState& state);
// " " and the second and third characters of a country entry ("[ru] Soviet Union" gives " ru").
std::string CountryToken(const std::string& entry);

// One line with the artillery editor's settings for its side: moving ship groups in [Chiefs],
// static ships and artillery in [NStationary]. Every line comes back indented by two blanks;
// empty when it failed (the failure goes into `faults` when given, otherwise into the box
// "Error: Module1->ProcessGSkill").
std::string ProcessGSkill(const CreationContext& context, const ArtilleryEditorValues& art, const std::string& line,
                          const std::string& section, LineFaults* faults = nullptr, int lineNo = 0);

} // namespace app
