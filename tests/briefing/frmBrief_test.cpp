// The custom briefing window: the typical header word for word (the user's and a created
// mission's form, with and without a player), its buttons, and its wiring into the main window
// (the Custom Briefing button, Clear Grid).
#include <gtest/gtest.h>

#include <string>

#include "app/briefing/frmBrief.h"
#include "app/briefing/typicalheader.h"
#include "app/common/flightgrid.h"
#include "tests/briefing/brief_fixture.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

const char* const kPlayerHeader =
    "VXMG Mission for Red/Allied Army\r\n"
    "Title: ''Kuban Dawn''\r\n"
    "\r\n"
    "Date: Monday, 12 June 1944\r\n"
    "Time: 0600h\r\n"
    "Weather: Clear\r\n"
    "Cloud Height: 1000 meters\r\n"
    "Map: Kuban 1943\r\n"
    "\r\n"
    "Aircraft Type: Yak-1 (1941)\r\n"
    "Load: Default\r\n"
    "Unit: 16th Guards IAP VVS, Sq. 1, Flt. 1\r\n"
    "Position 2 - Wingman\r\n"
    "\r\n";

const char* const kUsersEnd =
    "DESCRIPTION:\r\n"
    "\r\n"
    "OBJECTIVES:\r\n"
    "\r\n"
    "COOP NOTES:\r\n"
    "* Red/Allied Flyable Planes: \r\n"
    "* Blue/Axis Flyable Planes: ";

class BriefWindow : public mission_test::MissionTest {
protected:
  app::frmBrief* brief = nullptr;

  void SetUp() override {
    MissionTest::SetUp();
    brief = program.loaded<app::frmBrief>();
    ASSERT_NE(brief, nullptr);   // loaded hidden at start-up
    ASSERT_FALSE(brief->Visible());
    settings(1, 0, true, 1, 1, false, false);
    flights(mission_test::twoFlights());
    brief_test::kubanDawn(*main, *brief);
  }
};

