// The first start and the game's folder.
#include "app/shell/frmMain.h"

#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/common/filenames.h"
#include "app/common/traps.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"

namespace app {

namespace {

// Shown when the registry lookup found the game's folder. The wording differs from
// kAlmostThereDialog, which is shown after the user picks the executable by hand.
const char* kAlmostThereRegistry =
    "Only this first time, make sure that FB+AEP+PF is not running.  Exit it if you need to.  After this, you can "
    "start FB/PF or VXMG first, whichever you want.\r\n\r\nNOTE:  The first couple of times you use VXMG, please read "
    "the briefing and help messages in the FB/PF mission selection screens.  Once you get the hang of the procedure, "
    "you will literally be able to generate missions in seconds and start enjoying them immediatelly.";

const char* kAlmostThereDialog =
    "Only this first time, make sure that FB/PF is not running.  Exit it if you need to.  Again, this must be done "
    "while FB/PF is not running just this first time.  After this, you can start FB/PF or VXMG first, whichever you "
    "want.\r\n\r\nNOTE:  The first couple of times you use VXMG, please read the briefing and help messages in the "
    "IL-2 FB mission selection screens.  Once you get the hang of the procedure, you will literally be able to "
    "generate missions in seconds and start enjoying them immediatelly.";

} // namespace

// Returns what RegistryFolder gives for kGameKey. mwCheckFlightUnit compares the result with
// kNothing to tell a found folder from none.
std::string frmMain::GetIL2DirFromRegistry() { return RegistryFolder(program_, kGameKey); }

// Makes sure the game folder is known before anything else uses it. It reads the one-line folder
// file, or on a first start gets the folder from the registry or the user and writes it. It then
// sets gGameFolder with a final separator and registers it as a path root. Anything thrown inside
// is handled by Trapped under this method's error text.
void frmMain::mwCheckFlightUnit() {
  Program& p = program_;
  Trapped(p, "Error:  Main->mwCheckFlightUnit", [&] {
    const std::string file = iniFile(kGameFolderFile);
    // An empty file is no folder: the first start runs again.
    std::string folder;
    // The length check lets a file that exists but is empty count as no folder without reading it,
    // so the first-start questions run again.
    if (FileExists(file) && files::fileLength(file) > 0) folder = OneLineFile(file, false);
    if (folder.empty()) {
      ui::MsgBox(p,
                 "Welcome to the Aldevrone Mission Generator (VXMG).  This is the first time VXMG starts on this "
                 "computer, so it will now be configured.\r\n\r\n"
                 "VXMG works with IL-2 Sturmovik: Forgotten Battles together with its Aces Expansion Pack and with "
                 "Pacific Fighters (FB, FB+AEP, PF and FB+AEP+PF).\r\n\r\n"
                 "VXMG is made independently: it is not made, supported or endorsed by the makers or the publishers "
                 "of IL-2 Sturmovik.",
                 ui::Buttons::OK, ui::Icon::Information, "VXMG Configuration");
      const ui::Answer accepted = ui::MsgBox(
          p,
          "VXMG is a mission generator: it writes mission and briefing files that IL-2 Sturmovik understands into "
          "the game's mission folders.  It does not change the game or any of the game's own files.\r\n\r\n"
          "Do you accept these notices and wish to go on?",
          ui::Buttons::YesNo, ui::Icon::Information, "VXMG Configuration");
      // Any answer but Yes ends the program through mwExitProgram, which resets the pointer and
      // unloads every window.
      if (accepted != ui::Answer::Yes) mwExitProgram();

      const std::string found = GetIL2DirFromRegistry();
      // kNothing is the lookup's result when the registry holds no folder; only then does the user
      // pick the executable.
      if (found != kNothing) {
        // The registry folder gets its final separator before it is stored, so the written line
        // ends with one.
        p.gGameFolder = files::withFinalSeparator(found);
        ui::MsgBox(p, kAlmostThereRegistry, ui::Buttons::OK, ui::Icon::Information, "WE ARE ALMOST THERE!!!");
        OneLineFile(file, true, p.gGameFolder);
      } else {
        ui::MsgBox(p,
                   "The next screen will present an open file dialog.  When the dialog shows, first navigate to the "
                   "the directory where IL-2 FB is located.  This Directory is generally:\r\n\r\n"
                   "'C:\\Program Files\\Ubi Soft\\IL-2 Sturmovik Forgotten Battles'\r\n\r\n"
                   "However, it could be in another directory you specified.  Once you reach the desired directory, "
                   "select the file 'il2.exe' and click 'Open'.",
                   ui::Buttons::OK, ui::Icon::Information, "Prepare to Indicate the Location of your IL-2 Installation");
        // dlgFile is shared with mnuToolsIL2Dir_Click, so each setting is reset before showing it.
        // An empty FileName afterwards means the dialog was cancelled.
        dlgFile.FileName.clear();
        dlgFile.Filter = "FB/PF Executable (*.exe)|*.exe|All Files (*.*)|*.*";
        dlgFile.FilterIndex = 1;
        dlgFile.DialogTitle = "Indicate Location of FB/PF Program then select 'il2.exe' or the executable file.";
        // Opens in kDefaultGameFolder when it exists, otherwise in kFallbackFolder.
        dlgFile.InitDir = FileExists(kDefaultGameFolder) ? kDefaultGameFolder : kFallbackFolder;
        dlgFile.Flags = 0;
        dlgFile.ShowOpen();
        if (dlgFile.FileName.empty()) {
          ui::MsgBox(p,
                     "You did not configure VXMG properly.  You will have to re-start VXMG and select the location "
                     "of FB.",
                     ui::Buttons::OK, ui::Icon::Critical, "IL-2 File Selection Canceled");
          mwExitProgram();
        }
        ui::MsgBox(p, kAlmostThereDialog, ui::Buttons::OK, ui::Icon::Information, "WE ARE ALMOST THERE!!!");
        // The folder of the chosen file is stored, not the file, so any executable picked inside
        // the game folder gives the same result.
        p.gGameFolder = files::folderOf(dlgFile.FileName);
        OneLineFile(file, true, p.gGameFolder);
      }
      // The folder as the file now holds it, read as every later start reads it.
      folder = OneLineFile(file, false);
    }
    // Both the fresh and the stored folder pass through withFinalSeparator here, so a line written
    // by hand without a final separator still works for joining paths.
    p.gGameFolder = files::withFinalSeparator(folder);
    // Registers the folder as a case-insensitive root of the program's paths, so later file names
    // under it are matched without regard to case.
    p.paths().addCaseInsensitiveRoot(p.gGameFolder);
  });
}

// Changes the stored game folder after the first start. Only the ini file is written, not
// gGameFolder, so the program closes and the next start reads the new folder.
void frmMain::mnuToolsIL2Dir_Click() {
  Program& p = program_;
  dlgFile.FileName.clear();
  dlgFile.Filter = "IL-2 Sturmovik FB Executable (il2.exe)|il2.exe|All Files (*.*)|*.*";
  dlgFile.FilterIndex = 1;
  dlgFile.DialogTitle = "Please Indicate Location of IL-2 FB Program then select 'il2.exe'";
  dlgFile.InitDir = FileExists(kDefaultGameFolder) ? kDefaultGameFolder : kFallbackFolder;
  dlgFile.ShowOpen();
  // A cancelled dialog, or a typed name of a file that does not exist, leaves everything as it
  // was.
  if (dlgFile.FileName.empty() || !FileExists(dlgFile.FileName)) return;
  const std::string folder = files::folderOf(dlgFile.FileName);
  // A folder that cannot be stored keeps the old one, and the program runs on.
  const bool written = TrappedWith([&] { OneLineFile(iniFile(kGameFolderFile), true, folder); },
                                   [&](const std::exception& error) { FileErrorBox(p, kFileWrite, "Main->mnuToolsIL2Dir", error); });
  // TrappedWith returns false when the write threw; FileErrorBox has then already told the user,
  // and the program keeps running on the old folder.
  if (!written) return;
  ui::MsgBox(p, "IL2 FB Directory Configured.  You must re-start VXMG.  VXMG will now close.");
  mwExitProgram();
}

} // namespace app
