// The kinds of line each section of a mission holds, as the manager's check and the creation's
// check read them: every real mission of the game passes, a line cut short or of a word the
// game cannot read is named with its line and section, and what a later release adds passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/manager/missionlookups.h"
#include "app/writer/flights/syntax.h"
#include "platform/files/textfile.h"
#include "tests/support/fault_phrase.h"
#include "tests/support/line_ends.h"
#include "tests/support/program_fixture.h"
#include "tests/support/reference.h"
#include "tests/support/strict_mission.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

REFERENCE_TEST(LineKinds, EveryRealMissionOfTheGamePassesInEveryLineEndForm) {
  testing_support::ProgramFixture fx;
  fx.setFolders();
  int missions = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(testing_support::referenceDir() / "missions")) {
    if (entry.path().extension() != ".mis") continue;
    ++missions;
    const std::string bytes = readFile(entry.path());
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
      SCOPED_TRACE(entry.path().filename().string() + testing::PrintToString(std::string(lineEnd)));
      const std::string text = testing_support::withLineEnds(bytes, lineEnd);
      const std::string name = "real" + std::to_string(missions) + ".mis";
      std::ofstream(fx.gameDir / name, std::ios::binary) << text;
      EXPECT_EQ(testing_support::phrase(app::MissionFault(fx.gameFolder + name)), "");
    }
    EXPECT_EQ(testing_support::phrase(app::MissionSyntaxFault(testing_support::withLineEnds(bytes, "\r\n"))), "");
  }
  EXPECT_EQ(missions, 2);
}

// A line of a section, last in the smallest mission that holds it: the head, with a wing and,
// for the other sections, the wing's section and route. ended: with its line end, as a line the
// file goes on after; else the file stops before it, as a copy stopped part way.
std::string withLine(const std::string& section, const std::string& line, bool ended) {
  const std::string end = ended ? "\r\n" : "";
  if (section == "[MAIN]") return "[MAIN]\r\n  MAP x\r\n" + line + end;
  const std::string wing = "[MAIN]\r\n  MAP x\r\n[Wing]\r\n  r0100\r\n[r0100]\r\n";
  if (section == "[r0100]") return wing + line + end;
  return wing + "  Planes 1\r\n[r0100_Way]\r\n  TAKEOFF 1.0 2.0 0 0\r\n" + (section.empty() ? "" : section + "\r\n") +
         line + end;
}

