// The aircraft calculator's report, and Clear Grid on its own and as a step of Clear Settings.
#include "app/common/flightgrid.h"
#include "app/shell/frmTips.h"
#include "tests/shell_grids/grids_support.h"

namespace grids_test {
namespace {

// Runs the calculator through the user's button and reads its report back; the helpers set flight
// cells across the three grids and cut single lines or values out of the report, whose lines end
// in \r\n.
class Calculator : public GridsTest {
protected:
  // Presses the button as the user does and returns the report the help window showed.
  std::string report() {
    std::string text;
    // The handler must be registered before the click, since the click shows the help window
    // modally; it checks the calculator's caption, keeps the text box's report and hides the
    // window again.
    fx.host.onceModal("frmTips", [&](ui::Form& form) {
      EXPECT_EQ(form.Caption(), "VXMG Aircraft Calculator:  Total Number of Aircraft in This Mission");
      text = static_cast<app::frmTips&>(form).txtTips.Text();
      form.Hide();
    });
    shell_test::userEvent(p, [&] { f.cmdCalc.userClick(); });
    // The button must not stay down after the report.
    EXPECT_FALSE(f.cmdCalc.Value());
    // After the report the help window must carry its ordinary caption again, so the calculator's
    // caption is not left behind for other help.
    EXPECT_EQ(p.form<app::frmTips>().Caption(), "VXMG Help Tips");
    return text;
  }
  // Zeroes the planes column of all eight flight rows, rows 1-4 being the F flights and 5-8 the E
  // flights, so only rows a case sets again add planes.
  void noPlanes() {
    for (int r = 1; r <= 8; ++r) f.flxVXMB.setTextMatrix(r, app::kGridPlanes, "0");
  }
  // A flight: planes, aircraft, delay, clones, start mode, flights per wave, AI only.
  void flight(int r, const std::string& planes, const std::string& aircraft, const std::string& delay,
              const std::string& clones, const std::string& mode, const std::string& wave, const std::string& aiOnly) {
    // The flight grid takes the first five values by column; the clones per wave go to the clone
    // grid and the AI-only flag to the advanced grid, each on the same row.
    f.flxVXMB.setTextMatrix(r, app::kGridPlanes, planes);
    f.flxVXMB.setTextMatrix(r, app::kGridAircraft, aircraft);
    f.flxVXMB.setTextMatrix(r, app::kGridDelay, delay);
    f.flxVXMB.setTextMatrix(r, app::kGridClones, clones);
    f.flxVXMB.setTextMatrix(r, app::kGridStart, mode);
    f.flx2.setTextMatrix(r, app::kClonePerWave, wave);
    f.flx3.setTextMatrix(r, app::kAdvAIOnly, aiOnly);
  }
  // Returns the text from the label up to, but not including, the next \r\n, or an empty string
  // when "label: " does not occur; for "F2" it gives "F2: 4 planes + 3x4 clones = 16 planes, 12
  // delayed".
  static std::string line(const std::string& report, const std::string& label) {
    const std::size_t at = report.find(label + ": ");
    return at == std::string::npos ? "" : report.substr(at, report.find("\r\n", at) - at);
  }
  // Skips the tabs after name and returns the rest of that line, or an empty string when name does
  // not occur: "Total Planes in Mission: \t1\r\n" gives "1".
  static std::string value(const std::string& report, const std::string& name) {
    const std::size_t at = report.find(name);
    if (at == std::string::npos) return "";
    const std::size_t begin = report.find_first_not_of('\t', at + name.size());
    return report.substr(begin, report.find("\r\n", begin) - begin);
  }
};

TEST_F(Calculator, TheReportAfterClearGrid) {
  shell_test::userEvent(p, [&] { f.btnClearGrid.userClick(); });
  // Each flight line reads planes + clones x planes = total: Clear Grid leaves one plane in F1 and
  // none elsewhere, so the total is 1, no plane is delayed, and the player flies plane 1 of F1.
  const std::string expected =
      "F=Friend Flight / E=Enemy Flight\r\n\r\n"
      "F1: 1 planes + 0x1 clones = 1 planes, 0 delayed\r\n"
      "F2: 0 planes + 0x0 clones = 0 planes, 0 delayed\r\n"
      "F3: 0 planes + 0x0 clones = 0 planes, 0 delayed\r\n"
      "F4: 0 planes + 0x0 clones = 0 planes, 0 delayed\r\n"
      "E1: 0 planes + 0x0 clones = 0 planes, 0 delayed\r\n"
      "E2: 0 planes + 0x0 clones = 0 planes, 0 delayed\r\n"
      "E3: 0 planes + 0x0 clones = 0 planes, 0 delayed\r\n"
      "E4: 0 planes + 0x0 clones = 0 planes, 0 delayed\r\n"
      "\r\nPlayer Aircraft: \t\tPlane 1 of F1\r\n"
      "Planes at start of mission: \t1\r\n"
      "Planes with delayed start: \t0\r\n"
      "Total Planes in Mission: \t1\r\n\r\n"
      "Flyable Planes in Coop: \t1\r\n"
      "AI Planes in Coop: \t\t0\r\n\r\n"
      "* NOTE: Flyable planes with delayed start are not available for players in Coop. Glider delay due to takeoff is "
      "not accounted for; all craft in the Tug/Glider combos are calculated together. If you randomize clones, the "
      "calculation between Flyable and AI planes will not be correct.";
  EXPECT_EQ(report(), expected);
}

TEST_F(Calculator, FlightLinesAndFlyablePlanes) {
  struct Case {
    const char* name;
    int row;   // 1-4 the player's side, 5-8 the other side
    const char *planes, *aircraft, *delay, *clones, *mode, *wave, *aiOnly;
    int playFlight;
    std::string line;
    const char* flyable;
  };
  // In the first case 4 planes plus 3 clone flights of 4 make 16, and with one flight per wave the
  // 12 clone planes count as delayed; start mode 14 gives the same 16 with none delayed. A start
  // delay counts all 4 planes of F2 as delayed, but when F2 is the player's flight only 2 of its 4
  // are.
  const Case cases[] = {
      {"wave start", 2, "4", "(F) Yak-1 (1941)", "0", "3", "1", "1", "0", 1,
       "F2: 4 planes + 3x4 clones = 16 planes, 12 delayed", "4"},
      {"mode 14 is no wave start", 2, "4", "(F) Yak-1 (1941)", "0", "3", "14", "1", "0", 1,
       "F2: 4 planes + 3x4 clones = 16 planes, 0 delayed", "16"},
      {"a start delay, not the player flight", 2, "2", "(F) Yak-1 (1941)", "5", "1", "1", "1", "0", 1,
       "F2: 2 planes + 1x2 clones = 4 planes, 4 delayed", "0"},
      {"a start delay of the player flight", 2, "2", "(F) Yak-1 (1941)", "5", "1", "1", "1", "0", 2,
       "F2: 2 planes + 1x2 clones = 4 planes, 2 delayed", "2"},
      {"an ace and his wingmen", 3, "3", "(F) La-5FN (Ace) (1943)", "0", "1", "0", "1", "0", 1,
       "F3: 3 planes + 1x3 clones = 6 planes, 0 delayed", "4"},
      {"an ace alone", 3, "1", "(F) La-5FN (Ace) (1943)", "0", "1", "0", "1", "0", 1,
       "F3: 1 planes + 1x1 clones = 2 planes, 0 delayed", "0"},
      {"a pair of craft", 4, "1", "(F) Tug towing G-11 (Special) (1942)", "0", "2", "0", "1", "0", 1,
       "F4: 2 planes + 2x2 clones = 6 planes, 0 delayed", "3"},
      {"two craft towed", 4, "4", "(F) Tug towing 2x G-11 (Special) (1942)", "0", "1", "0", "1", "0", 1,
       "F4: 3 planes + 1x3 clones = 6 planes, 0 delayed", "2"},
      {"four craft towed, the last mark counts", 4, "1", "(F) 3x Tug towing 4x G-11 (Special)", "0", "0", "0", "1",
       "0", 1, "F4: 5 planes + 0x5 clones = 5 planes, 0 delayed", "1"},
      {"a carrier without planes", 4, "0", "(F) TB-3 Zveno with I-16 Drones (Carrier) (1941)", "0", "2", "0", "1", "0", 1,
       "F4: 0 planes + 2x0 clones = 0 planes, 0 delayed", "0"},
      {"AI only", 2, "4", "(F) Yak-1 (1941)", "0", "0", "0", "1", "1", 1,
       "F2: 4 planes + 0x4 clones = 4 planes, 0 delayed", "0"},
      {"not flyable", 2, "4", "Li-2 (1942)", "0", "0", "0", "1", "0", 1,
       "F2: 4 planes + 0x4 clones = 4 planes, 0 delayed", "0"},
      {"the other side's wave start", 5, "2", "(F) Bf-109 G-2 (1942)", "0", "2", "4", "1", "0", 1,
       "E1: 2 planes + 2x2 clones = 6 planes, 4 delayed", "2"},
      {"the other side's start delay", 6, "2", "(F) Bf-109 G-2 (1942)", "10", "2", "4", "1", "0", 1,
       "E2: 2 planes + 2x2 clones = 6 planes, 6 delayed", "0"},
      // More planes per wave than the flight has: the count goes below 0 and is shown so.
      {"a wave larger than the flight", 2, "2", "(F) Yak-1 (1941)", "0", "1", "1", "5", "0", 1,
       "F2: 2 planes + 1x2 clones = 4 planes, -6 delayed", "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    noPlanes();
    f.flxVXMB.setTextMatrix(1, app::kGridPlanes, "1");   // the player's flight, one plane of the built-in P-40s
    flight(c.row, c.planes, c.aircraft, c.delay, c.clones, c.mode, c.wave, c.aiOnly);
    // List index 1 makes F1 the player's flight; a case with 2 makes its F2 flight the player's.
    f.cmbPlayFlight.setListIndex(c.playFlight);
    const std::string text = report();
    // Rows 5-8 are labelled E1-E4: row 6 gives "E2".
    const std::string label = (c.row <= 4 ? "F" : "E") + std::to_string(c.row <= 4 ? c.row : c.row - 4);
    EXPECT_EQ(line(text, label), c.line);
    // The player's one P-40 (flight 1) is flyable too, unless the case's flight is the player's.
    const int own = c.row == 1 ? 0 : 1;
    EXPECT_EQ(value(text, "Flyable Planes in Coop: "), std::to_string(std::stoi(c.flyable) + own));
    // The sums agree with the line.
    const int total = std::stoi(c.line.substr(c.line.find("= ") + 2));
    const int delayed = std::stoi(c.line.substr(c.line.find("planes, ") + 8));
    EXPECT_EQ(value(text, "Total Planes in Mission: "), std::to_string(total + own));
    EXPECT_EQ(value(text, "Planes with delayed start: "), std::to_string(delayed));
    // Planes at the start are total minus delayed: the first case gives 16 + 1 - 12 = 5.
    EXPECT_EQ(value(text, "Planes at start of mission: "), std::to_string(total + own - delayed));
    // AI planes are all planes less the flyable ones, the player's P-40 cancelling out: 16 + 1 - 4
    // - 1 = 12 in the first case.
    EXPECT_EQ(value(text, "AI Planes in Coop: "), std::to_string(total + own - std::stoi(c.flyable) - own));
    // Puts the case row's AI-only and per-wave cells back to the values every other case writes,
    // since noPlanes clears only the planes column.
    f.flx3.setTextMatrix(c.row, app::kAdvAIOnly, "0");
    f.flx2.setTextMatrix(c.row, app::kClonePerWave, "1");
  }
}

TEST_F(Calculator, ThePlayerLine) {
  // Row 3 gets 4 planes; flight index 3 is F3 and position index 2 is its third plane.
  f.flxVXMB.setTextMatrix(3, app::kGridPlanes, "4");
  f.cmbPlayFlight.setListIndex(3);
  f.cmbPlayPosition.setListIndex(2);
  EXPECT_EQ(line(report(), "Player Aircraft"), "Player Aircraft: \t\tPlane 3 of F3");
  // Index 0 names no player flight, which the report shows as an AI mission.
  f.cmbPlayFlight.setListIndex(0);
  EXPECT_EQ(line(report(), "Player Aircraft"), "Player Aircraft: \t\tnone - AI mission");
}

TEST_F(GridsTest, ClearGridLeavesOneFlightOfOnePlane) {
  // Runs for both sides; silentSide picks the side without the rows being applied again.
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    s.silentSide(red);
    for (int r = 1; r <= 8; ++r) {
      // Every cell of the three grids is set away from its default first, so each value Clear Grid
      // resets shows in the checks.
      setCells(f.flxVXMB, r, "4|Ace|(F) Yak-1 (1941)|Default|unit|2|2|50|5|1|1|3|1");
      setCells(f.flx2, r, "1|5|5|5|5|5|5|5|0|2");
      f.flx3.setTextMatrix(r, app::kAdvAIOnly, "1");
    }
    f.chkShowClone.setValue(1);
    f.cmbPlayFlight.setListIndex(3);
    f.cmbPlayPosition.setListIndex(3);
    f.lblMissionName.setCaption("Over the Kuban");
    shell_test::userEvent(p, [&] { f.btnClearGrid.userClick(); });

    // The chosen side's rows get its own aircraft and country: the P-40 and US when red, the A6M2
    // and Japan when blue.
    const std::string own = red ? kP40 : kA6M2, other = red ? kA6M2 : kP40;
    const std::string ownUnit = red ? kUS : kJa, otherUnit = red ? kJa : kUS;
    for (int i = 1; i <= 4; ++i) {
      // Flight numbers run 1-4 on each side, and only the chosen side's first flight keeps a
      // plane.
      EXPECT_EQ(s.flightRow(i), builtIn(own, ownUnit, i, i == 1 ? "1" : "0")) << i;
      EXPECT_EQ(s.flightRow(i + 4), builtIn(other, otherUnit, i, "0")) << i + 4;
    }
    for (int r = 1; r <= 8; ++r) {
      EXPECT_EQ(s.cloneRow(r), kCloneDefaults) << r;
      EXPECT_EQ(s.advancedRow(r), kAdvancedDefaults) << r;
      // The count column follows: 1 plane in row 1, none elsewhere.
      EXPECT_EQ(f.flx4.TextMatrix(r, app::kCountCol), r == 1 ? "1" : "0") << r;
    }
    // The player is back on F1 at position index 0.
    EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 1);
    EXPECT_EQ(f.cmbPlayPosition.ListIndex(), 0);
    // "None" on the way ticked the cameras, flight 1 unticked them again.
    EXPECT_EQ(f.chkCameras.Value(), 0);
    EXPECT_FALSE(f.mAutoCameras);
    // The clone view box is unticked and its grid hidden.
    EXPECT_EQ(f.chkShowClone.Value(), 0);
    EXPECT_FALSE(f.flx2.Visible());
    EXPECT_EQ(f.lblMissionName.Caption(), "Enter Mission Title Here");
    // No message box is shown on the way.
    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
}

// Clear Settings takes in Clear Grid: the rows start full and F2 is the player flight, and
// afterwards only row 1 keeps a plane, the red side's P-40, with F1 the player flight.
TEST_F(GridsTest, ClearSettingsClearsTheGrid) {
  for (int r = 1; r <= 8; ++r) setCells(f.flxVXMB, r, "4|Ace|(F) Yak-1 (1941)|Default|unit|2|2|50|5|1|1|3|1");
  f.cmbPlayFlight.setListIndex(2);
  shell_test::userEvent(p, [&] { f.btnDefault.userClick(); });
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(f.flxVXMB.TextMatrix(r, app::kGridPlanes), r == 1 ? "1" : "0") << r;
  EXPECT_EQ(f.flxVXMB.TextMatrix(1, app::kGridAircraft), kP40);
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 1);
  // Clear Settings writes its own title after Clear Grid's.
  EXPECT_EQ(f.lblMissionName.Caption(), "Mission Settings Defaults");
}

} // namespace
} // namespace grids_test
