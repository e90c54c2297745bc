// The advanced features window: its load, its skin lists, loading a flight's row of the advanced
// grid and writing it back, Set Defaults, OK and the help buttons.
#include <filesystem>

#include "app/shell/frmTips.h"
#include "tests/support/folder_modes.h"
#include "tests/editors_skin/skin_fixture.h"

namespace skin_test {
namespace {

using WindowTest = SkinTest;

// Loading fills each aircraft's pilot and nose-art lists with Default followed by the picture
// names, and the skill list with four fixed levels. The window stays hidden until Show, and
// showing it does not count as a user close.
TEST_F(WindowTest, LoadFillsThePictureListsAndGreysTheCloseBox) {
  app::frmSkin& s = skin();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s.cmbPilot(k).Items(), kPilots) << k;
    EXPECT_EQ(s.cmbNose(k).Items(), kNoseArt) << k;
    EXPECT_EQ(s.cmbSkill(k).Items(), (Items{"Rookie", "Average", "Veteran", "Ace"})) << k;
  }
  EXPECT_FALSE(s.CloseBoxEnabled());
  EXPECT_FALSE(s.Visible());
  s.Show();
  EXPECT_FALSE(s.userClose());
  // The flight editor keeps the second aircraft, and the window holds its skins and the defaults.
  EXPECT_EQ(flight().cmbAircraft.ListIndex(), kLaGG);
  // Both spellings of the void skin are listed; only random drawing avoids them.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s.cmbSkin(k).Items(), (Items{"Default", "Void", "void"})) << k;
  EXPECT_EQ(p.gSkinFolder, fx.gameFolder + "PaintSchemes\\Skins\\LaGG-3series66\\");
  EXPECT_EQ(texts(s.cmbSkin), (Items{"Default", "Default", "Default", "Default"}));
  // Each aircraft's skill starts as the skill the flight editor holds, not as a fixed level.
  EXPECT_EQ(texts(s.cmbSkill), Items(4, flight().cmbSkill.Text()));
  EXPECT_EQ(s.chkQMark.Value(), 1);
  EXPECT_EQ(s.chkNoVoid.Value(), 1);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(WindowTest, DesignCaptionsAndHiddenControls) {
  app::frmSkin& s = skin();
  EXPECT_EQ(s.Caption(), "Advanced Features Editor:  Define Skins, Skills, Multiplayer-Ability, PF Features");
  EXPECT_EQ(s.cmdSkinHide.Caption(), "&OK");
  EXPECT_TRUE(s.cmdSkinHide.Default());
  EXPECT_EQ(s.cmdDefaults.Caption(), "Set &Defaults");
  EXPECT_EQ(s.Frame2.Caption(), "Randomize in Original && Clone Flighs");
  EXPECT_EQ(s.Frame1(4).Caption(), "Quick Config Time-Saving Tools");
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s.Frame1(k).Caption(), "Aircraft " + std::to_string(k + 1));
    EXPECT_EQ(&s.cmbSkin(k).ContainerOf(), &s.Frame1(k));
    EXPECT_EQ(s.lblNoNose(k).Caption(), "Nose Art NOT Supported");
    EXPECT_EQ(s.lblNoNose(k).BackColor(), ui::kRed);
  }
  for (ui::Control* hidden : std::initializer_list<ui::Control*>{&s.cmdLoadMatrix, &s.cmdSkins, &s.cmbInvisibleSkin})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  EXPECT_EQ(s.cmdLoadMatrix.Caption(), "Invisible load Matrix Values");
  EXPECT_EQ(s.cmdSkins.Caption(), "invisible load planes");
  // Every control lies inside the window (without its frame and caption), and inside its frame.
  EXPECT_EQ(s.Width(), 12030 + 90);
  EXPECT_EQ(s.Height(), 8640 + 510);
  for (ui::Control* c : s.Controls()) {
    // A null holder means the control sits on the form itself rather than in a frame.
    ui::Control* holder = c->ContainerOf().asControl();
    const int width = holder ? holder->Width() : s.Width() - 90;
    const int height = holder ? holder->Height() : s.Height() - 510;
    EXPECT_LE(c->Left() + c->Width(), width) << c->Name() << "(" << c->Index() << ")";
    EXPECT_LE(c->Top() + c->Height(), height) << c->Name() << "(" << c->Index() << ")";
  }
}

