// "Create Mission Now": the windows are read once into the request the writer works from.
#include "app/shell/frmMain.h"
#include "app/shell/missionrequest.h"
#include "app/writer/flights/create.h"

namespace app {

void frmMain::cmdMakeMission_Click() {
  MainWindowHost host(program_);
  mwCreateMission(program_, ReadMissionRequest(program_), host);
}

} // namespace app
