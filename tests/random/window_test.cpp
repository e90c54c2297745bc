// The rule-set window: picking a set, OK, Cancel, all boxes at once, deleting custom sets, the
// way to a new set and the general description.
#include <gtest/gtest.h>

#include "app/common/filehelpers.h"
#include "app/editors/flight/frmFlight.h"
#include "app/shell/frmTips.h"
#include "tests/random/random_support.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/small_disk.h"

namespace {

using namespace random_test;

const char* const kPickCustom =
    "Pick a set that is labeled as ''[Custom]'' from the ''Pick a Set'' list, then click this button again.";

class RuleSetWindow : public RuleSetTest {
protected:
  // Opens the window as the main window's button does.
  app::frmRandom& open() {
    shell_test::userEvent(p, [&] { main->cmdChangeSet.Press(); });
    EXPECT_TRUE(window().Visible());
    return window();
  }
  void pick(int position) {
    shell_test::userEvent(p, [&] { window().cmbPickSet.userSelect(position); });
  }
  void press(ui::CommandButton& button) {
    shell_test::userEvent(p, [&] { button.userClick(); });
  }
  std::string currentSetLine() { return read("rnd_currentset.ini").substr(0, read("rnd_currentset.ini").find('\r')); }
};

TEST_F(RuleSetWindow, PickingASetShowsItsAircraftAndDescription) {
  app::frmRandom& w = open();
  EXPECT_FALSE(w.Modal());
  EXPECT_EQ(w.Caption(), "Historical Rules/Random Set Selector/MP Dogfight Arena Aircraft");
  pick(4);
  // Every record whatever its team, in file order, the first chosen.
  std::vector<std::string> names;
  app::ReadRuleSet(p, 4, [&](const app::RuleSetRecord& r) { names.push_back(r.aircraft); });
  EXPECT_EQ(w.cmbAircraft.Items(), names);
  EXPECT_EQ(w.cmbAircraft.ListIndex(), 0);
  EXPECT_EQ(w.cmbAircraft.Text(), "(F) F4F-4 Wildcat (1942)");
  const std::string& text = w.txtSetDescribe.Text();
  EXPECT_EQ(text.rfind("Title:  '(A)(R) Okinawa 1945'\r\n" + std::string(96, '-') + "\r\n", 0), 0u) << text;
  // The generic note follows, a line break before each of its lines.
  std::string note = read("rnd_genericnote.ini");
  note = "\r\n" + note.substr(0, note.size() - 2);
  EXPECT_EQ(text.substr(text.size() - note.size()), note);
  EXPECT_EQ(w.LoadSetDescription() + note, text);
}

TEST_F(RuleSetWindow, OkMakesTheSetCurrentAndCancelPutsBackWhatWasStored) {
  app::frmRandom& w = open();
  pick(2);
  w.chkMap.setValue(0);
  press(w.btnOK);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(p.gRuleSetNo, 2);
  EXPECT_EQ(currentSetLine(), "2");
  EXPECT_EQ(main->lblRndSet.Caption(), "(A)(R) Kuban 1943");
  EXPECT_EQ(read("rnd_options.ini").substr(0, 6), "1\r\n0\r\n");   // chkWeapon, then chkMap

  open();
  pick(5);
  w.chkMap.setValue(1);
  w.chkDup(4).setValue(1);
  press(w.btnCancel);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.cmbPickSet.ListIndex(), 2);
  EXPECT_EQ(w.cmbAircraft.Text(), "(F) I-16 Type 24 (1941)");
  EXPECT_EQ(w.chkMap.Value(), 0);
  EXPECT_EQ(w.chkDup(4).Value(), 0);
  EXPECT_EQ(p.gRuleSetNo, 2);
  EXPECT_EQ(main->lblRndSet.Caption(), "(A)(R) Kuban 1943");
  // The menu item opens the window on the current set.
  pick(0);
  press(w.btnCancel);
  shell_test::userEvent(p, [&] { main->mnuToolsRndSettings.userClick(); });
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.cmbPickSet.Text(), "(A)(R) Kuban 1943");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(RuleSetWindow, DuplicateClearAllTicksAndClearsAll32Boxes) {
  app::frmRandom& w = open();
  w.chkSkill.setValue(0);
  shell_test::userEvent(p, [&] { w.chkDupAll.userClick(); });
  for (ui::CheckBox* box : w.OptionBoxes()) EXPECT_EQ(box->Value(), 1) << box->Name() << box->Index();
  shell_test::userEvent(p, [&] { w.chkDupAll.userClick(); });
  for (ui::CheckBox* box : w.OptionBoxes()) EXPECT_EQ(box->Value(), 0) << box->Name() << box->Index();
}

