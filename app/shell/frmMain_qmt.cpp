// The main window's QMT commands: starting QMT, the outside mission-tuning tool, on the delivered
// single mission and carrying the tuned mission over to coop play and the cache (the QMT button
// and Tools menu), its location and the copy of the generator's data files into its folder
// (Tools menu), each asked in the main window's file dialog.
#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/manager/conversions.h"
#include "app/shell/frmMain.h"
#include "app/writer/ground/delivery.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/ui/controls.h"

namespace app {

namespace {

// The folder QMT's program lies in, stored beside its path.
constexpr const char* kQMTFolderFile = "dir_QMTdirectory.ini";

const char* const kStartError =
    "There was an error starting QMT. Try going back to the Tools menu in VXMG and resetting the QMT directory.  "
    "Another common error is not creating a mission with the 'Create Mission Now' button.  Make sure you have a "
    "mission to edit.";

const char* const kConfirm =
    "(DON'T CLICK OK BUTTON BELOW UNTIL YOU ARE DONE WITH CHANGES IN QMT!)\r\n"
    "\r\n"
    "(IF YOU ARE RUNNING IL-2 FB, IT MAY TAKE A FEW SECONDS FOR QMT TO START.  THAT IS NORMAL.)\r\n"
    "\r\n"
    "When you are done with desired changes in QMT, click the OK button below to update changes to the COOP version "
    "of the mission you created, and also to copy the updated versions of the files to the VXMG Caches, if you have "
    "the VXMG Caching function enabled.\r\n"
    "\r\n"
    "Once you click the 'OK' button below you can go to IL2FB and play your updated mission.\r\n"
    "\r\n"
    "You may also click 'Cancel' and no updates to COOP or Cache will be made.";

const char* const kUpdateQuestion =
    "If you have recently updated VXMG due to an upgrade in IL-2 FB that included new aircraft or change in weapons, "
    "you can automatically update QMT's initialization files so that it will too be able to use the new aircraft "
    "and weapons.  Do you wish to proceed?";

// The first file of a folder that matches a mask, in name order.
std::string firstFile(const std::string& folder, const std::string& mask) {
  const auto names = files::listNames(folder + mask);
  if (names.empty()) throw platform::RuntimeError(platform::errFileNotFound, "File not found: " + folder + mask);
  return names.front();
}

// A name relative to a folder that stays inside it: plain names joined by "\".
bool insideFolder(const std::string& relative) {
  std::size_t start = 0;
  for (std::size_t end;; start = end + 1) {
    end = relative.find_first_of("\\/", start);
    if (!files::isPlainName(relative.substr(start, end == std::string::npos ? std::string::npos : end - start)))
      return false;
    if (end == std::string::npos) return true;
  }
}

void chooseQMTLocation(Program& program, ui::CommonDialog& dialog) {
  const std::string ini = IniFolder(DeliveryContext(program));
  dialog.FileName.clear();
  dialog.Filter = "QMT Executable (MissionTuner.exe)|MissionTuner.exe|All Files (*.*)|*.*";
  dialog.FilterIndex = 1;
  dialog.DialogTitle = "Please Indicate Location of QMT Program then select 'MissionTuner.exe'";
  if (FileExists("C:\\Program Files\\Quick Mission Tuner"))
    dialog.InitDir = "C:\\Program Files\\Quick Mission Tuner";
  else if (FileExists("C:\\Program Files\\QMT"))
    dialog.InitDir = "C:\\Program Files\\QMT";
  else
    dialog.InitDir = "C:\\PROGRA~1";
  dialog.ShowOpen();
  const std::string chosen = dialog.FileName;
  if (chosen.empty() || !FileExists(chosen)) return;
  OneLineFile(ini + frmMain::kQMTLocationFile, true, chosen);
  OneLineFile(ini + kQMTFolderFile, true, files::folderOf(chosen));
  ui::MsgBox(program, "Dravik's Quick Mission Tuner (QMT) Directory Configured.");
}

void updateQMTFiles(Program& program, ui::CommonDialog& dialog) {
  const std::string ini = IniFolder(DeliveryContext(program));
  Trapped(program, "Error: Main->mnuToolsUpdateQMT.  Update may have been unsuccessful.", [&] {
    if (!FileExists(ini + kQMTFolderFile)) chooseQMTLocation(program, dialog);
    if (ui::MsgBox(program, kUpdateQuestion, ui::Buttons::YesNo, ui::Icon::Question, "Update QMT") != ui::Answer::Yes)
      return;
    const std::string list = program.gDataFolder + "QMT_ini_files.ini";
    if (!FileExists(list)) {
      ui::MsgBox(program, "Could not find '" + files::shownPath(list) + "'.  Updates will not be made.", ui::Buttons::OK,
                 ui::Icon::Critical, "Update QMT");
      return;
    }
    std::string report;
    files::TextInput in(list);
    while (!in.atEnd()) {
      const std::string name = in.readLine();
      if (name.empty()) continue;   // a blank line names no file
      const std::string qmtFolder = OneLineFile(ini + kQMTFolderFile, false);
      // Without QMT's folder there is nowhere to copy to; a name must stay inside the data folder.
      if (qmtFolder.empty() || !insideFolder(name))
        throw platform::RuntimeError(platform::errPathNotFound, "Path not found");
      files::copyFile(program.gDataFolder + name, qmtFolder + name);
      report += "* " + name + "\r\n";
    }
    in.close();
    ui::MsgBox(program,
               "The following files were updated in QMT:\r\n" + report +
                   "\r\n\r\nNOTE:  If you use QMT versions above 1.1.1, this option will not work.  Please read the help "
                   "in the ''?'' button by the QMT button in VXMG.",
               ui::Buttons::OK, ui::Icon::Information, "Update QMT");
  });
}

// The QMT button opens QMT once its location is known.
void enableQMT(frmMain& main) {
  if (FileExists(main.mIniFolder + frmMain::kQMTLocationFile)) main.cmdQMT.setEnabled(true);
}

} // namespace

void frmMain::copyQMT() {
  Program& program = program_;
  Trapped(program,
          "Error: Main->copyQMT\r\n\r\nA common error is not creating a mission with the 'Create Mission Now' "
          "button.  Make sure you have a mission to edit.",
          [&] {
            const std::array<std::string, 10> folders = GameMenuFolders(DeliveryContext(program));
            const std::string single = folders[kSinglePlay] + "\\";
            const std::string coop = folders[kCoopPlay] + "\\";
            // The created mission's name begins with digits, so it comes before the reset mission.
            const std::string mission = firstFile(single, "*.mis");
            const std::string briefing = firstFile(single, "*.properties");
            for (const std::string& name : {mission, briefing}) files::copyFile(single + name, coop + name);
            // The coop copy takes its coop form; a failed conversion shows its box and leaves
            // the copy as it was.
            if (const Done done = convert2CoopFile(coop + mission, ManagerConversionOptions(program)); !done)
              ConversionFailedBox(program, Conversion::Cooperative, done.fault());
            if (GetCacheSize(DeliveryContext(program)) == 0) return;
            for (const std::string& name : {mission, briefing}) {
              files::copyFile(single + name, folders[kSingleSaved] + "\\" + name);
              files::copyFile(coop + name, folders[kCoopSaved] + "\\" + name);
            }
          });
}

void frmMain::RunQMT() {
  Program& program = program_;
  const std::string ini = IniFolder(DeliveryContext(program));
  const bool started = TrappedWith(
      [&] {
        const std::string qmt = OneLineFile(ini + frmMain::kQMTLocationFile, false);
        // QMT takes the play folder and the reset mission to pass by as one argument; being a
        // Windows program, it takes the folder as Windows names it.
        program.launcher().start(
            qmt,
            {files::windowsPath(GameMenuFolders(DeliveryContext(program))[kSinglePlay]) + ",Z_VXMGSingleReset,no"});
      },
      [&](const std::exception&) {
        ui::MsgBox(program, kStartError, ui::Buttons::OK, ui::Icon::Critical, "VXMG Error");
      });
  if (!started) return;
  if (ui::MsgBox(program, kConfirm, ui::Buttons::OKCancel, ui::Icon::Information,
                 "VXMG+QMT Message: Update Coop Mission and Cache?") == ui::Answer::OK)
    copyQMT();
}

void frmMain::cmdQMT_Click() { RunQMT(); }

void frmMain::mnuToolsQMT_Click() { RunQMT(); }

void frmMain::mnuToolsQMTDir_Click() {
  // Run from the menu, a failure of the location command gets its own box.
  TrappedWith([&] { chooseQMTLocation(program_, dlgFile); },
              [&](const std::exception& error) { FileErrorBox(program_, kFileWrite, "Main->mnuToolsQMTDir", error); });
  enableQMT(*this);
}

void frmMain::mnuToolsUpdateQMT_Click() {
  updateQMTFiles(program_, dlgFile);
  enableQMT(*this);
}

} // namespace app
