// The start-up defaults, the Tools menu's defaults commands, and the last state kept at exit
// and restored at the next start.
#include <gtest/gtest.h>

#include <string>

#include "tests/setupfile/setup_support.h"
#include "tests/support/build_paths.h"
#include "tests/support/window_state.h"

namespace {

using setup_test::StartedProgram;
using setup_test::userAction;
using testing_support::ProgramFixture;
using testing_support::TempDir;
namespace fs = std::filesystem;

// The caption the main window shows when the start-up finds no defaults file and falls back on its
// built-in set-up.
constexpr const char* kBuiltInTitle = "Original Defaults File Not Found";
// The title held in the shipped SystemMainDefaults.ini; setUpTitled swaps it out to tell one
// set-up file from another by the caption alone.
constexpr const char* kShippedTitle = "VXMG Default Mission";

// Defaults, the last state and the regiments file all sit in the data folder of this build's data
// version, so every test reaches them through here.
fs::path dataOf(const ProgramFixture& fx, const std::string& name) {
  return fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / name;
}

// The shipped defaults with another title (and, when given, another data version).
std::string setUpTitled(const ProgramFixture& fx, const std::string& title, const std::string& version = "") {
  // Only the first occurrence of the title, and of the version when one is given, is replaced; the
  // rest of the shipped bytes stay as they are.
  std::string bytes = TempDir::read(dataOf(fx, "SystemMainDefaults.ini"));
  bytes.replace(bytes.find(kShippedTitle), std::string(kShippedTitle).size(), title);
  if (!version.empty()) bytes.replace(bytes.find(ALDEV_DATA_VERSION), std::string(ALDEV_DATA_VERSION).size(), version);
  return bytes;
}

// Which file the start-up loads depends on which of LoadLastData.ini, MyMainDefaults.ini and the
// shipped defaults exist; each case sets up one combination and checks the title that ends up
// shown.
TEST(StartDefaults, TheStartUpReadsTheFileItsStateNames) {
  struct Case {
    const char* what;
    const char* lastState;    // nullptr: absent; "NOTHING"; else the title of a stored set-up
    const char* myDefaults;   // nullptr: absent; else the title, "!" a damaged file
    bool shipped;
    const char* title;
    const char* box;          // a box the start-up shows, answered OK (or Cancel for a version)
  };
  // The order of precedence: a kept last state wins over the user's defaults, which win over the
  // shipped ones; a last state of "NOTHING", a damaged file or a refused version falls back on the
  // built-in set-up even though other files are present.
  const Case cases[] = {
      {"no file at all", nullptr, nullptr, false, kBuiltInTitle, nullptr},
      {"the shipped defaults", nullptr, nullptr, true, kShippedTitle, nullptr},
      {"the user's defaults", nullptr, "Mine", true, "Mine", nullptr},
      {"the user's defaults without shipped ones", nullptr, "Mine", false, "Mine", nullptr},
      {"last state on, nothing kept yet", "NOTHING", "Mine", true, kBuiltInTitle, nullptr},
      {"a kept last state", "Yesterday", "Mine", true, "Yesterday", nullptr},
      {"damaged user's defaults", nullptr, "!", true, kBuiltInTitle, "There was an error Opening"},
      // Kept at the version question: a window that holds no set-up yet gets the built-in one.
      {"a last state of another version, refused", "Old", nullptr, true, kBuiltInTitle, "The Version of the file"},
  };
  // A fresh fixture per case, so files written for one case never reach the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture fx;
    if (c.myDefaults) {
      // A file holding only a comment line is cut short and cannot be read, which brings up the
      // opening error box.
      const std::string bytes = std::string(c.myDefaults) == "!" ? "// cut short\r\n" : setUpTitled(fx, c.myDefaults);
      shell_test::writeData(fx, "MyMainDefaults.ini", bytes);
    }
    if (c.lastState) {
      const std::string title = c.lastState;
      // "Old" gets a data version that is not this build's, so loading it raises the version
      // question.
      const std::string bytes = title == "NOTHING" ? "NOTHING\r\n"
                                : title == "Old"   ? setUpTitled(fx, title, "FBdata400")
                                                   : setUpTitled(fx, title);
      shell_test::writeData(fx, "LoadLastData.ini", bytes);
    }
    // The shipped defaults are removed only after the user's files are written, because
    // setUpTitled reads them.
    if (!c.shipped) fs::remove(dataOf(fx, "SystemMainDefaults.ini"));
    // The answer is queued before the start-up runs; Cancel at the version question refuses the
    // file, and OK dismisses the error box.
    if (c.box) fx.dialogs.answer(std::string(c.box).starts_with("The Version") ? ui::Answer::Cancel : ui::Answer::OK, c.box);
    app::frmMain* main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    // No answers left waiting means the expected box really came up and took its answer.
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_EQ(fx.dialogs.shown().size(), c.box ? 1u : 0u);
    EXPECT_EQ(main->lblMissionName.Caption(), c.title);
    // Whichever file was loaded, or none, the start-up ends with these flags cleared, the Red side
    // chosen and the first player flight selected.
    EXPECT_FALSE(main->mSilentFileMode);
    EXPECT_FALSE(main->mOpeningFile);
    EXPECT_FALSE(main->mReconTargets);
    EXPECT_TRUE(main->optRed.Value());
    EXPECT_EQ(main->cmbPlayFlight.Text(), "1 (Default)");
  }
}