TEST_F(RuleSetWindow, DeletingIsForCustomSetsOnly) {
  app::frmRandom& w = open();
  const std::string titles = read("rnd_titles.ini");
  pick(3);
  fx.dialogs.ok(kPickCustom);
  press(w.cmdDelRule);
  EXPECT_EQ(fx.dialogs.last().title, "VXMG Message");
  EXPECT_EQ(fx.dialogs.last().text, kPickCustom);
  EXPECT_EQ(read("rnd_titles.ini"), titles);
  EXPECT_TRUE(has("rnd_set3.ini"));
  EXPECT_TRUE(w.Visible());
}

TEST_F(RuleSetWindow, DeletingACustomSetWhileAnotherCustomSetIsCurrent) {
  addCustomSet(10000, "First", "(F) Yak-1 (1941),notused,temp,a\r\n");
  addCustomSet(10001, "Second", "(F) A6M2 (1940),notused,temp,a\r\n");
  app::frmRandom& w = open();
  pick(7);
  press(w.btnOK);
  EXPECT_EQ(main->lblRndSet.Caption(), "[Custom] Second");

  open();
  pick(6);
  // No keeps everything.
  fx.dialogs.answer(ui::Answer::No, "PERMANENTLY DELETE");
  press(w.cmdDelRule);
  EXPECT_TRUE(has("rnd_set10000.ini"));
  fx.dialogs.answer(ui::Answer::Yes);
  press(w.cmdDelRule);
  EXPECT_EQ(fx.dialogs.last().text,
            "Are you sure you want to PERMANENTLY DELETE the following Rule Set?\r\n\r\n\t* [Custom] First");
  EXPECT_EQ(fx.dialogs.last().title, "Delete Custom Rule Set?");
  EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::YesNo);

  EXPECT_FALSE(has("rnd_set10000.ini"));
  EXPECT_TRUE(has("rnd_set10001.ini"));
  EXPECT_EQ(read("rnd_titles_cus.ini"), "[Custom] Second\r\n");
  EXPECT_EQ(read("trans_Set_cus.ini"), "10001\r\n");
  EXPECT_EQ(read("rnd_descriptions_cus.ini").rfind("VXMG10001\r\n", 0), 0u);
  // The unlimited set became current, and the window hid.
  EXPECT_EQ(main->lblRndSet.Caption(), "(A)(U) Unlimited");
  EXPECT_EQ(p.gRuleSetNo, 0);
  EXPECT_EQ(currentSetLine(), "0");
  EXPECT_FALSE(w.Visible());
  std::vector<std::string> titles = kShippedTitles;
  titles.push_back("[Custom] Second");
  EXPECT_EQ(w.cmbPickSet.Items(), titles);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(RuleSetWindow, DeletingACustomSetWhileAShippedSetIsCurrent) {
  // Two custom sets of the same title: the one chosen goes, the other stays.
  addCustomSet(10000, "Twin", "(F) Yak-1 (1941),notused,temp,a\r\n");
  addCustomSet(10001, "Twin", "(F) A6M2 (1940),notused,temp,a\r\n");
  app::frmRandom& w = open();
  pick(4);
  press(w.btnOK);
  open();
  pick(7);
  fx.dialogs.answer(ui::Answer::Yes);
  press(w.cmdDelRule);
  EXPECT_EQ(read("rnd_titles_cus.ini"), "[Custom] Twin\r\n");
  EXPECT_EQ(read("trans_Set_cus.ini"), "10000\r\n");
  EXPECT_TRUE(has("rnd_set10000.ini"));
  EXPECT_FALSE(has("rnd_set10001.ini"));
  EXPECT_EQ(main->lblRndSet.Caption(), "(A)(R) Okinawa 1945");
  EXPECT_EQ(w.cmbPickSet.Text(), "(A)(R) Okinawa 1945");
  EXPECT_EQ(p.gRuleSetNo, 4);
  EXPECT_TRUE(w.Visible());
}

