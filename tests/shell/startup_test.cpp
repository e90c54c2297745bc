// The start-up on a temporary program folder: splash, folders, data package, markers, main window.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "app/shell/frmSplash.h"
#include "app/shell/frmTips.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "tests/shell/shell_support.h"
#include "tests/support/folder_modes.h"
#include "tests/support/folder_snapshot.h"

namespace {

namespace fs = std::filesystem;
using shell_test::start;
using shell_test::writeIni;
using testing_support::ProgramFixture;

class StartUp : public ::testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  bool iniHas(const std::string& name) { return fs::exists(fx.programDir / "ini" / name); }
};

TEST_F(StartUp, ShowsTheMainWindowNarrowedWithItsCloseBoxGreyed) {
  app::frmMain* f = start(fx);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(p.Ended());
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(f->Modal());
  EXPECT_EQ(f->Width(), 9705);
  EXPECT_EQ(f->Caption(), "Velkarin's Aldevrone IL-2 FB+AEP+PF (Pacific Fighters) Mission Generator");
  EXPECT_FALSE(f->CloseBoxEnabled());
  EXPECT_FALSE(f->userClose());
  EXPECT_EQ(f->SysMenu().CloseItem().id, -10);
  for (ui::Control* panel : std::initializer_list<ui::Control*>{&f->fra1, &f->fra2, &f->fra3, &f->fra4, &f->cmdFra1,
                                                                &f->cmdFra2, &f->cmdFra3, &f->cmdFra4})
    EXPECT_FALSE(panel->Visible()) << panel->Name();

  // The folders and the values the start-up leaves.
  EXPECT_EQ(f->mIniFolder, fx.iniFolder);
  EXPECT_EQ(f->mVersionText, ALDEV_DATA_VERSION);
  EXPECT_EQ(f->lblVersion.Caption(), ALDEV_DATA_VERSION);
  EXPECT_EQ(p.gDataFolder, fx.dataFolder);
  EXPECT_EQ(p.gGameFolder, fx.gameFolder);
  EXPECT_FALSE(f->mBusy);
  EXPECT_FALSE(f->mSilentFileMode);
  EXPECT_FALSE(f->mReconTargets);
  EXPECT_TRUE(f->mLastSetupFolder.empty());
  // The shipped map list.
  EXPECT_EQ(f->cmbMap.Items(), (std::vector<std::string>{"Kuban 1943", "Okinawa (PF)"}));
  EXPECT_EQ(f->cmbMap.ListIndex(), 0);
  // The shipped defaults' title.
  EXPECT_EQ(f->lblMissionName.Caption(), "VXMG Default Mission");
  EXPECT_TRUE(f->optRed.Value());
  EXPECT_EQ(f->MousePointer(), ui::vbDefault);
  EXPECT_EQ(p.ScreenMousePointer(), ui::vbDefault);

  // The splash is gone; the windows that stand wait hidden; no box was shown.
  EXPECT_EQ(p.loaded<app::frmSplash>(), nullptr);
  for (const char* name : {"frmFlight", "frmRandom", "frmRockets", "frmSkin", "frmGround", "frmTracker", "frmDB1", "frmClone", "frmTips"}) {
    ui::Form* window = p.findLoaded(name);
    ASSERT_NE(window, nullptr) << name;
    EXPECT_FALSE(window->Visible()) << name;
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_FALSE(f->cmbPlayFlight.ToolTipText().empty());
}

TEST_F(StartUp, TheSplashShowsTheProgramAndItsVersion) {
  app::frmSplash& splash = p.form<app::frmSplash>();
  EXPECT_EQ(splash.Label1.Caption(),
            "Velkarin's Aldevrone Mission Generator (VXMG) for IL-2 Forgotten Battles (FB), Ace Expansion Pack (AEP) "
            "and\r\nPacific Fighters (PF)\r\nVersion: 5.0.32");
  // Any key closes it.
  splash.Show();
  fx.userEvent([&] { splash.userKey('x'); });
  EXPECT_EQ(p.loaded<app::frmSplash>(), nullptr);
}

TEST_F(StartUp, MarkerFilesAsTheTableSays) {
  struct Case {
    bool unicode, qmt;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    ProgramFixture each;
    if (c.unicode) writeIni(each, "UNICODE.ini", "");
    if (c.qmt) writeIni(each, "dir_QMTlocation.ini", "C:\\QMT\\MissionTuner.exe\r\n");
    app::frmMain* f = start(each);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(each.program().gUnicodeNames, c.unicode);
    EXPECT_EQ(f->cmdQMT.Enabled(), c.qmt);
  }
}

TEST_F(StartUp, RuleSetRebuildMarkerActsOnce) {
  // The rule-set catalogue is made anew from its halves, then the marker goes.
  writeIni(fx, "RuleSetRebuild.ini", "");
  fx.root.write("prog/ini/" ALDEV_DATA_VERSION "/main/RandomSets/rnd_titles.ini", "stale\r\n");
  ASSERT_NE(start(fx), nullptr);
  EXPECT_FALSE(iniHas("RuleSetRebuild.ini"));
  EXPECT_EQ(testing_support::TempDir::read(fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / "RandomSets" /
                                           "rnd_titles.ini"),
            testing_support::TempDir::read(fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / "RandomSets" /
                                           "rnd_titles_sys.ini"));
}

TEST_F(StartUp, FirstStartMissionDeletesItsMarkerAlsoWhenItFails) {
  app::frmMain* f = start(fx);
  ASSERT_NE(f, nullptr);
  writeIni(fx, "FirstStart.ini", "");
  bool busyDuring = false;
  f->cmdMakeMission.Click = [&] { busyDuring = f->mBusy; };
  f->CreateFirstStartMission();
  EXPECT_TRUE(busyDuring);
  EXPECT_FALSE(f->mBusy);
  EXPECT_FALSE(iniHas("FirstStart.ini"));

  writeIni(fx, "FirstStart.ini", "");
  f->cmdMakeMission.Click = [] { throw platform::RuntimeError(platform::errSubscript, "Subscript out of range"); };
  EXPECT_THROW(f->CreateFirstStartMission(), platform::RuntimeError);
  EXPECT_FALSE(f->mBusy);
  EXPECT_FALSE(iniHas("FirstStart.ini"));
}

// A programming error in the first mission takes the marker too, and passes on as it was
// thrown; a creation that ends the program to mend it (the folder spelling) leaves the marker
// for the next start.
TEST_F(StartUp, FirstStartMissionMarkerAfterAProgrammingErrorAndAfterTheProgramsEnd) {
  app::frmMain* f = start(fx);
  ASSERT_NE(f, nullptr);
  writeIni(fx, "FirstStart.ini", "");
  f->cmdMakeMission.Click = [] { throw std::logic_error("a broken rule"); };
  EXPECT_THROW(f->CreateFirstStartMission(), std::logic_error);
  EXPECT_FALSE(f->mBusy);
  EXPECT_FALSE(iniHas("FirstStart.ini"));
  EXPECT_TRUE(fx.dialogs.shown().empty());

  writeIni(fx, "FirstStart.ini", "");
  f->cmdMakeMission.Click = [] { throw platform::EndProgram{}; };
  EXPECT_THROW(f->CreateFirstStartMission(), platform::EndProgram);
  EXPECT_TRUE(iniHas("FirstStart.ini"));
}

TEST_F(StartUp, TheDataVersionIsUsedUnchanged) {
  // Trailing blanks stay part of the version and so of the data folder.
  writeIni(fx, "currentversion.ini", "FBdata 9  \r\n");
  fs::copy(fx.programDir / "ini" / ALDEV_DATA_VERSION, fx.programDir / "ini" / "FBdata 9  ", fs::copy_options::recursive);
  // The shipped defaults were written by another data version: the reader asks first.
  fx.dialogs.answer(ui::Answer::OK, "The Version of the file you are trying to load is different");
  app::frmMain* f = start(fx);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->mVersionText, "FBdata 9  ");
  EXPECT_EQ(p.gDataFolder, fx.iniFolder + "FBdata 9  \\main\\");
  EXPECT_TRUE(f->Visible());
}

