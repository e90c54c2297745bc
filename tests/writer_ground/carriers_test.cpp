// The always and force files' carriers, bound to the flights that start or land on a carrier,
// and the landing objective of the player's flight, on the sea map with small force and
// landing files of the test's own.
#include "app/writer/flights/plan.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/writer_ground/ground_fixture.h"

namespace {

using namespace ground_test;

const char* const kForce =
    "[Chiefs]\r\n"
    "  1_Chief Ships.USSEssexCV9 1 0 2 1.0\r\n"
    "  4_Chief Ships.IJNShokakuCV 2 0 2 1.0\r\n"
    "[1_Chief_Road]\r\n"
    "  1000.00 1000.00 120.00\r\n"
    "[4_Chief_Road]\r\n"
    "  4000.00 4000.00 120.00\r\n"
    "[NStationary]\r\n"
    "  1_Static ships.Ship$USSEssexCV9 1 1000.00 1000.00 360.00 0.0 0 2 1.0\r\n"
    "  2_Static ships.Ship$USSEssexCV9 1 2000.00 2000.00 360.00 0.0 0 2 1.0\r\n"
    "  4_Static ships.Ship$IJNShokakuCV 2 4000.00 4000.00 360.00 0.0 0 2 1.0\r\n";

// Eight rows of one side's Hellcats and the other's Zeros, all without planes.
std::array<Flight, 8> emptyRows(bool red) {
  std::array<Flight, 8> rows;
  for (int k = 0; k < 4; ++k) {
    const std::string f = std::to_string(k + 1);
    rows[k] = red ? hellcats("0", f.c_str(), "0") : zeros("0", f.c_str(), "0");
    rows[4 + k] = red ? zeros("0", f.c_str(), "0") : hellcats("0", f.c_str(), "0");
  }
  return rows;
}

class Carriers : public GroundTest {
protected:
  // The lines of a file that name a carrier of the flights.
  Lines carrierLines(const char* file) {
    Lines found;
    for (const std::string& line : stagedLines(file))
      if (line.find("_vxmgfc") != std::string::npos && line.find("TAKEOFF") == std::string::npos &&
          line.find("LANDING") == std::string::npos)
        found.push_back(line);
    return found;
  }

  // The sea map's first mission type with the player's flight 1 or none; `rows` row by row.
  void create(bool red, int playFlight, const std::vector<std::pair<int, Flight>>& rows) {
    helpTexts.clear();
    settings(2, 0, red, playFlight, 0, true, true);
    std::array<Flight, 8> grid = emptyRows(red);
    for (const auto& [row, flight] : rows) grid[row - 1] = flight;
    flights(grid);
    untickGround();
    tick({&main->chkTargetLanding});
    main->cmdMakeMission.Press();
    ASSERT_EQ(helpTexts.size(), 1u) << (fx.dialogs.shown().empty() ? "" : fx.dialogs.shown()[0].text);
  }
};

TEST_F(Carriers, BoundToTheFlightsThatUseThem) {
  struct Case {
    const char* what;
    bool red;
    std::vector<std::pair<int, Flight>> rows;
    bool marker;   // 0_forcealways.ini: the map-wide force file
    Lines single;
    Lines dogfight;
  };
  const std::string moving1 = "  1_vxmgfc Ships.USSEssexCV9 1 0 2 1.0";
  const std::string static1 = "  1_vxmgfc ships.Ship$USSEssexCV9 1 1000.00 1000.00 360.00 0.0 0 2 1.0";
  const std::string static2 = "  2_vxmgfc ships.Ship$USSEssexCV9 1 2000.00 2000.00 360.00 0.0 0 2 1.0";
  const std::string moving4 = "  4_vxmgfc Ships.IJNShokakuCV 2 0 2 1.0";
  const std::string static4 = "  4_vxmgfc ships.Ship$IJNShokakuCV 2 4000.00 4000.00 360.00 0.0 0 2 1.0";
  const Lines routes = {"[1_vxmgfc_Road]", "[4_vxmgfc_Road]"};
  // A route goes with its chief: the force file's route of a carrier it did not give stays out.
  const std::vector<Case> cases = {
      {"a red player's flight 2 from its carrier", true, {{1, hellcats("2", "1", "0")}, {2, hellcats("4", "2", "9")}},
       false, {moving1, routes[0]}, {static1}},
      {"start mode 8 uses no carrier", true, {{1, hellcats("2", "1", "0")}, {2, hellcats("4", "2", "8")}}, false, {}, {}},
      {"a flight without planes has none", true, {{1, hellcats("2", "1", "0")}, {2, hellcats("0", "2", "9")}}, false,
       {}, {}},
      {"a blue player's flight 1 is chief 4; the red flight 1 chief 0", false,
       {{1, zeros("2", "1", "9")}, {5, hellcats("2", "1", "0")}}, false, {moving4, routes[1]}, {static4}},
      {"landing on a carrier that only stands", true, {{1, hellcats("2", "1", "0")}, {3, hellcats("2", "3", "13")}},
       false, {static2}, {static2}},
      {"the map-wide force file", true, {{1, hellcats("2", "1", "0")}, {2, hellcats("4", "2", "9")}}, true,
       {"  1_vxmgfc Ships.USSLexingtonCV2 1 0 2 1.0"}, {}},
  };
  writeData("map2\\1_forceRed.ini", kForce);
  writeData("map2\\1_forceBlue.ini", kForce);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.marker) {
      writeData("map2\\0_forcealways.ini", "");
      writeData("map2\\0_forceRed.ini", "[Chiefs]\r\n  1_Chief Ships.USSLexingtonCV2 1 0 2 1.0\r\n[NStationary]\r\n");
    }
    create(c.red, 1, c.rows);
    EXPECT_EQ(carrierLines(app::kSingleMissionFile), c.single);
    EXPECT_EQ(carrierLines(app::kCoopMissionFile), c.single);
    EXPECT_EQ(carrierLines(app::kDogfightMissionFile), c.dogfight);
  }
}