// The two halves of the catalogue, the description and the set file change together: when one
// cannot be written, every file and the list stay as they were, and the next rebuild still
// maps each title to its own set.
TEST_F(RuleSetWindow, ADeletionThatFailsMidwayChangesNoFile) {
  addCustomSet(10000, "First", "(F) Yak-1 (1941),notused,temp,a\r\n");
  addCustomSet(10001, "Second", "(F) A6M2 (1940),notused,temp,a\r\n");
  const std::vector<std::string> names = {"rnd_titles.ini",     "trans_Set.ini",     "rnd_descriptions.ini",
                                          "rnd_titles_cus.ini", "trans_Set_cus.ini", "rnd_descriptions_cus.ini",
                                          "rnd_set10000.ini",   "rnd_set10001.ini"};
  std::vector<std::string> before;
  for (const std::string& name : names) before.push_back(read(name));
  app::frmRandom& w = open();
  const std::vector<std::string> list = w.cmbPickSet.Items();
  pick(6);
  // The titles' half cannot be replaced; the numbers' half comes first and could be.
  const auto titles = ProgramFixture::hostOf(sets("rnd_titles_cus.ini"));
  std::filesystem::permissions(titles, std::filesystem::perms::owner_read);
  fx.dialogs.answer(ui::Answer::Yes, "PERMANENTLY DELETE");
  fx.dialogs.ok("There was an error during File Handling. Error Code: Random->cmdDelRule");
  press(w.cmdDelRule);
  std::filesystem::permissions(titles, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(read(names[i]), before[i]) << names[i];
  EXPECT_EQ(w.cmbPickSet.Items(), list);
  app::AddRandomSet(p, "0", "0", 0, false);
  EXPECT_EQ(app::RuleSetNumberAt(p, 6), 10000);
  EXPECT_EQ(app::RuleSetNumberAt(p, 7), 10001);
}

// OK and the deletion of a custom set where the RandomSets folder is full or a file of the
// catalogue cannot be written: one box with the procedure's text, the file and the system's
// reason; not a file of the folder changes, and the window and the list stay as they were.
TEST_F(RuleSetWindow, EachFailureToWriteGivesOneBoxNamingTheFileAndChangesNoFile) {
  namespace fs = std::filesystem;
  addCustomSet(10000, "First", "(F) Yak-1 (1941),notused,temp,a\r\n");
  addCustomSet(10001, "Second", "(F) A6M2 (1940),notused,temp,a\r\n");
  const fs::path folder = ProgramFixture::hostOf(sets("rnd_titles.ini")).parent_path();
  testing_support::SmallDisk disk(folder, 16 << 20, testing_support::SmallDisk::keepFiles);
  const std::string full = disk.mounted() ? "Disk full (No space left on device)" : "Disk full (File too large)";
  const std::string denied = "Permission denied";
  enum Command { Ok, Delete };
  struct Case {
    const char* what;
    Command command;
    std::string locked;   // a file made read-only; "": the folder is full
    std::string box;      // the procedure's text
    std::string file;     // the file the box names
  };
  const std::string writing = "There was an error during File Handling. Error Code: ";
  const Case cases[] = {
      {"OK, the folder full", Ok, "", "Error:  Random->WriteCurrentSet", "rnd_currentset.ini"},
      {"OK, the current set read-only", Ok, "rnd_currentset.ini", "Error:  Random->WriteCurrentSet", "rnd_currentset.ini"},
      {"OK, the options read-only", Ok, "rnd_options.ini", "Error:  Random->WriteOptions", "rnd_options.ini"},
      {"deleting, the folder full", Delete, "", writing + "Random->cmdDelRule", ""},
      {"deleting, the titles read-only", Delete, "rnd_titles.ini", writing + "Random->cmdDelRule", "rnd_titles.ini"},
      {"deleting, the numbers' user half read-only", Delete, "trans_Set_cus.ini", writing + "Random->cmdDelRule",
       "trans_Set_cus.ini"},
  };
  app::frmRandom& w = open();
  press(w.btnOK);   // the current set and the options are stored once
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    const auto before = testing_support::FolderSnapshot(folder);
    const std::vector<std::string> list = w.cmbPickSet.Items();
    const std::string label = main->lblRndSet.Caption();
    const int current = p.gRuleSetNo;
    fx.dialogs.clear();
    if (c.command == Ok) {
      // Another set and another option, so that both files would change.
      pick(2);
      w.chkMap.setValue(w.chkMap.Value() == 1 ? 0 : 1);
    } else {
      pick(7);
      fx.dialogs.answer(ui::Answer::Yes, "PERMANENTLY DELETE");
    }
    fx.dialogs.ok(c.box);
    const fs::path locked = folder / c.locked;
    if (c.locked.empty())
      disk.leave(0);
    else
      fs::permissions(locked, fs::perms::owner_read);
    press(c.command == Ok ? w.btnOK : w.cmdDelRule);
    if (c.locked.empty())
      disk.clear();
    else
      fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ASSERT_EQ(fx.dialogs.shown().size(), c.command == Ok ? 1u : 2u);
    const std::string text = fx.dialogs.last().text;
    const std::string head = c.box + "\r\n\r\nError ";
    EXPECT_EQ(text.substr(0, head.size()), head) << text;
    EXPECT_NE(text.find(": " + (c.locked.empty() ? full : denied) + ": " + (c.file.empty() ? folder.string() : (folder / c.file).string())), std::string::npos)
        << text;
    EXPECT_EQ(text.find("\r\n", head.size()), std::string::npos) << text;
    EXPECT_EQ(testing_support::FolderSnapshot(folder), before);
    EXPECT_EQ(w.cmbPickSet.Items(), list);
    EXPECT_EQ(main->lblRndSet.Caption(), label);
    EXPECT_EQ(p.gRuleSetNo, current);
    EXPECT_TRUE(w.Visible());
    press(w.btnCancel);
  }
  // With room again both work.
  open();
  pick(7);
  fx.dialogs.clear();
  fx.dialogs.answer(ui::Answer::Yes, "PERMANENTLY DELETE");
  press(w.cmdDelRule);
  EXPECT_FALSE(has("rnd_set10001.ini"));
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
}