// A version file saved without the line end after its version, as an editor may save it, still
// names the data package: the program starts on it.
TEST_F(StartUp, AVersionWithoutItsLineEndThatNamesTheDataPackageStarts) {
  writeIni(fx, "currentversion.ini", ALDEV_DATA_VERSION);
  app::frmMain* f = start(fx);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->mVersionText, ALDEV_DATA_VERSION);
  EXPECT_EQ(p.gDataFolder, fx.dataFolder);
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(p.Ended());
}

// The version names a data package not yet unpacked whose self-extractor lies beside it: the
// line is whole without its line end too.
TEST_F(StartUp, AMissingDataPackageStartsItsExtractorAndEnds) {
  for (const char* line : {"FBdata999\r\n", "FBdata999"}) {
    SCOPED_TRACE(line);
    ProgramFixture each;
    writeIni(each, "currentversion.ini", line);
    writeIni(each, "FBdata999.exe", "MZ");
    each.dialogs.ok("You Must Create the Initialization Files For this version of VXMG.");
    EXPECT_EQ(start(each), nullptr);
    EXPECT_TRUE(each.program().Ended());
    ASSERT_EQ(each.launcher.started().size(), 1u);
    EXPECT_EQ(each.launcher.started()[0].program, each.iniFolder + "FBdata999.exe");
    EXPECT_TRUE(each.launcher.started()[0].args.empty());
    ASSERT_EQ(each.dialogs.shown().size(), 1u);
    const auto& box = each.dialogs.last();
    EXPECT_EQ(box.title, "Ready to Create Initialization Files");
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    EXPECT_EQ(box.text,
              "You Must Create the Initialization Files For this version of VXMG.  Once the Self-Extractor Box comes "
              "up, click the 'UNZIP' button.  When the action is done, click 'OK', and then click 'Close' to exit the "
              "self extractor\r\n\r\nYOU WILL HAVE TO RE-START Aldevrone once you Complete the Extraction.  This "
              "should be the only time you have to do this.");
  }
}

