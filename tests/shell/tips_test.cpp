// The help window, numbered help texts, and the tool-tips switch.
#include <gtest/gtest.h>

#include <set>

#include "app/shell/frmTips.h"
#include "app/shell/tips.h"
#include "tests/shell/shell_support.h"

namespace {

using testing_support::ProgramFixture;

class Tips : public ::testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  void SetUp() override {
    fx.setFolders();
    // The file uses CRLF line ends, and topic 7 spans two lines, so the tests can check that a
    // multi-line topic keeps its inner CRLF and loses the trailing one.
    shell_test::writeData(fx, "missionDefaults/mischelp.ini",
                          "intro\r\nVXMG7\r\nTopic seven\r\nsecond line\r\nVXMG8\r\nTopic eight\r\n");
  }
  // Shows of frmTips, each with the text and caret the window had when it came up.
  struct Shown {
    std::string text;
    int caret;
  };
  // Filled by the handler that recordModal installs, one entry per modal show; a test clears it
  // before each call it checks.
  std::vector<Shown> modal;
  // Must run before any call that shows frmTips modally: the handler takes a snapshot of the text
  // and caret, then clicks OK so that the modal show returns and the test goes on.
  void recordModal() {
    fx.host.whenModal("frmTips", [this](ui::Form& form) {
      auto& t = static_cast<app::frmTips&>(form);
      modal.push_back({t.txtTips.Text(), t.txtTips.SelStart()});
      t.OKButton.userClick();
    });
  }
};

TEST_F(Tips, ATopicOfTheDefaultOrAGivenHelpFile) {
  recordModal();
  fx.root.write("own/help.ini", "VXMG7\r\nown seven\r\n");
  struct Case {
    int topic;
    std::string file;
    std::string text;
  };
  // Topic 7 expects its two lines without the final CRLF, topic 9 has no marker line in the file,
  // and the last case passes a backslash path built from the root folder whose file gives topic 7
  // a different text.
  const Case cases[] = {
      {7, "", "Topic seven\r\nsecond line"},
      {8, "", "Topic eight"},
      {9, "", ""},   // a topic the file lacks opens the window empty
      {7, fx.root.win() + "own\\help.ini", "own seven"},
  };
  for (const Case& c : cases) {
    modal.clear();
    // A long text scrolled down before: the window still opens at the top.
    p.form<app::frmTips>().txtTips.setText(std::string(500, 'x'));
    p.form<app::frmTips>().txtTips.setSelStart(400);
    app::tips(p, c.topic, c.file);
    ASSERT_EQ(modal.size(), 1u) << c.topic;
    EXPECT_EQ(modal[0].text, c.text) << c.topic;
    EXPECT_EQ(modal[0].caret, 0);
    // Clicking OK in the handler leaves the window hidden once the call returns.
    EXPECT_FALSE(p.form<app::frmTips>().Visible());
  }
  // None of the four cases raised a message box.
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Tips, AMissingHelpFileShowsTheReadBoxAndAnEmptyWindow) {
  recordModal();
  // Answers the read-error box that the missing file raises, so the call can go on to show the
  // window empty.
  fx.dialogs.ok("Module1->GetVXText");
  app::tips(p, 7, fx.root.win() + "none.ini");
  ASSERT_EQ(modal.size(), 1u);
  EXPECT_EQ(modal[0].text, "");
  EXPECT_EQ(fx.dialogs.last().title, "File Read Error");
}

TEST_F(Tips, ShowTipTextModalOrModeless) {
  recordModal();
  struct Case {
    const char* mode;
    bool modeless;
  };
  // Only "no", in any letter case, gives the modeless show; an empty mode, "yes" and a bare "n"
  // all show the window modally through the recordModal handler.
  for (const Case c : {Case{"no", true}, Case{"NO", true}, Case{"No", true}, Case{"", false}, Case{"yes", false},
                       Case{"n", false}}) {
    modal.clear();
    app::ShowTipText(p, std::string("text for ") + c.mode, c.mode);
    app::frmTips& t = p.form<app::frmTips>();
    EXPECT_EQ(t.txtTips.Text(), std::string("text for ") + c.mode);
    if (c.modeless) {
      EXPECT_TRUE(modal.empty()) << c.mode;
      EXPECT_TRUE(t.Visible());
      EXPECT_FALSE(t.Modal());
      // Closes the modeless window by hand, so that the Visible check after the branch holds in
      // both cases.
      t.OKButton.userClick();
    } else {
      EXPECT_EQ(modal.size(), 1u) << c.mode;
    }
    EXPECT_FALSE(t.Visible());
  }
}

