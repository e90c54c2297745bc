// "Create Mission Now": the windows are read once into the request the writer works from.
#include "app/editors/ground/frmGround.h"
#include "app/shell/frmMain.h"
#include "app/shell/missionrequest.h"
#include "app/writer/flights/create.h"

namespace app {

void frmMain::cmdMakeMission_Click() {
  MainWindowHost host(program_);
  const CreationProducts produced = mwCreateMission(program_, ReadMissionRequest(program_), host);
  // Kept for the windows that read them: the skin window's preview draws from the skin folder,
  // the mission manager names its language briefings after the delivered mission.
  if (produced.skinFolder) program_.gSkinFolder = *produced.skinFolder;
  if (produced.cacheName) program_.gCacheName = *produced.cacheName;
  // The ground objects editor shows what the matching boxes had it do.
  if (const auto& ground = produced.groundEditor)
    program_.form<frmGround>().ShowAfterCreation(ground->editor, ground->custom, ground->backToDefault);
}

} // namespace app
