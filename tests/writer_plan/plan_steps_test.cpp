// The plan steps one by one: the lookups, bases and flight types, used bases, write order,
// wing names, heights and start delays, and the table window itself.
#include "tests/writer_plan/plan_fixture.h"
#include "tests/support/step_creation.h"

using testing_support::BuildPlan;
using testing_support::StepCreation;

namespace {

using namespace plan_tests;
using namespace app;

using PlanSteps = PlanFixture;

// ---- The table window

TEST_F(PlanSteps, TheTableWindow) {
  // The Planner window exists before any plan is built and stays hidden; its grid is the one the
  // fixture's heading() and label() read for failure messages.
  frmTracker& tracker = program.form<frmTracker>();
  EXPECT_EQ(tracker.Caption(), "Planner");
  EXPECT_FALSE(tracker.Visible());
  const ui::Grid& t = tracker.flxTrak;
  // Seventeen rows are the heading row plus sixteen plan rows, and 28 columns are the label column
  // plus the 27 cells that row() and expectRows() join and compare.
  EXPECT_EQ(t.Rows(), 17);
  EXPECT_EQ(t.Cols(), 28);
  EXPECT_EQ(t.FixedRows(), 1);
  EXPECT_EQ(t.FixedCols(), 1);
  // Index 0 is the heading over the row labels, so each header's index equals its column number;
  // "S" and "Air" each appear twice, so the kTrak constants, not the heading text, identify a
  // column.
  const std::vector<std::string> headers = {"Flt", "P",    "O",   "A",   "N",   "S",            "Air",
                                            "Wep", "Reg",  "S",   "F",   "TO",  "LN",           "Flag",
                                            "MxT", "MxN",  "Dly", "Gas", "TypeOfFlight", "Height", "Orinam",
                                            "TL",  "LL",   "W",   "Air", "Grd", "+Add",         "+TO"};
  for (int c = 0; c < 28; ++c) EXPECT_EQ(t.TextMatrix(0, c), headers[c]) << c;
  // Rows 1-4 and 9-12 are labelled P and E, while rows 5-8 and 13-16 share the labels S1-S4.
  const std::vector<std::string> labels = {"P1", "P2", "P3", "P4", "S1", "S2", "S3", "S4",
                                           "E1", "E2", "E3", "E4", "S1", "S2", "S3", "S4"};
  for (int r = 1; r <= 16; ++r) EXPECT_EQ(t.TextMatrix(r, 0), labels[r - 1]) << r;
  // "<" columns are aligned left, and the padded headers are the wider columns.
  for (int c : {kTrakAir, kTrakWep, kTrakReg, kTrakTypeOfFlight, kTrakOrinam}) EXPECT_EQ(t.ColAlignment(c), 1) << c;
  // Only relative widths are checked: the Air column is wider than Wep, and O is wider than P.
  EXPECT_GT(t.ColWidth(kTrakAir), t.ColWidth(kTrakWep));
  EXPECT_GT(t.ColWidth(kTrakO), t.ColWidth(kTrakP));
}

// ---- Lookups

TEST_F(PlanSteps, AircraftAndLoadoutLookup) {
  // A combination with both ace and remote marks (the later mark wins) and loadouts of its own
  // for each part.
  writeData("fd_Aircraft.ini", "\"(F) Test Leader (Ace) (Remote) (1944)\",9,special,6,7,5,2\r\n", true);
  // This call truncates the file, unlike the append before it, so the special-weapons file holds
  // only these five records while the lookup runs.
  writeData("fd_SpecialWeapons.ini",
            "\"Default\",\"default\",\"default\"\r\n\"Empty (No Ammo)\",\"none\",\"none\"\r\n"
            "\"Default\",\"default\",\"default\"\r\n\"Empty (No Ammo)\",\"none\",\"none\"\r\n"
            "\"Default\",\"lead\",\"towed\"\r\n");
  // Map 1, the first mission type and the red side, so the lookup reads the first map's data.
  settings(1, 0, true);
  struct Case {
    const char* aircraft;
    const char* loadout;
    AirAndLoadRecord want;
  };
  // The single-part aircraft (Yak-1, Il-2, Bf-109, glider, seaplane) leave the last six expected
  // entries at "0" and 0, while the ace, tug, carrier, drone and test-leader cases fill them for a
  // second part; the carrier and drone cases return the same aircraft pair and differ only in
  // which flag carries "Fly".
  const Case cases[] = {
      // Plain: the loadouts begin at record 5; the wanted one is record 6.
      {"(F) Yak-1 (1941)", "Empty (No Ammo)", {"YAK_1", "none", "", "", 4, 0, "0", "0", "0", "0", 0, 0}},
      // Begins at record 15, found at record 21.
      {"(F) Il-2M Late (1943)",
       "2 x FAB-100 + 4 x RS-82",
       {"IL_2MLate", "2fab1004rs82", "", "", 4, 0, "0", "0", "0", "0", 0, 0}},
      // A loadout that is not listed: the file's last record.
      {"(F) Bf-109 G-6 (1943)", "No Such Load", {"BF_109G6", "none", "", "", 4, 0, "0", "0", "0", "0", 0, 0}},
      {"Me-321 Gigant (Glider) (1941)", "Default", {"ME_321", "default", "Gld", "", 4, 0, "0", "0", "0", "0", 0, 0}},
      {"PBN-1 Nomad (Seaplane) (1943)", "Default", {"PBN1", "default", "Sea", "", 4, 0, "0", "0", "0", "0", 0, 0}},
      {"(F) Bf-109 G-6 (Ace) (1943)",
       "R1: 1 x SC 250",
       {"BF_109G6", "R1-SC250", "Ace", "Ace", 1, 0, "BF_109G6", "R1-SC250", "AS", "Wingmen", 3, 0}},
      {"He-111Z towing Me-321 (Special) (1942)",
       "Empty (No Ammo)",
       {"HE_111Z", "none", "Tug", "Tug", 1, 0, "ME_321", "none", "TS", "Glider", 1, 5}},
      {"(F) TB-3 Zveno with I-16 Drones (Carrier) (1941)",
       "Default",
       {"TB_3_4M_34R_SPB", "default", "FlyC", "Carrier", 1, 0, "I_16TYPE24DRONE", "default", "D", "Drone", 2, 0}},
      {"(F) I-16 Drone of a TB-3 Zveno (Drone) (1941)",
       "Default",
       {"TB_3_4M_34R_SPB", "default", "C", "Carrier", 1, 0, "I_16TYPE24DRONE", "default", "FlyD", "Drone", 2, 0}},
      {"(F) Test Leader (Ace) (Remote) (1944)",
       "Default",
       {"FW_190A8MSTL", "lead", "Master", "Master", 1, 0, "JU_88MSTL", "towed", "Slave", "Slave", 1, 0}},
  };
  // Each case overwrites grid row 3 and parks the current row at 1; the lookup is given row 3 by
  // index, which shows it does not depend on the grid cursor.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aircraft);
    grid().setTextMatrix(3, app::kGridAircraft, c.aircraft);
    grid().setTextMatrix(3, app::kGridLoadout, c.loadout);
    grid().setRow(1);
    int r = 3;
    const app::CreationOutcome<AirAndLoadRecord> found = mwGetAirAndLoad(StepCreation(program), request(), r);
    ASSERT_TRUE(found.ok());
    const AirAndLoadRecord& got = *found;
    // The lookup reads the request: the flight grid's current cell stays where it was.
    EXPECT_EQ(grid().Row(), 1);
    const AirAndLoadRecord& w = c.want;
    EXPECT_EQ(got.Air, w.Air);
    EXPECT_EQ(got.Wep, w.Wep);
    EXPECT_EQ(got.Flag, w.Flag);
    EXPECT_EQ(got.MxT, w.MxT);
    EXPECT_EQ(got.MxN, w.MxN);
    EXPECT_EQ(got.Dly, w.Dly);
    EXPECT_EQ(got.Air2, w.Air2);
    EXPECT_EQ(got.Wep2, w.Wep2);
    EXPECT_EQ(got.Flag2, w.Flag2);
    EXPECT_EQ(got.MxT2, w.MxT2);
    EXPECT_EQ(got.MxN2, w.MxN2);
    EXPECT_EQ(got.Dly2, w.Dly2);
  }
  // Even the unlisted loadout falls back without showing a box.
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// A failed lookup gives its fault; the top of the creation tells it, as here.
TEST_F(PlanSteps, LookupFailuresShowTheirBoxes) {
  settings(1, 0, true);
  // Each failing outcome is passed through the same path the top of the creation uses, which shows
  // the box and yields false for a failure.
  auto tell = [&](const auto& looked) { return testing_support::ToldAsTheTopDoes(program, looked); };
  grid().setTextMatrix(2, app::kGridAircraft, "(F) Yak-1 (1941)");
  grid().setTextMatrix(2, app::kGridUnit, "[Ru] 16th Guards IAP VVS");

  // A catalogue field that is no number: the box names the file, the record and the field.
  struct Damage {
    const char* file;
    const char* content;
    const char* text;   // after the file's path
  };
  const Damage damages[] = {
      {"fd_Aircraft.ini", "\"(F) Yak-1 (1941)\",YAK_1,normal,6,111,five,2\r\n",
       "' is damaged: record 1, field 'first loadout': 'five' is not a whole number."},
      {"fd_Aircraft.ini", "\"(F) P-40 E (1941)\",P_40E,normal,2,0,1,3\r\n\"(F) Yak-1 (1941)\",YAK_1,normal,6,111\r\n",
       "' is damaged: record 2, field 'field 6': the record ends before its 7 fields."},
      {"fd_Weapons.ini", "\"Default\",\"default\"\r\n\"Empty\r\n",
       "' is damaged: record 2, field 'field 1': it holds a control character or an undefined byte."},
  };
  // Row 2 holds the Yak-1 and its unit, set above, for every lookup below.
  int r = 2;
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.text);
    // Both catalogue files are saved before damaging one and written back at the end of the pass,
    // so each case starts from the shipped data.
    const std::string aircraft = readData("fd_Aircraft.ini"), weapons = readData("fd_Weapons.ini");
    writeData(d.file, d.content);
    // For the weapons damage the aircraft file is replaced by one sound Yak-1 record, so the
    // lookup gets past it and reaches the damaged weapons file.
    if (std::string(d.file) == "fd_Weapons.ini")
      writeData("fd_Aircraft.ini", "\"(F) Yak-1 (1941)\",YAK_1,normal,6,111,1,2\r\n");
    fx.dialogs.ok(std::string("The data file '") + fx.shown(fx.dataFolder + d.file) + d.text);
    tell(mwGetAirAndLoad(StepCreation(program), request(), r));
    EXPECT_EQ(fx.dialogs.last().title, "Data File Error");
    writeData("fd_Aircraft.ini", aircraft);
    writeData("fd_Weapons.ini", weapons);
  }
  fx.dialogs.clear();

  // With the file gone, the box names the failing step rather than a record, and the wrapped
  // outcome converts to false.
  removeData("fd_Aircraft.ini");
  fx.dialogs.ok("Error:  Main->mwGetAirAndLoad");
  EXPECT_FALSE(tell(mwGetAirAndLoad(StepCreation(program), request(), r)));

  removeData("fd_Regiments.ini");
  fx.dialogs.ok("Error:  Main->mwGetRegiment");
  EXPECT_FALSE(tell(mwGetRegiment(StepCreation(program), request(), r)));
  EXPECT_EQ(fx.dialogs.last().text,
            "The mission was NOT created.\r\n\r\nError:  Main->mwGetRegiment\r\n\r\nError 53: File not found: " +
                fx.shown(fx.dataFolder + "fd_Regiments.ini"));
  // The clear after the damage loop leaves exactly the two missing-file boxes: the aircraft one
  // and the regiment one.
  EXPECT_EQ(fx.dialogs.shown().size(), 2u);
}