TEST(StartDefaults, TheShippedDefaultsAreOfThisDataVersionAndNameShippedData) {
  ProgramFixture fx;
  const std::string bytes = TempDir::read(dataOf(fx, "SystemMainDefaults.ini"));
  const std::string version = TempDir::read(fx.programDir / "ini" / "currentversion.ini");
  // Its third line is the first line of currentversion.ini, line end and all.
  const std::size_t third = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;
  // The third line is compared with its CR LF included, so a different line ending would also
  // fail.
  EXPECT_EQ(bytes.substr(third, version.find("\r\n") + 2), version.substr(0, version.find("\r\n") + 2));
  EXPECT_EQ(version.substr(0, version.find("\r\n")), ALDEV_DATA_VERSION);
  app::frmMain* main = shell_test::start(fx);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  // Every flight names an aircraft of the catalogue and a unit of the regiments file.
  app::frmFlight& flight = fx.program().form<app::frmFlight>();
  const std::string regiments = TempDir::read(dataOf(fx, "fd_Regiments.ini"));
  // Rows 1 through 8 of the grid hold the eight flights checked here.
  for (int r = 1; r <= 8; ++r) {
    // FindExact returns a negative index when the aircraft is not in the flight window's list.
    EXPECT_GE(flight.cmbAircraft.FindExact(main->flxVXMB.TextMatrix(r, app::kGridAircraft)), 0) << r;
    // Units appear in quotes in the regiments file, so the quoted name must be found there.
    EXPECT_NE(regiments.find("\"" + main->flxVXMB.TextMatrix(r, app::kGridUnit) + "\""), std::string::npos) << r;
  }
}

// Each command runs as a user click through userAction; writeSetUp writes the shipped defaults
// under another title into a file of the data folder.
class DefaultsCommands : public StartedProgram {
protected:
  void command(ui::Menu& item) { userAction(p, [&] { item.userClick(); }); }
  void writeSetUp(const std::string& name, const std::string& title) {
    shell_test::writeData(fx, name, setUpTitled(fx, title));
  }
};

TEST_F(DefaultsCommands, TheMenuItems) {
  struct Item {
    ui::Menu* menu;
    const char* caption;
    const char* shortcut;
  };
  for (const Item& i : {Item{&main->mnuToolsDefaultS, "Change Default Options...", ""},
                        Item{&main->mnuToolsDefaultLoad, "Load &Defaults", "Ctrl+D"},
                        Item{&main->mnuToolsDefaultSave, "Save Current Settings as Default...", ""},
                        Item{&main->mnuToolsDefaultLast, "Enable/Disable Always Start with Last State", "Ctrl+L"},
                        Item{&main->mnuToolsDefaultRestore, "Restore Original Defaults...", ""}}) {
    EXPECT_EQ(i.menu->Caption(), i.caption);
    EXPECT_EQ(i.menu->Shortcut(), i.shortcut);
    // "Change Default Options..." sits under Tools and is the parent of the other four items.
    EXPECT_EQ(i.menu->ParentMenu(), i.menu == &main->mnuToolsDefaultS ? &main->mnuTools : &main->mnuToolsDefaultS);
  }
}