TEST_F(BriefWindow, TheUsersHeader) {
  brief->txtBrief.setText("");
  brief->chkAutoHeader.setValue(1);
  brief->cmdStat.Press();
  EXPECT_EQ(brief->txtBrief.Text(), std::string(kPlayerHeader) + kUsersEnd);
  EXPECT_EQ(brief->chkAutoHeader.Value(), 0);
  EXPECT_TRUE(brief->txtBrief.HasFocus());

  // A second header goes before the first, which begins on the line after the new one's end.
  brief->cmdStat.Press();
  EXPECT_EQ(brief->txtBrief.Text(), std::string(kPlayerHeader) + kUsersEnd + "\r\n" + kPlayerHeader + kUsersEnd);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(BriefWindow, WithoutAPlayerAndForTheBlueSide) {
  main->optBlue.setValue(true);
  main->cmbPlayFlight.setListIndex(0);
  brief->dtpDate.setValueText("9/1/1939");
  brief->txtBrief.setText("My text");
  brief->cmdStat.Press();
  EXPECT_EQ(brief->txtBrief.Text(),
            "VXMG Mission for Blue/Axis Army\r\n"
            "Title: ''Kuban Dawn''\r\n"
            "\r\n"
            "Date: Friday, 1 September 1939\r\n"
            "Time: 0600h\r\n"
            "Weather: Clear\r\n"
            "Cloud Height: 1000 meters\r\n"
            "Map: Kuban 1943\r\n"
            "\r\n"
            "Aircraft Type: None\r\n"
            "Load: None\r\n"
            "Unit: None\r\n"
            "No Flying Position\r\n"
            "\r\n"
            "** NOTE **\r\n"
            "This mission does not have a player airplane assigned. Depending on your IL2FB difficulty settings, you "
            "can watch through cameras, and external views. Use Ctrl+F2 to cycle through cameras and Axis aircraft.  "
            "Use Shift+F2 to cycle through Allied aircraft.  Other view controls are F3, F6, F7 and F8.\r\n"
            "\r\n" +
                std::string(kUsersEnd) + "\r\nMy text");
}

TEST_F(BriefWindow, TheUnitLosesTheCatalogueMarks) {
  // A unit named by its country alone, "(No Unit)" in the catalogue.
  main->flxVXMB.setTextMatrix(1, app::kGridUnit, "[Ru] Russia (No Unit)");
  brief->cmdStat.Press();
  EXPECT_NE(brief->txtBrief.Text().find("\r\nUnit: Russia, Sq. 1, Flt. 1\r\n"), std::string::npos);
}

TEST_F(BriefWindow, TheMissionsHeader) {
  // Made from the values the windows hold, without touching the briefing window.
  brief->txtBrief.setText("kept out");
  const app::MainWindowValues values = app::ReadMainWindow(program);
  EXPECT_EQ(app::MissionBriefHeader(program, values, brief->dtpDate.Value()),
            std::string(kPlayerHeader) + "DESCRIPTION: No custom briefing was written for this mission.\r\n\r\n");
  EXPECT_EQ(brief->txtBrief.Text(), "kept out");
  EXPECT_FALSE(brief->txtBrief.HasFocus());

  // A player's row the grid does not hold gives no header rather than a part of one.
  app::MainWindowValues beyond = values;
  beyond.cmbPlayFlight.ListIndex = 12;
  EXPECT_EQ(app::MissionBriefHeader(program, beyond, brief->dtpDate.Value()), "");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(BriefWindow, AShortAircraftNameGivesAnEmptyType) {
  main->flxVXMB.setTextMatrix(1, app::kGridAircraft, "(F");
  brief->cmdStat.Press();
  EXPECT_NE(brief->txtBrief.Text().find("\r\nAircraft Type: \r\n"), std::string::npos);
}

TEST_F(BriefWindow, ClearCancelAndOK) {
  // The main window's button keeps the text as the undo copy and shows the window modeless.
  brief->txtBrief.setText("Opened with this");
  main->cmdBrief.Press();
  EXPECT_TRUE(brief->Visible());
  EXPECT_EQ(brief->txtDeposit.Text(), "Opened with this");
  EXPECT_FALSE(brief->CloseBoxEnabled());

  brief->chkAutoHeader.setValue(0);
  brief->cmdClear.Press();
  EXPECT_EQ(brief->txtBrief.Text(), "");
  EXPECT_EQ(brief->chkAutoHeader.Value(), 1);
  brief->txtBrief.userEdit("Edited");
  // Cancel gives back the text as it was when the window opened, not before Clear Text.
  brief->CancelButton.Press();
  EXPECT_FALSE(brief->Visible());
  EXPECT_EQ(brief->txtBrief.Text(), "Opened with this");

  main->cmdBrief.Press();
  brief->txtBrief.userEdit("Kept by OK");
  brief->OKButton.Press();
  EXPECT_FALSE(brief->Visible());
  EXPECT_EQ(brief->txtBrief.Text(), "Kept by OK");

  // A right click on the window's background is Cancel.
  main->cmdBrief.Press();
  brief->txtBrief.userEdit("thrown away");
  brief->userMouseUp(2);
  EXPECT_FALSE(brief->Visible());
  EXPECT_EQ(brief->txtBrief.Text(), "Kept by OK");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(BriefWindow, TheButtonOpensTheTextWithTheCaretAtItsStart) {
  brief->txtBrief.setText("Line one\r\nLine two");
  // However the player left the window: the caret at the end with a selection, the focus on OK;
  // and once more while the window is still open.
  for (bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "hidden");
    brief->txtBrief.userSelect(4, 6);
    brief->OKButton.SetFocus();
    if (!open) brief->OKButton.Press();
    main->cmdBrief.Press();
    EXPECT_TRUE(brief->Visible());
    EXPECT_TRUE(brief->txtBrief.HasFocus());
    EXPECT_EQ(brief->txtBrief.SelStart(), 0);
    EXPECT_EQ(brief->txtBrief.SelLength(), 0);
  }
}

TEST_F(BriefWindow, CoopTagsAndHelp) {
  brief->txtBrief.setText("Text");
  brief->cmdTag.Press();
  EXPECT_EQ(brief->txtBrief.Text(),
            "Text\r\n<ARMY NONE>\r\nBriefing while no team is chosen.\r\n</ARMY>\r\n<ARMY RED>\r\nBriefing for the "
            "red/allied team only.\r\n</ARMY>\r\n<ARMY BLUE>\r\nBriefing for the blue/axis team only.\r\n</ARMY>");
  // Without the tags file nothing is added.
  std::filesystem::remove(testing_support::ProgramFixture::hostOf(data("missionDefaults\\briefText.ini")));
  brief->txtBrief.setText("Text");
  brief->cmdTag.Press();
  EXPECT_EQ(brief->txtBrief.Text(), "Text");

  // Each help button shows its help text.
  for (ui::CommandButton* button : {&brief->cmhHelp, &brief->cmdTagHelp, &brief->Command1, &brief->cmdUCHelp})
    button->Press();
  ASSERT_EQ(helpTexts.size(), 4u);
  EXPECT_EQ(helpTexts[0].rfind("CUSTOM BRIEFING", 0), 0u);
  EXPECT_EQ(helpTexts[1].rfind("COOP TAGS", 0), 0u);
  EXPECT_EQ(helpTexts[2].rfind("MISSION DATE", 0), 0u);
  EXPECT_EQ(helpTexts[3].rfind("UNICODE CHARACTERS", 0), 0u);
  EXPECT_TRUE(brief->txtBrief.HasFocus());
}

TEST_F(BriefWindow, ClearGridEmptiesTheBriefing) {
  brief->txtBrief.setText("Old briefing");
  brief->txtDeposit.setText("Old copy");
  brief->chkAutoHeader.setValue(0);
  main->btnClearGrid.Press();
  EXPECT_EQ(brief->txtBrief.Text(), "");
  EXPECT_EQ(brief->txtDeposit.Text(), "");
  EXPECT_EQ(brief->dtpDate.ValueText(), "9/1/1939");
  EXPECT_EQ(brief->chkAutoHeader.Value(), 1);
  // Clear Settings clears it through Clear Grid.
  brief->txtBrief.setText("Again");
  main->btnDefault.Press();
  EXPECT_EQ(brief->txtBrief.Text(), "");
}

TEST_F(BriefWindow, Layout) {
  EXPECT_EQ(brief->Caption(), "VXMG Briefing Editor");
  EXPECT_EQ(brief->Label1.Caption(), "Write your Briefing Text Below");
  EXPECT_EQ(brief->Label2.Caption(), "Mission Date:");
  EXPECT_EQ(brief->cmdStat.Caption(), "Add Typical &Header");
  EXPECT_EQ(brief->cmdTag.Caption(), "Add All &Coop Tags");
  EXPECT_EQ(brief->cmdClear.Caption(), "C&lear Text");
  EXPECT_EQ(brief->cmhHelp.Caption(), "&Help");
  EXPECT_EQ(brief->cmdTagHelp.Caption(), "Coop &Tags Help");
  EXPECT_EQ(brief->cmdUCHelp.Caption(), "&Unicode Characters Help");
  EXPECT_EQ(brief->Command1.Caption(), "&Date Help");
  EXPECT_EQ(brief->chkAutoHeader.Caption(), "Automatically Update Header");
  EXPECT_EQ(brief->dtpDate.ToolTipText(),
            "Select a date to be included in ''Add Typical Header'' for this mission.");
  EXPECT_EQ(brief->cmdClear.ToolTipText(), "Cannot undo!  Only can undo this with Cancel button.");
  EXPECT_TRUE(brief->txtBrief.MultiLine());
  EXPECT_FALSE(brief->txtDeposit.Visible());
}

} // namespace
