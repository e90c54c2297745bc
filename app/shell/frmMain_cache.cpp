// The main window's commands of delivery: the invisible delivery button, the played-mission
// cache and message commands of the Tools menu, and QMT.
#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/shell/frmMain.h"
#include "app/shell/missionrequest.h"
#include "app/writer/ground/delivery.h"

namespace app {

namespace {

// The QMT button opens QMT once its location is known.
void enableQMT(frmMain& main) {
  if (FileExists(main.mIniFolder + "dir_QMTlocation.ini")) main.cmdQMT.setEnabled(true);
}

} // namespace

void frmMain::designDelivery() {
  mnuToolsQMT.setCaption("Start Dravik's QMT");
  mnuToolsQMTDir.setCaption("Change/Select Dravik's QMT Location");
  mnuToolsUpdateQMT.setCaption("Update QMT Initialization Files");
  mnuToolsCache.setCaption("Played Mission Cache");
  mnuToolsCacheControl.setCaption("Control How Many FB/PF \"mis\" Files are Backed-Up");
  mnuToolsCacheDelete.setCaption("Select Files to Delete from Cache");
  mnuToolsMessage.setCaption("Add/Remove Aldevrone 'USSR' &Messages");

  cmdCreatePath.Click = [this] { cmdCreatePath_Click(); };
  mnuToolsCacheControl.Click = [this] { mnuToolsCacheControl_Click(); };
  mnuToolsCacheDelete.Click = [this] { mnuToolsCacheDelete_Click(); };
  mnuToolsMessage.Click = [this] { mnuToolsMessage_Click(); };
  cmdQMT.Click = [this] { cmdQMT_Click(); };
  mnuToolsQMT.Click = [this] { mnuToolsQMT_Click(); };
  mnuToolsQMTDir.Click = [this] { mnuToolsQMTDir_Click(); };
  mnuToolsUpdateQMT.Click = [this] { mnuToolsUpdateQMT_Click(); };
}

void frmMain::cmdCreatePath_Click() {
  MainWindowHost host(program_);
  mwCopyMissionFiles(program_, ReadMainWindow(program_), host);
}

void frmMain::mnuToolsCacheControl_Click() { ChangeCacheSize(program_); }

void frmMain::mnuToolsCacheDelete_Click() { DeleteFromCache(program_, dlgFile); }

void frmMain::mnuToolsMessage_Click() {
  MainWindowHost host(program_);
  ToggleMessages(program_, host);
}

void frmMain::cmdQMT_Click() { RunQMT(program_); }

void frmMain::mnuToolsQMT_Click() { RunQMT(program_); }

void frmMain::mnuToolsQMTDir_Click() {
  // Run from the menu, a failure of the location command gets its own box.
  TrappedWith([&] { ChooseQMTLocation(program_, dlgFile); },
              [&](const std::exception& error) { FileErrorBox(program_, kFileWrite, "Main->mnuToolsQMTDir", error); });
  enableQMT(*this);
}

void frmMain::mnuToolsUpdateQMT_Click() {
  UpdateQMTFiles(program_, dlgFile);
  enableQMT(*this);
}

} // namespace app