// A line the file goes on after is cut by nothing: it lacks only what the game needs to read it
// at all, the least words any release writes and the numbers the game reads, and may hold any
// more. A last line without its line end may be a copy stopped part way: it has one of the
// shapes the releases write, or it is cut short.
TEST(LineKinds, EachSectionsLinesAreWhole) {
  struct Case {
    const char* section;   // "" for the wing's route
    const char* line;
    const char* ended;     // after "line N: " with its line end; "" when the line is whole
    const char* cut;       // the same without its line end; nullptr: as with it
  };
  const Case cases[] = {
      // [MAIN]: each key with its one value; a key of a later release with any.
      {"[MAIN]", "  TIME 12.783334", "", nullptr},
      {"[MAIN]", "  MAP", "\"MAP\" of [MAIN] is incomplete: it lacks its map",
       "\"MAP\" of [MAIN] is cut short: it lacks its map"},
      {"[MAIN]", "  MAP Kurland/load.ini x",
       "\"MAP Kurland/load.ini x\" of [MAIN] holds more than its key and its map: \"x\" follows", nullptr},
      {"[MAIN]", "  CloudHeight 20", "", nullptr},
      {"[MAIN]", "  CloudHeight x",
       "\"CloudHeight x\" of [MAIN] holds \"x\" as its cloud height, where the game reads a number", nullptr},
      {"[MAIN]", "  player", "\"player\" of [MAIN] is incomplete: it lacks its wing",
       "\"player\" of [MAIN] is cut short: it lacks its wing"},
      {"[MAIN]", "  army 2", "", nullptr},
      {"[MAIN]", "  army 3", "", nullptr},
      {"[MAIN]", "  army", "\"army\" of [MAIN] is incomplete: it lacks its army",
       "\"army\" of [MAIN] is cut short: it lacks its army"},
      {"[MAIN]", "  army red", "\"army red\" of [MAIN] holds \"red\" as its army, where the game reads a whole number",
       nullptr},
      {"[MAIN]", "  playerNum 0", "", nullptr},
      {"[MAIN]", "  TIMECONSTANT 1", "", nullptr},
      {"[MAIN]", "  TIMECONSTANT 0", "", nullptr},
      {"[MAIN]", "  WEAPONSCONSTANT 0", "", nullptr},
      {"[MAIN]", "  TIMECONSTANT on",
       "\"TIMECONSTANT on\" of [MAIN] holds \"on\" as its switch, where the game reads a whole number", nullptr},
      // A key the game does not read passes as it stands, with a value or none.
      {"[MAIN]", "  SomeKeyOfALaterRelease 1 2 3", "", nullptr},
      {"[MAIN]", "  SomeKeyOfALaterRelease", "", nullptr},
      {"[SEASON]", "  Year 1943", "", nullptr},
      {"[SEASON]", "  Year 43.5",
       "\"Year 43.5\" of [SEASON] holds \"43.5\" as its value, where the game reads a whole number", nullptr},
      {"[SEASON]", "  Year", "\"Year\" of [SEASON] is incomplete: it lacks its value",
       "\"Year\" of [SEASON] is cut short: it lacks its value"},
      {"[WEATHER]", "  Gust 0", "", nullptr},
      {"[MDS]", "  MDS_Radar_RefreshInterval 10", "", nullptr},
      // Sections the game's own code does not read by keys: any line passes, as a mod's editor
      // writes its keys without a value.
      {"[MDS]", "  MDS_Radar_Refresh", "", nullptr},
      {"[MDS]", "  ZutiNextMission_RedWon", "", nullptr},
      {"[RespawnTime]", "  Bigship 1800", "", nullptr},
      {"[RespawnTime]", "  Bigship", "", nullptr},
      // A wing's section, by its keys.
      {"[r0100]", "  Planes 4", "", nullptr},
      {"[r0100]", "  Planes", "\"Planes\" of [r0100] is incomplete: it lacks its number of planes",
       "\"Planes\" of [r0100] is cut short: it lacks its number of planes"},
      {"[r0100]", "  Skill3 2", "", nullptr},
      {"[r0100]", "  skin0 $13.JG52_Bf 109E-4_white1.bmp", "", nullptr},
      {"[r0100]", "  Class air.BF_109E4", "", nullptr},
      {"[r0100]", "  Fuel 8.", "", nullptr},
      {"[r0100]", "  weapo", "", nullptr},
      {"[r0100]", "  weapons", "\"weapons\" of [r0100] is incomplete: it lacks its loadout",
       "\"weapons\" of [r0100] is cut short: it lacks its loadout"},
      {"", "  TRIGGERS 0 0 20 0", "", nullptr},
      {"", "  NORMFLY 98006.52 167476.67 1500.00 350.00 g0101 2 &0 F6", "", nullptr},
      {"", "  NORMFLY 98006.52 1",
       "\"NORMFLY 98006.52 1\" of [r0100_Way] is incomplete: it lacks the height and speed of a waypoint",
       "\"NORMFLY 98006.52 1\" of [r0100_Way] is cut short: it lacks the height and speed of a waypoint"},
      {"[Chiefs]", "  0_Chief Ships.G5 1 0 2 1.0", "", nullptr},
      {"[Chiefs]", "  2_Chief Vehicles.GAZ67 1", "", nullptr},
      {"[Chiefs]", "  2_Chief Vehicles.GAZ67",
       "\"2_Chief Vehicles.GAZ67\" of [Chiefs] is incomplete: it lacks the army of a chief",
       "\"2_Chief Vehicles.GAZ67\" of [Chiefs] is cut short: it lacks the army of a chief"},
      {"[Chiefs]", "  0_Chief Ships.G5 1 0 2 1.", "", nullptr},   // a number cut at its point is still one
      {"[Chiefs]", "  0_Chief Ships.G5 1 0 2 1.0e",
       "\"0_Chief Ships.G5 1 0 2 1.0e\" of [Chiefs] holds \"1.0e\" after the words of a chief, where the game reads "
       "only numbers",
       nullptr},
      {"[Chiefs]", "  0_Chief Ships.G5 -",
       "\"0_Chief Ships.G5 -\" of [Chiefs] holds \"-\" as the army of a chief, where the game reads a whole number",
       nullptr},
      {"[0_Chief_Road]", "  9431.36 136028.06 120.00 0 2 8.333333969116211", "", nullptr},
      {"[0_Chief_Road]", "  9431.36 136028.06",
       "\"9431.36 136028.06\" of [0_Chief_Road] is incomplete: it lacks the height of a road point",
       "\"9431.36 136028.06\" of [0_Chief_Road] is cut short: it lacks the height of a road point"},
      {"[NStationary]", "  0_Static vehicles.artillery.Artillery$BM82_1937 1 71906.91 178119.41 360.00 0.0 100 2 2", "",
       nullptr},
      {"[NStationary]", "  1_Static vehicles.stationary.Stationary$Wagon1 1 1.0 2.0 360.00", "", nullptr},
      // A static plane has the twelve words the game writes for it, and a country code after them,
      // or the eight a mod's editor writes; in the file, any count from its place on.
      {"[NStationary]", "  12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00 0.0 null 1 1.0 null 1",
       "", nullptr},
      {"[NStationary]",
       "  12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00 0.0 null 1 1.0 null 1 fi", "", nullptr},
      {"[NStationary]", "  5_Static vehicles.planes.Plane$B_25C25 1 10425.54 12025.40 360.00 0.0 null", "", nullptr},
      {"[NStationary]", "  12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00 0.0 null 1 1.0", "",
       "\"12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00 0.0 null 1 1.0\" of [NStationary] is "
       "cut short: it holds 10 of the 12 words of a static plane"},
      {"[NStationary]", "  12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00", "",
       "\"12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00\" of [NStationary] is cut short: it "
       "holds 6 of the 8 words of a static plane"},
      {"[NStationary]", "  12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74",
       "\"12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74\" of [NStationary] is incomplete: it lacks "
       "the heading of a static plane",
       "\"12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74\" of [NStationary] is cut short: it holds 5 "
       "of the 8 words of a static plane"},
      {"[NStationary]",
       "  12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00 0.0 null 1 1.0 null 1 null", "",
       "\"12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00 0.0 null 1 1.0 null 1 null\" of "
       "[NStationary] holds \"null\" as the country of a static plane, where the game reads a country code of two "
       "small letters"},
      {"[NStationary]",
       "  12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00 0.0 null 1 1.0 null 1 fi 2", "",
       "\"12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00 0.0 null 1 1.0 null 1 fi 2\" of "
       "[NStationary] holds more than a static plane: \"2\" follows"},
      {"[NStationary]", "  12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 east",
       "\"12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 east\" of [NStationary] holds \"east\" as the "
       "heading of a static plane, where the game reads a number",
       nullptr},
      {"[NStationary]", "  0_Static vehicles.artillery.Artil",
       "\"0_Static vehicles.artillery.Artil\" of [NStationary] is incomplete: it lacks the army, x, y and heading of a "
       "stationary object",
       "\"0_Static vehicles.artillery.Artil\" of [NStationary] is cut short: it lacks the army, x, y and heading of a "
       "stationary object"},
      {"[NStationary]", "  0_Static vehicles.artillery.Artillery$BM82_1937 1 71906.91 1781",
       "\"0_Static vehicles.artillery.Artillery$BM82_1937 1 71906.91 1781\" of [NStationary] is incomplete: it lacks "
       "the heading of a stationary object",
       "\"0_Static vehicles.artillery.Artillery$BM82_1937 1 71906.91 1781\" of [NStationary] is cut short: it lacks "
       "the heading of a stationary object"},
      // A rocket site's target is both its x and its y, or neither, where the file stops.
      {"[Rocket]", "  2_Rocket Fi103_V1_ramp 2 52264.24 159298.36 360.00 5.0 10 20.0", "", nullptr},
      {"[Rocket]", "  0_Rocket Fi103_V1_ramp 2 55790.39 188660.61 360.00 1.0 3 20.0 72054.56 179390.47", "", nullptr},
      {"[Rocket]", "  0_Rocket Fi103_V1_ramp 2 55790.39 188660.61 360.00 1.0 3 20.0 72054.56", "",
       "\"0_Rocket Fi103_V1_ramp 2 55790.39 188660.61 360.00 1.0 3 20.0 72054.56\" of [Rocket] is cut short: it lacks "
       "the target y of a rocket site"},
      {"[Rocket]", "  0_Rocket Fi103_V1_ramp 2 55790.39 188660.61 360.00 1.0 3 20.0 east",
       "\"0_Rocket Fi103_V1_ramp 2 55790.39 188660.61 360.00 1.0 3 20.0 east\" of [Rocket] holds \"east\" as the "
       "target x of a rocket site, where the game reads a number",
       nullptr},
      {"[Buildings]", "  0_bld House$AirdromeHangar1 1 100184.20 167170.100 360.00", "", nullptr},
      {"[Buildings]", "  0_bld House$AirdromeHangar1 1 100184.20",
       "\"0_bld House$AirdromeHangar1 1 100184.20\" of [Buildings] is incomplete: it lacks the y and heading of a "
       "building",
       "\"0_bld House$AirdromeHangar1 1 100184.20\" of [Buildings] is cut short: it lacks the y and heading of a "
       "building"},
      // An objective's eight numbers; one that names its object gives a ninth and the object's place.
      // Destroying, escorting and defending (0, 2, 4, 5 and 7) name their object; an area may, and
      // a mod's editor writes an area's with the ninth number alone.
      {"[Target]", "  1 0 0 0 750 54784 175995 1500", "", nullptr},
      {"[Target]", "  1 0 0 0 500 17355 5803 100 1", "", nullptr},
      {"[Target]", "  6 0 1 30 750 54755 176097 3000 0 Bridge187 80700 167700", "", nullptr},
      {"[Target]", "  5 1 0 0 500 85253 171333 0 1 7_Chief 83900 167900", "", nullptr},
      {"[Target]", "  2 2 0 0 500 81491 167479 0 0  Bridge187 80700 167700", "", nullptr},
      {"[Target]", "  1 0 0 0 750 54784 175995",
       "\"1 0 0 0 750 54784 175995\" of [Target] is incomplete: it holds 7 of the 8 words of an objective",
       "\"1 0 0 0 750 54784 175995\" of [Target] is cut short: it holds 7 of the 8 words of an objective"},
      {"[Target]", "  6 0 1 30 750 54755 176097 3000 0 Bridge187", "",
       "\"6 0 1 30 750 54755 176097 3000 0 Bridge187\" of [Target] is cut short: it lacks the object's x and "
       "object's y of an objective"},
      {"[Target]", "  5 1 0 0 500 85253 171333 0 1 7_Chief 83900",
       "\"5 1 0 0 500 85253 171333 0 1 7_Chief 83900\" of [Target] is incomplete: it lacks the object's y of an "
       "objective that names its object",
       "\"5 1 0 0 500 85253 171333 0 1 7_Chief 83900\" of [Target] is cut short: it lacks the object's y of an "
       "objective that names its object"},
      {"[Target]", "  0 0 0 0 500 92916 187086 0",
       "\"0 0 0 0 500 92916 187086 0\" of [Target] is incomplete: it holds 8 of the 12 words of an objective that "
       "names its object",
       "\"0 0 0 0 500 92916 187086 0\" of [Target] is cut short: it holds 8 of the 12 words of an objective that "
       "names its object"},
      {"[Target]", "  7 2 1 30 500 80278 168495 0 0",
       "\"7 2 1 30 500 80278 168495 0 0\" of [Target] is incomplete: it lacks the object, object's x and object's y "
       "of an objective that names its object",
       "\"7 2 1 30 500 80278 168495 0 0\" of [Target] is cut short: it lacks the object, object's x and object's y "
       "of an objective that names its object"},
      // A born place of the older releases' four or five numbers, of twenty to twenty-two as a
      // mod's editor writes it, or of twenty-three; of any side, as a mod may have three.
      {"[BornPlace]", "  2 3000 54649 176113 1 1000 200 0 5 0 5000 50 0 1 1 0 1 3.8 1 1 0 1 1", "", nullptr},
      {"[BornPlace]", "  1 3000 1 1", "", nullptr},
      {"[BornPlace]", "  1 3000 1 1 0", "", nullptr},
      {"[BornPlace]", "  3 3000 1 1", "", nullptr},
      {"[BornPlace]", "  2 3000 54649 176113 1 1000 200 0 5 0 5000 50 0 1 1 0 1 3.8 1 1 0 1 1 0 7", "", nullptr},
      {"[BornPlace]", "  2 3000 54649 176113 1 1000 200 0 5 0 5000 50 0 1 1 0 1 3.8 1 1", "", nullptr},
      {"[BornPlace]", "  2 3000 54649 176113 1 1000 200 0 5 0 5000 50 0 1 1 0 1 3.8 1 1 0 1", "", nullptr},
      {"[BornPlace]", "  2 3000 54649 176113 1 1000 200 0 5 0", "",
       "\"2 3000 54649 176113 1 1000 200 0 5 0\" of [BornPlace] is cut short: it holds 10 of the 20 words of a born "
       "place"},
      {"[BornPlace]", "  2 3000 54649 176113 1 1000 200 0 5 0 5000 50 0 1 1 0 1 3.8 1", "",
       "\"2 3000 54649 176113 1 1000 200 0 5 0 5000 50 0 1 1 0 1 3.8 1\" of [BornPlace] is cut short: it holds 19 of "
       "the 20 words of a born place"},
      {"[BornPlace]", "  2 3000 54649 176113 1 x",
       "\"2 3000 54649 176113 1 x\" of [BornPlace] holds \"x\" as word 6 of a born place, where the game reads a number",
       nullptr},
      {"[BornPlace]", "  red 3000 1 1",
       "\"red 3000 1 1\" of [BornPlace] holds \"red\" as the army of a born place, where the game reads a whole number",
       nullptr},
      {"[BornPlace]", "  2 30", "\"2 30\" of [BornPlace] is incomplete: it lacks the x and y of a born place",
       "\"2 30\" of [BornPlace] is cut short: it lacks the x and y of a born place"},
      {"[BornPlace0]", "  He-111H-2 10 default 30xSC50 4xSC250 8xSC250", "", nullptr},
      {"[BornPlaceCountries0]", "  de", "", nullptr},
      {"[BornPlaceCountries0]", "  d",
       "\"d\" of [BornPlaceCountries0] holds \"d\" as the code of a born place's country, where the game reads a "
       "country code of two small letters",
       nullptr},
      {"[StaticCamera]", "  54609 180401 100 2", "", nullptr},
      {"[StaticCamera]", "  54609 18", "\"54609 18\" of [StaticCamera] is incomplete: it lacks the height and army of a camera",
       "\"54609 18\" of [StaticCamera] is cut short: it lacks the height and army of a camera"},
      {"[FrontMarker]", "  FrontMarker0 116363.77 150569.51 1", "", nullptr},
      {"[FrontMarker]", "  FrontMarker0 116363.77 150569.51 1 2", "",
       "\"FrontMarker0 116363.77 150569.51 1 2\" of [FrontMarker] holds more than a front marker: \"2\" follows"},
      {"[FrontMarker]", "  FrontMarker0 116363.77 150",
       "\"FrontMarker0 116363.77 150\" of [FrontMarker] is incomplete: it lacks the army of a front marker",
       "\"FrontMarker0 116363.77 150\" of [FrontMarker] is cut short: it lacks the army of a front marker"},
      // Sections of a later release, and those no release of the game reads by position.
      {"[MDS_Scouts_Red]", "  I-16type6", "", nullptr},
      {"[House]", "  s7g22 0-+3", "", nullptr},
      {"[SomethingNew]", "  x", "", nullptr},
  };
  for (const Case& c : cases)
    for (const bool ended : {true, false}) {
      const std::string text = withLine(c.section, c.line, ended);
      const char* fault = ended || !c.cut ? c.ended : c.cut;
      const std::string expected =
          *fault ? "line " + std::to_string(std::count(text.begin(), text.end(), '\n') + (ended ? 0 : 1)) + ": " + fault
                 : "";
      EXPECT_EQ(testing_support::phrase(app::MissionSyntaxFault(text)), expected)
          << c.section << c.line << (ended ? ", with its line end" : ", without");
    }
}

