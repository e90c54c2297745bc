// The main window's rules: the four boxes stored with the current set, the start-up's caption
// and catalogue rebuild, the current set's aircraft of a side for the flight editor and the
// grid click, random clone aircraft from the side's set, Clear Settings and the tool-tips.
#include <gtest/gtest.h>

#include <set>

#include "app/editors/flight/frmFlight.h"
#include "app/shell/missionrequest.h"
#include "app/writer/flights/clones.h"
#include "tests/random/random_support.h"
#include "tests/support/step_creation.h"

using testing_support::StepCreation;

namespace {

using namespace random_test;

// The aircraft of a set that serve a team.
std::vector<std::string> teamAircraft(app::Program& p, int setNo, const std::string& team) {
  std::vector<std::string> names;
  app::ReadRuleSet(p, setNo, [&](const app::RuleSetRecord& r) {
    if (app::ServesTeam(r, team)) names.push_back(r.aircraft);
  });
  return names;
}

// Set 4 is made current with OK first, so every rewrite of the file below must keep "4" on its
// first line while only the box's own line changes.
TEST_F(RuleSetTest, EachOfTheFourBoxesStoresTheCurrentSetAtOnce) {
  window().cmbPickSet.setListIndex(4);
  window().btnOK.Press();
  struct Case {
    ui::CheckBox* box;
    int line;
  };
  // The file holds the set number on its first line, then one line per box in this order, so each
  // case names the line index its box writes.
  const Case cases[] = {{&main->chkRules, 1}, {&main->chkSpawnAll, 2}, {&main->chkMultiFlyClear, 3}, {&main->chkNoAi, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->Name());
    // Two passes flip each box and then flip it back, so both the 0 and the 1 value are seen being
    // stored.
    for (int k = 0; k < 2; ++k) {   // ticked and cleared again
      const int was = c.box->Value();
      // Two of the boxes sit on a panel that is out of sight: set as the panel's user would.
      shell_test::userEvent(p, [&] { c.box->setValue(1 - was); });
      ASSERT_NE(c.box->Value(), was);
      std::vector<std::string> lines;
      // The file is split on CRLF with every line assumed to end in one: after the last line the
      // step lands exactly on bytes.size() and ends the loop.
      const std::string bytes = read("rnd_currentset.ini");
      for (std::size_t at = 0; at < bytes.size(); at = bytes.find("\r\n", at) + 2)
        lines.push_back(bytes.substr(at, bytes.find("\r\n", at) - at));
      // Five lines: the set number plus one per box.
      ASSERT_EQ(lines.size(), 5u);
      EXPECT_EQ(lines[0], "4");
      EXPECT_EQ(lines[c.line], std::to_string(c.box->Value()));
    }
  }
  // Changing the boxes through user events must leave the program interactive, and gRulesOn must
  // follow chkRules.
  EXPECT_TRUE(p.gInteractive);
  EXPECT_EQ(p.gRulesOn, main->chkRules.Value() == 1);
}

// While mBusy is set, box changes skip the write, so the file must match the bytes read before.
TEST_F(RuleSetTest, TheBoxesStoreNothingWhileTheMainWindowIsBusy) {
  const std::string before = read("rnd_currentset.ini");
  main->mBusy = true;
  main->chkRules.setValue(1);
  main->chkNoAi.setValue(1 - main->chkNoAi.Value());
  main->mBusy = false;
  // The global still follows chkRules even while nothing is written.
  EXPECT_TRUE(p.gRulesOn);
  EXPECT_EQ(read("rnd_currentset.ini"), before);
}

TEST_F(RuleSetTest, ABoxTickedWhileTheWindowShowsAnotherSetStoresTheCurrentOne) {
  // The window is opened and a different set (3) is picked, but OK is never pressed.
  shell_test::userEvent(p, [&] { main->cmdChangeSet.userClick(); });
  app::frmRandom& w = window();
  ASSERT_TRUE(w.Visible());
  w.cmbPickSet.setListIndex(3);
  w.chkFuel.setValue(0);
  // Clicking a main-window box hides the window and drops the unconfirmed pick, so the set written
  // is the current one, 0.
  shell_test::userEvent(p, [&] { main->chkMultiFlyClear.userClick(); });
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.cmbPickSet.ListIndex(), 0);
  // Offset 15 in the options file is five lines of one digit plus CRLF, 5 × 3 bytes.
  EXPECT_EQ(read("rnd_currentset.ini").substr(0, 3), "0\r\n");
  // chkFuel is the sixth line of the options file.
  EXPECT_EQ(read("rnd_options.ini").substr(15, 3), "0\r\n");
}

// Set 5 is made current first, so the reset to 0 can be seen.
TEST_F(RuleSetTest, ClearSettingsMakesTheFirstSetCurrent) {
  window().cmbPickSet.setListIndex(5);
  window().btnOK.Press();
  shell_test::userEvent(p, [&] { main->btnDefault.userClick(); });
  EXPECT_EQ(p.gRuleSetNo, 0);
  EXPECT_EQ(main->lblRndSet.Caption(), "(A)(U) Unlimited");
  EXPECT_FALSE(window().Visible());
}

