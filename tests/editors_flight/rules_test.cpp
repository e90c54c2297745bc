// The plane-count and start-mode limits of an aircraft and the unique-unit rule, as tables.
#include <string>
#include <vector>

#include "app/common/flightgrid.h"
#include "tests/editors_flight/flight_fixture.h"

namespace flight_test {
namespace {

// Member initializers run before the constructor body, so f's loadEditors call comes first. The
// body then makes row 1 the current flight row, writes the mission-type table on map 0, and fills
// the main window's two lists with mission type 1 and player flight 1 chosen.
class RulesTest : public FlightTest {
protected:
  RulesTest() {
    sides();
    editRow(1);
    // Line n+1 names the move-landing file of mission type n: type 0 reads 5
    // (map0\5_movelanding.ini) and type 1 reads 12 (map0\12_movelanding.ini).
    data("map0\\trans_mission.ini", "5\r\n12\r\n");
    // The main window's mission types as plain data on map 0; the main window's own rules for
    // that list are its own tests' business.
    main().cmbMissionType.Clear();
    // With no handler, setting this list's index here and in the tests runs no Click code of the
    // main window.
    main().cmbMissionType.Click = nullptr;
    p.gMapNo = 0;
    for (const char* item : {"Free Flight", "Attack Enemy Ground Units"}) main().cmbMissionType.AddItem(item);
    for (const char* item : {"None (AI Only - Enable Camera)", "1 (Default)", "2", "3", "4"})
      main().cmbPlayFlight.AddItem(item);
    main().cmbMissionType.setListIndex(1);
    main().cmbPlayFlight.setListIndex(1);
  }
  app::frmFlight& f = loadEditors(p);
};

// ---- Plane count

TEST_F(RulesTest, PlaneCountIsLimitedByTheAircraftsMarks) {
  struct Case {
    Aircraft aircraft;
    int count;      // index chosen
    int clones;
    int expected;   // index afterwards
    const char* total;
  };
  // Total = kept count × (clones + 1): a P40 with 2 planes and 340 clones gives 2 × 341 = 682.
  // Carrier, Special, Drone and Remote cut counts above 1 down to 1 (Remote 4 with 2 clones gives
  // 1 × 3 = 3). A count of 0 stays 0, and Seaplane, Glider and P40 keep the count chosen.
  const Case cases[] = {
      {Carrier, 4, 3, 1, "4"},  {Carrier, 0, 3, 0, "0"}, {Carrier, 1, 0, 1, "1"}, {Special, 3, 0, 1, "1"},
      {Drone, 2, 1, 1, "2"},    {Remote, 4, 2, 1, "3"},  {Seaplane, 4, 1, 4, "8"}, {Glider, 3, 0, 3, "3"},
      {P40, 4, 2, 4, "12"},     {P40, 2, 340, 2, "682"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.aircraft) + " count " + std::to_string(c.count));
    // Emptying the count first stops the aircraft choice from lowering the last case's count, so
    // only the count set afterwards meets the limit.
    f.cmbNumber.setListIndex(-1);
    f.cmbAircraft.setListIndex(c.aircraft);
    f.cmbCloneNo.setListIndex(c.clones);
    f.cmbNumber.setListIndex(c.count);
    EXPECT_EQ(f.cmbNumber.ListIndex(), c.expected);
    EXPECT_EQ(f.lblFltTotal.Caption(), c.total);
  }
}

// 4 × (2 + 1) = 12 for the P40; the Carrier lowers the count to 1, so the total becomes 1 × 3 = 3.
TEST_F(RulesTest, ChoosingALimitedAircraftLowersTheCountAlreadyChosen) {
  f.cmbAircraft.setListIndex(P40);
  f.cmbNumber.setListIndex(4);
  f.cmbCloneNo.setListIndex(2);
  EXPECT_EQ(f.lblFltTotal.Caption(), "12");
  f.cmbAircraft.setListIndex(Carrier);
  EXPECT_EQ(f.cmbNumber.Text(), "1");
  EXPECT_EQ(f.lblFltTotal.Caption(), "3");
}

TEST_F(RulesTest, AnEmptyPlaneCountGivesAGroupTotalOfZero) {
  f.cmbNumber.setListIndex(-1);
  f.cmbCloneNo.setListIndex(2);
  EXPECT_EQ(f.lblFltTotal.Caption(), "0");
}

// The limit is set before loading so the clone list reaches index 32767; 4 × 32768 = 131072 lies
// beyond a 16-bit figure.
TEST_F(FlightTest, TheGroupTotalOfTheLargestCloneCountIsComputedWide) {
  p.gCloneVar[0] = 32767;
  app::frmFlight& f = flight();
  f.cmbNumber.setListIndex(4);
  f.cmbCloneNo.setListIndex(32767);
  EXPECT_EQ(f.lblFltTotal.Caption(), "131072");
}

// ---- Start mode

TEST_F(RulesTest, StartModeIsLimitedByTheAircraftsMarksAndTheMap) {
  struct Case {
    Aircraft aircraft;
    bool noWater;
    int mode;
    int expected;
  };
  // Special and Remote turn modes 9–12 into 2, 1, 7 and 8, and modes 15–16 into 2 and 1, but keep
  // 13 and 14. A seaplane also turns 13–14 into 2 and 1. Without water a seaplane goes to 3 or 4
  // instead (13 gives 3, not 2), while 7 and 8 stay.
  const Case cases[] = {
      // Type limit on the carrier modes
      {Special, false, 9, 2},   {Special, false, 10, 1},  {Special, false, 11, 7},  {Special, false, 12, 8},
      {Special, false, 13, 13}, {Special, false, 14, 14}, {Special, false, 15, 2},  {Special, false, 16, 1},
      {Remote, false, 13, 13},  {Remote, false, 15, 2},   {Seaplane, false, 9, 2},  {Seaplane, false, 10, 1},
      {Seaplane, false, 11, 7}, {Seaplane, false, 12, 8}, {Seaplane, false, 13, 2}, {Seaplane, false, 14, 1},
      {Seaplane, false, 15, 2}, {Seaplane, false, 16, 1}, {Seaplane, false, 0, 0},  {Seaplane, false, 5, 5},
      // No water: a seaplane starts over the base
      {Seaplane, true, 0, 3},   {Seaplane, true, 1, 4},   {Seaplane, true, 2, 3},   {Seaplane, true, 5, 3},
      {Seaplane, true, 6, 4},   {Seaplane, true, 7, 7},   {Seaplane, true, 8, 8},   {Seaplane, true, 13, 3},
      {Seaplane, true, 14, 4},  {Seaplane, true, 10, 4},  {Seaplane, true, 9, 3},   {Special, true, 0, 0},
      // Marks the rule does not know
      {Drone, false, 9, 9},     {Carrier, false, 15, 15}, {P40, true, 16, 16},      {Glider, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.aircraft) + (c.noWater ? " no water" : "") + " mode " + std::to_string(c.mode));
    // Only the file's presence varies between cases: an empty nowater.ini for a map without water,
    // and no file (null) otherwise.
    data("map0\\nowater.ini", c.noWater ? "" : nullptr);
    // Emptying the mode first leaves the aircraft's own mode check nothing from the last case to
    // change.
    f.cmbCloneTakeOff.setListIndex(-1);
    f.cmbAircraft.setListIndex(c.aircraft);
    f.cmbCloneTakeOff.setListIndex(c.mode);
    EXPECT_EQ(f.cmbCloneTakeOff.ListIndex(), c.expected);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// Mode 15 passes for the P40; choosing Special afterwards checks it again and gives 2, as the
// table does.
TEST_F(RulesTest, ChoosingAnAircraftChecksTheStartModeAlreadyChosen) {
  f.cmbAircraft.setListIndex(P40);
  f.cmbCloneTakeOff.setListIndex(15);
  f.cmbAircraft.setListIndex(Special);
  EXPECT_EQ(f.cmbCloneTakeOff.ListIndex(), 2);
}

TEST_F(RulesTest, MoveLandingFileForcesAFlyOverStartForTheSpecialMarks) {
  struct Case {
    const char* what;
    Aircraft aircraft;
    const char* ownFile;    // map0\12_movelanding.ini; null: missing
    const char* mapWide;    // map0\0_movelanding.ini; null: missing
    bool red;
    int playerFlight;       // index of the player-flight list
    int mode;
    int expected;
  };
  const char* const firstSet = "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  const char* const sixthSet = "0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n0\r\n0\r\n";
  const char* const fourthSet = "0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n";
  const Case cases[] = {
      {"red flight 1 set", Remote, firstSet, nullptr, true, 1, 2, 3},
      {"red flight 1 set, mode 0", Special, firstSet, nullptr, true, 1, 0, 3},
      {"red flight 1 set, mode 1", Special, firstSet, nullptr, true, 1, 1, 4},
      {"red flight 1 set, mode 6", Remote, firstSet, nullptr, true, 1, 6, 4},
      {"red flight 1 set, mode 7 stays", Remote, firstSet, nullptr, true, 1, 7, 7},
      {"red flight 2 not set", Remote, firstSet, nullptr, true, 2, 2, 2},
      {"blue flight 2 reads line 6", Remote, sixthSet, nullptr, false, 2, 5, 3},
      {"red flight 2 does not read line 6", Remote, sixthSet, nullptr, true, 2, 5, 5},
      {"red AI only matches no line", Remote, firstSet, nullptr, true, 0, 2, 2},
      {"blue AI only reads line 4", Remote, fourthSet, nullptr, false, 0, 2, 3},
      {"map-wide file when the own is missing", Remote, nullptr, firstSet, true, 1, 2, 3},
      {"own file first", Remote, "0\r\n", firstSet, true, 1, 2, 2},
      {"no file at all", Remote, nullptr, nullptr, true, 1, 2, 2},
      {"file shorter than the slot", Remote, "1\r\n", nullptr, true, 2, 2, 2},
      {"a seaplane is not forced", Seaplane, firstSet, nullptr, true, 1, 2, 2},
      {"an aircraft without marks is not forced", P40, firstSet, nullptr, true, 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data("map0\\12_movelanding.ini", c.ownFile);
    data("map0\\0_movelanding.ini", c.mapWide);
    main().optRed.setValue(c.red);
    main().optBlue.setValue(!c.red);
    main().cmbPlayFlight.setListIndex(c.playerFlight);
    f.cmbCloneTakeOff.setListIndex(-1);
    f.cmbAircraft.setListIndex(c.aircraft);
    f.cmbCloneTakeOff.setListIndex(c.mode);
    EXPECT_EQ(f.cmbCloneTakeOff.ListIndex(), c.expected);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// Mission type 0's file holds 0 and the map-wide file holds 1, so whether the Remote's mode is
// forced shows which file was read.
TEST_F(RulesTest, AnUnreadableMissionTypeTakesTheMapWideMoveLandingFile) {
  data("map0\\0_movelanding.ini", "1\r\n");
  data("map0\\5_movelanding.ini", "0\r\n");
  f.cmbAircraft.setListIndex(Remote);

  // No mission type chosen: no line to read, no message.
  main().cmbMissionType.setListIndex(-1);
  f.cmbCloneTakeOff.setListIndex(2);
  EXPECT_EQ(f.cmbCloneTakeOff.ListIndex(), 3);
  EXPECT_TRUE(fx.dialogs.shown().empty());

  // A mission type past the end of the table: the table's read error, then the map-wide file.
  main().cmbMissionType.AddItem("Third");
  main().cmbMissionType.setListIndex(2);
  // (once for the choice and once for the run that the change starts)
  fx.dialogs.ok("Module1->LoadTranslation").ok("Module1->LoadTranslation");
  f.cmbCloneTakeOff.setListIndex(0);
  EXPECT_EQ(f.cmbCloneTakeOff.ListIndex(), 3);

  // A line that is not a number.
  data("map0\\trans_mission.ini", "5\r\nabc\r\n");
  main().cmbMissionType.setListIndex(1);
  f.cmbCloneTakeOff.setListIndex(1);
  EXPECT_EQ(f.cmbCloneTakeOff.ListIndex(), 4);

  // The mission type's own file wins when the number can be read.
  main().cmbMissionType.setListIndex(0);
  f.cmbCloneTakeOff.setListIndex(2);
  // The own file's 0 wins over the map-wide 1, so mode 2 stays.
  EXPECT_EQ(f.cmbCloneTakeOff.ListIndex(), 2);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

// ---- Unique unit

struct Combination {
  // The == and the << printer let EXPECT_EQ compare a row's unit, squadron and flight as a whole
  // and show it on failure.
  std::string unit, squadron, flight;
  bool operator==(const Combination&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Combination& c) {
  return out << c.unit << " " << c.squadron << " " << c.flight;
}

// The rule steps the flight, then the squadron, then the unit in list order, wrapping from the
// last unit to the first. It compares only rows of the edited row's side: rows 1–4, or rows 5–8.
// After every step all other rows are checked again, so an earlier row still clashes: with 1/1 and
// 1/2 taken, 1/1 becomes 1/3.
TEST_F(RulesTest, UniqueUnitRuleStepsToAFreeCombination) {
  const std::string us = "[US] USA (No Unit)";
  const std::string fg = "[US] 8th FG";
  const std::string gb = "[GB] No. 1 Sqn";   // the last unit of the red list
  const std::string jk = "[Ja] 201 Kokutai";   // a blue unit
  struct Case {
    const char* what;
    std::vector<std::pair<int, Combination>> rows;   // other rows of the grid
    int edited;
    Combination chosen;
    Combination expected;
  };
  // Example: row 6 picks jk 2/3; row 5 holds it and row 8 holds 2/4, so the flight runs past 4 and
  // the result is squadron 3, flight 1.
  const Case cases[] = {
      {"taken moves to the next flight", {{1, {fg, "1", "1"}}}, 2, {fg, "1", "1"}, {fg, "1", "2"}},
      {"three taken in a row", {{1, {fg, "1", "1"}}, {3, {fg, "1", "2"}}, {4, {fg, "1", "3"}}}, 2, {fg, "1", "1"},
       {fg, "1", "4"}},
      {"last flight taken moves to the next squadron", {{1, {fg, "1", "4"}}}, 2, {fg, "1", "4"}, {fg, "2", "1"}},
      {"last squadron taken moves to the next unit", {{3, {us, "4", "4"}}}, 2, {us, "4", "4"}, {fg, "1", "1"}},
      {"last unit wraps to the first", {{1, {gb, "4", "4"}}}, 2, {gb, "4", "4"}, {us, "1", "1"}},
      {"wrapped and taken again", {{1, {gb, "4", "4"}}, {4, {us, "1", "1"}}}, 2, {gb, "4", "4"}, {us, "1", "2"}},
      {"free stays", {{1, {fg, "1", "2"}}, {3, {us, "1", "1"}}}, 2, {fg, "1", "1"}, {fg, "1", "1"}},
      {"the other side is no conflict", {{5, {fg, "1", "1"}}, {6, {fg, "1", "1"}}}, 2, {fg, "1", "1"},
       {fg, "1", "1"}},
      {"the edited row is not compared with itself", {{2, {fg, "1", "1"}}}, 2, {fg, "1", "1"}, {fg, "1", "1"}},
      {"a later row's clash after a step", {{1, {fg, "1", "1"}}, {4, {fg, "1", "2"}}}, 2, {fg, "1", "1"},
       {fg, "1", "3"}},
      {"an earlier row's clash after a step", {{4, {fg, "1", "1"}}, {1, {fg, "1", "2"}}}, 2, {fg, "1", "1"},
       {fg, "1", "3"}},
      {"other side's rows among themselves", {{5, {jk, "2", "3"}}, {8, {jk, "2", "4"}}}, 6, {jk, "2", "3"},
       {jk, "3", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All eight rows are emptied so no case sees the last one's cells.
    for (int row = 1; row <= 8; ++row) setUnitCells(row, "", "", "");
    for (const auto& [row, combination] : c.rows) setUnitCells(row, combination.unit, combination.squadron,
                                                               combination.flight);
    // Choose the combination without the rule (no current flight row), then run it as a
    // change of the unit does.
    editRow(c.edited);
    f.cmbAircraft.setListIndex(-1);
    f.cmbAircraft.setListIndex(P40);
    editRow(0);
    f.cmbRegiment.setText(c.chosen.unit);
    f.cmbSquadron.setText(c.chosen.squadron);
    f.cmbFlight.setText(c.chosen.flight);
    editRow(c.edited);
    // Calling the unit list's click handler runs the rule once on the edited row, against the
    // cells written above.
    f.cmbRegiment_Click();
    EXPECT_EQ((Combination{f.cmbRegiment.Text(), f.cmbSquadron.Text(), f.cmbFlight.Text()}), c.expected);
  }
}

// Each squadron, flight or unit change runs the rule for row 2 against rows 1, 3 and 4; row 5 is
// on the other side.
TEST_F(RulesTest, SquadronFlightAndUnitChangesRunTheRule) {
  editRow(2);
  const std::string unitBefore = main().flxVXMB.TextMatrix(2, app::kGridUnit);
  f.cmbAircraft.setListIndex(P40);   // the default unit "[US] 8th FG", nothing taken yet
  f.cmbSquadron.setListIndex(0);
  f.cmbFlight.setListIndex(0);
  // The rows are filled only after 1/1 is set, so those first choices meet no clash.
  setUnitCells(1, "[US] 8th FG", "2", "1");
  setUnitCells(3, "[US] 8th FG", "2", "3");
  setUnitCells(4, "[GB] No. 1 Sqn", "2", "3");
  setUnitCells(5, "[US] 8th FG", "2", "2");   // the other side
  f.cmbSquadron.setListIndex(1);   // 2/1 taken by row 1
  EXPECT_EQ(f.cmbFlight.Text(), "2");
  f.cmbFlight.setListIndex(2);   // 2/3 taken by row 3
  EXPECT_EQ(f.cmbFlight.Text(), "4");
  f.cmbRegiment.setText("[GB] No. 1 Sqn");   // 2/4 free for that unit
  EXPECT_EQ(f.cmbFlight.Text(), "4");
  f.cmbFlight.setListIndex(2);   // 2/3 taken by row 4
  EXPECT_EQ(f.cmbFlight.Text(), "4");
  // The grid itself never changes.
  EXPECT_EQ(main().flxVXMB.TextMatrix(2, app::kGridUnit), unitBefore);
}

// Row 1 holds 8th FG 1/1, so the P40's default unit keeps its name and moves on to flight 2.
TEST_F(RulesTest, AnAircraftsDefaultUnitIsMadeUnique) {
  setUnitCells(1, "[US] 8th FG", "1", "1");
  editRow(2);
  f.cmbSquadron.setListIndex(0);
  f.cmbFlight.setListIndex(0);
  f.cmbAircraft.setListIndex(P40);
  EXPECT_EQ(f.cmbRegiment.Text(), "[US] 8th FG");
  EXPECT_EQ(f.cmbFlight.Text(), "2");
}

// Rows 1 and 2 share 8th FG 1/1, yet with row 0 current the rule is idle and the flight stays 1.
TEST_F(RulesTest, NoCurrentFlightRowLeavesTheRuleIdle) {
  f.cmbAircraft.setListIndex(P40);
  setUnitCells(1, "[US] 8th FG", "1", "1");
  setUnitCells(2, "[US] 8th FG", "1", "1");
  editRow(0);
  f.cmbSquadron.setListIndex(0);
  f.cmbFlight.setListIndex(0);
  f.cmbRegiment_Click();
  EXPECT_EQ(f.cmbFlight.Text(), "1");
}

} // namespace
} // namespace flight_test