TEST_F(PlanSteps, RegimentLookupReadsTheRowsSide) {
  // Only the default settings are needed; the side comes from the colour painted on row 6's label
  // cell.
  settings(1, 0, true);
  struct Case {
    ui::Color side;
    const char* unit;
    const char* code;
  };
  // A unit that is not found falls back to the last record's code for the row's side: blue gives
  // "ja01", red gives "usa01".
  const Case cases[] = {
      {ui::kRed, "[Ru] 16th Guards IAP VVS", "16GvIAP"},
      {ui::kBlue, "[De] III. JG 52", "III_JG5_2"},
      {ui::kRed, "[US] USA (No Unit)", "usa01"},
      {ui::kBlue, "[Ja] Japan (No Unit)", "ja01"},
      // Listed only on the red side: a blue row gets the blue code of the last record.
      {ui::kBlue, "[Ru] 16th Guards IAP VVS", "ja01"},
      // Not listed at all: the red code of the last record.
      {ui::kRed, "[Xx] Nobody", "usa01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    // Row 6 is painted with the case's side, then the cursor is moved to row 2, column 4; the
    // checks below show the lookup leaves it there.
    grid().setRow(6);
    grid().setCol(0);
    grid().setCellBackColor(c.side);
    grid().setTextMatrix(6, app::kGridUnit, c.unit);
    grid().setRow(2);
    grid().setCol(4);
    int r = 6;
    // The outcome is dereferenced without checking ok(), so every case here must be found or fall
    // back.
    EXPECT_EQ(*mwGetRegiment(StepCreation(program), request(), r), c.code);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(grid().Col(), 4);
  }
}

TEST_F(PlanSteps, SkillIndex) {
  // Matching is case-sensitive: "ace", an empty word and an unknown word all give 0, the same as
  // "Rookie".
  const std::pair<const char*, int> cases[] = {{"Rookie", 0}, {"Average", 1}, {"Veteran", 2}, {"Ace", 3},
                                               {"ace", 0},    {"", 0},        {"Expert", 0}};
  for (auto [word, index] : cases) EXPECT_EQ(SkillIndex(word), index) << word;
}

// ---- Bases and flight types

TEST_F(PlanSteps, BaseAndFlightTypeKeys) {
  // The second mission type of the first map gets a base file of its own with a different
  // pair of bases for each side of the player.
  writeData("map1\\2_baseassign.ini",
            "\"Red1\",11,12,13,14\r\n\"RedSea2\",21,22,23,24\r\n\"RedGlider3\",31,32,33,34\r\n"
            "\"Blue1\",41,42,43,44\r\n\"BlueSea2\",51,52,53,54\r\n\"BlueGlider3\",61,62,63,64\r\n"
            "\"Blue4\",71,72,73,74\r\n");
  // List index 1 picks the second mission type, whose base file is written just above.
  settings(1, 1, true);
  struct Case {
    int row, own, side, flight;
    const char* flag;
    const char* start;
    const char* to;
    const char* ln;
    const char* type;
  };
  // With the player red, own 1 takes a record's first two bases and names itself Red; own 2 takes
  // the last two and names itself Blue. For example, row 3 with side 2, flight 3 and "Tug" reads
  // BlueGlider3 and takes 63 and 64. "Gld", "AS", "Ace" and "Slave" read the plain record, as
  // "Sea" reads the Sea one.
  const Case cases[] = {
      {9, 1, 2, 2, "Sea", "0", "51", "52", "BlueSeaRed2"},
      {3, 2, 2, 3, "Tug", "0", "63", "64", "BlueTugBaseBlue3"},
      {7, 2, 2, 3, "TS", "0", "63", "64", "BlueGliderBaseBlue3"},
      {11, 2, 1, 3, "Tug", "0", "33", "34", "RedTugBaseBlue3"},
      {1, 1, 1, 1, "Gld", "0", "11", "12", "RedRed1"},
      {5, 1, 1, 1, "AS", "0", "11", "12", "RedRed1"},
      {9, 2, 1, 1, "Ace", "0", "13", "14", "RedBlue1"},
      {13, 1, 2, 1, "Slave", "0", "41", "42", "BlueRed1"},
      // The carrier modes.
      {1, 1, 1, 1, "", "8", "11", "12", "RedRed1"},
      {1, 1, 1, 1, "", "9", "0", "0", "RedRed1"},
      {1, 1, 1, 1, "", "10", "0", "0", "RedRed1"},
      {1, 1, 1, 1, "", "11", "0", "0", "RedRed1"},
      {1, 1, 1, 1, "", "12", "0", "0", "RedRed1"},
      {1, 1, 1, 1, "", "13", "11", "0", "RedRed1"},
      {1, 1, 1, 1, "", "14", "11", "0", "RedRed1"},
      {1, 1, 1, 1, "", "15", "0", "12", "RedRed1"},
      {1, 1, 1, 1, "", "16", "0", "12", "RedRed1"},
      // Keys that no record holds: the last record's bases.
      {4, 1, 1, 4, "", "0", "71", "72", "RedRed4"},
      {12, 2, 1, 4, "Sea", "0", "73", "74", "RedSeaBlue4"},
  };
  // The start cell is written first because it decides which of the two bases survive: modes 9-12
  // clear both, 13-14 keep only take-off, 15-16 keep only landing, and 0 and 8 keep both.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + c.flag + " " + c.start);
    table().SetCell(c.row, kTrakStart, c.start);
    mwAssignBases(StepCreation(program), request(), plan, c.row, static_cast<std::int16_t>(c.own), static_cast<std::int16_t>(c.side),
                  static_cast<std::int16_t>(c.flight), c.flag);
    EXPECT_EQ(table().Cell(c.row, kTrakTO), c.to);
    EXPECT_EQ(table().Cell(c.row, kTrakLN), c.ln);
    EXPECT_EQ(table().Cell(c.row, kTrakTypeOfFlight), c.type);
  }
}

