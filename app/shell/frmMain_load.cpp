// The main window's Load handler: the start-up of the program.
#include "app/shell/frmMain.h"

#include "app/briefing/frmBrief.h"
#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/filenames.h"
#include "app/common/traps.h"
#include "app/editors/flight/frmClone.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/flight/frmSkin.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/manager/frmVXMM.h"
#include "app/manager/frmVXMMf.h"
#include "app/random/frmDB1.h"
#include "app/random/frmRandom.h"
#include "app/random/randomsets.h"
#include "app/shell/clonelimit.h"
#include "app/shell/frmTips.h"
#include "app/shell/frmTracker.h"
#include "app/writer/flights/clones.h"
#include "app/writer/ground/delivery.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace app {

namespace {
// Set by an update of the data: the rule-set catalogue is rebuilt at the next start.
constexpr const char* kRuleSetRebuildMarker = "RuleSetRebuild.ini";

// The data package's self-extractor: the program in the ini folder named after the version.
std::string SelfExtractor(const std::string& iniFolder, const std::string& version) {
  return iniFolder + version + ".exe";
}

// The data version, the first line of the version file in the ini folder, read as the shipped
// data files are. It names the data package's folder and its self-extractor beside it, so it is
// readable text and one plain folder name; anything else is damage, named with the file, and
// nothing is started by it. The program writes the line with its end: a line without one that
// names nothing there is cut short, while one that names the data package's folder, or the
// self-extractor that makes it, is whole, however an editor saved it.
std::string ReadDataVersion(const std::string& iniFolder) {
  const std::string file = iniFolder + "currentversion.ini";
  files::TextInput in(file);
  auto damaged = [&](const std::string& why) { return DamagedData(file, 0, "", why); };
  if (in.atEnd()) throw damaged("it is empty.");
  std::string version = in.readLine();
  const std::string line = "its first line, the data version";
  if (HoldsUnreadableBytes(version)) throw damaged(line + ", holds a control character or an undefined byte.");
  const bool plain = files::isPlainName(version);
  if (!in.lastLineEnded() &&
      !(plain && (FileExists(iniFolder + version) || FileExists(SelfExtractor(iniFolder, version)))))
    throw damaged(line + ", has no line end: the file is cut short.");
  if (version.empty()) throw damaged(line + ", is blank.");
  if (!plain) throw damaged(line + " \"" + version + "\", is no plain folder name.");
  return version;
}
} // namespace

void frmMain::Form_Load() {
  setMousePointer(ui::vbHourglass);
  Trapped(program_, "Error: Main->Load", [&] { runStartUp(); });
  // The window may be gone when the start-up ended the program; then nothing is left to reset.
  if (IsLoaded()) setMousePointer(ui::vbDefault);
}