TEST_F(DefaultsCommands, SavingTheDefaultsLeavesTheLastStateAndReplacesTheOldDefaultsWhole) {
  shell_test::writeData(fx, "LoadLastData.ini", "NOTHING\r\n");
  writeSetUp("MyMainDefaults.ini", "Old defaults");
  const std::string question =
      "Clicking 'OK' will Save your current settings as Default.  Every\r\ntime you start Velkarin's Aldevrone IL-2 "
      "Mission Generator,\r\nyou will have these settings loaded automatically.\r\n\r\nDo you wish to proceed?";
  main->lblMissionName.setCaption("New defaults");
  // Cancel at the question must leave the old defaults as they were.
  fx.dialogs.answer(ui::Answer::Cancel, question);
  command(main->mnuToolsDefaultSave);
  EXPECT_EQ(read(data("MyMainDefaults.ini")), setUpTitled(fx, "Old defaults"));

  fx.dialogs.answer(ui::Answer::OK, question);
  command(main->mnuToolsDefaultSave);
  EXPECT_EQ(fx.dialogs.last().title, "Change Default Settings");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Information);
  // The new title is found as a whole line, so it is the saved caption and not part of another
  // line.
  EXPECT_NE(read(data("MyMainDefaults.ini")).find("\r\nNew defaults\r\n"), std::string::npos);
  // Saving the defaults does not touch the last-state file.
  EXPECT_EQ(read(data("LoadLastData.ini")), "NOTHING\r\n");
  // None of the files that may be written during the save are left behind.
  for (const char* gone : {"LoadLastDataTemp.ini", "MyMainDefaultsTemp.ini", "MyMainDefaults.ini.new"})
    EXPECT_FALSE(fs::exists(data(gone))) << gone;

  // A save that fails keeps the defaults the user had.
  main->lblMissionName.setCaption("Later defaults");
  // A read-only file makes the save fail; the error box is expected after the question.
  fs::permissions(data("MyMainDefaults.ini"), fs::perms::owner_read);
  fx.dialogs.answer(ui::Answer::OK, question).ok("There was an error Saving");
  command(main->mnuToolsDefaultSave);
  // Write permission comes back before the checks so the file can be read and later removed.
  fs::permissions(data("MyMainDefaults.ini"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(read(data("MyMainDefaults.ini")).find("\r\nNew defaults\r\n"), std::string::npos);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(DefaultsCommands, CtrlLSwitchesTheLastStateOnAndOff) {
  const std::string on =
      "From now on, when you start VXMG, it will always load the last state of data when you exited VXMG.  This is "
      "useful if you would like to exit VXMG before playing IL-2, while having the ability to re-load VXMG after "
      "playing and making small modifications to the mission without having to save it every time.  To disable this "
      "feature and just load the defaults when starting up, simply press 'Ctrl+L'";
  const std::string off =
      "You will no longer have the last state loaded every time you start VXMG.  Instead you will have the Default "
      "load (either the original defaults, or one you may have specified). To re-enable this feature simply press "
      "'Ctrl+L'.";
  const std::string before = read(data("SystemMainDefaults.ini"));
  fx.dialogs.ok(on);
  command(main->mnuToolsDefaultLast);
  EXPECT_EQ(fx.dialogs.last().title, "Last State Load Enabled");
  // Switching the last state on writes the "NOTHING" marker: on, but nothing kept yet.
  EXPECT_EQ(read(data("LoadLastData.ini")), "NOTHING\r\n");
  fx.dialogs.ok(off);
  command(main->mnuToolsDefaultLast);
  EXPECT_EQ(fx.dialogs.last().title, "Last State Load Disabled");
  // Switching it off deletes the file, with any state it held.
  EXPECT_FALSE(fs::exists(data("LoadLastData.ini")));

  // From a kept state, twice: the state is gone and nothing is kept yet.
  writeSetUp("LoadLastData.ini", "Kept");
  // The first click finds a kept state and switches it off, so its box comes first; the second
  // click switches it back on.
  fx.dialogs.ok(off).ok(on);
  command(main->mnuToolsDefaultLast);
  command(main->mnuToolsDefaultLast);
  EXPECT_EQ(read(data("LoadLastData.ini")), "NOTHING\r\n");
  EXPECT_EQ(main->lblMissionName.Caption(), kShippedTitle);   // the set-up shown stays
  // Switching the last state never writes to the shipped defaults.
  EXPECT_EQ(read(data("SystemMainDefaults.ini")), before);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(DefaultsCommands, RestoringTheOriginalDefaultsDeletesTheUsersAndReloads) {
  writeSetUp("MyMainDefaults.ini", "Mine");
  const std::string question =
      "This Will Erase your Current Default Settings and Will restore the original Default Settings.\r\n\r\nDo you "
      "wish to proceed?";
  fx.dialogs.answer(ui::Answer::Cancel, question);
  command(main->mnuToolsDefaultRestore);
  // Cancel keeps the user's defaults file.
  EXPECT_TRUE(fs::exists(data("MyMainDefaults.ini")));

  main->lblMissionName.setCaption("Changed");
  fx.dialogs.answer(ui::Answer::OK, question);
  command(main->mnuToolsDefaultRestore);
  EXPECT_EQ(fx.dialogs.last().title, "Restore Original Defaults");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Exclamation);
  EXPECT_FALSE(fs::exists(data("MyMainDefaults.ini")));
  // Once the user's file is gone, the reload falls back on the shipped defaults.
  EXPECT_EQ(main->lblMissionName.Caption(), kShippedTitle);

  // With a kept last state, that state comes back, not the shipped defaults.
  writeSetUp("MyMainDefaults.ini", "Mine");
  // A kept last state takes precedence at the reload, just as it does at start-up.
  writeSetUp("LoadLastData.ini", "Kept");
  fx.dialogs.answer(ui::Answer::OK, question);
  command(main->mnuToolsDefaultRestore);
  EXPECT_FALSE(fs::exists(data("MyMainDefaults.ini")));
  EXPECT_EQ(main->lblMissionName.Caption(), "Kept");
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(DefaultsCommands, LoadDefaultsAsksNothingAndEndsOnTheDefaultsPlayerFlight) {
  std::string mine = setUpTitled(fx, "Mine");
  // 15 is the length of "\r\n1 (Default)\r\n" (2 + 11 + 2); the player-flight line becomes "3" so
  // the test can tell the file's flight from the window's first entry.
  mine.replace(mine.find("\r\n1 (Default)\r\n"), 15, "\r\n3\r\n");
  shell_test::writeData(fx, "MyMainDefaults.ini", mine);
  main->lblMissionName.setCaption("Changed");
  command(main->mnuToolsDefaultLoad);
  EXPECT_EQ(main->lblMissionName.Caption(), "Mine");
  EXPECT_EQ(main->cmbPlayFlight.Text(), "3");
  fs::remove(data("MyMainDefaults.ini"));
  fs::remove(data("SystemMainDefaults.ini"));
  // With neither defaults file present, Load Defaults uses the built-in set-up and still shows no
  // box.
  command(main->mnuToolsDefaultLoad);
  EXPECT_EQ(main->lblMissionName.Caption(), kBuiltInTitle);
  EXPECT_EQ(main->cmbPlayFlight.Text(), "1 (Default)");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// A set-up of another data version asks first; kept at that question, whatever the command, the
// set-up shown stays as it was, to the player's flight and position that the commands put on
// their first entries before a set-up comes.
TEST_F(DefaultsCommands, KeptAtTheVersionQuestionTheSetUpStays) {
  const std::string question = "The Version of the file you are trying to load is different";
  // Every window is put into a non-default state so that any reset shows up when the window
  // snapshots are compared.
  setup_test::changeEverything(p, *main);
  userAction(p, [&] {
    // Entries other than the first, so that moving them back to their first entries would change
    // the snapshot.
    main->cmbPlayFlight.setListIndex(1);
    main->cmbPlayPosition.setListIndex(2);
  });
  // Both commands load this kept state, so each of them meets the version question.
  shell_test::writeData(fx, "LoadLastData.ini", setUpTitled(fx, "Old", "FBdata400"));
  const std::string before = testing_support::WindowState(p, {"frmMain", "frmFlight", "frmRockets", "frmSkin",
                                                              "frmArtAI", "frmGround", "frmBrief", "frmRandom"});
  for (ui::Menu* item : {&main->mnuToolsDefaultLoad, &main->mnuToolsDefaultRestore}) {
    SCOPED_TRACE(item->Caption());
    fx.dialogs.clear();
    // Restore asks its erase question before it reaches the version question.
    if (item == &main->mnuToolsDefaultRestore) fx.dialogs.answer(ui::Answer::OK, "This Will Erase");
    fx.dialogs.answer(ui::Answer::Cancel, question);
    command(*item);
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_EQ(fx.dialogs.last().title, "Different Version Detected");
    EXPECT_EQ(testing_support::WindowState(p, {"frmMain", "frmFlight", "frmRockets", "frmSkin", "frmArtAI",
                                               "frmGround", "frmBrief", "frmRandom"}),
              before);
    EXPECT_FALSE(main->mSilentFileMode);
    EXPECT_FALSE(main->mOpeningFile);
  }
  // Gone on with, the file's set-up comes, the player's flight of the file with it.
  fx.dialogs.answer(ui::Answer::OK, question);
  command(main->mnuToolsDefaultLoad);
  EXPECT_EQ(main->lblMissionName.Caption(), "Old");
  EXPECT_EQ(main->cmbPlayFlight.Text(), "1 (Default)");
}

TEST(LastState, KeptAtExitAndBackAtTheNextStart) {
  std::string kept;
  {
    ProgramFixture fx;
    app::frmMain* main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    // Turns the last state on; the exit below then writes it.
    fx.dialogs.ok("From now on");
    userAction(fx.program(), [&] { main->mnuToolsDefaultLast.userClick(); });
    setup_test::changeEverything(fx.program(), *main);
    // Exiting is what writes LoadLastData.ini; the program must have ended before the file is
    // read.
    userAction(fx.program(), [&] { main->cmdExit.userClick(); });
    ASSERT_TRUE(fx.program().Ended());
    kept = TempDir::read(dataOf(fx, "LoadLastData.ini"));
  }
  // The kept state is compared byte for byte with the stored golden set-up.
  EXPECT_EQ(kept, TempDir::read(testing_support::SourceFolder() / "tests/setupfile/golden/everything.vxmg"));
  ProgramFixture fx;
  // A second fixture starts from fresh folders holding only the kept state.
  shell_test::writeData(fx, "LoadLastData.ini", kept);
  app::frmMain* main = shell_test::start(fx);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(main->lblMissionName.Caption(), "Dawn over the Kuban");
  EXPECT_TRUE(main->optBlue.Value());
  EXPECT_TRUE(fx.program().form<app::frmGround>().optCustom.Value());
}

TEST(LastState, TheFirstStartMissionFollowsTheKeptState) {
  ProgramFixture fx;
  shell_test::writeData(fx, "LoadLastData.ini",
                        TempDir::read(testing_support::SourceFolder() / "tests/setupfile/golden/everything.vxmg"));
  // The marker is written empty; the start-up removes it after writing its first mission.
  shell_test::writeIni(fx, "FirstStart.ini", "");
  app::frmMain* main = shell_test::start(fx);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(fs::exists(fx.programDir / "ini" / "FirstStart.ini"));
  const std::string mission = TempDir::read(dataOf(fx, "staging/0_VXMGSingleMission.mis"));
  // These mission lines come from the kept state, not from the defaults.
  EXPECT_NE(mission.find("  TIME 9.75\r\n"), std::string::npos);
  EXPECT_NE(mission.find("  CloudHeight 700.0\r\n"), std::string::npos);
}

// The shipped defaults bring the briefing and its date back, as the user's own defaults do;
// only the built-in settings (no defaults file at all) touch neither.
TEST_F(DefaultsCommands, TheDefaultsBringTheBriefingAndItsDateBack) {
  app::frmBrief& brief = p.form<app::frmBrief>();
  const auto change = [&] {
    brief.txtBrief.setText("Strike at dawn.");
    brief.dtpDate.setValue({1943, 7, 5});
  };
  change();
  command(main->mnuToolsDefaultLoad);
  EXPECT_EQ(brief.txtBrief.Text(), "");
  // The date of the shipped defaults; the ground window's year follows the date.
  EXPECT_EQ(brief.dtpDate.ValueText(), "9/1/1939");
  EXPECT_EQ(p.form<app::frmGround>().lblYear.Caption(), "1939");
  change();
  fx.dialogs.answer(ui::Answer::OK, "This Will Erase");
  command(main->mnuToolsDefaultRestore);
  EXPECT_EQ(brief.txtBrief.Text(), "");
  EXPECT_EQ(brief.dtpDate.ValueText(), "9/1/1939");
  // Without the shipped defaults, and with no user's defaults in this fixture, Load falls back on
  // the built-in settings, which leave the briefing and date as they were changed.
  fs::remove(data("SystemMainDefaults.ini"));
  change();
  command(main->mnuToolsDefaultLoad);
  EXPECT_EQ(brief.txtBrief.Text(), "Strike at dawn.");
  EXPECT_EQ(brief.dtpDate.ValueText(), "7/5/1943");
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

} // namespace