// List index 8 is mission type 9 and index 0 is type 1, so the same row, side and flight call
// reads base 3 from the type file and base 2 from the map's common file.
TEST_F(PlanSteps, MissionTypeBaseFileBeforeTheMapsCommonOne) {
  // Type 9 of the first map has its own base file (its third red flight uses base 3); type 1
  // uses the common one (base 2).
  for (auto [type, base] : {std::pair{8, "3"}, std::pair{0, "2"}}) {
    settings(1, type, true);
    table().SetCell(3, kTrakStart, "0");
    mwAssignBases(StepCreation(program), request(), plan, 3, 1, 1, 3, "");
    EXPECT_EQ(table().Cell(3, kTrakTO), base) << type;
  }
}

TEST_F(PlanSteps, UsedBasesListEachBaseOncePerSide) {
  struct Bases {
    int row;
    const char* to;
    const char* ln;
  };
  // Rows 5, 7, 8, 11-13, 15 and 16 stay empty; the first eight rows and the last eight are
  // separate sides.
  const Bases rows[] = {{1, "3", "3"}, {2, "3", "6"}, {3, "0", "0"}, {4, "7", "8"}, {6, "8", "0"},
                        {9, "3", "3"}, {10, "4", "3"}, {14, "6", "4"}};
  for (const Bases& b : rows) {
    table().SetCell(b.row, kTrakTO, b.to);
    table().SetCell(b.row, kTrakLN, b.ln);
  }
  // Base 3 is the take-off of rows 1 and 2, yet only row 2 lists it; base 8, row 4's landing and
  // row 6's take-off, is listed once at row 6; and base 3 appears again on the second side at row
  // 9, as a landing.
  mwSetUsedBases(plan);
  // Row, take-off listed, landing listed.
  const std::vector<std::tuple<int, std::string, std::string>> want = {
      {1, "", ""},   {2, "3", "6"}, {3, "", "0"}, {4, "7", ""},  {5, "", ""},   {6, "8", ""},
      {7, "", ""},   {8, "", ""},   {9, "", "3"}, {10, "4", ""}, {11, "", ""},  {12, "", ""},
      {13, "", ""},  {14, "6", ""}, {15, "", ""}, {16, "", ""}};
  for (auto [r, tl, ll] : want) {
    EXPECT_EQ(table().Cell(r, kTrakTL), tl) << r;
    EXPECT_EQ(table().Cell(r, kTrakLL), ll) << r;
  }
}

