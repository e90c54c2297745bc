#pragma once
// "Create Mission Now": the checks that may refuse a creation, the creation itself, and the
// three staged mission files it writes in the staging folder (single play, cooperative play,
// dogfight arena) in the game's own mission syntax.
#include <string>

#include "app/shell/program.h"

namespace app {

inline constexpr const char* kSingleMissionFile = "0_VXMGSingleMission.mis";
inline constexpr const char* kCoopMissionFile = "0_VXMGCoopMission.mis";
inline constexpr const char* kDogfightMissionFile = "0_VXMGDogfightMission.mis";
inline constexpr const char* kSeedsUsedFile = "0_SeedsUsedList.ini";

// The data folder's staging folder, where a creation writes its files.
std::string StagingFolder(Program& program);

// The command: the checks, the flight plan, the files, and the result in the help window (none
// while mBusy). The success text shows only when every step succeeded.
void mwCreateMission(Program& program);

// True when the flight grid holds no aircraft. A cell that is no number shows
// "Error:  Main->IsGridEmpty" and counts as not empty.
bool IsGridEmpty(Program& program);
// Shows the pre-creation warnings, if any, with OK and Cancel; true means go on.
bool CheckMissionWarnings(Program& program);
// Whether an aircraft is one of the combinations that fly as two wings: an ace with its
// wingmen, a tug with its glider, a carrier with its drones, a remote with its guide.
bool IsCombinationAircraft(const std::string& aircraft);
// True (after help text 7) when a combination aircraft has clone flights with random aircraft.
bool MyComboRandomError(Program& program);

// Writes the three staged mission files from the flight plan table: [MAIN] in all three, the
// [Wing] list and the wings with their routes in the single and coop files, the ground sections
// of all three, then the three briefing files beside them. Returns whether
// every step succeeded; a failure has been reported in the file error box ("Main->WriteHeader")
// and ends the creation.
bool WriteHeader(Program& program);

} // namespace app
