// "Create Mission Now" before and after the writing: the checks that refuse a creation, the
// warnings with OK and Cancel, the result in the help window, and failures that deliver
// nothing and show no success.
#include "app/common/filehelpers.h"
#include "app/common/flightgrid.h"
#include "platform/files/folders.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

using namespace mission_test;

// Compared whole against the box text, so every character counts, including the two blanks after
// full stops; the box is shown when each of rows 1 to 8 has "0" in its plane cell.
const std::string kEmptyMission =
    "There are no aircraft in this mission.  The Aldevrone Mission Generator is not suitable for missions without "
    "flight groups.  You can create complex flightless missions in IL-2 using it's Full Mission Builder (FMB).\r\n"
    "\r\nPlease enable at least one flight group.";

// The glider warning paragraph starts with "* " and no line breaks, so it can lead the warnings
// box; the Warnings cases show it appears once however many glider rows qualify.
const std::string kGlider =
    "* At least one team is set to takeoff from the ground.  The Gliders will not be able to take off from their\r\n"
    "  bases.  You may want to review your mission to either start in Air, or select one of the pre-set "
    "Tug/Glider\r\n"
    "  Special '(Special)' flight groups which are available when you select aircraft type.";

// Starts with two line breaks, so kGlider + kNoFlyable puts a blank line between the two
// paragraphs; alone, the box text still starts with those line breaks.
const std::string kNoFlyable =
    "\r\n\r\n"
    "* Your mission has no Flyable (F) Aircraft.  This mission will not be available for COOP Play. You can watch "
    "it from\r\n"
    "  external views, provided you have enabled them in the IL-2 difficulty parameters.  To Fly in an offline "
    "mission you\r\n"
    "  must have at least one flyable group in the army the mission is set for.  For Coop, at least one flight "
    "must be\r\n"
    "  flyable.  Additionally to be able to fly with an Ace, you must have at least 2 aircraft in the flyable 'Ace' "
    "group.";

// Ends every warnings box, which has OK and Cancel buttons: OK lets the creation go on, Cancel
// stops it, as the Warnings test checks through the return value.
const std::string kWarningsEnd =
    "\r\n\r\nThese Warnings are for your information only.  Please choose from the options below:\r\n\r\n"
    "* Click 'OK' to proceed with the mission as is.\r\n"
    "* Click 'Cancel' to review it one more time.";

// The help-window text after a full creation; tests compare helpTexts with a vector holding only
// this, so any second help text fails them.
const std::string kCreated =
    "The mission was successfully created. If you wish you can Exit VXMG to preserve Memory.  When you want another "
    "mission, you can just start it again.\r\n\r\nFor Single Play:\r\n1) Go to the IL-2 Main Menu.\r\n2) Select "
    "'Single Missions'.\r\n3) Select 'None' for Country (Regardless of wether you play for Allies or Axis.).\r\n4) "
    "Select '(Play Aldevrone Mission)'.\r\n\r\nOR as COOP (Online, or to be able to play as gunner only):\r\n1) "
    "Select 'Multiplay'.\r\n2) Select 'Create new Server'.\r\n3) Select 'Cooperative' for 'Game Type', then press "
    "'Create'.\r\n4) Select '(Play Aldevrone Mission)' for 'Mission Type'.\r\n\r\nOR as Dogfight (Online, or to be "
    "able to play AI planes from outside view, depending on Rule Settings):\r\n1) Select 'Multiplay'.\r\n2) Select "
    "'Create new Server'.\r\n3) Select 'Dogfight' for 'Game Type', then press 'Create'.\r\n4) Select '(Play "
    "Aldevrone Mission)' for 'Mission Type'.";

// The help-window text when the chosen mission type is the "** NONE **" entry and only the
// dogfight file is made.
const std::string kDogfightOnly =
    "ONLY DOGFIGHT ARENA WAS GENERATED. The mission was successfully created. If you wish you can Exit VXMG to "
    "preserve Memory.  When you want another mission, you can just start it again.\r\n\r\nFor Dogfight (Online, or "
    "to be able to play AI planes from outside view, depending on Rule Settings):\r\n1) Select 'Multiplay'.\r\n2) "
    "Select 'Create new Server'.\r\n3) Select 'Dogfight' for 'Game Type', then press 'Create'.\r\n4) Select '(Play "
    "Aldevrone Mission)' for 'Mission Type'.";