// ---- Write order and wing names

TEST_F(PlanSteps, WriteOrder) {
  // Rows 5, 8 and 13 get no flag and keep the table's empty cell.
  const std::pair<int, const char*> flags[] = {{1, ""},      {2, "Ace"},   {3, "Tug"},  {4, ""},
                                               {6, "AS"},    {7, "TS"},    {9, "Gld"},  {10, "Master"},
                                               {11, "FlyC"}, {12, "Ace"},  {14, "Slave"}, {15, "D"},
                                               {16, "AS"}};
  for (auto [r, flag] : flags) table().SetCell(r, kTrakFlag, flag);
  mwSetWingOrder(plan);
  // The same flag can give different orders by row: "Ace" gives 30 at row 2 but 70 at row 12, and
  // an empty flag gives 90 at rows 1, 5 and 13 but 120 at rows 4 and 8.
  const char* const want[16] = {"90", "30", "150", "120", "90", "40", "190", "120",
                                "210", "100", "110", "70", "90", "100", "110", "80"};
  for (int r = 1; r <= 16; ++r) EXPECT_EQ(table().Cell(r, kTrakO), want[r - 1]) << r;
}

TEST_F(PlanSteps, TheSixteenNamesOfARegimentCode) {
  std::vector<std::string> names;
  int squadron = 0, flight = 0;
  // Seventeen steps show the wrap: the flight digit runs 0-3, then the squadron digit advances,
  // and after squadron 3, flight 3 the seventeenth name returns to r0100.
  for (int i = 0; i < 17; ++i) {
    names.push_back(WingName("r01", squadron, flight));
    NextWingSlot(squadron, flight);
  }
  const std::vector<std::string> want = {"r0100", "r0101", "r0102", "r0103", "r0110", "r0111",
                                         "r0112", "r0113", "r0120", "r0121", "r0122", "r0123",
                                         "r0130", "r0131", "r0132", "r0133", "r0100"};
  EXPECT_EQ(names, want);
}

