// The QMT hand-off: the button, starting QMT on the delivered single mission, carrying the tuned
// mission over, QMT's location and the update of its data files.
#include "platform/files/paths.h"
#include "tests/writer_delivery/delivery_fixture.h"

namespace delivery_test {
namespace {

using ui::Answer;

// The first line of the box shown once QMT has been started; tests queue their answer to this
// text, and OK carries the tuned mission over while Cancel leaves every copy as delivered.
const char* const kConfirm = "(DON'T CLICK OK BUTTON BELOW UNTIL YOU ARE DONE WITH CHANGES IN QMT!)";
// The name the delivered mission takes in each play and saved folder, with ".mis" or ".properties"
// added.
const std::string kMission = "20040305140709m02_01";

// Builds on DeliveryTest's delivery; install() has to run before the QMT commands, or no location
// file exists and QMT cannot start.
class Qmt : public DeliveryTest {
protected:
  // QMT's folder sits under the fixture's root, not under the game folder, so listing(fx.gameDir)
  // is not touched by it.
  fs::path qmtDir() const { return fx.root.path() / "QMT"; }
  // QMT installed and its location chosen.
  void install() {
    writeFile(qmtDir() / "MissionTuner.exe", "MZ");
    // The location file holds the full program path and the directory file the folder with a
    // trailing slash, each line ending in CRLF.
    writeFile(iniHost("dir_QMTlocation.ini"), (qmtDir() / "MissionTuner.exe").string() + "\r\n");
    writeFile(iniHost("dir_QMTdirectory.ini"), qmtDir().string() + "/\r\n");
    // The location file is written after start-up, so the button is set here to the state that
    // start-up gives when it finds the file.
    main->cmdQMT.setEnabled(true);   // as the start-up finds it
  }
  // What QMT does to the delivered mission while it runs.
  void tune() {
    // Writes a tuned single mission with a player line, TIMECONSTANT and playerNum 2; kCoopTuned
    // shows the coop form drops the first two lines and turns playerNum to 0.
    writeFile(singlePlay() / (kMission + ".mis"), "[MAIN]\r\n  MAP Kuban/load.ini\r\n  TIME 9.0\r\n  TIMECONSTANT 1\r\n"
                                                  "  player r0100\r\n  army 1\r\n  playerNum 2\r\n");
  }
  // The tuned mission in its coop form: no player, position 0, the manager's boxes unticked.
  static constexpr const char* kCoopTuned = "[MAIN]\r\n  MAP Kuban/load.ini\r\n  TIME 9.0\r\n  army 1\r\n  playerNum 0\r\n";
};

// A new ProgramFixture each pass, so the location file is there or not before setFolders starts
// the program; the caption is "&QMT" in both cases.
TEST(QmtButton, FollowsTheLocationFileAtTheStart) {
  for (bool located : {false, true}) {
    testing_support::ProgramFixture fx;
    if (located) fx.root.write("prog/ini/dir_QMTlocation.ini", "C:\\QMT\\MissionTuner.exe\r\n");
    fx.setFolders();
    app::frmMain& main = fx.program().form<app::frmMain>();
    EXPECT_EQ(main.cmdQMT.Enabled(), located);
    EXPECT_EQ(main.cmdQMT.Caption(), "&QMT");
  }
}

// The mission is delivered, then tuned before the click, since the scripted OK is taken as soon as
// the box appears and the carry-over reads the play folder at that point.
TEST_F(Qmt, QmtStartsOnThePlayFolderAndOKCarriesTheTunedMissionOver) {
  install();
  ASSERT_TRUE(deliver());
  tune();
  fx.dialogs.ok(kConfirm);
  main->cmdQMT.userClick();
  ASSERT_EQ(fx.launcher.started().size(), 1u);
  const auto& started = fx.launcher.started()[0];
  EXPECT_EQ(started.program, (qmtDir() / "MissionTuner.exe").string());
  // One argument, no shell: the play folder's path and the reset mission to pass by.
  EXPECT_EQ(started.args, std::vector<std::string>{fx.gameFolder + "Missions\\Single\\NN\\" + kPlay +
                                                   ",Z_VXMGSingleReset,no"});
  const auto& box = fx.dialogs.last();
  EXPECT_EQ(box.title, "VXMG+QMT Message: Update Coop Mission and Cache?");
  EXPECT_EQ(box.buttons, ui::Buttons::OKCancel);
  EXPECT_EQ(box.text,
            "(DON'T CLICK OK BUTTON BELOW UNTIL YOU ARE DONE WITH CHANGES IN QMT!)\r\n\r\n(IF YOU ARE RUNNING IL-2 FB, "
            "IT MAY TAKE A FEW SECONDS FOR QMT TO START.  THAT IS NORMAL.)\r\n\r\nWhen you are done with desired "
            "changes in QMT, click the OK button below to update changes to the COOP version of the mission you "
            "created, and also to copy the updated versions of the files to the VXMG Caches, if you have the VXMG "
            "Caching function enabled.\r\n\r\nOnce you click the 'OK' button below you can go to IL2FB and play your "
            "updated mission.\r\n\r\nYou may also click 'Cancel' and no updates to COOP or Cache will be made.");

  // After OK the tuned single copy is saved as it is, the coop play and saved copies get its coop
  // form, and the briefing goes to coop play unchanged.
  const std::string tuned = readFile(singlePlay() / (kMission + ".mis"));
  const std::string briefing = readFile(singlePlay() / (kMission + ".properties"));
  EXPECT_EQ(readFile(coopPlay() / (kMission + ".mis")), kCoopTuned);
  EXPECT_EQ(readFile(coopPlay() / (kMission + ".properties")), briefing);
  EXPECT_EQ(readFile(singleSaved() / (kMission + ".mis")), tuned);
  EXPECT_EQ(readFile(coopSaved() / (kMission + ".mis")), kCoopTuned);
  // The dogfight folders keep the delivered mission.
  EXPECT_EQ(readFile(dogfightSaved() / (kMission + ".mis")), stagedMission("Dogfight"));
}

// QMT runs through Wine: a game folder chosen on the host (the file dialog's path) reaches it
// as the Windows path of the prefix's drives.
TEST_F(Qmt, QmtGetsThePlayFolderAsAWindowsPath) {
  install();
  // A Wine prefix whose dosdevices link c: to drive_c and z: to the root, so mapDrives can turn
  // host paths into Windows drive paths.
  const fs::path il2 = fx.winePrefix / "drive_c" / "Games" / "IL2";
  fs::create_directories(il2 / "Missions");
  fs::create_directories(fx.winePrefix / "dosdevices");
  fs::create_directory_symlink("../drive_c", fx.winePrefix / "dosdevices" / "c:");
  fs::create_directory_symlink("/", fx.winePrefix / "dosdevices" / "z:");
  fx.registry->mapDrives(program.paths());
  // A host path with a backslash added, as the file dialog gives it.
  program.gGameFolder = il2.string() + "\\";
  ASSERT_TRUE(deliver());
  // Cancel is enough here; only the launcher's argument is checked.
  fx.dialogs.answer(Answer::Cancel, kConfirm);
  main->cmdQMT.userClick();
  ASSERT_EQ(fx.launcher.started().size(), 1u);
  EXPECT_EQ(fx.launcher.started()[0].args,
            std::vector<std::string>{"C:\\Games\\IL2\\Missions\\Single\\NN\\" + kPlay + ",Z_VXMGSingleReset,no"});

  // A game folder outside drive C goes through the root drive; one given by its drive stays.
  program.gGameFolder = fx.gameFolder;
  fx.dialogs.answer(Answer::Cancel, kConfirm);
  main->cmdQMT.userClick();
  ASSERT_EQ(fx.launcher.started().size(), 2u);
  const std::string folder = fx.launcher.started()[1].args.at(0);
  // fx.gameFolder lies outside drive_c, so it comes through Z:, and no forward slash is left in
  // the argument.
  EXPECT_EQ(folder.rfind("Z:\\", 0), 0u) << folder;
  EXPECT_NE(folder.find("\\game\\Missions\\Single\\NN\\" + kPlay + ",Z_VXMGSingleReset,no"), std::string::npos)
      << folder;
  EXPECT_EQ(folder.find('/'), std::string::npos) << folder;
  program.gGameFolder = "C:\\Games\\IL2\\";
  fx.dialogs.answer(Answer::Cancel, kConfirm);
  main->cmdQMT.userClick();
  EXPECT_EQ(fx.launcher.started().at(2).args,
            std::vector<std::string>{"C:\\Games\\IL2\\Missions\\Single\\NN\\" + kPlay + ",Z_VXMGSingleReset,no"});
}

// Cancel leaves coop play and single saved as staged even though single play was tuned.
TEST_F(Qmt, CancelAndACacheOf0LimitWhatIsCarriedOver) {
  install();
  ASSERT_TRUE(deliver());
  tune();
  fx.dialogs.answer(Answer::Cancel, kConfirm);
  main->mnuToolsQMT.userClick();
  EXPECT_EQ(readFile(coopPlay() / (kMission + ".mis")), stagedMission("Coop"));
  EXPECT_EQ(readFile(singleSaved() / (kMission + ".mis")), stagedMission("Single"));

  // With a cache size of 0, OK still updates coop play but coop saved keeps the staged mission.
  writeFile(iniHost("savedfilescache.ini"), "0\r\n");
  fx.dialogs.ok(kConfirm);
  main->mnuToolsQMT.userClick();
  EXPECT_EQ(readFile(coopPlay() / (kMission + ".mis")), kCoopTuned);
  EXPECT_EQ(readFile(coopSaved() / (kMission + ".mis")), stagedMission("Coop"));
}

// No install(): the start fails with one critical box, the confirmation never shows, and nothing
// is launched.
TEST_F(Qmt, WithoutALocationQmtCannotStart) {
  ASSERT_TRUE(deliver());
  fx.dialogs.ok("There was an error starting QMT. Try going back to the Tools menu in VXMG and resetting the QMT "
                "directory.");
  main->mnuToolsQMT.userClick();
  EXPECT_EQ(fx.dialogs.last().title, "VXMG Error");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_TRUE(fx.launcher.started().empty());
}

// Nothing was delivered, so after the confirmation the carry-over shows its error without an icon,
// and the game folder stays empty.
TEST_F(Qmt, WithoutAMissionNothingIsCarriedOver) {
  install();
  fx.dialogs.ok(kConfirm).ok("Error: Main->copyQMT\r\n\r\nA common error is not creating a mission with the 'Create "
                             "Mission Now' button.  Make sure you have a mission to edit.");
  main->cmdQMT.userClick();
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::None);
  EXPECT_TRUE(listing(fx.gameDir).empty());
}

TEST_F(Qmt, TheLocationIsTheChosenProgramAndItsFolder) {
  const fs::path drive = fx.root.path() / "drive_d";
  writeFile(drive / "Games" / "QMT" / "MissionTuner.exe", "MZ");
  // Lets the Windows path the dialog returns, D:\Games\QMT\MissionTuner.exe, be read as the file
  // under drive_d.
  program.paths().setDriveMapping('d', drive);
  // Disabled first, so the later check shows that choosing a location enables the button.
  main->cmdQMT.setEnabled(false);
  fx.dialogs.chooseFile("D:\\Games\\QMT\\MissionTuner.exe").ok("Dravik's Quick Mission Tuner (QMT) Directory Configured.");
  main->mnuToolsQMTDir.userClick();
  EXPECT_EQ(readFile(iniHost("dir_QMTlocation.ini")), "D:\\Games\\QMT\\MissionTuner.exe\r\n");
  // The folder is the chosen path up to and including its last backslash.
  EXPECT_EQ(readFile(iniHost("dir_QMTdirectory.ini")), "D:\\Games\\QMT\\\r\n");
  EXPECT_TRUE(main->cmdQMT.Enabled());
  const auto& shown = fx.dialogs.shown();
  EXPECT_EQ(shown[0].title, "Please Indicate Location of QMT Program then select 'MissionTuner.exe'");
  EXPECT_EQ(main->dlgFile.Filter, "QMT Executable (MissionTuner.exe)|MissionTuner.exe|All Files (*.*)|*.*");
  EXPECT_EQ(main->dlgFile.InitDir, "C:\\PROGRA~1");

  // Cancelled, or a file that is not there: nothing changes.
  fx.dialogs.chooseFile(std::nullopt).chooseFile("D:\\Games\\QMT\\Other.exe");
  main->mnuToolsQMTDir.userClick();
  main->mnuToolsQMTDir.userClick();
  EXPECT_EQ(readFile(iniHost("dir_QMTlocation.ini")), "D:\\Games\\QMT\\MissionTuner.exe\r\n");
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

// Yes copies each file named in the data folder's QMT_ini_files.ini into QMT's folder, and the
// report lists each one after "* ".
TEST_F(Qmt, TheUpdateCopiesTheListedDataFilesIntoQmtsFolder) {
  install();
  const std::string question = "you can automatically update QMT's initialization files";
  fx.dialogs.answer(Answer::Yes, question).ok("The following files were updated in QMT:");
  main->mnuToolsUpdateQMT.userClick();
  EXPECT_EQ(fx.dialogs.shown()[0].title, "Update QMT");
  EXPECT_EQ(fx.dialogs.shown()[0].icon, ui::Icon::Question);
  EXPECT_EQ(fx.dialogs.last().text,
            "The following files were updated in QMT:\r\n* fd_Aircraft.ini\r\n* fd_Weapons.ini\r\n* "
            "fd_SpecialWeapons.ini\r\n\r\n\r\nNOTE:  If you use QMT versions above 1.1.1, this option will not work.  "
            "Please read the help in the ''?'' button by the QMT button in VXMG.");
  EXPECT_EQ(readFile(qmtDir() / "fd_Weapons.ini"), readFile(host(fx.dataFolder + "fd_Weapons.ini")));

  // No: nothing is copied.
  fs::remove(qmtDir() / "fd_Weapons.ini");
  fx.dialogs.answer(Answer::No, question);
  main->mnuToolsUpdateQMT.userClick();
  EXPECT_FALSE(fs::exists(qmtDir() / "fd_Weapons.ini"));
}

TEST_F(Qmt, TheUpdateReportsAMissingOrBadList) {
  install();
  const std::string question = "you can automatically update QMT's initialization files";
  const fs::path list = host(fx.dataFolder + "QMT_ini_files.ini");
  // An empty list gives the report with no file lines, its blank lines straight after the heading.
  writeFile(list, "");
  fx.dialogs.answer(Answer::Yes, question).ok();
  main->mnuToolsUpdateQMT.userClick();
  EXPECT_EQ(fx.dialogs.last().text.rfind("The following files were updated in QMT:\r\n\r\n\r\nNOTE:", 0), 0u);

  // A name missing from the data folder and one that climbs out of it each end in the error box;
  // the climbing one puts no currentversion.ini into QMT's folder.
  for (const char* bad : {"fd_Nothing.ini\r\n", "..\\..\\currentversion.ini\r\n"}) {
    SCOPED_TRACE(bad);
    writeFile(list, bad);
    fx.dialogs.answer(Answer::Yes, question).ok("Error: Main->mnuToolsUpdateQMT.  Update may have been unsuccessful.");
    main->mnuToolsUpdateQMT.userClick();
  }
  EXPECT_FALSE(fs::exists(qmtDir() / "currentversion.ini"));

  fs::remove(list);
  // Without the list the box names its path, shown in the program's form, and no copy is made.
  fx.dialogs.answer(Answer::Yes, question).ok("Could not find '" + fx.shown(fx.dataFolder + "QMT_ini_files.ini") + "'.  Updates will not be made.");
  main->mnuToolsUpdateQMT.userClick();
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(Qmt, TheUpdateAsksForTheLocationFirstWhenItIsNotKnown) {
  // With no location known, the update opens the QMT file dialog first; when it is cancelled, the
  // proceed question follows and Yes ends in the error box.
  fx.dialogs.chooseFile(std::nullopt).answer(Answer::Yes, "Do you wish to proceed?").ok("Error: Main->mnuToolsUpdateQMT");
  main->mnuToolsUpdateQMT.userClick();
  EXPECT_EQ(fx.dialogs.shown()[0].title, "Please Indicate Location of QMT Program then select 'MissionTuner.exe'");
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

} // namespace
} // namespace delivery_test