// Unlike RuleSetTest, this fixture has not started the program, so the data files can be written
// before start-up reads them.
class NextStart : public ::testing::Test {
protected:
  ProgramFixture fx;
};

TEST_F(NextStart, TheCaptionTheBoxesAndTheRebuildMarker) {
  auto data = [&](const std::string& name, const std::string& bytes) {
    fx.root.write("prog/ini/" ALDEV_DATA_VERSION "/main/RandomSets/" + name, bytes);
  };
  // Set 4, then chkRules 1, two cleared boxes and chkNoAi 1, by the line order checked in the
  // first test.
  data("rnd_currentset.ini", "4\r\n1\r\n0\r\n0\r\n1\r\n");
  data("rnd_set10000.ini", "(F) Yak-1 (1941),notused,temp,a\r\n");
  data("rnd_titles_cus.ini", "[Custom] Copied\r\n");
  data("trans_Set_cus.ini", "10000\r\n");
  data("rnd_descriptions_cus.ini", "VXMG10000\r\nTitle:  'Copied'\r\n");
  shell_test::writeIni(fx, "RuleSetRebuild.ini", "");
  app::frmMain* main = shell_test::start(fx);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(main->lblRndSet.Caption(), "(A)(R) Okinawa 1945");
  EXPECT_EQ(fx.program().gRuleSetNo, 4);
  EXPECT_TRUE(fx.program().gRulesOn);
  EXPECT_EQ(main->chkRules.Value(), 1);
  EXPECT_EQ(main->chkNoAi.Value(), 1);
  EXPECT_FALSE(std::filesystem::exists(fx.programDir / "ini" / "RuleSetRebuild.ini"));
  app::frmRandom& w = fx.program().form<app::frmRandom>();
  // Six shipped sets plus the one custom title give seven entries, the custom one last.
  ASSERT_EQ(w.cmbPickSet.ListCount(), 7);
  EXPECT_EQ(w.cmbPickSet.List(6), "[Custom] Copied");
  EXPECT_EQ(w.cmbPickSet.Text(), "(A)(R) Okinawa 1945");
  // The rebuilt number map lists, for each list position, its set number: 0 to 5, then 10000 for
  // the custom set.
  EXPECT_EQ(TempDir::read(ProgramFixture::hostOf(fx.dataFolder + "RandomSets\\trans_Set.ini")),
            "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n10000\r\n");
}

TEST_F(RuleSetTest, TheCurrentSetsAircraftOfASide) {
  // The last field is the team: "1" is red, "2" is blue and "a" serves both, so side 1 gets Yak-1
  // and Li-2, and side 2 gets the other three, in file order.
  addCustomSet(10000, "A set of the test", crlf({"(F) Yak-1 (1941),notused,temp,1", "(F) A6M2 (1940),notused,temp,2",
                                  "Li-2 (1942),notused,Soviet Union (VVS),a", "(F) Bf-109 G-2 (1942),notused,temp,2"}));
  write("rnd_currentset.ini", "10000\r\n0\r\n0\r\n0\r\n0\r\n");
  app::frmFlight& editor = p.form<app::frmFlight>();
  app::frmDB1& db = database();
  struct Case {
    const char* what;
    int side;
    std::string editorAircraft;   // "" leaves the editor as it is
    std::vector<std::string> list;
    std::string chosen;
  };
  const Case cases[] = {
      {"red, the editor's aircraft listed", 1, "Li-2 (1942)", {"(F) Yak-1 (1941)", "Li-2 (1942)"}, "Li-2 (1942)"},
      {"blue, its flyable aircraft listed", 2, "(F) A6M2 (1940)", {"(F) A6M2 (1940)", "Li-2 (1942)", "(F) Bf-109 G-2 (1942)"},
       "(F) A6M2 (1940)"},
      {"any side number but 1 is blue", 7, "(F) Yak-1 (1941)", {"(F) A6M2 (1940)", "Li-2 (1942)", "(F) Bf-109 G-2 (1942)"},
       "(F) A6M2 (1940)"},
  };
  // The editor's aircraft is chosen when the side's list holds it; otherwise the first entry is
  // chosen, as with Yak-1 for blue.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor.cmbAircraft.setText(c.editorAircraft);
    main->LoadRandomSetAircraft(c.side);
    EXPECT_EQ(db.cmbResults.Items(), c.list);
    EXPECT_EQ(db.lblResults.Caption(), std::to_string(c.list.size()));
    EXPECT_EQ(db.cmbResults.Text(), c.chosen);
  }

  // A list that holds names without the flyable mark finds the editor's marked aircraft.
  write("rnd_set10000.ini", crlf({"Li-2 (1942),notused,temp,a", "Yak-1 (1941),notused,temp,1"}));
  // The editor's name carries the "(F) " mark, yet the unmarked entry of the list is the one
  // chosen.
  editor.cmbAircraft.setText("(F) Yak-1 (1941)");
  main->LoadRandomSetAircraft(1);
  EXPECT_EQ(db.cmbResults.Text(), "Yak-1 (1941)");

  // A set with nothing for the side: an empty list and a count of 0.
  write("rnd_set10000.ini", crlf({"(F) Yak-1 (1941),notused,temp,1"}));
  main->LoadRandomSetAircraft(2);
  EXPECT_EQ(db.cmbResults.ListCount(), 0);
  EXPECT_EQ(db.lblResults.Caption(), "0");

  // A missing set file hands the list to the database's own search.
  int searched = 0;
  // Replacing the Click handler counts the fallback call instead of running the real search.
  db.cmbSearch.Click = [&] { ++searched; };
  remove("rnd_set10000.ini");
  main->LoadRandomSetAircraft(1);
  EXPECT_EQ(searched, 1);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(RuleSetTest, TheGridClickOffersTheRowSidesAircraftWhileTheRulesAreOn) {
  window().cmbPickSet.setListIndex(2);
  window().btnOK.Press();
  main->chkRules.setValue(1);
  // The flight editor is hidden as soon as it opens modally, so the grid click returns.
  fx.host.whenModal("frmFlight", [](ui::Form& form) { form.Hide(); });
  // The database opens on the set's aircraft before the flight editor does.
  std::vector<std::string> offered;
  fx.host.whenModal("frmDB1", [&](ui::Form& form) {
    offered = database().cmbResults.Items();
    form.Hide();
  });
  // Row 1 is expected to be team "1" and row 5 team "2".
  for (int row : {1, 5}) {
    SCOPED_TRACE(row);
    main->flxVXMB.setRow(row);
    offered.clear();
    shell_test::userEvent(p, [&] { main->flxVXMB_Click(); });
    EXPECT_EQ(database().cmbResults.Items(), teamAircraft(p, 2, row == 1 ? "1" : "2"));
    // The list captured when the database form opened equals the final list, so it was filled
    // before that form was shown.
    EXPECT_EQ(offered, database().cmbResults.Items());
  }
  // With the rules off the list is left alone.
  main->chkRules.setValue(0);
  database().cmbResults.Clear();
  main->flxVXMB.setRow(1);
  shell_test::userEvent(p, [&] { main->flxVXMB_Click(); });
  EXPECT_EQ(database().cmbResults.ListCount(), 0);
}

