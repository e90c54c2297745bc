// The player flight and position rules, with their messages word for word.
#include <fstream>
#include <functional>
#include "app/common/flightgrid.h"
#include "app/shell/frmTips.h"
#include "tests/shell_grids/grids_support.h"

namespace grids_test {
namespace {

const std::string kNoneAfter =
    "The Player Flight will now be set to 'None'.  If you do NOT wish to fly, you will be able to watch the AI "
    "mission using External Views in IL-2.";

std::string noFlyable(int n) {
  return "Flight '" + std::to_string(n) +
         "', which you selected to fly in, either has No aircraft or does not have a Flyable '(F)' aircraft type in "
         "it.  Once you correct that you will be able to select that flight.\r\n\r\n" +
         kNoneAfter;
}

const std::string kAceTooFew =
    "To fly along with an ACE, the flight group must have at least 2 aircraft.  One for the Ace, and one for you.  "
    "You could have two other planes join you, for a total of 4 aircraft in the group:  The Ace aircraft, with 'Ace' "
    "AI skill, and 3 additional Aircraft which you can customize AI, and in this case, fly in positions 2, 3, or "
    "4.\r\n\r\n" +
    kNoneAfter;

std::string acePosition(int n, const std::string& planes, int pos) {
  return "Ace Flight '" + std::to_string(n) + "', has only " + planes + " plane(s).  You cannot fly in position '" +
         std::to_string(pos) + "' of a " + planes +
         "-plane Ace flight group.  Remember that the Ace will fly as the Wing Leader.  Select a valid position or "
         "increase the number of planes in the flight.\r\n\r\nThe Player Position will be reset to the Wingman "
         "(number 2) position.";
}

std::string position(int n, const std::string& planes, int pos) {
  return "Flight '" + std::to_string(n) + "', has only " + planes + " plane(s).  You cannot fly in position '" +
         std::to_string(pos) + "' of a " + planes +
         "-plane flight group.  Select a valid position or increase the number of planes in the flight.\r\n\r\n"
         "The Player Position will be reset to the Default Leader position.";
}

const std::string kAce = "(F) La-5FN (Ace) (1943)";

struct Case {
  const char* name;
  std::function<void(app::frmMain&)> before;   // rows and boxes, before the choice
  int flight;                                    // chosen first; -1 leaves it
  int position;                                  // chosen next; -1 leaves it
  std::vector<std::string> boxes;                // shown, in order
  int endFlight, endPosition, cameras;
  bool autoCameras;
  bool interactive = true;
};

void row(app::frmMain& f, int r, const std::string& planes, const std::string& aircraft = kP40) {
  f.flxVXMB.setTextMatrix(r, app::kGridPlanes, planes);
  f.flxVXMB.setTextMatrix(r, app::kGridAircraft, aircraft);
}

TEST(PlayerFlight, RulesAndMessages) {
  const Case cases[] = {
      {"None ticks the cameras", [](app::frmMain&) {}, 0, -1, {}, 0, 0, 1, true},
      {"a flight after None unticks them again", [](app::frmMain& f) { f.cmbPlayFlight.setListIndex(0); }, 2, -1, {},
       2, 0, 0, false},
      {"cameras the user ticked stay ticked",
       [](app::frmMain& f) {
         f.chkCameras.setValue(1);
         f.cmbPlayFlight.setListIndex(0);
       },
       2, -1, {}, 2, 0, 1, false},
      {"a flight without planes", [](app::frmMain& f) { row(f, 3, "0"); }, 3, -1, {noFlyable(3)}, 0, 0, 1, true},
      {"a flight of no flyable type", [](app::frmMain& f) { row(f, 2, "4", "Li-2 (1942)"); }, 2, -1, {noFlyable(2)},
       0, 0, 1, true},
      {"the messages of the player flight show also while code drives the flights",
       [](app::frmMain& f) { row(f, 4, "0"); }, 4, -1, {noFlyable(4)}, 0, 0, 1, true, false},
      {"an ace alone", [](app::frmMain& f) { row(f, 2, "1", kAce); }, 2, -1, {kAceTooFew}, 0, 0, 1, true},
      {"an ace leads: the player becomes his wingman", [](app::frmMain& f) { row(f, 2, "3", kAce); }, 2, -1, {}, 2, 1,
       0, false},
      {"an ace leads whatever the position", [](app::frmMain& f) { row(f, 2, "4", kAce); }, 2, 0,
       {acePosition(2, "4", 1)}, 2, 1, 0, false},
      {"beyond an ace's wingmen",
       [](app::frmMain& f) {
         row(f, 2, "2", kAce);
         f.cmbPlayFlight.setListIndex(2);
       },
       -1, 3, {acePosition(2, "2", 4)}, 2, 1, 0, false},
      {"a position the flight does not have", [](app::frmMain& f) { row(f, 1, "2"); }, -1, 3, {position(1, "2", 4)},
       1, 0, 0, false},
      {"the same reset without a message while code drives the flights", [](app::frmMain& f) { row(f, 1, "2"); }, -1,
       3, {}, 1, 0, 0, false, false},
      {"the last position of a full flight", [](app::frmMain& f) { row(f, 3, "4"); }, 3, 3, {}, 3, 3, 0, false},
      {"no player flight takes any position back to the leader",
       [](app::frmMain& f) { f.cmbPlayFlight.setListIndex(0); }, -1, 2, {}, 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Started s;
    ASSERT_NE(s.main, nullptr);
    app::frmMain& f = *s.main;
    c.before(f);
    s.fx.dialogs.clear();
    s.p.gInteractive = c.interactive;
    for (std::size_t i = 0; i < c.boxes.size(); ++i) s.fx.dialogs.ok();
    if (c.flight >= 0) f.cmbPlayFlight.setListIndex(c.flight);
    if (c.position >= 0) f.cmbPlayPosition.setListIndex(c.position);
    EXPECT_EQ(s.boxTexts(), c.boxes);
    for (const auto& box : s.fx.dialogs.shown()) {
      EXPECT_EQ(box.title, "Invalid Selection");
      EXPECT_EQ(box.icon, ui::Icon::Information);
      EXPECT_EQ(box.buttons, ui::Buttons::OK);
    }
    EXPECT_EQ(f.cmbPlayFlight.ListIndex(), c.endFlight);
    EXPECT_EQ(f.cmbPlayPosition.ListIndex(), c.endPosition);
    EXPECT_EQ(f.chkCameras.Value(), c.cameras);
    EXPECT_EQ(f.mAutoCameras, c.autoCameras);
  }
}

TEST_F(GridsTest, TheGridsFocusTestsThePlayerFlightAgain) {
  f.flxVXMB.setTextMatrix(1, app::kGridPlanes, "0");
  fx.dialogs.ok();
  shell_test::userEvent(p, [&] { f.flxVXMB.SetFocus(); });
  EXPECT_EQ(s.boxTexts(), std::vector<std::string>{noFlyable(1)});
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 0);
}

// As the player meets it: the player's flight is opened from the grid and left with no planes;
// when the flight editor closes, the grid has the focus again and the player's flight is judged.
TEST_F(GridsTest, AFlightLeftWithoutPlanesInTheFlightEditorIsJudgedWhenTheGridHasTheFocusBack) {
  f.flxVXMB.setTextMatrix(1, app::kGridPlanes, "4");
  shell_test::userEvent(p, [&] { f.flxVXMB.SetFocus(); });
  ASSERT_TRUE(fx.dialogs.shown().empty());
  ASSERT_EQ(f.cmbPlayFlight.ListIndex(), 1);
  fx.host.whenModal("frmFlight", [&](ui::Form&) {
    app::frmFlight& editor = s.flight();
    editor.cmbNumber.userSelect(0);   // "0": no planes
    editor.OKButton.userClick();
  });
  fx.dialogs.ok();
  shell_test::userEvent(p, [&] { f.flxVXMB.userClickCell(1, 3); });
  EXPECT_EQ(f.flxVXMB.TextMatrix(1, app::kGridPlanes), "0");
  EXPECT_EQ(s.boxTexts(), std::vector<std::string>{noFlyable(1)});
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 0);
}

TEST_F(GridsTest, NoFlightChosenAtAllIsNotJudged) {
  // Only code leaves the list without a choice; the rules then have no flight to judge.
  f.flxVXMB.setTextMatrix(1, app::kGridPlanes, "4");
  f.cmbPlayPosition.setListIndex(2);
  f.cmbPlayFlight.setListIndex(-1);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), -1);
  EXPECT_EQ(f.cmbPlayPosition.ListIndex(), 2);
}