// Choosing an aircraft in the flight editor reloads all four skin lists from that aircraft's
// folder.
TEST_F(WindowTest, SkinListsFollowTheFlightEditorsAircraft) {
  app::frmSkin& s = skin();
  chooseAircraft(kP40);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s.cmbSkin(k).Items(), kP40Skins) << k;
  EXPECT_EQ(p.gSkinFolder, fx.gameFolder + "PaintSchemes\\Skins\\P-40E\\");
  chooseAircraft(kLaGG);
  EXPECT_EQ(s.cmbSkin(0).Items(), (Items{"Default", "Void", "void"}));
  // No skin folder in the game for this aircraft: "Default" alone.
  chooseAircraft(kA6M2);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s.cmbSkin(k).Items(), Items{"Default"}) << k;
  EXPECT_EQ(p.gSkinFolder, fx.gameFolder + "PaintSchemes\\Skins\\A6M2\\");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(WindowTest, AnUnreadableSkinLineKeepsThePreviousSkinLists) {
  app::frmSkin& s = skin();
  chooseAircraft(kP40);
  const std::string folder = p.gSkinFolder;
  struct Case {
    const char* what;
    const char* skins;   // null: no file
  };
  const Case cases[] = {{"missing file", nullptr}, {"file shorter than the aircraft list", "I-16type24\r\nLaGG\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data("fd_Skins.ini", c.skins);
    // The error box is expected before the press, so the test host can answer it with OK.
    fx.dialogs.ok("Error: frmSkins->cmdSkins");
    s.cmdSkins.Press();
    // A missing file is named with the system's reason; a short one has no file to blame.
    EXPECT_EQ(fx.dialogs.last().text,
              "Error: frmSkins->cmdSkins" +
                  (c.skins ? "" : "\r\n\r\nError 53: File not found: " + fx.shown(fx.dataFolder + "fd_Skins.ini")));
    EXPECT_EQ(fx.dialogs.last().title, "AldevroneFB");
    EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::OK);
    // After a failed read, both the skin lists and gSkinFolder still hold the P-40 values.
    EXPECT_EQ(s.cmbSkin(3).Items(), kP40Skins);
    EXPECT_EQ(p.gSkinFolder, folder);
  }
}