TEST_F(PlanSteps, SecondPartsMoveToFreeWingNames) {
  struct Wing {
    int row;
    const char* flag;
    const char* reg;
    const char* squadron;
    const char* flight;
  };
  // Each row's name is its Reg, Squadron and Flight cells joined; for example, cd with squadron 1
  // and flight 3 is cd13, whose next free slot is cd20.
  const Wing wings[] = {
      {1, "Ace", "ab", "0", "0"},  {5, "AS", "ab", "0", "0"},     // next flight
      {2, "Tug", "cd", "1", "3"},  {6, "TS", "cd", "1", "3"},     // next squadron
      {3, "", "ef", "3", "3"},     {7, "D", "ef", "3", "3"},      // wraps to 00
      {4, "C", "ab", "0", "1"},    {8, "FlyD", "gh", "2", "2"},   // its name is free: stays
      // Of two first parts with one name the later moves on; the other side is not compared.
      {9, "", "ab", "0", "0"},     {10, "", "ab", "0", "0"},
      {13, "Slave", "gh", "2", "2"}, {11, "Master", "ef", "3", "3"},
  };
  for (const Wing& w : wings) {
    table().SetCell(w.row, kTrakFlag, w.flag);
    table().SetCell(w.row, kTrakReg, w.reg);
    table().SetCell(w.row, kTrakSquadron, w.squadron);
    table().SetCell(w.row, kTrakFlight, w.flight);
  }
  // Only second-part rows and the later of two clashing first parts on the same side are renamed;
  // row 13's gh22 does not clash with row 8's gh22, which is on the other side.
  mwFixSlaveWingNames(plan);
  auto name = [&](int r) { return plan.WingNameOfRow(r); };
  // Row 5 moves past row 1 (ab00) and row 4 (ab01) to ab02.
  EXPECT_EQ(name(5), "ab02");
  EXPECT_EQ(name(6), "cd20");
  EXPECT_EQ(name(7), "ef00");
  EXPECT_EQ(name(8), "gh22");
  EXPECT_EQ(name(9), "ab00");
  EXPECT_EQ(name(10), "ab01");
  EXPECT_EQ(name(13), "gh22");
  EXPECT_EQ(name(1), "ab00");
}