// The write failure box; the creation prefixes kNotCreated, and a failing file operation adds a
// blank line and its error line (see StagingFolderMissing).
const char* const kWriteBox = "There was an error during File writing. Error Code: Main->WriteHeader";
// The line a box of the fault a creation ended on begins with.
const std::string kNotCreated = "The mission was NOT created.\r\n\r\n";

// The using-declarations make fx, main and stagedPath public, so the free helper removeData and
// the damage lambdas of the Failure cases, which get a Checks&, can reach them.
class Checks : public MissionTest {
public:
  using MissionTest::fx;
  using MissionTest::main;
  using MissionTest::stagedPath;

protected:
  void SetUp() override {
    MissionTest::SetUp();
    // Every test starts from the same settings and the two flights of twoFlights; the tests then
    // change single cells or boxes rather than build a mission from nothing.
    settings(1, 0, true, 1, 0, false, false);
    flights(twoFlights());
  }

  // The staging folder holds nothing but its placeholder: no creation wrote there.
  bool nothingStaged() const {
    // Only the top level of the staging folder is read; sub-folders fail is_regular_file and are
    // passed over, so only a file other than .keep counts as staged.
    for (const auto& entry : std::filesystem::directory_iterator(stagedPath("")))
      // The shipped sub-folders (reset and message missions, background) are no staged files.
      if (entry.is_regular_file() && entry.path().filename() != ".keep") return false;
    return true;
  }

  // ASSERT_LT guards the index, so a missing box is reported as such instead of reading past the
  // list.
  void expectBox(std::size_t i, const std::string& text, const std::string& title, ui::Buttons buttons,
                 ui::Icon icon) {
    ASSERT_LT(i, fx.dialogs.shown().size());
    const auto& box = fx.dialogs.shown()[i];
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.buttons, buttons);
    EXPECT_EQ(box.icon, icon);
  }

  void setRow(int row, const Flight& flight) {
    // Flight element c - 1 fills grid column c, columns 1 to 13; the Warnings cases change element
    // 0 to set a flight's plane count.
    for (int c = 1; c <= 13; ++c) main->flxVXMB.setTextMatrix(row, c, flight[c - 1]);
  }

  // Ground groups asked for whose group file is away: the writer cannot copy them, and back.
  void groundGroupsAway() {
    // All three ground boxes are ticked so the ground writer needs the map's group file, which is
    // then renamed to away.ini; a test that calls this calls groundGroupsBack before the creation
    // that must succeed.
    for (ui::CheckBox* box : {&main->chkGroundTargets, &main->chkAAA, &main->chkBases}) box->setValue(1);
    std::filesystem::rename(testing_support::ProgramFixture::hostOf(data("map1\\groundgroups.ini")),
                            testing_support::ProgramFixture::hostOf(data("away.ini")));
  }
  void groundGroupsBack() {
    std::filesystem::rename(testing_support::ProgramFixture::hostOf(data("away.ini")),
                            testing_support::ProgramFixture::hostOf(data("map1\\groundgroups.ini")));
  }
};

TEST_F(Checks, AnEmptyGridIsRefused) {
  // Setting each plane cell of rows 1 to 8 to "0" is what the empty check refuses.
  for (int r = 1; r <= 8; ++r) main->flxVXMB.setTextMatrix(r, app::kGridPlanes, "0");
  fx.dialogs.ok();
  main->cmdMakeMission.Press();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  expectBox(0, kEmptyMission, "Empty Mission Error", ui::Buttons::OK, ui::Icon::Exclamation);
  EXPECT_TRUE(nothingStaged());
  EXPECT_TRUE(helpTexts.empty());
  // The mouse pointer must be back to the default after a refusal as well as after a success.
  EXPECT_EQ(main->MousePointer(), ui::vbDefault);
}

