#pragma once
// "Create Mission Now": the checks that may refuse a creation and the creation itself.
#include "app/common/program.h"

namespace app {

// The command: the checks, the flight plan, the files, and the result in the help window (none
// while mBusy). The success text shows only when every step succeeded.
void mwCreateMission(Program& program);

// True when the flight grid holds no aircraft. A cell that is no number shows
// "Error:  Main->IsGridEmpty" and counts as not empty.
bool IsGridEmpty(Program& program);
// Runs the player frame's rules on the player's flight and position as they stand now: false
// (after the rule's box) when the flight can't be flown or the position lies beyond it; a
// correction that needs no box is taken and true.
bool CheckPlayerFlight(Program& program);
// Shows the pre-creation warnings, if any, with OK and Cancel; true means go on.
bool CheckMissionWarnings(Program& program);
// True (after help text 7) when a combination aircraft has clone flights with random aircraft.
bool MyComboRandomError(Program& program);

} // namespace app