// ---- Heights

TEST_F(PlanSteps, Heights) {
  struct Case {
    const char* altitude;
    int advantage;
    const char* difference;
    std::array<const char*, 8> rows;   // rows 1-4, then 9-12
  };
  // Rows 2, 3 and 4 of each half sit 50, 25 and 75 above row 1. Advantage 1 raises rows 1-4 by the
  // difference (500 + 200 = 700), advantage 2 raises rows 9-12 instead (2000 + 1000 = 3000), and
  // advantage 0 raises neither.
  const Case cases[] = {
      {"500", 0, "", {"500", "550", "525", "575", "500", "550", "525", "575"}},
      {"500", 1, "200", {"700", "750", "725", "775", "500", "550", "525", "575"}},
      {"2000", 2, "1000", {"2000", "2050", "2025", "2075", "3000", "3050", "3025", "3075"}},
      {"30000", 1, "2500", {"32500", "32550", "32525", "32575", "30000", "30050", "30025", "30075"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.altitude) + " " + std::to_string(c.advantage));
    settings(1, 0, true, 1, 0, c.altitude, c.advantage, c.difference);
    mwSetTrackerHeights(request(), plan);
    const int rows[8] = {1, 2, 3, 4, 9, 10, 11, 12};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(table().Cell(rows[i], kTrakHeight), c.rows[i]) << rows[i];
  }
}