// A section written twice: a mod's editor writes its own sections so. Two copies of the same
// lines (the blanks and tabs around and between a line's words and the lines' ends aside) are
// one section, which the forms hold once; a section the game does not read passes as it stands,
// whatever its copies hold; copies of other lines of a section the game reads are refused, as
// the game reads the first only.
TEST(LineKinds, ASectionWrittenTwiceAlikeIsOneAndOneTheGameDoesNotReadPassesAsItStands) {
  testing_support::ProgramFixture fx;
  fx.setFolders();
  const std::string mission = "[MAIN]\r\n  MAP x\r\n[Wing]\r\n  r0100\r\n[r0100]\r\n  Planes 1\r\n[r0100_Way]\r\n"
                              "  TAKEOFF 1.0 2.0 0 0\r\n";
  const std::string chiefs = "[Chiefs]\r\n  0_Chief Vehicles.GAZ67 1\r\n[0_Chief_Road]\r\n  1 2 0\r\n  3 4 0\r\n";
  const std::string place = "[BornPlace]\r\n  1 3000 1 1\r\n";
  struct Case {
    const char* what;
    std::string tail;     // after the mission's wing
    std::string staged;   // what the forms hold of it
    std::string fault;    // "" when the mission is played
  };
  const std::string mod = "[MDS_BornPlace_1_1_RRR]\r\n  1 1 1\r\n";
  const std::string other = "[MDS_BornPlace_1_1_RRR]\r\n  1 1 2\r\n";
  const Case cases[] = {
      {"a mod's section alike", mod + mod, mod + mod, ""},
      {"a mod's section with other lines", mod + other + mod, mod + other + mod, ""},
      {"[Chiefs] alike", chiefs + "[Chiefs]\r\n  0_Chief Vehicles.GAZ67 1\r\n", chiefs, ""},
      {"a wing's section and route alike, the wing list in another spelling",
       "[WING]\r\n  r0100\r\n[r0100]\r\n  Planes 1\r\n[r0100_Way]\r\n  TAKEOFF 1.0 2.0 0 0\r\n", "", ""},
      {"[Bridge] twice empty", "[Bridge]\r\n[Bridge]\r\n", "[Bridge]\r\n", ""},
      {"blanks and tabs around the words, and LF in the same file", place + "[BornPlace]\n\t1 3000 1 1 \n", place, ""},
      {"the last line without its end", place + "[BornPlace]\r\n  1 3000 1 1", place, ""},
      {"[Chiefs] with other lines", chiefs + "[Chiefs]\r\n  0_Chief Vehicles.GAZ67 2\r\n", "",
       "line 14: a second [Chiefs] section; the first is on line 9, and the game reads only one"},
      {"[RespawnTime] with other lines", "[RespawnTime]\r\n  Ship 1800\r\n[RespawnTime]\r\n  Ship 900\r\n", "",
       "line 11: a second [RespawnTime] section; the first is on line 9, and the game reads only one"},
      {"a line more", place + place + "  2 3000 5 5\r\n", "",
       "line 11: a second [BornPlace] section; the first is on line 9, and the game reads only one"},
      {"a line fewer", place + "  2 3000 5 5\r\n" + place, "",
       "line 12: a second [BornPlace] section; the first is on line 9, and the game reads only one"},
      {"other blanks and tabs between the words", place + "[BornPlace]\r\n  1  3000\t1 \t 1\r\n", place, ""},
      {"the same letters in other words", place + "[BornPlace]\r\n  1 300 01 1\r\n", "",
       "line 11: a second [BornPlace] section; the first is on line 9, and the game reads only one"},
  };
  int n = 0;
  for (const Case& c : cases)
    for (const std::string lineEnd : {"", "\r\n", "\n"}) {   // "": as the table writes it
      SCOPED_TRACE(std::string(c.what) + (lineEnd.empty() ? "" : lineEnd == "\n" ? ", LF" : ", CR LF"));
      const std::string name = "twice" + std::to_string(n++) + ".mis";
      const std::string text = mission + c.tail;
      std::ofstream(fx.gameDir / name, std::ios::binary)
          << (lineEnd.empty() ? text : testing_support::withLineEnds(text, lineEnd));
      EXPECT_EQ(testing_support::phrase(app::MissionFault(fx.gameFolder + name)), c.fault);
      if (!c.fault.empty()) continue;
      // Staged alone, and as a play stages it: after the check, the mission's text kept.
      for (const bool afterCheck : {false, true}) {
        files::KeptReads readOnce(fx.program().fileContext());
        if (afterCheck) {
          EXPECT_EQ(testing_support::phrase(app::MissionFault(fx.gameFolder + name)), "");
        }
        std::string staged;
        for (const std::string& line : app::StagedMissionLines(fx.gameFolder + name)) staged += line + "\r\n";
        EXPECT_EQ(staged, mission + c.staged) << (afterCheck ? "after the check" : "alone");
      }
    }
}