// Calling tips while the window is already open without being modal raises an error that is caught
// and shown in a box with no icon, yet the text is still replaced with topic 8 and the window
// stays up.
TEST_F(Tips, TipsOverTheModelessWindowIsTrappedAndKeepsTheNewText) {
  app::ShowTipText(p, "open beside", "no");
  fx.dialogs.ok("Error:  Module1->tips");
  app::tips(p, 8, "");
  EXPECT_EQ(fx.dialogs.last().text, "Error:  Module1->tips");
  EXPECT_EQ(fx.dialogs.last().title, "AldevroneFB");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::None);
  app::frmTips& t = p.form<app::frmTips>();
  EXPECT_TRUE(t.Visible());
  EXPECT_EQ(t.txtTips.Text(), "Topic eight");
}

TEST(HelpWindow, Design) {
  // The design check needs only the form, so the program folder is not copied.
  ProgramFixture fx({.copyProgramFolder = false});
  app::frmTips& t = fx.program().form<app::frmTips>();
  EXPECT_EQ(t.Caption(), "VXMG Help Tips");
  EXPECT_TRUE(t.txtTips.MultiLine());
  EXPECT_EQ(t.txtTips.Width(), 7575);
  EXPECT_EQ(t.txtTips.Height(), 4935);
  EXPECT_EQ(t.OKButton.Caption(), "OK");
  EXPECT_EQ(t.OKButton.Width(), 7575);
  EXPECT_EQ(t.OKButton.Height(), 375);
  // The button spans the text box's width and must start at or below the box's bottom edge.
  EXPECT_GE(t.OKButton.Top(), t.txtTips.Top() + t.txtTips.Height());
  EXPECT_TRUE(t.CloseBoxEnabled());
}

// Loads small maps and starts the program to its main form; SetUp stops the test if start returns
// no form.
class ToolTips : public ::testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* f = nullptr;
  void SetUp() override {
    shell_test::writeSmallMaps(fx);
    f = shell_test::start(fx);
    ASSERT_NE(f, nullptr);
  }
  // Controls on the main form whose tips the switch clears and restores; OnAtStart checks that
  // there are 60 of them.
  const std::vector<std::string> mainRows = {
      "cmbPlayFlight", "cmbPlayPosition", "lblChooseSide", "optRed", "optBlue", "fraMissionSettings", "cmbHeight",
      "cmbAdvantage", "cmbMap", "cmbMissionType", "cmbWeather", "cmbHour", "cmbMinute", "cmbClouds",
      "cmbAltitudeFactor", "chkAAA", "chkTargets", "chkCameras", "chkBases", "cmbSpeed", "chkBaseVehicles",
      "cmdRndGen", "cmdMakeMission", "chkMobilAAA", "chkAllGround", "chkAirfield", "chkEnemyField", "fraTakeoff",
      "btnClearGrid", "cmdInstructions", "btnSwitchArmy", "cmdChangeSet", "btnMissionName", "chkScene", "chkExtra",
      "chkExtraVehicles", "chkGroundTargets", "chkRules", "btnDefault", "chkFront", "chkAll", "chkSpawnAll",
      "chkMultiFlyClear", "cmdCalc", "cmdQMT", "chkDense", "chkDenseMove", "chkBrief", "cmdBrief", "chkTargets2",
      "chkTargets3", "cmbGroundWin", "chkNoAi", "cmdVXMM", "cmdVXMB", "chkNoLoad", "chkFreezeTime", "chkNoRule",
      "cmdGrdEditor", "chkMatch"};
  // A missing control fails the test but returns an empty string, so the loops keep checking the
  // other names.
  std::string tip(const std::string& name) {
    ui::Control* c = f->Find(name);
    EXPECT_NE(c, nullptr) << name;
    return c ? c->ToolTipText() : "";
  }
};