TEST_F(PlanSteps, AnAltitudeDifferenceThatIsNoNumber) {
  // The settings rules keep a number chosen with an advantage; a damaged list may not.
  settings(1, 0, true, 1, 0, "500", 1, "200");
  // The selected item's text is replaced, so the request carries a difference that no longer
  // parses as a whole number.
  main->cmbAltitudeFactor.setList(main->cmbAltitudeFactor.ListIndex(), "0 (Situation:None)");
  try {
    mwSetTrackerHeights(request(), plan);
    // Reaching this line means no PlanError was thrown, which fails the test.
    FAIL() << "no error";
  } catch (const PlanError& e) {
    EXPECT_STREQ(e.what(), "The altitude difference ('0 (Situation:None)') is not a whole number.");
  }
}

// ---- Start delays and the player's spawn

class SpawnDelay : public PlanFixture {
protected:
  // This is the full text the warning box must carry; tests queue only its opening with
  // dialogs.ok().
  const std::string kWarning =
      "The Player Flight Group must be created at the time the mission starts.  The Time Delay for your group will "
      "be reset to '0' (zero).\r\n\r\nPlease also note that if you wish to play this mission in Coop mode, any "
      "Flyable aircraft that has Start/Spawn Time Delay GREATER than ZERO WILL NOT be available for player "
      "selection.  To fix this you should set delay to zero for any Flyable craft you wish to be selectable by "
      "human players.";

  // These are eight plain flights with no delay: two Average Yak-1s on squadron 1 and flights 1-4
  // in each half, with a red unit in rows 1-4 and a German one in rows 5-8; index 8 is the delay,
  // index 4 the unit.
  std::array<Flight, 8> rows() {
    std::array<Flight, 8> r;
    for (int i = 0; i < 8; ++i)
      r[i] = {"2", "Average", "(F) Yak-1 (1941)", "Default", "[Ru] 16th Guards IAP VVS", "1", std::to_string(i % 4 + 1),
              "100", "0", "0", "0", "0", "0"};
    for (int i = 4; i < 8; ++i) r[i][4] = "[De] III. JG 52";
    return r;
  }
  // This reads the plan's delay cell, so a row with no wing reads empty.
  std::string delay(int row) { return table().Cell(row, kTrakDly); }
};

