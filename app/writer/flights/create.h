#pragma once
// "Create Mission Now": the checks that may refuse a creation and the creation itself.
#include "app/common/program.h"
#include "app/writer/creation.h"
#include "app/writer/request.h"
#include "app/writer/writerhost.h"

namespace app {

// The command, from the request that "Create Mission Now" read: the checks, the flight plan, the
// files, and the result in the help window (none while mBusy). The success text shows only when
// every step succeeded. The request is the creation's own: the player frame's rules may correct
// the player's place in it. Gives what the creation produced, whether or not it succeeded, for
// the program to keep.
CreationProducts mwCreateMission(Program& program, MissionRequest request, WriterHost& host);

// True when the flight grid holds no aircraft. A cell that is no number shows
// "Error:  Main->IsGridEmpty" and counts as not empty.
bool IsGridEmpty(const CreationBoxes& boxes, const MissionRequest& request);
// Shows the pre-creation warnings, if any, with OK and Cancel; true means go on.
bool CheckMissionWarnings(const CreationBoxes& boxes, const MissionRequest& request);
// True (after help text 7) when a combination aircraft has clone flights with random aircraft.
bool MyComboRandomError(const CreationBoxes& boxes, const MissionRequest& request, WriterHost& host);

} // namespace app
