// The main window's commands of delivery: the invisible delivery button, the played-mission
// cache and message commands of the Tools menu (QMT's are in frmMain_qmt.cpp).
#include <vector>

#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/shell/frmMain.h"
#include "app/shell/messagestoggle.h"
#include "app/shell/missionrequest.h"
#include "app/writer/ground/delivery.h"
#include "app/writer/ground/deliverysteps.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/rewrite.h"

namespace app {

namespace {

const char* const kInstructions =
    "You will be taken directly to your Cache directory to erase some of the files in the directories.  This will "
    "take care of both the Single Player version as well as the Coop version of your backed up files.  In the "
    "following File dialog you will be able to select multiple files by holding 'Shift' or 'Ctrl' together with the "
    "left mouse button.  To select all files either press 'Ctrl-A' in the files window.";

// The dialog's Explorer style, multiple selection, and no change of the current folder.
constexpr long kDeleteDialogFlags = 524808;

// The briefing file of a mission file name: its last four characters give way to ".properties".
std::string propertiesOf(const std::string& name) {
  return name.substr(0, name.size() >= 4 ? name.size() - 4 : 0) + ".properties";
}

// Adds a file of a folder to the files that go, when it is there; true when it was. A folder of
// its name is no mission of the cache: it stops the command before anything is deleted.
bool goesIfThere(files::FileSet& going, const std::string& folder, const std::string& name) {
  const std::string file = folder + name;
  if (!FileExists(file)) return false;
  if (files::isFolder(file))
    throw platform::FileError(platform::errPathFileAccess, "Path/File access error (a folder has the name of the file)",
                              files::hostPath(file));
  going.remove(file);
  return true;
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
  const DeliveryOutcome delivery = mwCopyMissionFiles(DeliveryContext(program_), ReadMainWindow(program_), host);
  if (!delivery) return;
  program_.gCacheName = delivery->cacheName;
  FollowUpDelivery(program_, delivery->followUp);
}

void frmMain::mnuToolsCacheControl_Click() { ChangeCacheSize(DeliveryContext(program_)); }

void frmMain::mnuToolsCacheDelete_Click() {
  const std::array<std::string, 10> folders = GameMenuFolders(DeliveryContext(program_));
  const std::string saved[] = {folders[kSingleSaved] + "\\", folders[kCoopSaved] + "\\",
                               folders[kDogfightSaved] + "\\"};
  for (const std::string& folder : saved) {
    if (!FileExists(folder)) {
      ui::MsgBox(program_,
                 "It appears that one or more of your VXMG Save Directories are not present.  Create a Mission first "
                 "then you should be able to access it.",
                 ui::Buttons::OK, ui::Icon::Question, "VXMG Cache Directories not Found");
      return;
    }
  }
  ui::MsgBox(program_, kInstructions, ui::Buttons::OK, ui::Icon::Information, "Instructions for Erasing VXMG Cache Files");

  dlgFile.FileName.clear();
  dlgFile.Filter = "IL-2 Sturmovik Missions (*.mis)|*.mis|All Files (*.*)|*.*";
  dlgFile.FilterIndex = 1;
  dlgFile.DialogTitle = "Select Files to Erase from VXMG Cache";
  dlgFile.InitDir = saved[0];
  dlgFile.Flags = kDeleteDialogFlags;
  TrappedWith(
      [&] {
        dlgFile.ShowOpen();
        const std::string chosen = dlgFile.FileName;
        if (chosen.empty()) return;
        // One file: its full path. Several: the folder, then the names, separated by NUL.
        std::string folder;
        std::vector<std::string> names;
        if (chosen.find('\0') == std::string::npos) {
          folder = files::folderOf(chosen);
          names.push_back(files::nameOf(chosen));
        } else {
          std::size_t start = 0;
          for (std::size_t end; (end = chosen.find('\0', start)) != std::string::npos; start = end + 1)
            names.push_back(chosen.substr(start, end - start));
          names.push_back(chosen.substr(start));
          folder = names.front();
          names.erase(names.begin());
        }
        // Only missions of the cache are deleted, and each from all three saved folders.
        bool inCache = false;
        for (const std::string& cache : saved) inCache = inCache || files::sameFolder(folder, cache);
        if (!inCache) {
          ui::MsgBox(program_,
                     "Only missions of the '(Saved Aldevrone Missions)' folders can be erased here.  Nothing was "
                     "deleted.",
                     ui::Buttons::OK, ui::Icon::Information, "Select Files to Erase from VXMG Cache");
          return;
        }
        // The chosen missions' copies go together, or none of them does.
        files::FileSet going;
        for (const std::string& name : names) {
          if (!files::isPlainName(name)) continue;
          for (const std::string& cache : saved)
            if (goesIfThere(going, cache, name)) goesIfThere(going, cache, propertiesOf(name));
        }
        going.commit();
      },
      [&](const std::exception& error) {
        ui::MsgBox(program_,
                   "Error: Main->mnuToolsCacheDelete\r\n\r\nNothing was deleted: the chosen missions are all still "
                   "in the cache.\r\n\r\n" +
                       delivery::Steps::causeOf(error),
                   ui::Buttons::OK, ui::Icon::Critical, "VXMG Error");
      });
  dlgFile.Flags = 0;
}

void frmMain::mnuToolsMessage_Click() {
  MainWindowHost host(program_);
  ToggleMessages(program_, host);
}

} // namespace app
