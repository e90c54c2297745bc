// The first start: the notices, the game folder from the Wine registry or the file dialog, and
// the later change of the game folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/common/filehelpers.h"
#include "platform/files/paths.h"
#include "tests/doubles/headless_host.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/shell/shell_support.h"

namespace {

namespace fs = std::filesystem;
using shell_test::start;
using testing_support::ProgramFixture;
using testing_support::TempDir;

// knownGameFolder = false gives a program with no stored game folder, so start runs the
// first-start path. SetUp writes only the maps; each test queues its own dialog answers before
// calling start.
class FirstStart : public ::testing::Test {
protected:
  ProgramFixture fx{{.knownGameFolder = false}};
  app::Program& p = fx.program();
  std::string locationFile() { return TempDir::read(fx.programDir / "ini" / "dir_il2location.ini"); }
  bool locationExists() { return fs::exists(fx.programDir / "ini" / "dir_il2location.ini"); }
  void SetUp() override { shell_test::writeSmallMaps(fx); }

  // Stores the value under the one key the program reads the game folder from, in the fixture's
  // registry.
  void registryDirectory(const std::string& value) {
    fx.registryDirectory("Software\\Ubi Soft\\IL-2 Sturmovik Forgotten Battles", value);
  }
  // Queues the two first-start boxes in order: an OK notice, then a Yes/No question whose answer
  // decides whether the start goes on.
  void notices(ui::Answer accept = ui::Answer::Yes) {
    fx.dialogs.ok("first time").answer(accept, "Do you accept");
  }
};

// Answering No ends the program before any folder is sought: start yields no window, no location
// file is written, and only the two notice boxes were shown.
TEST_F(FirstStart, TheNoticesAskToBeAccepted) {
  notices(ui::Answer::No);
  EXPECT_EQ(start(fx), nullptr);
  EXPECT_TRUE(p.Ended());
  EXPECT_FALSE(locationExists());
  ASSERT_EQ(fx.dialogs.shown().size(), 2u);
  for (const auto& box : fx.dialogs.shown()) {
    EXPECT_EQ(box.title, "VXMG Configuration");
    EXPECT_EQ(box.icon, ui::Icon::Information);
  }
  EXPECT_EQ(fx.dialogs.shown()[0].buttons, ui::Buttons::OK);
  EXPECT_EQ(fx.dialogs.shown()[1].buttons, ui::Buttons::YesNo);
}

TEST_F(FirstStart, TheRegistryNamesTheGameFolder) {
  // A "C:\" path through the prefix's drive letters, stored with its final separator.
  fs::create_directories(fx.winePrefix / "drive_c" / "Games" / "IL2");
  fs::create_directories(fx.winePrefix / "dosdevices");
  // The link makes "c:" in the prefix's dosdevices lead to drive_c; mapDrives is called after the
  // link exists so that the program's paths resolve "C:\" into the prefix.
  fs::create_symlink("../drive_c", fx.winePrefix / "dosdevices" / "c:");
  fx.registry->mapDrives(fx.program().paths());
  registryDirectory("C:\\Games\\IL2");
  notices();
  fx.dialogs.ok("Only this first time, make sure that FB+AEP+PF is not running.");
  app::frmMain* f = start(fx);
  ASSERT_NE(f, nullptr);
  // The registry value has no final separator, and the program adds one: "C:\Games\IL2" becomes
  // "C:\Games\IL2\", which is also the line stored in the location file, ending in CRLF.
  EXPECT_EQ(p.gGameFolder, "C:\\Games\\IL2\\");
  EXPECT_EQ(locationFile(), "C:\\Games\\IL2\\\r\n");
  const auto& box = fx.dialogs.last();
  EXPECT_EQ(box.title, "WE ARE ALMOST THERE!!!");
  EXPECT_EQ(box.text,
            "Only this first time, make sure that FB+AEP+PF is not running.  Exit it if you need to.  After this, you "
            "can start FB/PF or VXMG first, whichever you want.\r\n\r\nNOTE:  The first couple of times you use VXMG, "
            "please read the briefing and help messages in the FB/PF mission selection screens.  Once you get the "
            "hang of the procedure, you will literally be able to generate missions in seconds and start enjoying "
            "them immediatelly.");
  // Names in the game folder are found regardless of case.
  fx.root.write("wine/drive_c/Games/IL2/Missions/Single/x.mis", "x");
  // The file was written as "Missions/Single/x.mis" and is looked up in other letter cases.
  EXPECT_TRUE(app::FileExists(p.gGameFolder + "MISSIONS\\single\\X.MIS"));
}

TEST_F(FirstStart, RegistryValuesThatAreNoUsableFolderLeadToTheDialog) {
  // A folder path of exactly 255 characters fits the registry buffer; one of 256 does not.
  const std::string base = fx.root.path().string() + "/";
  // Pads the base to exactly 255 characters with 'a' and to 256 with 'b'. This assumes the
  // temporary root path is shorter than that; otherwise the unsigned subtraction wraps.
  const std::string fits = base + std::string(255 - base.size(), 'a');
  const std::string tooLong = base + std::string(256 - base.size(), 'b');
  fs::create_directories(fits);
  fs::create_directories(tooLong);
  struct Case {
    std::optional<std::string> value;
    bool found;
  };
  // Only the 255-character folder is returned as it stands. A too-long value, a folder that does
  // not exist and a missing registry file all give "VXNOTHING".
  for (const Case& c : {Case{fits, true}, Case{tooLong, false}, Case{base + "missing", false},
                        Case{std::nullopt, false}}) {
    if (c.value) registryDirectory(*c.value);
    else fs::remove(fx.winePrefix / "system.reg");
    // A frmMain built directly on the stack, so only GetIL2DirFromRegistry runs, with no Load
    // handler and no dialogs.
    app::frmMain f(p);   // the routine alone, without the start-up
    EXPECT_EQ(f.GetIL2DirFromRegistry(), c.found ? *c.value : "VXNOTHING")
        << (c.value ? *c.value : "no value");
  }
}

TEST_F(FirstStart, TheDialogNamesAnyFileOfTheGameFolder) {
  notices();
  fx.dialogs.ok("The next screen will present an open file dialog.");
  // The chosen file lies in the game folder's bin subfolder, and the program keeps that file's own
  // folder, not the game folder above it.
  fx.dialogs.chooseFile(fx.gameFolder + "bin\\il2fb.exe");
  fx.dialogs.ok("Again, this must be done while FB/PF is not running");
  app::frmMain* f = start(fx);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(p.gGameFolder, fx.gameFolder + "bin\\");
  EXPECT_EQ(locationFile(), fx.gameFolder + "bin\\\r\n");
  const auto& shown = fx.dialogs.shown();
  // Five boxes in order: the two notices, the preparation notice, the open-file dialog and the
  // closing notice.
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[2].title, "Prepare to Indicate the Location of your IL-2 Installation");
  EXPECT_EQ(shown[2].text,
            "The next screen will present an open file dialog.  When the dialog shows, first navigate to the the "
            "directory where IL-2 FB is located.  This Directory is generally:\r\n\r\n'C:\\Program Files\\Ubi "
            "Soft\\IL-2 Sturmovik Forgotten Battles'\r\n\r\nHowever, it could be in another directory you specified.  "
            "Once you reach the desired directory, select the file 'il2.exe' and click 'Open'.");
  EXPECT_EQ(shown[3].kind, ui::ScriptedDialogs::Kind::Open);
  EXPECT_EQ(shown[3].text, "Indicate Location of FB/PF Program then select 'il2.exe' or the executable file.");
  // FilterIndex 1 makes the executable filter the one selected first. InitDir and Flags are
  // checked as the dialog was configured for this start.
  EXPECT_EQ(f->dlgFile.Filter, "FB/PF Executable (*.exe)|*.exe|All Files (*.*)|*.*");
  EXPECT_EQ(f->dlgFile.FilterIndex, 1);
  EXPECT_EQ(f->dlgFile.InitDir, "C:\\PROGRA~1");
  EXPECT_EQ(f->dlgFile.Flags, 0);
  EXPECT_EQ(shown[4].title, "WE ARE ALMOST THERE!!!");
}

