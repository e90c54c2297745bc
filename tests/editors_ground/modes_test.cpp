// The ground objects editor in the started program: default and custom mode with the controls
// each enables, the Default buttons, OK, Cancel and Load Grid with the ground grid, the help
// buttons, the debug panel, and the main window's launcher, Clear Settings and Clear Grid.
#include <algorithm>
#include <filesystem>

#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "tests/editors_ground/ground_support.h"

namespace {

using namespace ground_test;

class Editor : public ::testing::Test {
protected:
  // Starts the whole program. The editor is already loaded by the time the main window exists, so
  // loaded<frmGround> finds it.
  void SetUp() override {
    main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(fx.dialogs.shown().empty());
    f = p.loaded<frmGround>();
    ASSERT_NE(f, nullptr);
  }
  // The editor in custom mode, as a user's click makes it.
  void custom() { shell_test::userEvent(p, [&] { f->optCustom.userClick(); }); }
  void press(ui::CommandButton& button) {
    shell_test::userEvent(p, [&] { button.userClick(); });
  }

  // Declared first, so that p, main and f, which depend on fx, are initialised after it.
  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* main = nullptr;
  frmGround* f = nullptr;
};

// What default mode disables, written out: the window-wide buttons and everything of tab 0.
std::set<std::string> defaultModeSet() {
  std::set<std::string> names = {"cmdDefaultAll", "cmdRandomAll", "sst1",        "fraG(0)",     "cmdRandom(0)",
                                 "cmdDefault(0)", "cmdMatch1(0)", "cmdGSet(0)",  "lblh(0)",     "cmdAll",
                                 "cmdSuggAll",    "cmdSuggAllG",  "cmdHelp(1)"};
  // Tab 0 has five row labels; lbl0(5) already belongs to tab 1.
  for (int i = 0; i <= 4; ++i) names.insert("lbl0(" + std::to_string(i) + ")");
  // Category 0's ten slots, together with their side labels lbl0t 0 to 9.
  for (int i = 0; i <= 9; ++i) {
    names.insert("lbl0t(" + std::to_string(i) + ")");
    names.insert("cmbT0(" + std::to_string(i) + ")");
  }
  return names;
}

TEST_F(Editor, StartsHiddenInDefaultModeWithOnlyTheModesOkCancelAndHelpUsable) {
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(f->sst1.Tab(), 0);
  EXPECT_TRUE(f->optDefault.Value());
  EXPECT_FALSE(f->optCustom.Value());
  EXPECT_EQ(disabled(*f), defaultModeSet());
  for (ui::Control* usable : std::vector<ui::Control*>{&f->optCustom, &f->optDefault, &f->cmdOK, &f->cmdCancel,
                                                       &f->cmdHelp(0)})
    EXPECT_TRUE(usable->Enabled()) << nameOf(*usable);
  // The strip is disabled, so a user cannot leave tab 0.
  f->sst1.userSelectTab(3);
  EXPECT_EQ(f->sst1.Tab(), 0);
  EXPECT_EQ(f->cmbCountry(0).ListIndex(), 0);
  EXPECT_EQ(f->chkMatch.Value(), 0);
}

TEST_F(Editor, CustomModeEnablesWhatDefaultModeDisabledAndKeepsTheTab) {
  f->sst1.setTab(5);   // code can move the strip even while it is disabled
  custom();
  EXPECT_TRUE(disabled(*f).empty());
  EXPECT_EQ(f->sst1.Tab(), 5);
  // choices joins a category's slot indices with commas; entering custom mode leaves every slot on
  // Default.
  EXPECT_EQ(choices(*f, 0), "0,0,0,0,0,0,0,0,0,0");

  // Back to default mode: tab 0, every slot and both countries reset, the box unticked.
  chooseEverywhere(*f, 2);
  f->cmbCountry(0).setListIndex(1);
  f->cmbCountry(1).setListIndex(2);
  f->chkMatch.setValue(1);
  shell_test::userEvent(p, [&] { f->optDefault.userClick(); });
  EXPECT_EQ(f->sst1.Tab(), 0);
  for (int c = 0; c < app::kGroundCategories; ++c)
    for (int s = 0; s < app::GroundSlotCount(c); ++s) EXPECT_EQ(f->SlotList(c, s).ListIndex(), 0) << c << "," << s;
  EXPECT_EQ(f->cmbCountry(0).ListIndex(), 0);
  EXPECT_EQ(f->cmbCountry(1).ListIndex(), 0);
  EXPECT_EQ(f->chkMatch.Value(), 0);
  EXPECT_EQ(disabled(*f), defaultModeSet());
}

TEST_F(Editor, OkInCustomModeCommitsAndUnticksBothMatchingBoxes) {
  main->chkMatch2.setValue(1);   // ticks chkMatch too
  ASSERT_EQ(main->chkMatch.Value(), 1);
  custom();
  f->sst1.setTab(7);
  f->SlotList(3, 1).setListIndex(1);
  f->SlotList(13, 0).setListIndex(2);
  f->cmbCountry(1).setListIndex(7);
  press(f->cmdOK);
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(f->sst1.Tab(), 0);
  // Slot (3,1) is committed at row 2, column 4, and slot (13,0) at row 1, column 14.
  EXPECT_EQ(f->flxr.TextMatrix(2, 4), "1");
  EXPECT_EQ(f->flxr.TextMatrix(1, 14), "2");
  // Rows 1 and 2 of the country column hold the red and blue country indices; the mode row holds
  // "0" for custom mode.
  EXPECT_EQ(f->flxr.TextMatrix(1, app::frmGround::kCountryCol), "0");
  EXPECT_EQ(f->flxr.TextMatrix(2, app::frmGround::kCountryCol), "7");
  EXPECT_EQ(f->flxr.TextMatrix(app::frmGround::kModeRow, app::frmGround::kCountryCol), "0");
  EXPECT_EQ(main->chkMatch.Value(), 0);
  EXPECT_EQ(main->chkMatch2.Value(), 0);
}

TEST_F(Editor, OkInDefaultModeLeavesTheMatchingBoxes) {
  main->chkMatch2.setValue(1);
  press(f->cmdOK);
  EXPECT_EQ(main->chkMatch.Value(), 1);
  EXPECT_EQ(main->chkMatch2.Value(), 1);
  // In default mode, OK writes -1 to the mode row and leaves both main window boxes ticked.
  EXPECT_EQ(f->flxr.TextMatrix(app::frmGround::kModeRow, app::frmGround::kCountryCol), "-1");
}

// Cancel returns to the state of the last commit, here the fixture's default-mode commit: default
// mode, Default slots, no country, and the default-mode controls disabled again.
TEST_F(Editor, CancelAfterSwitchingFromCommittedDefaultToCustom) {
  custom();
  f->SlotList(0, 0).setListIndex(3);
  f->cmbCountry(0).setListIndex(2);
  press(f->cmdCancel);
  EXPECT_FALSE(f->Visible());
  EXPECT_TRUE(f->optDefault.Value());
  EXPECT_EQ(f->SlotList(0, 0).ListIndex(), 0);
  EXPECT_EQ(f->cmbCountry(0).ListIndex(), 0);
  EXPECT_EQ(disabled(*f), defaultModeSet());
}

TEST_F(Editor, CancelInCommittedCustomModeBringsTheCommittedChoicesBack) {
  custom();
  f->SlotList(4, 8).setListIndex(4);
  f->cmbCountry(0).setListIndex(1);
  f->cmbCountry(1).setListIndex(3);
  press(f->cmdOK);
  // Snapshot of category 4 as committed, to compare with after Cancel.
  const std::string committed = choices(*f, 4);

  custom();   // already selected: nothing runs
  f->SlotList(4, 8).setListIndex(1);
  f->SlotList(6, 2).setListIndex(2);
  f->cmbCountry(0).setListIndex(3);
  f->cmbCountry(1).setListIndex(0);
  // Cancel reads the committed grid back: slot (4,8) returns to 4, and slot (6,2), never committed
  // with a choice, returns to 0.
  press(f->cmdCancel);
  EXPECT_TRUE(f->optCustom.Value());
  EXPECT_EQ(choices(*f, 4), committed);
  EXPECT_EQ(f->SlotList(4, 8).ListIndex(), 4);
  EXPECT_EQ(f->SlotList(6, 2).ListIndex(), 0);
  EXPECT_EQ(f->cmbCountry(0).ListIndex(), 1);
  EXPECT_EQ(f->cmbCountry(1).ListIndex(), 3);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Editor, CancelAfterSwitchingFromCommittedCustomToDefaultStaysInDefault) {
  custom();
  f->SlotList(1, 2).setListIndex(2);
  press(f->cmdOK);
  shell_test::userEvent(p, [&] { f->optDefault.userClick(); });
  press(f->cmdCancel);
  EXPECT_TRUE(f->optDefault.Value());
  // Cancel keeps default mode and its reset slots, even though the last commit was in custom mode.
  EXPECT_EQ(f->SlotList(1, 2).ListIndex(), 0);
  // The grid keeps the custom choices until the next commit.
  EXPECT_EQ(f->flxr.TextMatrix(3, 2), "2");
  EXPECT_EQ(f->flxr.TextMatrix(app::frmGround::kModeRow, app::frmGround::kCountryCol), "0");
}

TEST_F(Editor, DefaultOfEachTabResetsOnlyItsCategories) {
  struct Case {
    int tab;
    std::vector<int> categories;   // reset to entry 0
    bool countries;                 // countries and the box too
  };
  // Tab 4 also resets both countries and chkMatch, and tab 8 resets categories 8 to 13. The
  // out-of-range indices 9 and -1 reset nothing.
  const std::vector<Case> cases = {
      {0, {0}, false}, {1, {1}, false}, {2, {2}, false}, {3, {3}, false},   {4, {4}, true},
      {5, {5}, false}, {6, {6}, false}, {7, {7}, false}, {8, {8, 9, 10, 11, 12, 13}, false},
      {9, {}, false},  {-1, {}, false},
  };
  custom();
  for (const Case& c : cases) {
    chooseEverywhere(*f, 2);
    f->cmbCountry(0).setListIndex(1);
    f->cmbCountry(1).setListIndex(1);
    f->chkMatch.setValue(1);
    // The handler is called directly with the array index, which lets the test pass indices that
    // match no button.
    f->cmdDefault_Click(c.tab);
    for (int cat = 0; cat < app::kGroundCategories; ++cat) {
      // Categories that are not reset must keep the record 2 set above.
      const bool reset = std::find(c.categories.begin(), c.categories.end(), cat) != c.categories.end();
      for (int s = 0; s < app::GroundSlotCount(cat); ++s)
        EXPECT_EQ(f->SlotList(cat, s).ListIndex(), reset ? 0 : 2) << "tab " << c.tab << " category " << cat;
    }
    EXPECT_EQ(f->cmbCountry(0).ListIndex(), c.countries ? 0 : 1) << c.tab;
    EXPECT_EQ(f->cmbCountry(1).ListIndex(), c.countries ? 0 : 1) << c.tab;
    EXPECT_EQ(f->chkMatch.Value(), c.countries ? 0 : 1) << c.tab;
  }
  // Default All: every tab at once, the mode untouched.
  chooseEverywhere(*f, 2);
  press(f->cmdDefaultAll);
  for (int cat = 0; cat < app::kGroundCategories; ++cat)
    for (int s = 0; s < app::GroundSlotCount(cat); ++s) EXPECT_EQ(f->SlotList(cat, s).ListIndex(), 0);
  EXPECT_TRUE(f->optCustom.Value());
}

// The choices are set in code, not by user events, and cmdLoadGrid commits them without showing
// the window.
TEST_F(Editor, LoadGridCommitsChoicesSetInCodeWithoutShowingTheWindow) {
  f->optCustom.setValue(true);
  f->SlotList(7, 15).setListIndex(5);
  f->cmbCountry(0).setListIndex(3);
  f->cmdLoadGrid.setValue(true);
  EXPECT_FALSE(f->Visible());
  // Slot (7,15) is committed at row 16, column 8.
  EXPECT_EQ(f->flxr.TextMatrix(16, 8), "5");
  EXPECT_EQ(f->flxr.TextMatrix(1, app::frmGround::kCountryCol), "3");
  EXPECT_EQ(f->flxr.TextMatrix(app::frmGround::kModeRow, app::frmGround::kCountryCol), "0");
}

TEST_F(Editor, HelpButtonsShowTheirBlocks) {
  std::vector<std::string> shown;
  // The hook answers each modal tips window: it records the text and presses OK so that the modal
  // call returns.
  fx.host.whenModal("frmTips", [&](ui::Form& form) {
    auto& tips = static_cast<app::frmTips&>(form);
    shown.push_back(tips.txtTips.Text());
    tips.OKButton.userClick();
  });
  // The first line of each block of the shipped help file.
  const std::vector<std::string> heads = {"GROUND OBJECTS EDITOR", "MOVING VEHICLES", "MOVING ARMOR",
                                          "MOVING SHIPS",          "MOVING TRAINS",   "STATIC AIRCRAFT",
                                          "STATIC ARTILLERY AND ARMOR", "STATIC SHIPS", "STATIC VEHICLES",
                                          "OTHER OBJECTS"};
  custom();
  for (int i = 0; i < 10; ++i) {
    press(f->cmdHelp(i));
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(i + 1));
    // Compares the text up to the first CRLF, that is, the first line of the block shown.
    EXPECT_EQ(shown.back().substr(0, shown.back().find("\r\n")), heads[i]) << i;
  }