TEST_F(SpawnDelay, FlightsTugsAndGliders) {
  // Player-flight index 0 leaves no player flight, so no delay is reset.
  settings(1, 0, true, 0);
  std::array<Flight, 8> r = rows();
  r[0][8] = "15";                                   // plain
  r[2][2] = "Li-2 towing G-11 (Special) (1942)";    // tug delay 0, glider 5
  r[2][8] = "10";
  r[6][2] = "He-111Z towing Me-321 (Special) (1942)";
  r[6][8] = "0";
  flights(r);
  // Grid row 3's tug keeps its 10 at plan row 3, and its glider at row 7 gets 10 + 5 = 15; grid
  // row 7 maps to plan rows 11 and 15, giving 0 and 0 + 5.
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  EXPECT_EQ(delay(1), "15");
  EXPECT_EQ(delay(3), "10");
  EXPECT_EQ(delay(7), "15");
  EXPECT_EQ(delay(11), "0");
  EXPECT_EQ(delay(15), "5");
  EXPECT_EQ(delay(5), "");   // no wing
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(SpawnDelay, ThePlayersFlightStartsAtOnce) {
  // The player flies grid row 2, so that flight's delay of 5 must drop to 0.
  settings(1, 0, true, 2, 0);
  std::array<Flight, 8> r = rows();
  r[1][8] = "5";
  r[0][8] = "7";
  flights(r);
  fx.dialogs.ok("The Player Flight Group must be created");
  // The warning box appears once, and the reset is written back to the flight grid as well as the
  // plan.
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text, kWarning);
  EXPECT_EQ(fx.dialogs.last().title, "Player Spawn Time Warning");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Information);
  EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::OK);
  EXPECT_EQ(delay(2), "0");
  EXPECT_EQ(grid().TextMatrix(2, app::kGridDelay), "0");
  // Other flights keep theirs.
  EXPECT_EQ(delay(1), "7");
  EXPECT_EQ(grid().TextMatrix(1, app::kGridDelay), "7");

  // The next creation has nothing to warn about.
  fx.dialogs.clear();
  // The grid now holds 0 for the player's flight, so a second build finds nothing to warn about.
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(SpawnDelay, ThePlayerAmongAnAcesWingmen) {
  // The player is in flight 3 at position index 2, and that flight is a four-plane ace.
  settings(1, 0, true, 3, 2);
  std::array<Flight, 8> r = rows();
  r[2][0] = "4";
  r[2][2] = "(F) La-5FN (Ace) (1943)";
  r[2][8] = "12";
  flights(r);
  fx.dialogs.ok("The Player Flight Group must be created");
  // The player's P mark lands on row 7, the second part of grid row 3, and both parts' delays and
  // the grid cell drop to 0 with a single warning.
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(table().Cell(7, kTrakP), "1");
  EXPECT_EQ(delay(7), "0");
  EXPECT_EQ(delay(3), "0");
  EXPECT_EQ(grid().TextMatrix(3, app::kGridDelay), "0");
}

TEST_F(SpawnDelay, NoPlayerFlightNoWarning) {
  // Player-flight index 0 gives no player, so every delay of 20 survives; grid row 5 maps to plan
  // row 9.
  settings(1, 0, true, 0);
  std::array<Flight, 8> r = rows();
  for (Flight& f : r) f[8] = "20";
  flights(r);
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  EXPECT_TRUE(fx.dialogs.shown().empty());
  // No row of either half carries the player's P mark.
  for (int row = 1; row <= 16; ++row) EXPECT_EQ(table().Cell(row, kTrakP), "") << row;
  EXPECT_EQ(delay(1), "20");
  EXPECT_EQ(delay(9), "20");
}

} // namespace