TEST_F(FirstStart, CancellingTheDialogEndsWithoutAFolder) {
  notices();
  // chooseFile(std::nullopt) scripts a cancelled dialog.
  fx.dialogs.ok("open file dialog").chooseFile(std::nullopt);
  fx.dialogs.ok("You did not configure VXMG properly.");
  // After a cancel the program ends, and no location file is written.
  EXPECT_EQ(start(fx), nullptr);
  EXPECT_TRUE(p.Ended());
  EXPECT_FALSE(locationExists());
  EXPECT_EQ(fx.dialogs.last().title, "IL-2 File Selection Canceled");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);
  EXPECT_EQ(fx.dialogs.last().text,
            "You did not configure VXMG properly.  You will have to re-start VXMG and select the location of FB.");
}

TEST_F(FirstStart, AnEmptyFolderFileIsNoFolderYet) {
  // A file that is empty, or that holds only CRLF, counts as no folder. The full dialog path runs,
  // and the chosen il2.exe at the game folder's root yields gameFolder itself.
  for (const char* content : {"", "\r\n"}) {
    ProgramFixture each({.knownGameFolder = false});
    shell_test::writeSmallMaps(each);
    shell_test::writeIni(each, "dir_il2location.ini", content);
    each.dialogs.ok("first time").answer(ui::Answer::Yes, "Do you accept");
    each.dialogs.ok("open file dialog").chooseFile(each.gameFolder + "il2.exe").ok("Again, this must be done");
    ASSERT_NE(start(each), nullptr);
    EXPECT_EQ(each.program().gGameFolder, each.gameFolder);
  }
}