  // Without the help file nothing happens at all.
  std::filesystem::remove(ProgramFixture::hostOf(fx.dataFolder + "missionDefaults\\GEHelp.ini"));
  press(f->cmdHelp(0));
  press(f->cmdHelp(5));
  // Without the file, neither help button adds a tips window or an error box.
  EXPECT_EQ(shown.size(), 10u);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Editor, TheDebugPanelAndSync) {
  EXPECT_FALSE(f->chkDbg.Visible());
  EXPECT_FALSE(f->fraData.Visible());
  f->chkDbg.setValue(1);
  EXPECT_TRUE(f->fraData.Visible());
  // Even categories select index 2 and odd ones index 1.
  for (int c = 0; c < app::kGroundCategories; ++c) f->cmbText(c).setListIndex(c % 2 == 0 ? 2 : 1);
  // Sync moves the five other catalogue lists of each category to cmbText's index.
  f->cmdSync.setValue(true);
  for (int c = 0; c < app::kGroundCategories; ++c)
    for (const ui::ComboBox* list : {&f->cmbCode(c), &f->cmbType(c), &f->cmbSpeed(c), &f->cmbPicS(c), &f->cmbPicW(c)})
      EXPECT_EQ(list->ListIndex(), c % 2 == 0 ? 2 : 1) << nameOf(*list);
  EXPECT_EQ(f->cmbType(0).Text(), f->cmbType(0).List(2));
  f->chkDbg.setValue(0);
  EXPECT_FALSE(f->fraData.Visible());
}