// The checks come in their order and the first that refuses ends the command: an empty grid
// before the player frame's rule on a flight that cannot be flown, that rule before the warnings
// (here a glider taking off from the ground and no flyable flight), each box alone.
TEST_F(Checks, TheFirstCheckThatRefusesIsTheOnlyBox) {
  // Row 1 gets a glider and Friend's airfield is ticked, which alone would raise the glider
  // warning; only the player-frame box appears, so that rule ends the command before the warnings.
  const Flight glider = {"1", "Average", "Me-321 Gigant (Glider) (1941)", "Default", "[Ru] 16th Guards IAP VVS", "1",
                         "2", "100", "0", "0", "0", "0", "0"};
  for (int r = 1; r <= 8; ++r) main->flxVXMB.setTextMatrix(r, app::kGridPlanes, "0");
  main->cmbPlayFlight.setListIndex(1);
  fx.dialogs.ok();
  main->cmdMakeMission.Press();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  expectBox(0, kEmptyMission, "Empty Mission Error", ui::Buttons::OK, ui::Icon::Exclamation);
  // The play flight is left as chosen because the empty check refused before the player-frame rule
  // ran; after that rule refuses, the index is back to 0.
  EXPECT_EQ(main->cmbPlayFlight.ListIndex(), 1);

  fx.dialogs.clear();
  setRow(1, glider);
  main->chkAirfield.setValue(1);
  main->cmbPlayFlight.setListIndex(1);
  fx.dialogs.ok("Flight '1', which you selected to fly in");
  main->cmdMakeMission.Press();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(main->cmbPlayFlight.ListIndex(), 0);
  EXPECT_TRUE(nothingStaged());
  EXPECT_TRUE(helpTexts.empty());
  EXPECT_EQ(main->MousePointer(), ui::vbDefault);
}

// Only the plane cells vary; each case sets rows 1 to 8 to "0" first, so no cell carries over from
// the case before.
TEST_F(Checks, IsGridEmpty) {
  struct Case {
    std::vector<std::pair<int, const char*>> cells;   // plane cells; the others "0"
    bool empty;
    bool box;
  };
  const Case cases[] = {
      {{}, true, false},
      {{{8, "1"}}, false, false},
      {{{3, "4"}, {6, "2"}}, false, false},
      {{{2, ""}}, false, true},
      {{{5, "x"}}, false, true},
      {{{1, "20000"}, {2, "20000"}}, false, true},   // the sum leaves the 16-bit range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.cells));
    fx.dialogs.clear();
    for (int r = 1; r <= 8; ++r) main->flxVXMB.setTextMatrix(r, app::kGridPlanes, "0");
    for (auto [row, text] : c.cells) main->flxVXMB.setTextMatrix(row, app::kGridPlanes, text);
    if (c.box) fx.dialogs.ok();
    // The check is called directly; on an error it shows its box and answers false (not empty),
    // which is why the next test sees the creation go on.
    EXPECT_EQ(app::IsGridEmpty(*app::FaultsShownAtOnce(program), request()), c.empty);
    ASSERT_EQ(fx.dialogs.shown().size(), c.box ? 1u : 0u);
    if (c.box) expectBox(0, "Error:  Main->IsGridEmpty", "AldevroneFB", ui::Buttons::OK, ui::Icon::None);
  }
}

TEST_F(Checks, APlaneCellThatIsNoNumberLetsTheCreationGoOn) {
  main->flxVXMB.setTextMatrix(6, app::kGridPlanes, "x");
  // Two answers are scripted in order: the grid check's error box, then the write failure the
  // creation ends on.
  fx.dialogs.ok("Main->IsGridEmpty").ok(kWriteBox);
  main->cmdMakeMission.Press();
  ASSERT_EQ(fx.dialogs.shown().size(), 2u);
  EXPECT_EQ(fx.dialogs.shown()[0].text, "Error:  Main->IsGridEmpty");
  EXPECT_EQ(fx.dialogs.shown()[1].text, kNotCreated + kWriteBox);
  EXPECT_TRUE(helpTexts.empty());
}