TEST_F(FirstStart, AKnownFolderIsReadOnEveryStartAndGetsItsSeparator) {
  // The stored folder has no final separator; reading it adds one, and no box is shown on this
  // start.
  shell_test::writeIni(fx, "dir_il2location.ini", fx.gameDir.string() + "\r\n");
  ASSERT_NE(start(fx), nullptr);
  EXPECT_EQ(p.gGameFolder, fx.gameFolder);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// A data package is announced here. The first-start path must still complete and write the
// location file before the package step launches the package once and ends the program.
TEST_F(FirstStart, TheFirstStartComesBeforeTheDataPackageCheck) {
  shell_test::writeIni(fx, "currentversion.ini", "FBdata999\r\n");
  shell_test::writeIni(fx, "FBdata999.exe", "MZ");
  notices();
  fx.dialogs.ok("open file dialog").chooseFile(fx.gameFolder + "il2.exe").ok("Again, this must be done");
  fx.dialogs.ok("You Must Create the Initialization Files");
  EXPECT_EQ(start(fx), nullptr);
  EXPECT_TRUE(p.Ended());
  EXPECT_EQ(locationFile(), fx.gameFolder + "\r\n");
  EXPECT_EQ(fx.launcher.started().size(), 1u);
  // Zero pending answers shows that every scripted box was used, i.e. both steps ran.
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(FirstStart, AnUnreadableFolderFileIsReportedAndTheStartGoesOn) {
  // A directory stands where the file should be, so reading it fails with Error 75. The start
  // reports this in one plain box and continues with an empty game folder and a visible window.
  fs::create_directories(fx.programDir / "ini" / "dir_il2location.ini");
  fx.dialogs.ok("Error:  Main->mwCheckFlightUnit");
  app::frmMain* f = start(fx);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(p.gGameFolder, "");
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text, "Error:  Main->mwCheckFlightUnit\r\n\r\nError 75: Path/File access error (Is a directory): " +
                                        fx.shown(fx.iniFolder + "dir_il2location.ini"));
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::None);
  EXPECT_EQ(fx.dialogs.last().title, "AldevroneFB");
}

// The same file unreadable when the program is built: the program takes no game as known (its
// folders are neither searched regardless of case nor recovered), and the start-up's game-folder
// step tells the failed read in its box and goes on. A folder stands in the file's place: tests
// run as root, whom no permission stops from reading.
TEST_F(FirstStart, AFolderFileUnreadableWhenTheProgramStartsIsToldByTheStartUp) {
  // The directory exists before the Program is constructed, so the failed read happens during
  // construction as well as in the start-up.
  fs::create_directories(fx.programDir / "ini" / "dir_il2location.ini");
  ui::HeadlessHost host;
  std::optional<app::Program> next;
  // A second Program over the same program folder, with its own headless host but the fixture's
  // dialogs and other services. Construction must not throw despite the unreadable file.
  ASSERT_NO_THROW(next.emplace(app::Services{host, fx.dialogs, fx.clock, fx.systemRandom, fx.launcher, *fx.registry},
                               fx.programFolder));
  // Clearing drops earlier boxes and answers, so only what Main shows is counted.
  fx.dialogs.clear();
  fx.dialogs.ok("Error:  Main->mwCheckFlightUnit");
  // Main is called directly rather than through the start helper.
  app::Main(*next);
  const app::frmMain* f = next->loaded<app::frmMain>();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(next->gGameFolder, "");
  // Zero pending answers means the one queued error box was shown.
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

// A game folder with letters beyond Windows-1252 (a user's name in Cyrillic) is stored so that
// the next start reads the same folder, and the program finds its files there.
TEST_F(FirstStart, AFolderOfAnyNameReadsBackAtTheNextStart) {
  const std::string ivan = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD";
  fx.root.write("home/" + ivan + "/IL-2 Sturmovik/il2.exe", "MZ");
  const std::string folder = fx.root.win() + "home\\" + ivan + "\\IL-2 Sturmovik\\";
  notices();
  fx.dialogs.ok("open file dialog").chooseFile(folder + "il2.exe").ok("Again, this must be done");
  ASSERT_NE(start(fx), nullptr);
  EXPECT_EQ(p.gGameFolder, folder);
  // For this folder, the stored line carries three bytes ahead of the folder that the plain-ASCII
  // folder earlier did not get; the folder and CRLF follow unchanged.
  EXPECT_EQ(locationFile(), "\xEF\xBB\xBF" + folder + "\r\n");

  ui::HeadlessHost host;
  // A new Program over the same program folder stands for the next start; it must read the folder
  // back with no first-start boxes.
  app::Program next(app::Services{host, fx.dialogs, fx.clock, fx.systemRandom, fx.launcher, *fx.registry},
                    fx.programFolder);
  fx.dialogs.clear();
  app::Main(next);
  ASSERT_NE(next.loaded<app::frmMain>(), nullptr);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(next.gGameFolder, folder);
  // The file was written as "il2.exe" and is looked up as "IL2.EXE".
  EXPECT_TRUE(app::FileExists(next.gGameFolder + "IL2.EXE"));
}

// Starts normally with the fixture's known game folder, so the Tools menu item runs on a visible
// main window.
class ChangeGameFolder : public ::testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* f = nullptr;
  void SetUp() override {
    shell_test::writeSmallMaps(fx);
    f = start(fx);
    ASSERT_NE(f, nullptr);
  }
  std::string locationFile() { return TempDir::read(fx.programDir / "ini" / "dir_il2location.ini"); }
};