// A sound version file whose data package and its self-extractor are both missing.
TEST_F(StartUp, NoDataPackageAndNoExtractorEndsWithTheVitalFileBox) {
  writeIni(fx, "currentversion.ini", "FBdata999\r\n");
  fx.dialogs.ok("Vital File: ");
  EXPECT_EQ(start(fx), nullptr);
  EXPECT_TRUE(p.Ended());
  EXPECT_TRUE(fx.launcher.started().empty());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  const auto& box = fx.dialogs.last();
  EXPECT_EQ(box.title, "Initialization Files Not Found");
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_EQ(box.text, "Vital File: FBdata999.exe' not found.  VXMG will now close.");
}

// The start ended on the one box of the version file, which says this after the file's name: it
// started nothing, wrote nothing and left no main window.
void expectEndedOnTheVersionFile(ProgramFixture& each, const std::string& says,
                                 const std::map<std::string, std::string>& before) {
  EXPECT_TRUE(each.program().Ended());
  ASSERT_EQ(each.dialogs.shown().size(), 1u);
  const auto& box = each.dialogs.last();
  EXPECT_EQ(box.title, "Data File Error");
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_EQ(box.text, "The data file '" + each.shown(each.iniFolder + "currentversion.ini") + says);
  EXPECT_TRUE(each.launcher.started().empty());
  EXPECT_EQ(testing_support::FolderSnapshot(each.root.path()), before);
  EXPECT_EQ(each.program().findLoaded("frmMain"), nullptr);
}

// A damaged version file - cut short, empty, bytes of no text, a version that is no plain folder
// name - is named in one box with what is wrong with it, and the program ends before it does
// anything else: no first start (none is asked for here), no program started, nothing written.
TEST_F(StartUp, ADamagedVersionFileIsNamedInOneBoxAndTheProgramEndsWritingNothing) {
  const std::string version = ALDEV_DATA_VERSION;
  struct Case {
    const char* what;
    std::string bytes;   // of currentversion.ini
    std::string why;
    bool plantExe = false;   // a program the version would name lies where it leads
  };
  const std::string line = "its first line, the data version";
  const Case cases[] = {
      {"cut short", version.substr(0, version.size() - 1), line + ", has no line end: the file is cut short."},
      {"empty", "", "it is empty."},
      {"binary", std::string("MZ\x90\0\x03\0\0\0\r\n", 10),
       line + ", holds a control character or an undefined byte."},
      {"binary without a line end", "\x7f" "ELF\x02\x01\x01", line + ", holds a control character or an undefined byte."},
      {"a blank line", "\r\n", line + ", is blank."},
      {"a folder above", "..\\FBdata\r\n", line + " \"..\\FBdata\", is no plain folder name.", true},
      {"a folder below", "a/b\r\n", line + " \"a/b\", is no plain folder name."},
      {"a drive", "C:FBdata\r\n", line + " \"C:FBdata\", is no plain folder name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture each{{.knownGameFolder = false}};
    writeIni(each, "currentversion.ini", c.bytes);
    if (c.plantExe) each.root.write("prog/FBdata.exe", "MZ");
    const auto before = testing_support::FolderSnapshot(each.root.path());
    each.dialogs.ok("currentversion.ini");
    EXPECT_EQ(start(each), nullptr);
    expectEndedOnTheVersionFile(each, "' is damaged: " + c.why, before);
  }
}

// A version file that stands but cannot be read is no missing file: one box names it and the
// system's reason, and the program ends writing nothing.
TEST_F(StartUp, AVersionFileThatCannotBeReadIsNamedWithItsReasonAndTheProgramEnds) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string why;
    bool byMode = false;   // kept out by its mode alone, which binds only where the system lets it
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "it is a folder."},
      {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
       "Too many levels of symbolic links."},
      {"a link that leads nowhere", [](const fs::path& f) { fs::create_symlink("nowhere.ini", f); },
       "No such file or directory."},
      {"a file that may not be read",
       [](const fs::path& f) {
         std::ofstream(f, std::ios::binary) << ALDEV_DATA_VERSION "\r\n";
         fs::permissions(f, fs::perms::none);
       },
       "Permission denied.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture each{{.knownGameFolder = false}};
    const fs::path path = each.programDir / "ini" / "currentversion.ini";
    fs::remove(path);
    c.make(path);
    const auto before = testing_support::FolderSnapshot(each.root.path());
    {
      testing_support::FolderModesBind bind;
      if (c.byMode && ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0) {
        GTEST_LOG_(INFO) << testing_support::kModeDoesNotBind;
        continue;
      }
      each.dialogs.ok("currentversion.ini");
      EXPECT_EQ(start(each), nullptr);
    }
    expectEndedOnTheVersionFile(each, "' cannot be read: " + c.why, before);
  }
}

