#pragma once
// "Create Mission Now": the checks that may refuse a creation and the creation itself.
#include "app/writer/creation.h"
#include "app/writer/request.h"
#include "app/writer/writerhost.h"

namespace app {

// The commands take the running program; their steps read it through the context alone.
class Program;

// The first check of "Create Mission Now": true, after the "Empty Mission Error" box, when the
// flight grid holds no aircraft.
bool RefuseEmptyMission(Program& program, const MissionRequest& request);

// The command after the player frame's rules had their say on the request: the warnings, the
// flight plan, the files. Gives what the creation produced, whether or not it succeeded, for the
// program to keep: the plan where one was built, and the success text (none while mBusy) only
// when every step succeeded.
CreationProducts mwCreateMission(Program& program, const MissionRequest& request, WriterHost& host);

// True when the flight grid holds no aircraft. A cell that is no number shows
// "Error:  Main->IsGridEmpty" and counts as not empty.
bool IsGridEmpty(CreationFaults& faults, const MissionRequest& request);
// Shows the pre-creation warnings, if any, with OK and Cancel; true means go on.
bool CheckMissionWarnings(CreationFaults& faults, const MissionRequest& request);
// True (after help text 7) when a combination aircraft has clone flights with random aircraft.
bool MyComboRandomError(CreationFaults& faults, const MissionRequest& request, WriterHost& host);

} // namespace app
