#pragma once
// The ground part of a created mission: moving units and ships ([Chiefs] with their routes),
// static objects ([NStationary]), the rocket and objective sections, cameras, and the map's
// scenery and front markers, all taken from the files of the chosen map's folder. Groups of
// ready-made mission lines are copied by name through the map's group index; the always and
// force files put the carriers under the flights that start on them.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/writer/creation.h"
#include "app/writer/flightplan.h"
#include "app/writer/request.h"
#include "platform/files/textfile.h"

namespace app {

// The group indexes and group files as one creation reads them: each file is read once, and
// every group asked of it finds what reading it anew would find, its failures included.
struct GroundGroupFiles {
  struct Index {
    bool readable = false;
    std::vector<std::array<std::string, 4>> records;   // up to the first damaged record
    int damagedRecord = 0;                              // 1-based; 0 when none is damaged
  };
  std::string index;   // the path of the mission type's index, once worked out
  std::map<std::string, Index> indexes;
  std::map<std::string, std::optional<std::vector<std::string>>> groups;   // none: cannot be read
  std::optional<std::string> groundIndex;   // the map's ground index value, once read
};

// What one creation remembers from one staged file to the next: whether the landing objective
// has been asked for (it goes into the first file written with flights only) and the group files
// it has read.
struct GroundCreation {
  bool landingRan = false;
  GroundGroupFiles groupFiles;
};

// The shortfall of a creation that left a ground group out because it could not be copied: the
// creation goes on and says so at its end, once.
void LeaveGroundGroupOut(const CreationContext& context);

// The carriers of one staged file: which flights got a moving carrier (chief numbers 0-7) and
// whether any carrier line came from the force file. Made empty for every file.
struct CarrierState {
  std::array<bool, 9> chiefWritten{};
  bool forceLineWritten = false;
  bool section = false;   // inside the section that the current scan copies
};

// Appends the ground sections to an open staged mission file: the single and coop files with
// flights, the dogfight file without. It traps nothing: a failure ends the header step. A group
// that cannot be copied is a shortfall of the creation instead (LeaveGroundGroupOut), and the
// writing goes on.
void mwWriteGroundObjects(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                          files::TextOutput& file, bool withFlights, GroundCreation& creation);

// ---- The group copier

// Copies the named group of the map's group index into the file, filling the objective
// placeholders of its first line with `objective`, leaving out placeholder lines, scenery lines
// whose flight is not in the mission and night lights by day. A group the index does not list
// writes nothing. Any failure (no index, a damaged record, a missing or short group file)
// returns false, without a box; the lines written so far stay.
bool mwWriteGroundGroup(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                        files::TextOutput& file, const std::string& group, const std::string& objective);
// The same within a creation, reading each group file and index once.
bool mwWriteGroundGroup(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                        files::TextOutput& file, const std::string& group, const std::string& objective,
                        GroundGroupFiles& read);
// The name of the player's side's (own) or the other side's moving ground groups for the
// mission type: "_rm_" or "_bm_" and the map's ground index value.
std::string GetGroundIndexName(const CreationContext& context, const MissionRequest& request, bool own);
// The same within a creation, reading the index once.
std::string GetGroundIndexName(const CreationContext& context, const MissionRequest& request, bool own,
                               GroundGroupFiles& read);
// A line of a general scenery group, or "VXNOTHING" when the flight that attacks it is not in
// the mission. Any other group's line comes back as it is; so does a line it cannot judge.
std::string FilterSceneryGroup(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                               const std::string& group, const std::string& line);
std::string FilterSceneryGroup(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                               const std::string& group, const std::string& line, GroundGroupFiles& read);

// ---- Always and force files (each scan writes through WriteLine)

// The [Chiefs] lines of the always file, then the force file's carriers of the flights that
// start on carriers, named "<chief>_vxmgfc".
void WriteAlwaysChiefs(const MissionRequest& request, files::TextOutput& file, const std::string& always,
                       const std::string& force, CarrierState& state);
// The route sections of the always file, then those of the force file when it gave a carrier.
void WriteAlwaysRoutes(files::TextOutput& file, const std::string& always, const std::string& force,
                       CarrierState& state);
// Everything after the always file's [NStationary] line.
void WriteAlwaysStatics(files::TextOutput& file, const std::string& always, CarrierState& state);
// The static carriers of the force file for the carrier flights that got no moving carrier.
void WriteForceStatics(const MissionRequest& request, files::TextOutput& file, const std::string& force,
                       CarrierState& state);

// ---- Landing objective

// The player's landing objective of the map's landing files, once per creation, right after
// the [Target] line of a file with flights.
void WriteLandingObjective(const MissionRequest& request, files::TextOutput& file, const std::string& mapFolder,
                           const std::string& type, const std::string& ownWord, const CarrierState& carriers,
                           GroundCreation& creation);

} // namespace app