// Rows 1 to 4 are own flights and rows 5 to 8 enemy ones (row 5 is "enemy flight 1" in the
// squadron failure); Friend's and Enemy's airfield boxes decide whose gliders start on the ground.
TEST_F(Checks, Warnings) {
  const Flight glider = {"1", "Average", "Me-321 Gigant (Glider) (1941)", "Default", "[Ru] 16th Guards IAP VVS", "1",
                         "2", "100", "0", "0", "0", "0", "0"};
  const Flight enemyGlider = {"1", "Average", "Me-321 Gigant (Glider) (1941)", "Default", "[De] I. JG 51", "1", "2",
                              "100", "0", "0", "0", "0", "0"};
  const Flight ace1 = {"1", "Average", "(F) La-5FN (Ace) (1943)", "Default", "[Ru] 9th Guards IAP VVS", "1", "1",
                       "100", "0", "0", "0", "0", "0"};
  const Flight notFlyable = {"2", "Average", "G-11 (Glider) (1942)", "Default", "[De] III. JG 52", "1", "1", "100",
                             "0", "0", "0", "0", "0"};
  struct Case {
    const char* name;
    std::vector<std::pair<int, Flight>> rows;
    bool friendField, enemyField;
    std::string warnings;   // "" for no box
  };
  const std::vector<Case> cases = {
      {"nothing to warn about", {}, true, true, ""},
      {"own glider on the ground", {{2, glider}}, true, false, kGlider},
      {"two gliders, one warning", {{2, glider}, {3, glider}}, true, false, kGlider},
      {"own glider in the air", {{2, glider}}, false, true, ""},
      {"enemy glider, only Friend ticked", {{6, enemyGlider}}, true, false, ""},
      {"enemy glider, Enemy ticked", {{6, enemyGlider}}, false, true, kGlider},
      {"glider without planes", {{2, [&] { Flight f = glider; f[0] = "0"; return f; }()}}, true, false, ""},
      {"an ace alone is no flyable group", {{1, ace1}, {5, notFlyable}}, false, false, kNoFlyable},
      {"an ace with a wingman is", {{1, [&] { Flight f = ace1; f[0] = "2"; return f; }()}, {5, notFlyable}},
       false, false, ""},
      {"both warnings", {{1, ace1}, {5, notFlyable}, {2, glider}}, true, false, kGlider + kNoFlyable},
  };
  for (const Case& c : cases) {
    for (ui::Answer answer : {ui::Answer::OK, ui::Answer::Cancel}) {
      SCOPED_TRACE(std::string(c.name) + (answer == ui::Answer::OK ? ", OK" : ", Cancel"));
      // The grid is reset for every pass, because setRow leaves its rows changed for the next
      // case.
      flights(twoFlights());
      for (const auto& [row, flight] : c.rows) setRow(row, flight);
      main->chkAirfield.setValue(c.friendField ? 1 : 0);
      main->chkEnemyField.setValue(c.enemyField ? 1 : 0);
      fx.dialogs.clear();
      // An answer is scripted only when a box is expected.
      if (!c.warnings.empty()) fx.dialogs.answer(answer);
      const bool goOn = app::CheckMissionWarnings(*app::FaultsShownAtOnce(program), request());
      if (c.warnings.empty()) {
        EXPECT_TRUE(goOn);
        EXPECT_TRUE(fx.dialogs.shown().empty());
        // With no warnings no box is shown, so the Cancel pass would repeat the OK pass; the inner
        // loop stops after one.
        break;
      }
      EXPECT_EQ(goOn, answer == ui::Answer::OK);
      ASSERT_EQ(fx.dialogs.shown().size(), 1u);
      expectBox(0, c.warnings + kWarningsEnd, "Warnings", ui::Buttons::OKCancel, ui::Icon::Information);
    }
  }
}

TEST_F(Checks, CancelledWarningsWriteNothing) {
  main->chkAirfield.setValue(1);
  setRow(2, {"1", "Average", "Me-321 Gigant (Glider) (1941)", "Default", "[Ru] 16th Guards IAP VVS", "1", "2", "100",
             "0", "0", "0", "0", "0"});
  // Cancel on the glider warning ends the command before any file is written; the same set-up with
  // OK is then created.
  fx.dialogs.answer(ui::Answer::Cancel, "Gliders");
  main->cmdMakeMission.Press();
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_TRUE(nothingStaged());
  EXPECT_TRUE(helpTexts.empty());

  // With OK the same set-up is created.
  fx.dialogs.answer(ui::Answer::OK, "Gliders");
  main->cmdMakeMission.Press();
  EXPECT_FALSE(staged(app::kSingleMissionFile).empty());
  EXPECT_EQ(helpTexts, std::vector<std::string>{kCreated});
}