// A landing objective of the game, its x telling which line of which file it is: 10 + the line
// of the mission type's force landing file, 20 + the line of its move landing file, 30 + the
// line of the map-wide move landing file and 40 + the line of the map-wide force landing file.
std::string landing(int mark) { return "  3 0 1 360 501 " + std::to_string(mark) + " 0 3000"; }

TEST_F(Carriers, LandingObjectiveOfThePlayersFlight) {
  struct Case {
    const char* what;
    bool red;
    int playFlight;
    std::vector<std::pair<int, Flight>> rows;
    bool typeFiles;   // the mission type's own landing files, else only the map-wide ones
    Lines target;
  };
  const std::vector<Case> cases = {
      {"from a carrier the force file put in", true, 3, {{3, hellcats("2", "3", "10")}}, true, {landing(13)}},
      {"from a carrier, landing elsewhere", true, 3, {{3, hellcats("2", "3", "15")}}, true, {landing(23)}},
      {"a blue player's flight 1", false, 1, {{1, zeros("2", "1", "0")}}, true, {landing(25)}},
      {"a slot without an objective", true, 2, {{2, hellcats("2", "2", "0")}}, true, {}},
      {"a seaplane (slot 5 has a line)", false, 1,
       {{1, {"2", "Average", "(F) A6M2-N Rufe (Seaplane) (1942)", "Default", "[IN] 1st Kokutai - VF", "1", "1", "100",
             "0", "1", "0", "0", "0"}}},
       true, {}},
      {"no player's flight", true, 0, {{1, hellcats("2", "1", "0")}}, true, {}},
      {"the map-wide file", true, 1, {{1, hellcats("2", "1", "0")}}, false, {landing(31)}},
  };
  writeData("map2\\1_forceRed.ini", kForce);
  writeData("map2\\1_forceBlue.ini", kForce);
  writeData("map2\\0_movelanding.ini", landing(31) + "\r\n");
  writeData("map2\\0_forcelanding.ini", landing(41) + "\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto typeFile = [&](const char* name, const std::string& lines) {
      const std::filesystem::path host = testing_support::ProgramFixture::hostOf(data(name));
      if (c.typeFiles)
        writeData(name, lines);
      else
        std::filesystem::remove(host);
    };
    const auto joined = [](std::initializer_list<std::string> each) {
      std::string text;
      for (const std::string& line : each) text += line + "\r\n";
      return text;
    };
    typeFile("map2\\1_forcelanding.ini", joined({landing(11), landing(12), landing(13), landing(14), landing(15)}));
    typeFile("map2\\1_movelanding.ini", joined({landing(21), "1", landing(23), "0", landing(25)}));
    // Twice: each creation's single file has it, neither coop file.
    for (int creation = 1; creation <= 2; ++creation) {
      try {
        create(c.red, c.playFlight, c.rows);
      } catch (const ui::ScriptError& e) {
        FAIL() << e.what;
      }
      EXPECT_EQ(section("Target"), c.target);
      EXPECT_EQ(section("Target", app::kCoopMissionFile), Lines{});
      EXPECT_EQ(section("Target", app::kDogfightMissionFile), Lines{});
    }
  }
}

// A flight that starts from a carrier the force file gives no line for: its landing objective
// is the one of the landing file for flights that do not start on a carrier of the file.
TEST_F(Carriers, LandingFromACarrierTheForceFileDidNotGive) {
  settings(2, 0, true, 1, 0, true, true);
  std::array<Flight, 8> grid = emptyRows(true);
  grid[0] = hellcats("2", "1", "10");
  flights(grid);
  untickGround();
  tick({&main->chkTargetLanding});
  writeData("map2\\1_forcelanding.ini", "  FL1\r\n");
  writeData("map2\\1_movelanding.ini", "  ML1\r\n");
  const std::string path = staging() + "landing.mis";
  {
    files::TextOutput out(path);
    app::CarrierState noForceLine;
    app::GroundCreation creation;
    app::WriteLandingObjective(request(), out, app::MapFolder(program), "1", "Red", noForceLine, creation);
    out.close();
  }
  EXPECT_EQ(stagedLines("landing.mis"), Lines{"  ML1"});
}

// A carrier start depends on the map: a flight whose carrier the map does not give takes off
// from and lands on the runway, and names no ship that is not there.
TEST_F(Carriers, ACarrierStartWithoutItsCarrierUsesTheRunway) {
  writeData("map2\\1_forceRed.ini", kForce);   // carriers for the red flights 2 and 3 and blue flight 1
  std::vector<std::pair<int, Flight>> rows = {{1, hellcats("2", "1", "9")}, {2, hellcats("2", "2", "9")}};
  create(true, 1, rows);
  const Lines take = section("UN_NN00_Way");
  ASSERT_FALSE(take.empty());
  EXPECT_EQ(take.front().find("_vxmgfc"), std::string::npos) << take.front();
  EXPECT_EQ(take.back().find("_vxmgfc"), std::string::npos) << take.back();
  // The flight whose carrier the map has starts from it.
  const Lines second = section("UN_NN01_Way");
  ASSERT_FALSE(second.empty());
  EXPECT_NE(second.front().find(" 1_vxmgfc 0"), std::string::npos) << second.front();
  for (const char* name : {app::kSingleMissionFile, app::kCoopMissionFile}) expectMissionCrossReferences(staged(name));
}

} // namespace