TEST_F(WindowTest, SkinFolderNamesStayInsideTheGamesSkinsFolder) {
  // Pictures outside the skins folder that a crafted line would reach.
  game("PaintSchemes/Stolen.bmp", bitmap(1, 1, 1));
  std::string skins;
  for (int line = 0; line <= kP40; ++line) skins += line == kP40 ? "..\r\n" : "x\r\n";
  skins += "..\\..\\PaintSchemes\\Pilots\r\n";
  data("fd_Skins.ini", skins.c_str());
  app::frmSkin& s = skin();
  for (int aircraft : {kP40, kP40 + 1}) {
    chooseAircraft(aircraft);
    // Both crafted lines are refused without an error box: only Default is listed and the folder
    // is empty.
    EXPECT_EQ(s.cmbSkin(0).Items(), Items{"Default"}) << aircraft;
    EXPECT_EQ(p.gSkinFolder, "") << aircraft;
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// A fresh row's cells override the flight editor's Veteran skill and every earlier change made in
// the window.
TEST_F(WindowTest, AFreshRowLoadsTheDefaults) {
  app::frmSkin& s = skin();
  editRow(3);
  freshRow(3);
  chooseAircraft(kP40);
  chooseUnit("[US] USA (No Unit)");
  flight().cmbSkill.setText("Veteran");
  // Something to undo first.
  s.chkAI.setValue(1);
  s.cmbSkin(2).setText("Olive");
  s.chkMark(1).setValue(0);
  s.chkRandom(2).setValue(1);
  s.chkNoVoid.setValue(0);
  // The hidden load button reads the main grid's current row into the window.
  s.cmdLoadMatrix.Press();

  EXPECT_EQ(texts(s.cmbSkill), (Items{"Average", "Average", "Average", "Average"}));
  EXPECT_EQ(texts(s.cmbSkin), (Items{"Default", "Default", "Default", "Default"}));
  EXPECT_EQ(texts(s.cmbPilot), (Items{"Default", "Default", "Default", "Default"}));
  EXPECT_EQ(texts(s.cmbNose), (Items{"Default", "Default", "Default", "Default"}));
  EXPECT_EQ(values(s.chkMark), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(values(s.chkRandom), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(s.chkQMark.Value(), 1);
  EXPECT_EQ(s.chkNoVoid.Value(), 1);
  for (ui::CheckBox* box : {&s.chkAI, &s.chkSilence, &s.chkNoPara}) EXPECT_EQ(box->Value(), 0) << box->Name();
  for (ui::ComboBox* quick : {&s.cmbQSkill, &s.cmbQSkin, &s.cmbQPilot, &s.cmbQNose})
    EXPECT_EQ(quick->ListIndex(), 0) << quick->Name();
  EXPECT_EQ(warnings(s), (std::vector<bool>{false, false, false, false}));
  // The advanced grid's row follows the row chosen in the main grid.
  EXPECT_EQ(main().flx3.Row(), 3);
}

// Rows 1 to 4 belong to the red side and later rows to the blue side, as the fixture's paintSides
// sets them. The caption reads count, "x", aircraft, then unit.
TEST_F(WindowTest, TheTitleLineNamesTheFlightInItsSidesColour) {
  app::frmSkin& s = skin();
  for (int row : {2, 6}) {
    editRow(row);
    chooseAircraft(kP40);
    flight().cmbNumber.setText("3");
    s.cmdLoadMatrix.Press();
    EXPECT_EQ(s.lblCurrent.Caption(), "3x (F) P-40 E (1941), " + flight().cmbRegiment.Text());
    EXPECT_EQ(s.lblCurrent.BackColor(), row <= 4 ? ui::kRed : ui::kBlue);
    EXPECT_EQ(s.lblCurrent.ForeColor(), ui::kWhite);
  }
}

// A row as the set-up file or the flight editor's OK leaves it.
const std::vector<std::pair<int, std::string>> kFullRow = {
    {1, "1"},        {2, "Ace"},     {3, "Olive"},  {4, "Kid"},    {5, "1"},      {6, "Rookie"},  {7, "Desert"},
    {8, "Ace"},      {9, "0"},       {10, "Veteran"}, {11, "Default"}, {12, "Default"}, {13, "1"}, {14, "Average"},
    {15, "Olive"},   {16, "Kid"},    {17, "1"},     {18, "1"},     {19, "0"},     {20, "1"},      {21, "0"},
    {22, "1"},       {23, "1"},      {24, "Betty"}, {25, "Default"}, {26, "Lucky"}, {27, "Betty"},
};

// Columns in a row: 1 holds AI. For aircraft k, 2+4k holds skill, 3+4k skin, 4+4k pilot and 5+4k
// marking. Columns 18 to 21 hold the random ticks, 22 silence, 23 no parachute, and 24 to 27 nose
// art.
TEST_F(WindowTest, LoadingARowAndWritingItBack) {
  app::frmSkin& s = skin();
  editRow(3);
  chooseAircraft(kP40);
  chooseUnit("[US] USA (No Unit)");
  setCells(3, kFullRow);
  s.cmdLoadMatrix.Press();

  EXPECT_EQ(s.chkAI.Value(), 1);
  EXPECT_EQ(texts(s.cmbSkill), (Items{"Ace", "Rookie", "Veteran", "Average"}));
  EXPECT_EQ(texts(s.cmbSkin), (Items{"Olive", "Desert", "Default", "Olive"}));
  EXPECT_EQ(texts(s.cmbPilot), (Items{"Kid", "Ace", "Default", "Kid"}));
  EXPECT_EQ(values(s.chkMark), (std::vector<int>{1, 0, 1, 1}));
  EXPECT_EQ(texts(s.cmbNose), (Items{"Betty", "Default", "Lucky", "Betty"}));
  EXPECT_EQ(values(s.chkRandom), (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(s.chkSilence.Value(), 1);
  EXPECT_EQ(s.chkNoPara.Value(), 1);
  // The All Markings box stays clear because aircraft 2's marking is 0.
  EXPECT_EQ(s.chkQMark.Value(), 0);
  // The previews end on the last choice that the load made.
  EXPECT_EQ(s.imgSkin.Picture(), picture("PaintSchemes\\Skins\\P-40E\\Olive.bmp"));
  EXPECT_EQ(s.imgPilot.Picture(), picture("PaintSchemes\\Noseart\\Betty.bmp"));

  // Written back into another row, cell for cell.
  editRow(7);
  // The row is written to whichever grid row is current, so setting row 7 first makes it the
  // target.
  s.WriteMatrixRow();
  for (const auto& [col, text] : kFullRow) EXPECT_EQ(cell(7, col), text) << "column " << col;
  EXPECT_EQ(main().flx3.Row(), 7);
}

// Row 1 starts empty, and each case puts one bad cell into it. The matching control keeps its
// default, and skill falls back to the flight editor's Veteran.
TEST_F(WindowTest, CellsTheControlsCannotTakeKeepTheDefaults) {
  app::frmSkin& s = skin();
  editRow(1);
  chooseAircraft(kP40);
  flight().cmbSkill.setText("Veteran");
  struct Case {
    int col;
    std::string text;
  };
  const Case cases[] = {{2, "Expert"}, {2, ""},   {3, "Nobody"}, {3, "Green"}, {4, "Stranger"}, {24, "Nobody"},
                        {1, "x"},      {1, ""},   {1, "5"},      {5, "yes"},   {18, "-1"},      {22, "1 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.col) + " \"" + c.text + "\"");
    setCells(1, {{c.col, c.text}});
    s.cmdLoadMatrix.Press();
    EXPECT_EQ(s.cmbSkill(0).Text(), "Veteran");
    EXPECT_EQ(s.cmbSkin(0).Text(), "Default");
    EXPECT_EQ(s.cmbPilot(0).Text(), "Default");
    EXPECT_EQ(s.cmbNose(0).Text(), "Default");
    EXPECT_EQ(s.chkAI.Value(), 0);
    EXPECT_EQ(s.chkMark(0).Value(), 1);
    EXPECT_EQ(s.chkRandom(0).Value(), 0);
    EXPECT_EQ(s.chkSilence.Value(), 0);
    // The cell is blanked again, so each case tests one bad value alone.
    main().flx3.setTextMatrix(1, c.col, "");
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(WindowTest, AllMarkingsIsTickedAfterALoadExactlyWhenAllFourAre) {
  app::frmSkin& s = skin();
  editRow(4);
  chooseAircraft(kP40);
  const char* const patterns[] = {"1111", "0111", "1011", "1101", "1110", "0000"};
  for (const char* marks : patterns) {
    for (int k = 0; k < 4; ++k) setCells(4, {{5 + 4 * k, std::string(1, marks[k])}});
    s.cmdLoadMatrix.Press();
    std::vector<int> expected;
    for (int k = 0; k < 4; ++k) expected.push_back(marks[k] - '0');
    EXPECT_EQ(values(s.chkMark), expected) << marks;
    // Five patterns have a single 0 or all 0s; only the pattern of four 1s ticks the box.
    EXPECT_EQ(s.chkQMark.Value(), std::string(marks) == "1111" ? 1 : 0) << marks;
  }
}

// Set Defaults resets only the window. Skills take the flight editor's current skill, and the
// previews are cleared.
TEST_F(WindowTest, SetDefaultsLeavesTheGridAlone) {
  app::frmSkin& s = skin();
  editRow(2);
  chooseAircraft(kP40);
  setCells(2, kFullRow);
  s.cmdLoadMatrix.Press();
  flight().cmbSkill.setText("Rookie");
  s.cmdDefaults.Press();
  EXPECT_EQ(texts(s.cmbSkill), (Items{"Rookie", "Rookie", "Rookie", "Rookie"}));
  EXPECT_EQ(texts(s.cmbSkin), (Items{"Default", "Default", "Default", "Default"}));
  EXPECT_EQ(texts(s.cmbNose), (Items{"Default", "Default", "Default", "Default"}));
  EXPECT_EQ(values(s.chkMark), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(values(s.chkRandom), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(s.chkAI.Value() + s.chkSilence.Value() + s.chkNoPara.Value(), 0);
  EXPECT_EQ(s.imgSkin.Picture(), "");
  EXPECT_EQ(s.imgPilot.Picture(), "");
  for (const auto& [col, text] : kFullRow) EXPECT_EQ(cell(2, col), text) << "column " << col;
}

TEST_F(WindowTest, OKAndEnterHideTheWindowAndKeepItsValues) {
  app::frmSkin& s = skin();
  chooseAircraft(kP40);
  // Each scripted modal show is used up once. The first picks item 2 (Olive) in aircraft 2's skin
  // list and clicks OK. The second ticks AI and presses Enter, which reaches OK because it is the
  // default button.
  fx.host.onceModal("frmSkin", [](ui::Form& f) {
    auto& w = static_cast<app::frmSkin&>(f);
    w.cmbSkin(1).userSelect(2);
    w.cmdSkinHide.userClick();
  });
  fx.host.onceModal("frmSkin", [](ui::Form& f) {
    static_cast<app::frmSkin&>(f).chkAI.userClick();
    f.userKey(ui::vbKeyReturn);
  });
  for (int shown = 0; shown < 2; ++shown) {
    s.Show(ui::Form::vbModal, &flight());
    EXPECT_FALSE(s.Visible());
  }
  EXPECT_EQ(s.cmbSkin(1).Text(), "Olive");
  EXPECT_EQ(s.chkAI.Value(), 1);
}

// A topic's heading is its text up to the first carriage return.
TEST_F(WindowTest, HelpButtonsShowTheirTopics) {
  app::frmSkin& s = skin();
  struct Case {
    ui::CommandButton& button;
    const char* heading;
  };
  const Case cases[] = {{s.Command1, "ADVANCED FEATURES: LIMITATIONS"},
                        {s.Command2, "RANDOMIZE IN ORIGINAL & CLONE FLIGHTS"},
                        {s.Command3, "I CAN'T SEE THE SKINS OF MY AIRCRAFT"},
                        {s.Command4, "LONG MISSION LOAD TIMES"},
                        {s.Command5, "QUICK CONFIG TIME-SAVING TOOLS"},
                        {s.Command6, "NOSE ART"}};
  for (const Case& c : cases) {
    std::string shown;
    fx.host.onceModal("frmTips", [&](ui::Form& f) {
      shown = static_cast<app::frmTips&>(f).txtTips.Text();
      f.Hide();
    });
    c.button.userClick();
    EXPECT_EQ(shown.substr(0, shown.find('\r')), c.heading) << c.button.Name();
  }
}

// The catalogue may hold fewer aircraft than the two that the load chooses.
TEST(ShortCatalogueTest, LoadsWithOneAircraftOrNone) {
  struct Case {
    const char* aircraft;
    int selected;
  };
  // One aircraft leaves the flight editor on index 0; an empty catalogue leaves it on -1.
  const Case cases[] = {{"\"(F) I-16 Type 24 (1941)\",I_16TYPE24,normal,5,111,1,2\r\n", 0}, {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    testing_support::ProgramFixture one{{.scriptedRandom = true}};
    one.setFolders();
    flight_test::writeData(one, "fd_Aircraft.ini", c.aircraft);
    // The shipped defaults name aircraft that this catalogue lacks: the start-up would refuse them.
    std::filesystem::remove(testing_support::ProgramFixture::hostOf(one.dataFolder + "SystemMainDefaults.ini"));
    flight_test::paintSides(one.program());
    app::frmSkin& s = one.program().form<app::frmSkin>();
    EXPECT_TRUE(s.IsLoaded());
    EXPECT_EQ(one.program().form<app::frmFlight>().cmbAircraft.ListIndex(), c.selected);
    // The aircraft's skin lists (the I-16 has no folder in the game), or those of no aircraft.
    EXPECT_EQ(s.cmbSkin(0).Items(), Items{"Default"});
    EXPECT_EQ(texts(s.cmbSkin), (Items{"Default", "Default", "Default", "Default"}));
    EXPECT_EQ(s.chkQMark.Value(), 1);
    EXPECT_TRUE(one.dialogs.shown().empty());
  }
}

// The same window with no picture files written to the game folder.
class NoPicturesTest : public SkinTest {
protected:
  NoPicturesTest() : SkinTest(false) {}
};

// The full row names pictures that do not exist, so every list holds Default alone and every text
// stays Default. Skills still load from the row, and no error box appears.
TEST_F(NoPicturesTest, MissingPaintSchemesFoldersLeaveDefaultAlone) {
  app::frmSkin& s = skin();
  editRow(1);
  chooseAircraft(kP40);
  setCells(1, kFullRow);
  s.cmdLoadMatrix.Press();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s.cmbPilot(k).Items(), Items{"Default"});
    EXPECT_EQ(s.cmbNose(k).Items(), Items{"Default"});
    EXPECT_EQ(s.cmbSkin(k).Items(), Items{"Default"});
  }
  EXPECT_EQ(texts(s.cmbSkin), (Items{"Default", "Default", "Default", "Default"}));
  EXPECT_EQ(texts(s.cmbPilot), (Items{"Default", "Default", "Default", "Default"}));
  EXPECT_EQ(texts(s.cmbSkill), (Items{"Ace", "Rookie", "Veteran", "Average"}));
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// A picture folder of the game that is there but keeps its names: the program still starts, the
// window's lists of that kind hold "Default" alone, one box names the folder, and the other kind
// of picture is listed.
TEST(UnreadablePicturesTest, TheProgramStartsWithOneBoxNamingTheFolder) {
  testing_support::ProgramFixture fx;
  fx.setFolders();
  const std::filesystem::path pilots = fx.gameDir / "PaintSchemes" / "Pilots";
  std::filesystem::create_directories(pilots);
  put(fx.gameDir / "PaintSchemes" / "Noseart" / "Betty.bmp", bitmap(40, 90, 160));
  // Write and search rights without read rights keep the folder's names from being listed.
  const auto writtenNotListed = std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec;
  // The error box is expected while the main form is created under that mode. UnderFolderMode
  // reports whether the mode took hold, and the test is skipped when it did not.
  const bool bound = testing_support::UnderFolderMode(pilots, writtenNotListed, [&] {
    fx.dialogs.ok("Error: frmSkins->LoadPilotLists");
    fx.program().form<app::frmMain>();
  });
  if (!bound) GTEST_SKIP() << testing_support::kModeDoesNotBind;
  EXPECT_TRUE(fx.program().form<app::frmMain>().Visible());
  const app::frmSkin& s = fx.program().form<app::frmSkin>();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s.cmbPilot(k).Items(), Items{"Default"});
    EXPECT_EQ(s.cmbNose(k).Items(), (Items{"Default", "Betty"}));
  }
  // Exactly one box appears, and it names the unreadable folder.
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_NE(fx.dialogs.last().text.find("Pilots"), std::string::npos) << fx.dialogs.last().text;
}

} // namespace
} // namespace skin_test