TEST_F(RuleSetTest, RandomCloneAircraftComeFromTheSidesRuleSet) {
  // Both sides draw from set 2, and each draw is checked against that side's own team aircraft.
  window().cmbPickSet.setListIndex(2);   // Kuban 1943: Soviet against German aircraft
  window().btnOK.Press();
  for (int side : {1, 2}) {
    const std::vector<std::string> own = teamAircraft(p, 2, side == 1 ? "1" : "2");
    const std::set<std::string> allowed(own.begin(), own.end());
    // The request, with the side's rule-set aircraft as the aircraft database lists them.
    app::MissionRequest request = app::ReadMissionRequest(p);
    // The request's database results for the side are replaced with the rule set's aircraft, the
    // list the clone choice draws from.
    request.frmDB1.cmbResults(side) = app::RuleSetAircraft(p, side);
    std::set<std::string> drawn;
    // Forty draws, each of which must name an aircraft allowed for the side.
    for (int i = 0; i < 40; ++i) {
      app::CloneAircraftChoice chosen;
      const app::AirAndLoadRecord record = app::cloneRandomPlane(StepCreation(p), request, side, &chosen);
      ASSERT_FALSE(record.Air.empty());
      const std::string& aircraft = chosen.aircraft;
      EXPECT_TRUE(allowed.count(aircraft)) << side << ": " << aircraft;
      drawn.insert(aircraft);
    }
    // More than one distinct aircraft across the draws shows the choice is not fixed to one entry.
    EXPECT_GT(drawn.size(), 1u);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(RuleSetTest, TheRuleSetWindowsToolTips) {
  app::frmRandom& w = window();
  EXPECT_EQ(w.chkMap.ToolTipText(), "Does not affect aircraft or weapon type.");
  EXPECT_EQ(w.chkEnemy.ToolTipText(), "Only affected if 'Situation' is 'Good' or 'Bad', but not 'None'.");
  EXPECT_EQ(w.chkDup(3).ToolTipText(), "Vary number of flights per wave if applicable");
  EXPECT_EQ(w.chkDup(10).ToolTipText(), "Randomize the types of Ground Objects in mission.");
  EXPECT_EQ(w.cmdNewRule.ToolTipText(), "Open Object Database to start building a new Rule Set.");
  // Every option box carries a tip while tips are on.
  for (ui::CheckBox* box : w.OptionBoxes()) EXPECT_FALSE(box->ToolTipText().empty()) << box->Name() << box->Index();
  // Turning tips off empties the tip of every option box and of the new-rule button.
  main->SetToolTips(false);
  for (ui::CheckBox* box : w.OptionBoxes()) EXPECT_TRUE(box->ToolTipText().empty()) << box->Name() << box->Index();
  EXPECT_TRUE(w.cmdNewRule.ToolTipText().empty());
}

} // namespace