TEST_F(StartUp, AMissingVersionFileGivesTheMissingFileBoxAndEnds) {
  fs::remove(fx.programDir / "ini" / "currentversion.ini");
  fx.dialogs.ok("currentversion.ini");
  EXPECT_EQ(start(fx), nullptr);
  EXPECT_TRUE(p.Ended());
  EXPECT_EQ(fx.dialogs.last().title, "File Not Found Error");
  EXPECT_EQ(fx.dialogs.last().text, "The File '" + fx.shown(fx.iniFolder + "currentversion.ini") +
                                        "' was not found, or file data is corrupt.\r\nThis "
                                        "application may terminate.");
}

TEST_F(StartUp, AMissingMapListLeavesNoInvisibleProgram) {
  fs::remove(fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / "Map.ini");
  fx.dialogs.ok("Map.ini' was not found").ok("Error: Main->Load");
  start(fx);
  EXPECT_TRUE(p.Ended());
  EXPECT_EQ(fx.dialogs.last().text, "Error: Main->Load");
  EXPECT_EQ(fx.dialogs.last().title, "AldevroneFB");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::None);
}

} // namespace

namespace {

// A data file that is there but damaged, or that stands but cannot be read, is named with what
// is wrong, once, and the program goes on.
TEST(StartUpWithTheMapList, ADamagedOrUnreadableFileIsNamedOnceAndTheProgramStaysUsable) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string says;   // after the file's name
  };
  const Case cases[] = {
      {"an empty file", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc); },
       "' is damaged: it names no map."},
      {"a folder",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       },
       "' cannot be read: it is a folder."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ProgramFixture fx;
    c.make(fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / "Map.ini");
    fx.dialogs.ok().ok();
    app::frmMain* f = start(fx);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(fx.program().Ended());
    EXPECT_TRUE(f->Visible());
    ASSERT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
    EXPECT_EQ(fx.dialogs.last().text, "The data file '" + fx.shown(fx.dataFolder + "Map.ini") + c.says);
    EXPECT_EQ(fx.dialogs.last().title, "Data File Error");
  }
}

TEST_F(StartUp, AUnitListWithoutItsEndRecordIsDamageNotAMissingFile) {
  const fs::path file = fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / "fd_Regiments.ini";
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string end = "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"\r\n";
  ASSERT_NE(bytes.find(end), std::string::npos);
  bytes.replace(bytes.find(end), end.size(), "\"x\",\"x\",\"x\",\"x\",\"x\",\"x\"\r\n");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

  app::frmMain* f = start(fx);
  ASSERT_NE(f, nullptr);
  fx.dialogs.clear();
  fx.dialogs.ok("The data file '" + fx.shown(fx.dataFolder + "fd_Regiments.ini") +
                "' is damaged: the unit list has no end record \"0\".");
  // The flight editor opens with its lists as far as they could be read.
  bool opened = false;
  fx.host.whenModal("frmFlight", [&](ui::Form& form) {
    opened = true;
    form.Hide();
  });
  f->flxVXMB.userClickCell(1, 3);
  EXPECT_TRUE(opened);
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_FALSE(p.Ended());
  EXPECT_TRUE(f->Visible());
}

} // namespace
