// "Create Mission Now".
#include "app/shell/frmMain.h"
#include "app/writer/flights/create.h"

namespace app {

void frmMain::cmdMakeMission_Click() { mwCreateMission(program_); }

} // namespace app
