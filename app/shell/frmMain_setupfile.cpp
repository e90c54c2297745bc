// The main window's set-up file commands: File > Save and File > Open with their dialogs, the
// start-up defaults, the Tools menu's defaults commands, and the saves without a dialog into
// the last-state and defaults files of the data folder.
#include <functional>

#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/setupfile/setupreader.h"
#include "app/setupfile/setupwriter.h"
#include "app/shell/flightrows.h"
#include "app/shell/frmMain.h"
#include "platform/files/folders.h"

namespace app {

namespace {

constexpr const char* kSetupFilter = "Aldevrone Mission (*.vxmg)|*.vxmg|All Files (*.*)|*.*";
constexpr long cdlOFNOverwritePrompt = 0x2;

// Holds a flag up for the length of a scope, whichever way it is left.
class Raised {
public:
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  ~Raised() { flag_ = false; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

private:
  bool& flag_;
};

} // namespace

void frmMain::bindSetupFileHandlers() {
  mnuToolsDefaultS.setCaption("Change Default Options...");
  mnuToolsDefaultLoad.setCaption("Load &Defaults");
  mnuToolsDefaultLoad.setShortcut("Ctrl+D");
  mnuToolsDefaultSave.setCaption("Save Current Settings as Default...");
  mnuToolsDefaultLast.setCaption("Enable/Disable Always Start with Last State");
  mnuToolsDefaultLast.setShortcut("Ctrl+L");
  mnuToolsDefaultRestore.setCaption("Restore Original Defaults...");
  mnuFileSave.Click = [this] { mnuFileSave_Click(); };
  mnuFileOpen.Click = [this] { mnuFileOpen_Click(); };
  mnuToolsDefaultLoad.Click = [this] { mnuToolsDefaultLoad_Click(); };
  mnuToolsDefaultSave.Click = [this] { mnuToolsDefaultSave_Click(); };
  mnuToolsDefaultLast.Click = [this] { mnuToolsDefaultLast_Click(); };
  mnuToolsDefaultRestore.Click = [this] { mnuToolsDefaultRestore_Click(); };
}

// ---- File > Save

void frmMain::mnuFileSave_Click() {
  dlgFile.FileName.clear();
  if (lblRndSet.Caption().substr(0, 8) == "[Custom]" && !mCustomSetWarned) {
    const ui::Answer answer = ui::MsgBox(
        program_,
        "This mission has a Custom Rule Set. If you send this ''vxmg'' file to other VXMG users, they will not be "
        "able to use Random features as you intended because Custom Sets are different from user to user. If you "
        "do not share your ''vxmg'' files with anyone then this is not a problem.  Do you wish to continue?\r\n\r\n"
        "Note:  If you select ''Yes'', you will not be reminded of this again during this VXMG session.",
        ui::Buttons::YesNo, ui::Icon::None, "Custom Rule Set Found");
    if (answer != ui::Answer::Yes) return;
    mCustomSetWarned = true;
  }
  dlgFile.InitDir = mLastSetupFolder.empty() ? dataFile("save") : mLastSetupFolder;
  dlgFile.Filter = kSetupFilter;
  dlgFile.DialogTitle = "Save Aldevrone Mission Data";
  dlgFile.Flags = cdlOFNOverwritePrompt;
  // A name typed without an extension gets ".vxmg", which the open dialog's filter shows; the
  // shared dialog keeps it for this save only.
  dlgFile.DefaultExt = "vxmg";
  dlgFile.ShowSave();
  dlgFile.DefaultExt.clear();
  if (!dlgFile.FileName.empty()) {
    mLastSetupFolder = dlgFile.FileName.substr(0, dlgFile.FileName.size() - dlgFile.FileTitle.size());
    setMousePointer(ui::vbHourglass);
    if (!WriteSetupFile(program_, dlgFile.FileName)) return;
    setMousePointer(ui::vbDefault);
  }
  dlgFile.Flags = 0;
}

void frmMain::SaveSetupSilently(const std::string& fileName, const MapChoice* kept) {
  mSilentFileMode = true;
  setMousePointer(ui::vbHourglass);
  WriteSetupFile(program_, dataFile(fileName), kept);
  setMousePointer(ui::vbDefault);
  mSilentFileMode = false;
}

// ---- File > Open

void frmMain::mnuFileOpen_Click() { OpenSetupFile(); }

SetupRead frmMain::OpenSetupFile(const std::function<void()>& beforeApplying, std::optional<MapChoice>* awayNamed) {
  const Raised opening(mOpeningFile);
  dlgFile.FileName.clear();
  if (mSilentFileMode) {
    const char* name = FileExists(dataFile(kLastStateFile))    ? kLastStateFile
                       : FileExists(dataFile(kMyDefaultsFile)) ? kMyDefaultsFile
                                                           : kSystemDefaultsFile;
    dlgFile.FileName = dataFile(name);
  } else {
    dlgFile.InitDir = mLastSetupFolder.empty() ? dataFile("save") : mLastSetupFolder;
    dlgFile.Filter = kSetupFilter;
    dlgFile.DialogTitle = "Open Aldevrone Mission Data File";
    dlgFile.Flags = 0;
    dlgFile.ShowOpen();
    if (dlgFile.FileName.empty()) return SetupRead::Cancelled;
    mLastSetupFolder = dlgFile.FileName.substr(0, dlgFile.FileName.size() - dlgFile.FileTitle.size());
  }
  const SetupRead read = ReadSetupFile(program_, dlgFile.FileName, beforeApplying, awayNamed);
  // A set-up read is the player's choice of map and mission type, whatever the last state named.
  if (read == SetupRead::Read) mAwayMapKept.reset();
  return read;
}

// ---- The start-up defaults

void frmMain::LoadStartDefaults(const std::function<void()>& first) {
  const bool lastState = FileExists(dataFile(kLastStateFile));
  const bool systemDefaults = FileExists(dataFile(kSystemDefaultsFile));
  const bool myDefaults = FileExists(dataFile(kMyDefaultsFile));
  std::string firstLine;
  // An unreadable or empty last-state file counts as one without "NOTHING".
  SkipOnError([&] { firstLine = OneLineFile(dataFile(kLastStateFile), false); });
  // What the command changes first, and the marks of the boxes that the rules ticked, change
  // only once a set-up comes: kept at the version question, the set-up shown stays whole.
  bool prepared = false;
  const auto prepare = [&] {
    if (prepared) return;
    prepared = true;
    if (first) first();
    mReconTargets = false;
    mAutoCameras = false;
  };
  SetupRead read = SetupRead::Failed;
  std::optional<MapChoice> awayNamed;
  mStartStandIn.reset();
  if ((lastState || systemDefaults || myDefaults) && firstLine != "NOTHING") {
    mSilentFileMode = true;
    read = OpenSetupFile(prepare, &awayNamed);
  }
  // A last state that names a map that is away keeps it, and its mission type, until the player
  // chooses another: read with the other map, it is not saved with it.
  if (read == SetupRead::Read && awayNamed) {
    mStartStandIn = StartStandIn{*awayNamed, lastState};
    if (lastState) mAwayMapKept = awayNamed;
  }
  // A file that could not be read, or whose reading was refused, changed nothing: the built-in
  // settings stand in for it. Kept at the version question, the set-up shown stays; at the
  // start the window holds none yet (no side, no flights), and one that can be played and
  // kept comes in its place.
  const bool noSetUp = !optRed.Value() && !optBlue.Value();
  if (read == SetupRead::Failed || (read == SetupRead::Cancelled && noSetUp)) {
    prepare();
    ApplyBuiltInSettings();
  }
  mSilentFileMode = false;
}

void frmMain::ApplyBuiltInSettings() {
  // The side first, so that the built-in flights carry the player's country; in silent mode
  // this only colours the rows. The counts follow the flights, as after reading a file.
  mSilentFileMode = true;
  optRed.setValue(true);
  optBlue.setValue(false);
  SetDefaultFlights(255);
  UpdateFlightCountGrid(program_);
  cmbAdvantage_Click();
  cmbPlayFlight.setListIndex(1);
  cmbPlayPosition.setListIndex(0);
  cmbClouds.setListIndex(5);
  cmbHeight.setListIndex(4);
  cmbAdvantage.setListIndex(0);
  cmbWeather.setListIndex(0);
  cmbHour.setListIndex(12);
  cmbMinute.setListIndex(0);
  // Without a map (a damaged map list, already reported) there is no mission type either.
  if (cmbMap.ListCount() > 0) {
    cmbMap.setListIndex(0);
    cmbMissionType.setListIndex(0);
  }
  for (ui::CheckBox* box : {&chkAirfield, &chkEnemyField, &chkTargets, &chkAAA, &chkCameras, &chkBases})
    box->setValue(0);
  cmbSpeed.setText("300");
  for (ui::CheckBox* box : {&chkBaseVehicles, &chkMobilAAA, &chkAllGround}) box->setValue(0);
  lblMissionName.setCaption("Original Defaults File Not Found");
  cmbGroundWin.setListIndex(0);
}

// ---- Tools > Change Default Options...

void frmMain::mnuToolsDefaultLoad_Click() {
  // The player flight's rule runs for whatever flight the defaults hold.
  LoadStartDefaults([this] { cmbPlayFlight.setListIndex(0); });
}

void frmMain::mnuToolsDefaultSave_Click() {
  const ui::Answer answer =
      ui::MsgBox(program_,
                 "Clicking 'OK' will Save your current settings as Default.  Every\r\ntime you start Velkarin's "
                 "Aldevrone IL-2 Mission Generator,\r\nyou will have these settings loaded automatically.\r\n\r\n"
                 "Do you wish to proceed?",
                 ui::Buttons::OKCancel, ui::Icon::Information, "Change Default Settings");
  if (answer != ui::Answer::OK) return;
  // Written straight into the user's defaults, beside them first: the defaults they had stay
  // until the new ones are complete, and the last state is never moved aside for them.
  SaveSetupSilently(kMyDefaultsFile);
}

void frmMain::mnuToolsDefaultLast_Click() {
  const std::string file = dataFile(kLastStateFile);
  if (FileExists(file)) {
    if (!TrappedWith([&] { files::deleteFile(file); },
                     [&](const std::exception& error) { FileErrorBox(program_, kFileHandling, "Main->mnuToolsDefaultLast", error); }))
      return;
    ui::MsgBox(program_,
               "You will no longer have the last state loaded every time you start VXMG.  Instead you will have the "
               "Default load (either the original defaults, or one you may have specified). To re-enable this feature "
               "simply press 'Ctrl+L'.",
               ui::Buttons::OK, ui::Icon::Information, "Last State Load Disabled");
    return;
  }
  if (!TrappedWith([&] { OneLineFile(file, true, "NOTHING"); },
                   [&](const std::exception& error) { FileErrorBox(program_, kFileWrite, "Main->mnuToolsDefaultLast", error); }))
    return;
  ui::MsgBox(program_,
             "From now on, when you start VXMG, it will always load the last state of data when you exited VXMG.  This "
             "is useful if you would like to exit VXMG before playing IL-2, while having the ability to re-load VXMG "
             "after playing and making small modifications to the mission without having to save it every time.  To "
             "disable this feature and just load the defaults when starting up, simply press 'Ctrl+L'",
             ui::Buttons::OK, ui::Icon::Information, "Last State Load Enabled");
}

void frmMain::mnuToolsDefaultRestore_Click() {
  const ui::Answer answer = ui::MsgBox(program_,
                                       "This Will Erase your Current Default Settings and Will restore the original "
                                       "Default Settings.\r\n\r\nDo you wish to proceed?",
                                       ui::Buttons::OKCancel, ui::Icon::Exclamation, "Restore Original Defaults");
  if (answer != ui::Answer::OK) return;
  const std::string file = dataFile(kMyDefaultsFile);
  if (FileExists(file) &&
      !TrappedWith([&] { files::deleteFile(file); },
                   [&](const std::exception& error) { FileErrorBox(program_, kFileHandling, "Main->mnuToolsDefaultRestore", error); }))
    return;
  LoadStartDefaults([this] { cmbPlayPosition.setListIndex(0); });
}

} // namespace app