TEST_F(Editor, TheMainWindowOpensItAndClearsItsModeAndYear) {
  int shown = 0;
  // The hook runs while the editor is modal: it checks the owner, picks a choice in custom mode
  // and presses OK, which commits slot (2,3) to row 4, column 3.
  fx.host.whenModal("frmGround", [&](ui::Form& form) {
    ++shown;
    EXPECT_EQ(form.Owner(), main);
    auto& ground = static_cast<frmGround&>(form);
    ground.optCustom.userClick();
    ground.SlotList(2, 3).setListIndex(2);
    ground.cmdOK.userClick();
  });
  shell_test::userEvent(p, [&] { main->cmdEditGround.Press(); });
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(f->optCustom.Value());
  EXPECT_EQ(f->flxr.TextMatrix(4, 3), "2");

  f->lblYear.setCaption("1944");
  // Clear Settings puts the editor back in default mode, resets the slots and sets the year
  // caption to 1939.
  shell_test::userEvent(p, [&] { main->btnDefault.Press(); });
  EXPECT_TRUE(f->optDefault.Value());
  EXPECT_EQ(f->SlotList(2, 3).ListIndex(), 0);
  EXPECT_EQ(f->lblYear.Caption(), "1939");
  // Clear Settings does not commit.
  EXPECT_EQ(f->flxr.TextMatrix(app::frmGround::kModeRow, app::frmGround::kCountryCol), "0");

  f->lblYear.setCaption("1943");
  // Clear Grid also sets the year caption back to 1939, without any message box.
  shell_test::userEvent(p, [&] { main->btnClearGrid.Press(); });
  EXPECT_EQ(f->lblYear.Caption(), "1939");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