TEST_F(Checks, CombinationAircraftWithRandomClones) {
  const std::string seven =
      app::GetVXText(program, fx.dataFolder + "missionDefaults\\mischelp.ini", 7);
  ASSERT_FALSE(seven.empty());
  struct Case {
    const char* aircraft;
    const char* planes;
    const char* clones;
    const char* random;
    bool refused;
  };
  // The ace is refused only with planes, clones and random all non-zero; a zero in any one lets it
  // pass, while the special, carrier, drone and remote types are refused even with 1 clone, and a
  // plain type with 2, 3, 1 passes.
  const Case cases[] = {
      {"(F) La-5FN (Ace) (1943)", "2", "3", "1", true},
      {"(F) La-5FN (Ace) (1943)", "2", "3", "0", false},
      {"(F) La-5FN (Ace) (1943)", "2", "0", "1", false},
      {"(F) La-5FN (Ace) (1943)", "0", "3", "1", false},
      {"Li-2 towing G-11 (Special) (1942)", "1", "2", "1", true},
      {"(F) TB-3 Zveno with I-16 Drones (Carrier) (1941)", "1", "1", "1", true},
      {"(F) I-16 Drone of a TB-3 Zveno (Drone) (1941)", "1", "1", "1", true},
      {"(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "1", "1", "1", true},
      {"(F) Yak-1 (1941)", "2", "3", "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.aircraft) + " " + c.planes + " planes, " + c.clones + " clones, random " + c.random);
    // Cleared per case so each case's help text is checked alone.
    helpTexts.clear();
    main->flxVXMB.setTextMatrix(3, app::kGridAircraft, c.aircraft);
    main->flxVXMB.setTextMatrix(3, app::kGridPlanes, c.planes);
    main->flxVXMB.setTextMatrix(3, app::kGridClones, c.clones);
    main->flx2.setTextMatrix(3, app::kCloneRandom, c.random);
    EXPECT_EQ(app::MyComboRandomError(*app::FaultsShownAtOnce(program), request(), host), c.refused);
    EXPECT_EQ(helpTexts, c.refused ? std::vector<std::string>{seven} : std::vector<std::string>{});
  }
  // Refusals here go to the help window, never to a box.
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Checks, ARefusedCombinationWritesNothing) {
  setRow(2, {"2", "Average", "(F) La-5FN (Ace) (1943)", "Default", "[Ru] 9th Guards IAP VVS", "1", "1", "100", "0",
             "0", "0", "3", "0"});
  // Row 2's clones cell (Flight element 11, "3") plus random "1" makes the refused ace
  // combination; rfind(..., 0) == 0 tests that the help text starts with "MISSION NOT CREATED".
  main->flx2.setTextMatrix(2, app::kCloneRandom, "1");
  main->cmdMakeMission.Press();
  ASSERT_EQ(helpTexts.size(), 1u);
  EXPECT_EQ(helpTexts[0].rfind("MISSION NOT CREATED", 0), 0u);
  EXPECT_TRUE(nothingStaged());
}

TEST_F(Checks, TheResultInTheHelpWindow) {
  int pointerWhileShown = -1;
  // The hook records the text and the pointer while the help form is modal and hides it, so Press
  // can return; the pointer must already be the default then.
  fx.host.whenModal("frmTips", [&](ui::Form& form) {
    helpTexts.push_back(static_cast<app::frmTips&>(form).txtTips.Text());
    pointerWhileShown = main->MousePointer();
    form.Hide();
  });
  main->cmdMakeMission.Press();
  EXPECT_EQ(helpTexts, std::vector<std::string>{kCreated});
  EXPECT_EQ(pointerWhileShown, ui::vbDefault);
  // The help form is the only modal form the creation opens.
  EXPECT_EQ(fx.host.modalLog(), std::vector<std::string>{"frmTips"});

  // The dogfight arena alone.
  helpTexts.clear();
  main->cmbMissionType.setListIndex(10);
  // The ASSERT stops the test if index 10 holds another mission type.
  ASSERT_NE(main->cmbMissionType.Text().find("** NONE **"), std::string::npos);
  // The flights are set again after the type is chosen, so the dogfight-only creation runs on the
  // two flights.
  flights(twoFlights());
  main->cmdMakeMission.Press();
  EXPECT_EQ(helpTexts, std::vector<std::string>{kDogfightOnly});
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Checks, TheStartUpCreationShowsNoResult) {
  // With mBusy set the creation still stages its files but shows neither the help text nor, below,
  // the ground error box.
  main->mBusy = true;
  main->cmdMakeMission.Press();
  EXPECT_TRUE(helpTexts.empty());
  EXPECT_FALSE(staged(app::kSingleMissionFile).empty());

  // Nor the ground error box, and the mark is cleared all the same: the next creation succeeds.
  groundGroupsAway();
  main->cmdMakeMission.Press();
  EXPECT_TRUE(helpTexts.empty());
  // No answer was scripted, so the check also shows that no box was asked for.
  EXPECT_TRUE(fx.dialogs.shown().empty());
  groundGroupsBack();
  main->mBusy = false;
  main->cmdMakeMission.Press();
  EXPECT_EQ(helpTexts, std::vector<std::string>{kCreated});
}

TEST_F(Checks, AGroundObjectThatFailedTakesTheSuccessAway) {
  // The ground writer marks a group it could not copy.
  groundGroupsAway();
  // The ground failure's box replaces the success text: one critical box, no help text, yet the
  // next creation after groundGroupsBack shows kCreated.
  fx.dialogs.ok();
  main->cmdMakeMission.Press();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  expectBox(0,
            "Mission was NOT successfully created.  There were errors when writing some of the ground objects.  If "
            "this is one of the missions that came with VXMG, please save the mission and send its set-up file "
            "(.vxmg) to Velkarin by e-mail at velkarin@aldevrone.example.  Sorry for the inconvenience.\r\n\r\nYou may "
            "be able to play the mission, but it may be missing some objects.",
            "VXMG Error", ui::Buttons::OK, ui::Icon::Critical);
  EXPECT_TRUE(helpTexts.empty());
  // The mark is cleared: the next creation succeeds.
  groundGroupsBack();
  main->cmdMakeMission.Press();
  EXPECT_EQ(helpTexts, std::vector<std::string>{kCreated});
}

// A step that fails reports it; the creation ends there and shows no success.
struct Failure {
  const char* name;
  // Changes the data or the grid before the command so that one step fails.
  std::function<void(Checks&)> damage;
  std::vector<std::string> boxes;   // texts, in order; "<data>" stands for the data folder as boxes show it
  // When false and singleEnd is null, the staged files are not checked; StagingFolderMissing
  // removes them with their folder.
  bool filesKept;                   // the staged files of the earlier creation stay
  const char* singleEnd;            // else the single file ends with this line
  // When set, the expected last box is checked as the start of the shown text and this as its end;
  // every instance below leaves it empty, so each is compared exactly.
  const char* lastBoxEnds = "";     // the end of the last box's text, where it names a file
};

void PrintTo(const Failure& failure, std::ostream* os) { *os << failure.name; }

class FailedStep : public Checks, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedStep, ShowsNoSuccess) {
  const Failure& c = GetParam();
  // Each staged file holds a known earlier content, written in binary so the CRLF stays as is, to
  // tell an untouched file from a rewritten one.
  const std::string before = "earlier mission\r\n";
  for (const char* name : {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile})
    std::ofstream(stagedPath(name), std::ios::binary) << before;
  c.damage(*this);
  std::vector<std::string> boxes;
  for (std::string text : c.boxes) {
    // Only the first "<data>" is replaced; each expected text holds it at most once.
    if (const auto at = text.find("<data>"); at != std::string::npos) text.replace(at, 6, fx.shown(fx.dataFolder));
    boxes.push_back(text);
  }
  // Each box is scripted by its first line; for the texts starting with kNotCreated that is "The
  // mission was NOT created.", and a text without a line break is used whole.
  for (const std::string& text : boxes) fx.dialogs.ok(text.substr(0, text.find("\r\n")));
  try {
    main->cmdMakeMission.Press();
  } catch (const ui::ScriptError& error) {
    FAIL() << error.what;
  }
  ASSERT_EQ(fx.dialogs.shown().size(), boxes.size());
  for (std::size_t i = 0; i + 1 < boxes.size(); ++i) EXPECT_EQ(fx.dialogs.shown()[i].text, boxes[i]);
  const std::string last = fx.dialogs.shown().back().text;
  const std::string ends = c.lastBoxEnds;
  if (ends.empty()) {
    EXPECT_EQ(last, boxes.back());
  } else {
    EXPECT_EQ(last.substr(0, boxes.back().size()), boxes.back());
    // The size test comes first because last.size() - ends.size() is unsigned and would wrap if
    // the text were shorter.
    EXPECT_TRUE(last.size() >= ends.size() && last.compare(last.size() - ends.size(), std::string::npos, ends) == 0)
        << last;
  }
  // Nothing new is left beside the staged files.
  for (const char* name : {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile})
    EXPECT_FALSE(std::filesystem::exists(stagedPath(std::string(name) + ".new"))) << name;
  EXPECT_TRUE(helpTexts.empty());
  EXPECT_EQ(main->MousePointer(), ui::vbDefault);
  if (c.filesKept) {
    for (const char* name : {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile})
      EXPECT_EQ(staged(name), before) << name;
  } else if (c.singleEnd) {
    const std::string single = staged(app::kSingleMissionFile);
    // The + 2 counts the CRLF after singleEnd: for "[x]" the file needs at least 5 characters and
    // must end with "[x]\r\n".
    EXPECT_TRUE(single.size() >= std::string(c.singleEnd).size() + 2 &&
                single.compare(single.size() - std::string(c.singleEnd).size() - 2, std::string::npos,
                               std::string(c.singleEnd) + "\r\n") == 0)
        << single;
  }
}

void removeData(Checks& t, const std::string& name) {
  // The name uses the program's backslash paths; hostOf turns the data-folder path into the host
  // file to delete.
  std::filesystem::remove(testing_support::ProgramFixture::hostOf(t.fx.dataFolder + name));
}

INSTANTIATE_TEST_SUITE_P(
    Creation, FailedStep,
    ::testing::Values(
        // A table the header cannot read ends the creation there, in one box.
        Failure{"MapTableMissing", [](Checks& t) { removeData(t, "trans_Map.ini"); },
                {kNotCreated + "There was an error during File reading. Error Code: Main->WriteHeader\r\n\r\n"
                               "Error 53: File not found: <data>trans_Map.ini"},
                true, nullptr},
        Failure{"MinuteTableTooShort",
                [](Checks& t) {
                  std::ofstream(testing_support::ProgramFixture::hostOf(t.fx.dataFolder + "trans_Minute.ini"),
                                std::ios::binary | std::ios::trunc);
                },
                {kNotCreated + "The data file '<data>trans_Minute.ini' is damaged: it has no line 1."}, true,
                nullptr},
        Failure{"StagingFolderMissing",
                [](Checks& t) { std::filesystem::remove_all(t.stagedPath("")); },
                {kNotCreated + kWriteBox + "\r\n\r\nError 76: Path not found: <data>staging/0_VXMGSingleMission.mis"},
                false, nullptr},
        // The staged files are written whole or not at all: the earlier ones stay.
        Failure{"WaypointTemplateMissing", [](Checks& t) { removeData(t, "map1\\way1.ini"); },
                {"The mission was NOT created.\r\n\r\n"
                 "There was an error during File reading. Error Code: Main->WriteHeader\r\n\r\n"
                 "Error 53: File not found: <data>map1/way1.ini"},
                true, nullptr},
        // A template name from the flight-assign file that leads out of the map folder.
        Failure{"TemplateNameLeavesTheMapFolder",
                [](Checks& t) {
                  // Every flight-assign file of map 1 is rewritten so its template names step out
                  // of the map folder with "..".
                  for (const std::string& name : files::listNames(t.fx.dataFolder + "map1\\*_flightassign.ini")) {
                    const auto host = testing_support::ProgramFixture::hostOf(t.fx.dataFolder + "map1\\" + name);
                    std::string bytes = readFile(host);
                    // Each search starts again from the beginning; the 5 characters of ,"way are
                    // replaced by text that no longer holds ,"way, so the loop ends once none is
                    // left.
                    for (std::size_t at; (at = bytes.find(",\"way")) != std::string::npos;)
                      bytes.replace(at, 5, ",\"..\\map1\\way");
                    std::ofstream(host, std::ios::binary | std::ios::trunc) << bytes;
                  }
                },
                {kNotCreated + kWriteBox}, true, nullptr},
        Failure{"FlightPlanCannotBeBuilt", [](Checks& t) { t.main->flxVXMB.setTextMatrix(5, app::kGridSquadron, "x"); },
                {"The mission was NOT created.\r\n\r\nThe squadron of enemy flight 1 ('x') is not a whole number."}, true,
                nullptr}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

} // namespace