// Create Mission Now judges the player's flight itself. The flight grid runs the player rules
// when it gets the focus, and gets it back when the flight editor closes; a flight changed while
// the grid keeps the focus is judged when the mission is created: an ace's flight leaves the lead
// to the ace, and an aircraft without a cockpit is refused with the rule's box.
TEST(PlayerFlight, CreateMissionNowJudgesTheFlightEditedInTheGrid) {
  Started s;
  ASSERT_NE(s.main, nullptr);
  app::frmMain& f = *s.main;
  std::vector<std::string> help;
  s.fx.host.whenModal("frmTips", [&](ui::Form& form) {
    help.push_back(static_cast<app::frmTips&>(form).txtTips.Text());
    form.Hide();
  });
  // The flight editor as the user works it: the aircraft and the number of planes picked from
  // their lists, then OK.
  std::string aircraft, planes;
  int edits = 0;
  s.fx.host.whenModal("frmFlight", [&](ui::Form& form) {
    auto& editor = static_cast<app::frmFlight&>(form);
    ++edits;
    const int index = editor.cmbAircraft.FindExact(aircraft);
    ASSERT_GE(index, 0) << aircraft;
    editor.cmbAircraft.userSelect(index);
    if (!planes.empty()) editor.cmbNumber.userSelect(editor.cmbNumber.FindExact(planes));
    editor.OKButton.userClick();
  });
  const auto user = [&](const std::function<void()>& action) { shell_test::userEvent(s.p, action); };
  const std::string playFolder =
      (s.fx.gameDir / "Missions" / "Single" / "NN" / "(      Play \xC3\x84ldevrone Mission      )").string();
  const auto delivered = [&] {
    std::ifstream in(playFolder + "/" + s.p.gCacheName + ".mis", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  ASSERT_EQ(f.cmbPlayFlight.ListIndex(), 1);
  ASSERT_EQ(f.cmbPlayPosition.ListIndex(), 0);

  // Into the grid: the rules run once. Flight 1 becomes an ace's flight of three in the grid
  // itself, which keeps the focus.
  user([&] { f.flxVXMB.SetFocus(); });
  user([&] {
    f.flxVXMB.setTextMatrix(1, app::kGridAircraft, kAce);
    f.flxVXMB.setTextMatrix(1, app::kGridPlanes, "3");
  });
  EXPECT_EQ(f.cmbPlayPosition.ListIndex(), 0);
  // Created, the player is the ace's wingman, never at position -1.
  user([&] { f.cmdMakeMission.userClick(); });
  for (const auto& box : s.fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].rfind("The mission was successfully created.", 0), 0u);
  EXPECT_EQ(f.cmbPlayPosition.ListIndex(), 1);
  std::string single = delivered();
  EXPECT_NE(single.find("\r\n  playerNum 0\r\n"), std::string::npos);
  EXPECT_EQ(single.find("playerNum -"), std::string::npos);

  // Flight 1 edited in the flight editor: a flyable aircraft. The grid has the focus back and
  // the rules find nothing to say.
  aircraft = "(F) Yak-1 (1941)";
  user([&] { f.flxVXMB.userClickCell(1, 3); });
  ASSERT_EQ(edits, 1);
  EXPECT_TRUE(s.fx.dialogs.shown().empty());
  // Then the Li-2, while the grid keeps the focus.
  user([&] { f.flxVXMB.setTextMatrix(1, app::kGridAircraft, "Li-2 (1942)"); });
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 1);
  // Create Mission Now: the rule's box, the player flight set to none, and nothing created.
  help.clear();
  const std::string name = s.p.gCacheName;
  s.fx.dialogs.clear();
  s.fx.dialogs.ok(noFlyable(1));
  user([&] { f.cmdMakeMission.userClick(); });
  EXPECT_EQ(s.fx.dialogs.pending(), 0u);
  EXPECT_EQ(s.fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(s.fx.dialogs.last().title, "Invalid Selection");
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 0);
  EXPECT_TRUE(help.empty());
  EXPECT_EQ(s.p.gCacheName, name);
  EXPECT_EQ(delivered(), single);
}

} // namespace
} // namespace grids_test