// Choosing a file writes its folder to the location file and ends the program. gGameFolder keeps
// the old folder because the new one only takes effect at the next start.
TEST_F(ChangeGameFolder, AChosenFileStoresItsFolderAndCloses) {
  fx.root.write("other/IL2/il2.exe", "MZ");
  const std::string chosen = fx.root.win() + "other\\IL2\\il2.exe";
  fx.dialogs.chooseFile(chosen).ok("IL2 FB Directory Configured.");
  shell_test::userEvent(p, [&] { f->mnuToolsIL2Dir.userClick(); });
  EXPECT_TRUE(p.Ended());
  EXPECT_EQ(locationFile(), fx.root.win() + "other\\IL2\\\r\n");
  EXPECT_EQ(p.gGameFolder, fx.gameFolder);   // not changed in memory
  EXPECT_EQ(fx.dialogs.shown()[0].text, "Please Indicate Location of IL-2 FB Program then select 'il2.exe'");
  EXPECT_EQ(fx.dialogs.last().text, "IL2 FB Directory Configured.  You must re-start VXMG.  VXMG will now close.");
  EXPECT_EQ(fx.dialogs.last().title, "AldevroneFB");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::None);
}

TEST_F(ChangeGameFolder, NoFileOrACancelChangesNothing) {
  // Both cases run on the same window in turn: a file that does not exist, then a cancel. After
  // each, the stored folder is unchanged and the program keeps running.
  for (std::optional<std::string> chosen : {std::optional<std::string>(fx.root.win() + "nowhere\\il2.exe"),
                                            std::optional<std::string>()}) {
    fx.dialogs.chooseFile(chosen);
    shell_test::userEvent(p, [&] { f->mnuToolsIL2Dir.userClick(); });
    EXPECT_FALSE(p.Ended());
    EXPECT_EQ(locationFile(), fx.gameFolder + "\r\n");
    EXPECT_TRUE(f->Visible());
  }
  // This filter differs from the first-start dialog's, naming only il2.exe besides all files.
  EXPECT_EQ(f->dlgFile.Filter, "IL-2 Sturmovik FB Executable (il2.exe)|il2.exe|All Files (*.*)|*.*");
}

TEST_F(ChangeGameFolder, AFolderOfAnyNameIsStoredAsTheHostNamedIt) {
  const std::string ivan = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD";
  fx.root.write("home/" + ivan + "/IL2/il2.exe", "MZ");
  const std::string folder = fx.root.win() + "home\\" + ivan + "\\IL2\\";
  fx.dialogs.chooseFile(folder + "il2.exe").ok("IL2 FB Directory Configured.");
  shell_test::userEvent(p, [&] { f->mnuToolsIL2Dir.userClick(); });
  EXPECT_TRUE(p.Ended());
  EXPECT_EQ(locationFile(), "\xEF\xBB\xBF" + folder + "\r\n");
  // Reading the file back through OneLineFile gives the folder without the leading bytes, as the
  // next start would see it.
  EXPECT_EQ(app::OneLineFile(fx.iniFolder + "dir_il2location.ini", false), folder);
}

} // namespace