TEST_F(RuleSetWindow, DeletingACustomSetWhoseFileIsGoneSaysSoAndRemovesTheEntry) {
  addCustomSet(10000, "Gone", "(F) Yak-1 (1941),notused,temp,a\r\n");
  remove("rnd_set10000.ini");
  app::frmRandom& w = open();
  fx.dialogs.ok("was not found, or file data is corrupt.");   // choosing it says the file is missing
  pick(6);
  fx.dialogs.answer(ui::Answer::Yes);
  fx.dialogs.ok("was not found.  Its entry is removed from the list.");
  press(w.cmdDelRule);
  EXPECT_EQ(read("rnd_titles_cus.ini"), "");
  EXPECT_EQ(w.cmbPickSet.Items(), kShippedTitles);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(RuleSetWindow, ChoosingASetWhoseFileIsMissingSaysSoAndKeepsTheWindow) {
  remove("rnd_set3.ini");
  app::frmRandom& w = open();
  pick(2);
  fx.dialogs.ok();
  pick(3);
  EXPECT_EQ(fx.dialogs.last().text,
            "The File '" + ProgramFixture::shown(sets("rnd_set3.ini")) + "' was not found, or file data is corrupt.");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(main->Visible());
  EXPECT_FALSE(p.Ended());
  EXPECT_EQ(w.cmbAircraft.ListCount(), 0);
  // Another set can be chosen.
  pick(4);
  EXPECT_GT(w.cmbAircraft.ListCount(), 0);
}

TEST_F(RuleSetWindow, NewRuleSetTakesThePlayerToTheFlightEditorWithTheRulesOn) {
  std::string shown;
  fx.host.onceModal("frmTips", [&](ui::Form& form) {
    shown = static_cast<app::frmTips&>(form).txtTips.Text();
    form.Hide();
  });
  int flightRow = -1;
  fx.host.onceModal("frmFlight", [&](ui::Form& form) {
    flightRow = main->flxVXMB.Row();
    form.Hide();
  });
  // The database opens first; there the player starts the wizard.
  bool databaseShown = false;
  fx.host.onceModal("frmDB1", [&](ui::Form& form) {
    databaseShown = true;
    form.Hide();
  });
  app::frmRandom& w = open();
  pick(2);
  press(w.cmdNewRule);
  EXPECT_EQ(shown,
            "To create a new Rule Set, you will be taken to the VXMG Object Database.  In the Database, click the "
            "''Create New Rule Set'' button to start the process.\r\n\r\nYou do not need to come to the Rule Set "
            "interface to create a new Rule Set.  You can create them any time you are in the Object Database.");
  // Cancel undid the choice of set; the rules are on and stored.
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.cmbPickSet.ListIndex(), 0);
  EXPECT_EQ(main->chkRules.Value(), 1);
  EXPECT_TRUE(p.gRulesOn);
  EXPECT_EQ(read("rnd_currentset.ini").substr(0, 6), "0\r\n1\r\n");
  EXPECT_EQ(flightRow, 1);
  EXPECT_TRUE(databaseShown);
  // The database offers the current set's aircraft of the row's side.
  EXPECT_EQ(database().cmbResults.ListCount(), p.form<app::frmFlight>().cmbAircraft.ListCount());
}

TEST_F(RuleSetWindow, GeneralDescriptionShowsItsHelpText) {
  std::string shown;
  fx.host.onceModal("frmTips", [&](ui::Form& form) {
    shown = static_cast<app::frmTips&>(form).txtTips.Text();
    form.Hide();
  });
  press(open().cmdHelpMap);
  EXPECT_EQ(shown.rfind("RULE SETS\r\n", 0), 0u) << shown;
  EXPECT_EQ(shown, app::GetVXText(p, fx.dataFolder + "missionDefaults\\mischelp.ini", 20));
}

} // namespace
