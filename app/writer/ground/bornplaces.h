#pragma once
// The born places of a dogfight mission: the [BornPlace] section copied from the map's spawn
// file, one [BornPlace<n>] aircraft list for each born place (from the current rule set by
// side, or from the generator's own flight groups), and the clean-up that takes every born
// place whose list stayed empty away from both sides.
#include <string>

#include "app/writer/creation.h"
#include "app/writer/flightplan.h"
#include "app/writer/request.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

// The spawn file of the map folder for the mission type and the own side word, or "" when the
// map has none: for the no-mission type <mt>_spawnAll.ini; otherwise, with spawnAll, the first
// of <mt>_spawnAll<Own>.ini and 0_spawnAll<Own>.ini, then the first of <mt>_spawn<Own>.ini and
// 0_spawn<Own>.ini.
std::string SpawnFile(const std::string& mapFolder, const std::string& type, const std::string& ownWord,
                      bool noMission, bool spawnAll);

// The born-place step of the dogfight file: the [BornPlace] section with the no-parachute marks
// of frmMain.chkNPF and chkNPE, then the aircraft lists. No spawn file shows "Born Place Not
// Specified" (not for the no-mission type) and writes nothing. A failure while copying the spawn
// file is not trapped: it ends the ground section writer.
void mwWriteBornPlaces(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                       files::TextOutput& file, const std::string& mapFolder, const std::string& type,
                       const std::string& ownWord, const std::string& otherWord, bool noMission);

// The [BornPlace<n>] sections, one for each born place of the spawn file, in its order. Any
// failure adds "Dogfight Arena Error" to the fault list and the lists end there; a damaged data
// file names itself instead, and the creation does not succeed.
void mwWriteBornPlaceLists(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                           files::TextOutput& file, const std::string& spawnFile);

// Rewrites a dogfight mission file through its ".copy" so that every born place whose aircraft
// section is empty belongs to no side (army 0). A [BornPlace] part of another shape than one
// aircraft section for each born place, in order, is left as it is. Traps nothing: a failure
// reaches the caller with the file as it was. A work file (see rewrite.h) stays one.
void CleanDF(const std::string& misFile, files::Durability durability = files::Durability::Kept);

} // namespace app