void frmMain::runStartUp() {
  Program& p = program_;
  // The windows' lists and the set-up's checks read the same catalogues again and again: each
  // data file is read from the disk once while nothing changes it.
  files::KeptReads reads(p.fileContext());
  mCustomSetWarned = false;
  p.gBriefForMission = false;
  mBusy = true;
  Hide();
  SetVersionFolders();
  mwCheckFlightUnit();
  mwCheckInitFiles();
  FillMapList();
  // A map list that is there but names no map is damaged; the window still comes up.
  if (mMaps.maps().empty() && FileExists(p.gDataFolder + kMapList))
    DamagedDataBox(p, DamagedData(p.gDataFolder + kMapList, 0, "", "it names no map."));
  else
    cmbMap.setListIndex(0);
  mSilentFileMode = true;
  p.gCloneVar[0] = getCloneVar(p);
  mLastSetupFolder.clear();
  // The editors, hidden, in this order: frmFlight, frmRandom, frmRockets, frmSkin, frmArtAI,
  // frmGround; each joins here as it comes to stand.
  p.form<frmFlight>();
  p.form<frmRandom>();
  p.form<frmRockets>();
  p.form<frmSkin>();
  p.form<frmArtAI>();
  p.form<frmGround>();
  LoadStartDefaults();
  // The start's one box, now that it can tell what the last state or the defaults were read with.
  p.TellTheStart(MapsAwayLines());
  // Then frmTracker, frmDB1, frmClone, frmBrief, frmTips, frmVXMM, frmVXMMf.
  p.form<frmTracker>();
  p.form<frmDB1>();
  p.form<frmClone>();
  p.form<frmBrief>();
  p.form<frmTips>();
  p.form<frmVXMM>();
  p.form<frmVXMMf>();
  SetToolTips(true);
  lblRndSet.setCaption(p.form<frmRandom>().cmbPickSet.Text());
  closeBox_.PrepareAndGrey();
  mBusy = false;
  p.gUnicodeNames = FileExists(iniFile(kUnicodeMarker));
  cmdQMT.setEnabled(FileExists(iniFile(kQMTLocationFile)));
  if (FileExists(iniFile(kRuleSetRebuildMarker))) {
    AddRandomSet(p, "0", "0", 0, false);
    files::deleteFile(iniFile(kRuleSetRebuildMarker));
  }
  CreateFirstStartMission();
  setWidth(kShownWidth);
  Show();
}

// A first mission made without messages, asked for once by the installer's marker.
void frmMain::CreateFirstStartMission() {
  const std::string marker = iniFile("FirstStart.ini");
  if (!FileExists(marker)) return;
  mBusy = true;
  try {
    cmdMakeMission.Click();
  } catch (const platform::EndProgram&) {
    throw;   // the creation ended the program to mend it: the next start tries again
  } catch (...) {
    // A failed first mission must not be tried at every start, whatever failed: the marker goes
    // anyway, and the failure goes on to whoever reports it.
    files::deleteFile(marker);
    mBusy = false;
    throw;
  }
  files::deleteFile(marker);
  mBusy = false;
}

void frmMain::SetVersionFolders() {
  Program& p = program_;
  mIniFolder = IniFolder(DeliveryContext(p));
  const std::string file = mIniFolder + "currentversion.ini";
  const bool read = TrappedWith([&] { mVersionText = ReadDataVersion(mIniFolder); },
                                [&](const std::exception& error) {
                                  // Only a file that is not there takes the shutdown for a missing
                                  // file; a damaged one, or one that stands but cannot be read, is
                                  // named with what is wrong.
                                  ReportDataFailure(p, file, error);
                                  p.Unload(*this);
                                  p.End();
                                });
  if (!read) return;
  lblVersion.setCaption(mVersionText);
  p.gDataFolder = mIniFolder + mVersionText + "\\main\\";
}

void frmMain::mwCheckInitFiles() {
  Program& p = program_;
  // The version is one plain folder name (SetVersionFolders): the folder and the program beside it.
  if (FileExists(mIniFolder + mVersionText)) return;
  const bool started = TrappedWith(
      [&] { p.launcher().start(SelfExtractor(mIniFolder, mVersionText), {}); },
      [&](const std::exception&) {
        ui::MsgBox(p, "Vital File: " + mVersionText + ".exe' not found.  VXMG will now close.", ui::Buttons::OK,
                   ui::Icon::Critical, "Initialization Files Not Found");
      });
  if (started)
    ui::MsgBox(p,
               "You Must Create the Initialization Files For this version of VXMG.  Once the Self-Extractor Box comes "
               "up, click the 'UNZIP' button.  When the action is done, click 'OK', and then click 'Close' to exit the "
               "self extractor\r\n\r\nYOU WILL HAVE TO RE-START Aldevrone once you Complete the Extraction.  This "
               "should be the only time you have to do this.",
               ui::Buttons::OK, ui::Icon::Exclamation, "Ready to Create Initialization Files");
  mwExitProgram();
}

} // namespace app
