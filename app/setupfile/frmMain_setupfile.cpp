// The main window's set-up file commands: File > Save with its dialog, and the saves without a
// dialog into the last-state and defaults files of the data folder.
#include "app/setupfile/setupwriter.h"
#include "app/shell/frmMain.h"
#include "app/shell/module1.h"

namespace app {

namespace {

// The filter alternates a description and its pattern, separated by "|".
constexpr const char* kSetupFilter = "Aldevrone Mission (*.vxmg)|*.vxmg|All Files (*.*)|*.*";
// This flag makes the dialog ask before replacing an existing file.
constexpr long cdlOFNOverwritePrompt = 0x2;

} // namespace

void frmMain::bindSetupFileHandlers() { mnuFileSave.Click = [this] { mnuFileSave_Click(); }; }

void frmMain::mnuFileSave_Click() {
  // The name is cleared so that an empty name after ShowSave means the dialog was cancelled.
  dlgFile.FileName.clear();
  if (mSilentFileMode) {
    // With both files there, the user's defaults are the ones written.
    if (FileExists(dataFile("LoadLastData.ini"))) dlgFile.FileName = dataFile("LoadLastData.ini");
    if (FileExists(dataFile("MyMainDefaults.ini"))) dlgFile.FileName = dataFile("MyMainDefaults.ini");
  } else {
    // "[Custom]" is the 8-character prefix AddRandomSet gives custom titles.
    if (lblRndSet.Caption().substr(0, 8) == "[Custom]" && !mCustomSetWarned) {
      const ui::Answer answer = ui::MsgBox(
          program_,
          "This mission has a Custom Rule Set. If you send this ''vxmg'' file to other VXMG users, they will not be "
          "able to use Random features as you intended because Custom Sets are different from user to user. If you "
          "do not share your ''vxmg'' files with anyone then this is not a problem.  Do you wish to continue?\r\n\r\n"
          "Note:  If you select ''Yes'', you will not be reminded of this again during this VXMG session.",
          ui::Buttons::YesNo, ui::Icon::None, "Custom Rule Set Found");
      if (answer != ui::Answer::Yes) return;
      // After one Yes the warning is not shown again in this session.
      mCustomSetWarned = true;
    }
    dlgFile.InitDir = mLastSetupFolder.empty() ? dataFile("save") : mLastSetupFolder;
    dlgFile.Filter = kSetupFilter;
    dlgFile.DialogTitle = "Save Aldevrone Mission Data";
    dlgFile.Flags = cdlOFNOverwritePrompt;
    dlgFile.ShowSave();
  }
  if (!dlgFile.FileName.empty() || mSilentFileMode) {
    if (!mSilentFileMode)
      mLastSetupFolder = dlgFile.FileName.substr(0, dlgFile.FileName.size() - dlgFile.FileTitle.size());
    setMousePointer(ui::vbHourglass);
    if (!WriteSetupFile(program_, dlgFile.FileName)) return;
    setMousePointer(ui::vbDefault);
  }
  // The flags are reset so that other uses of dlgFile do not inherit the overwrite prompt.
  dlgFile.Flags = 0;
}

void frmMain::SaveSetupSilently(const std::string& fileName) {
  // The flag is set only for the duration of this write, then cleared.
  mSilentFileMode = true;
  setMousePointer(ui::vbHourglass);
  WriteSetupFile(program_, dataFile(fileName));
  setMousePointer(ui::vbDefault);
  mSilentFileMode = false;
}

} // namespace app