TEST_F(ToolTips, OnAtStartWithTheirTexts) {
  EXPECT_EQ(mainRows.size(), 60u);
  for (const std::string& name : mainRows) EXPECT_FALSE(tip(name).empty()) << name;
  EXPECT_EQ(tip("cmbPlayFlight"), "Select Player flight group.  Choose 'None' if you wish to only watch the mission.");
  EXPECT_EQ(tip("fraMissionSettings"), "You may disable ToolTip help in the 'Help' Menu.  Use 'Ctrl-T' to toggle it.");
  EXPECT_EQ(tip("cmdMakeMission"),
            "Click to Create mission based on your data. 3 versions created: Single, Coop & Dogfight.");
  EXPECT_EQ(tip("btnClearGrid"), "Click here to 'Clean' Grid for a fresh start.  If you want Defaults, press 'Ctrl-D'.");
  // Texts are compared exactly as the program holds them, spelling included.
  EXPECT_EQ(tip("cmbMinute"), "Select Nission Time Minute.");
  // Each of the other rows has a text of its own.
  std::set<std::string> texts;
  for (const std::string& name : mainRows) texts.insert(tip(name));
  // A set drops duplicates, so an equal size proves that all 60 texts differ.
  EXPECT_EQ(texts.size(), mainRows.size());
}

TEST_F(ToolTips, TheFlightEditorsRows) {
  // The flight editor must already be loaded after start for this lookup to succeed.
  ui::Form* flight = p.findLoaded("frmFlight");
  ASSERT_NE(flight, nullptr);
  const char* rows[] = {"cmbNumber", "cmbSkill", "cmbAircraft", "cmbLoadout", "cmbRegiment", "cmbSquadron",
                        "cmbFlight", "cmbFuel", "cmbDelay", "cmbCountry", "cmbAirScroll", "cmdDB"};
  for (const char* name : rows) {
    ASSERT_NE(flight->Find(name), nullptr) << name;
    EXPECT_FALSE(flight->Find(name)->ToolTipText().empty()) << name;
  }
  EXPECT_EQ(flight->Find("cmbNumber")->ToolTipText(),
            "Special combination flight groups can only have '0' or '1' selected for their number.");
  fx.dialogs.ok("Disabled");
  shell_test::userEvent(p, [&] { f->mnuHelpTooltip.userClick(); });
  // The same switch on the main form also empties the flight editor's tips, so it reaches beyond
  // the main form.
  for (const char* name : rows) EXPECT_EQ(flight->Find(name)->ToolTipText(), "") << name;
}

TEST_F(ToolTips, CtrlTSwitchesThemOffAndOnAgain) {
  const std::string flightTip = tip("cmbPlayFlight");
  fx.dialogs.ok("Tooltips Help Disabled.  Use 'Ctrl+T' to Enable.");
  shell_test::userEvent(p, [&] { f->mnuHelpTooltip.userClick(); });
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Information);
  EXPECT_EQ(fx.dialogs.last().title, "AldevroneFB");
  for (const std::string& name : mainRows) EXPECT_EQ(tip(name), "") << name;
  // Design tips outside the table stay.
  EXPECT_EQ(f->cmdTutorial.ToolTipText(), "Learn how to use VXMG easily");
  EXPECT_EQ(f->Command2.ToolTipText(), "Help: Takeoff and Start Options");

  fx.dialogs.ok("Tooltips Help Enabled.  Use 'Ctrl+T' to Disable.");
  shell_test::userEvent(p, [&] { f->mnuHelpTooltip.userClick(); });
  EXPECT_EQ(tip("cmbPlayFlight"), flightTip);
  for (const std::string& name : mainRows) EXPECT_FALSE(tip(name).empty()) << name;
  // Exactly two boxes were shown, one for each press of the switch.
  EXPECT_EQ(fx.dialogs.shown().size(), 2u);
}

} // namespace