// A wing of the wing list without its section is named before a chief without its road, wherever
// the chiefs stand.
TEST(LineKinds, AWingWithoutItsSectionIsNamedBeforeAChiefWithoutItsRoad) {
  testing_support::ProgramFixture fx;
  fx.setFolders();
  const std::string chiefs = "[Chiefs]\r\n  0_Chief Vehicles.GAZ67 1\r\n";
  const std::string wing = "[Wing]\r\n  r0100\r\n[r0100]\r\n  Planes 1\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"[MAIN]\r\n  MAP x\r\n" + chiefs + wing, "line 6: the wing r0100 has no section [r0100_Way]"},
      {"[MAIN]\r\n  MAP x\r\n" + wing + chiefs, "line 4: the wing r0100 has no section [r0100_Way]"},
      {"[MAIN]\r\n  MAP x\r\n" + chiefs + wing + "[r0100_Way]\r\n  TAKEOFF 1 2 0 0\r\n",
       "line 4: the chief 0_Chief has no road [0_Chief_Road]"},
  };
  int n = 0;
  for (const auto& [text, fault] : cases) {
    const std::string name = "order" + std::to_string(n++) + ".mis";
    std::ofstream(fx.gameDir / name, std::ios::binary) << text;
    EXPECT_EQ(testing_support::phrase(app::MissionFault(fx.gameFolder + name)), fault) << text;
  }
}

} // namespace
