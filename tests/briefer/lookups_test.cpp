// The mission look-ups: aircraft and unit names from the shipped catalogues and from small
// ones that show a rule, dogfight names, the player and refusal tests on the game's own
// missions, and the joined lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/common/datafiles.h"
#include "app/manager/missionlookups.h"
#include "platform/error.h"
#include "tests/support/program_fixture.h"
#include "tests/support/reference.h"

namespace {

namespace fs = std::filesystem;

class Lookups : public ::testing::Test {
protected:
  testing_support::ProgramFixture fx;
  app::Program& program = fx.program();

  void SetUp() override { fx.setFolders(); }

  // A file of the data folder replaced by these lines (CR LF).
  void dataFile(const std::string& name, const std::string& lines) {
    std::ofstream(testing_support::ProgramFixture::hostOf(fx.dataFolder + name), std::ios::binary | std::ios::trunc)
        << lines;
  }
  // A mission file below the game folder; its path as the program names it.
  std::string mission(const std::string& relative, const std::string& bytes) {
    std::string host = relative;
    for (char& c : host)
      if (c == '\\') c = '/';
    const fs::path file = fx.gameDir / host;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return fx.gameFolder + relative;
  }
  std::string reference(const std::string& name) {
    const fs::path file = fx.gameDir / "Missions" / name;
    fs::create_directories(file.parent_path());
    fs::copy_file(testing_support::referenceDir() / "missions" / name, file, fs::copy_options::overwrite_existing);
    return fx.gameFolder + "Missions\\" + name;
  }
};

TEST_F(Lookups, AircraftNamesFromTheShippedCatalogue) {
  const struct {
    const char* className;
    const char* name;
  } cases[] = {
      {"BF_109E4", "(F) Bf-109 E-4 (1940)"},
      {"I_16TYPE24", "(F) I-16 Type 24 (1941)"},
      {"LA_5FN", "(F) La-5FN (1943)"},
      {"bf_109e4", "VXNOTHING"},   // the class as the mission writes it, case and all
      {"NO_SUCH_PLANE", "VXNOTHING"},
      {"", "VXNOTHING"},
  };
  for (const auto& c : cases) EXPECT_EQ(app::AirText(program, c.className), c.name) << c.className;
  EXPECT_EQ(app::GetDFPlaneName(program, "BF_109E4", true), "Bf-109E-4");
  EXPECT_EQ(app::GetDFPlaneName(program, "I_16TYPE24", true), "I-16type24");
  EXPECT_EQ(app::GetDFPlaneName(program, "YAK_1", false), "Yak-1");
}

TEST_F(Lookups, AClassThatOnlyACombinationCarries) {
  dataFile("fd_Aircraft.ini",
           "\"(F) Plain (1940)\",PLAIN,normal,1,1,1,1\r\n"
           "\"Tug and Glider (Special) (1942)\",2,special,1,1,1,1\r\n"
           "\"Other pair (Special) (1943)\",3,special,1,1,1,1\r\n");
  dataFile("fd_ComboAircraft.ini",
           "\"PLAIN\",\"Ace\",1,0,\"PLAIN\",\"Wingmen\",3,0\r\n"
           "\"TUG_A\",\"Tug\",1,0,\"GLIDER_B\",\"Glider\",1,5\r\n");
  EXPECT_EQ(app::AirText(program, "GLIDER_B"), "Tug and Glider (Special) (1942)");
  EXPECT_EQ(app::AirText(program, "TUG_A"), "Tug and Glider (Special) (1942)");
  EXPECT_EQ(app::AirText(program, "PLAIN"), "(F) Plain (1940)");
  EXPECT_EQ(app::AirText(program, "NOWHERE"), "VXNOTHING");
  // A combination line that no aircraft record numbers.
  dataFile("fd_ComboAircraft.ini", "\"A\",\"Tug\",1,0,\"B\",\"Glider\",1,5\r\n\"C\",\"Tug\",1,0,\"LOST\",\"Glider\",1,5\r\n"
                                   "\"D\",\"Tug\",1,0,\"E\",\"Glider\",1,5\r\n\"F\",\"Tug\",1,0,\"G\",\"Glider\",1,5\r\n");
  EXPECT_EQ(app::AirText(program, "G"), "VXNOTHING");
  // A class that no record names gets the name of the catalogue's last line: here its third.
  EXPECT_EQ(app::GetDFPlaneName(program, "NOWHERE", true), "Yak-1");
  // Quoted fields, as an editor may leave them, are the same class.
  dataFile("fd_Aircraft.ini",
           "\"(F) Plain (1940)\",\"PLAIN\",\"normal\",1,1,1,1\r\n"
           "\"(F) Second (1941)\",SECOND,normal,1,1,1,1\r\n"
           "\"(F) Third (1941)\",THIRD,normal,1,1,1,1\r\n");
  EXPECT_EQ(app::GetDFPlaneName(program, "PLAIN", true), "I-16type24");
  EXPECT_EQ(app::AirText(program, "PLAIN"), "(F) Plain (1940)");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Lookups, Units) {
  const struct {
    const char* code;
    const char* name;
    const char* army;
  } shipped[] = {
      {"I_JG1", "[De] I. JG 1", "2"},
      {"2SAPVMF", "[Ru] 2nd SAP VVS VMF", "1"},
      {"i_jg1", "VXNOTHING", "VXNOTHING"},
      {"", "VXNOTHING", "VXNOTHING"},
  };
  for (const auto& c : shipped) {
    const app::Regiment r = app::GetReg(program, c.code);
    EXPECT_EQ(r.name, c.name) << c.code;
    EXPECT_EQ(r.army, c.army) << c.code;
  }
  dataFile("fd_Regiments.ini",
           "\"Red one\",\"AAA\",\"Blue one\",\"BBB\",\"ru\",\"de\"\r\n"
           "\"Red two\",\"CCC\",\"Blue two\",\"AAA\",\"ru\",\"de\"\r\n"
           "\"Red three\",\"SAME\",\"Blue three\",\"SAME\",\"ru\",\"de\"\r\n");
  // The first record that has the code wins; within one record the blue code.
  EXPECT_EQ(app::GetReg(program, "AAA").name, "Red one");
  EXPECT_EQ(app::GetReg(program, "AAA").army, "1");
  EXPECT_EQ(app::GetReg(program, "SAME").name, "Blue three");
  EXPECT_EQ(app::GetReg(program, "SAME").army, "2");
  EXPECT_TRUE(fx.dialogs.shown().empty());

  // A record short of a field is named in the data file's box, not read on into the next.
  dataFile("fd_Regiments.ini",
           "\"Red one\",\"AAA\",\"Blue one\",\"BBB\",\"ru\"\r\n"
           "\"Red two\",\"CCC\",\"Blue two\",\"DDD\",\"ru\",\"de\"\r\n");
  fx.dialogs.ok("The data file '" + fx.shown(fx.dataFolder + "fd_Regiments.ini") +
                "' is damaged: record 1, field 'field 6': the record ends before its 6 fields.");
  EXPECT_EQ(app::GetReg(program, "CCC").name, "VXNOTHING");
  EXPECT_EQ(fx.dialogs.last().title, "Data File Error");

  fs::remove(testing_support::ProgramFixture::hostOf(fx.dataFolder + "fd_Regiments.ini"));
  fx.dialogs.ok("Error: Module1->GetReg");
  EXPECT_EQ(app::GetReg(program, "AAA").name, "VXNOTHING");
}

// Read once for many look-ups, the catalogues give what reading them for each gives: a record
// before a damaged one is found, a code past it brings the error.
TEST_F(Lookups, CataloguesReadOnceForManyLookUps) {
  dataFile("fd_Regiments.ini",
           "\"Red one\",\"AAA\",\"Blue one\",\"BBB\",\"ru\",\"de\"\r\n"
           "\"Red two\",\"CCC\",\"Blue two\"\r\n");
  auto lookUps = [&] {
    std::vector<std::string> names;
    for (const char* code : {"AAA", "BBB", "DDD"}) names.push_back(app::GetReg(program, code).name);
    return names;
  };
  // Both ways meet the damaged record; its box is shown once for the one fault.
  const int failures = program.dataFailures;
  fx.dialogs.ok("The data file '" + fx.shown(fx.dataFolder + "fd_Regiments.ini") +
                "' is damaged: record 2, field 'field 4': the record ends before its 6 fields.");
  const std::vector<std::string> afresh = lookUps();
  std::vector<std::string> once;
  {
    const app::CataloguesReadOnce readOnce(program);
    once = lookUps();
  }
  EXPECT_EQ(afresh, (std::vector<std::string>{"Red one", "Blue one", "VXNOTHING"}));
  EXPECT_EQ(once, afresh);
  EXPECT_EQ(program.dataFailures, failures + 2);
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);

  // Within the span the catalogue is what was read first; after it, what the file holds.
  {
    const app::CataloguesReadOnce readOnce(program);
    EXPECT_EQ(app::GetReg(program, "AAA").name, "Red one");
    dataFile("fd_Regiments.ini", "\"Red other\",\"AAA\",\"Blue other\",\"BBB\",\"ru\",\"de\"\r\n");
    EXPECT_EQ(app::GetReg(program, "AAA").name, "Red one");
  }
  EXPECT_EQ(app::GetReg(program, "AAA").name, "Red other");

  dataFile("fd_Aircraft.ini", "\"(F) Plain (1940)\",PLAIN,normal,1,1,1,2\r\n\"Cut\",CUT\r\n");
  {
    const app::CataloguesReadOnce readOnce(program);
    EXPECT_EQ(app::AirText(program, "PLAIN"), "(F) Plain (1940)");
    EXPECT_THROW(app::AirText(program, "NOWHERE"), app::DamagedData);
    EXPECT_THROW(app::AirText(program, "NOWHERE"), app::DamagedData);
  }
  EXPECT_THROW(app::AirText(program, "NOWHERE"), app::DamagedData);
}

REFERENCE_TEST_F(Lookups, PlayerLines) {
  EXPECT_TRUE(app::PlayerTest(program, reference("demo_sample.mis")));
  EXPECT_FALSE(app::PlayerTest(program, reference("T_1943_Novorossiysk.mis")));
  const struct {
    const char* bytes;
    bool player;
  } cases[] = {
      {"  player r0100\r\n[MAIN]\r\n  MAP x\r\n", true},       // before the first section: [MAIN]
      {"[MAIN]\r\n  playerNum 0\r\n", false},                  // another key
      {"[MAIN]\r\n  MAP x\r\n[r0100]\r\n  player r0100\r\n", false},
      {"[Main]\r\n  player r0100\r\n", false},                 // sections as written
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(app::PlayerTest(program, mission("p.mis", c.bytes)), c.player) << c.bytes;
  EXPECT_TRUE(fx.dialogs.shown().empty());
  fx.dialogs.ok("Error: Module1->PlayerTest");
  EXPECT_FALSE(app::PlayerTest(program, fx.gameFolder + "missing.mis"));
}

REFERENCE_TEST_F(Lookups, MissionsTheManagerRefuses) {
  // The smallest whole mission: its head, one wing with its section and route, one object.
  const std::string head = "[MAIN]\r\n  MAP x\r\n";
  const std::string wing = "\r\n  r0100\r\n[r0100]\r\n  Planes 1\r\n  Class air.BF_109E4\r\n[r0100_Way]\r\n"
                           "  TAKEOFF 1.0 2.0 0 0\r\n";
  const std::string object = "[NStationary]\r\n  0_Static vehicles.artillery.Artillery$Flak18_88mm 1 1.0 2.0 360.0\r\n";
  const std::string wings = head + "[Wing]" + wing + object;
  const std::string noWings =
      "it has no wing list (a [Wing] section), as a dogfight arena or a campaign's continuation file has none";
  const std::string cut = "the file is not a whole mission: it has no wing list (a [Wing] section), nor any of the "
                          "sections that follow one";
  const std::string ownFolder =
      "it lies in a play folder of this program's own missions, which every mission it delivers replaces";
  const struct {
    std::string path;
    std::string text;
    std::string why;   // "" when the manager takes the mission
  } cases[] = {
      {"Missions\\Single\\a.mis", wings, ""},
      {"Missions\\Single\\b.mis", head + "[wing]" + wing, ""},
      {"Missions\\Single\\c.mis", head + "[WING]" + wing, ""},
      // A byte-order mark at the head of the file is read past.
      {"Missions\\Single\\marked.mis", "\xEF\xBB\xBF" + wings, ""},
      // A wing list of another spelling is none; a file without one and without the sections that
      // follow one is cut before it, one with them an arena or a campaign's continuation file.
      {"Missions\\Single\\d.mis", head + "[WinG]\r\n  r0100\r\n", cut},
      {"Missions\\Single\\e.mis", head + "\r\n  r0100\r\n", cut},
      {"Missions\\Single\\arena.mis", head + object, noWings},
      {"Missions\\Single\\binary.mis", std::string("PK\x03\x04\x14\0\0\0\x08\0[MAIN]\r\n", 18),
       "the file is not a whole mission: line 1 holds bytes that no mission's text holds"},
      // What the game would not load, with its line and section.
      {"Missions\\Single\\cutobject.mis", head + "[Wing]" + wing + object.substr(0, object.find("illery")),
       "line 11: \"0_Static vehicles.art\" of [NStationary] is cut short: it lacks the army, x, y and heading of a "
       "stationary object"},
      {"Missions\\Single\\empty.mis", "", "the file is empty"},
      {"Missions\\Single\\blank.mis", "\r\n  \r\n", "the file is empty"},
      {"Missions\\Net\\dogfight\\f.mis", wings, "it is a dogfight arena of the game (Missions\\Net\\dogfight)"},
      {"Missions\\Single\\01\\(      Play Aldevrone Mission      )\\g.mis", wings, ownFolder},
      {"Missions\\Net\\coop\\(      Play \xC3\x84ldevrone Mission      )\\h.mis", wings, ownFolder},
  };
  // The warning the player knows whole, then the file and which of its reasons applies.
  const std::string warning =
      "You cannot edit this mission.  It is either a DF (Multiplayer Dogfight Arena) mission, or it is a mission "
      "located in the VXMM/VXMG working directory.  Additionally, this mission may have invalid syntax, or it may be a "
      "temporary campaign file that is only used for campaign continuation purposes.\r\n\r\n'";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string path = mission(c.path, c.text);
    const std::string box = warning + fx.shown(path) + "': " + c.why + ".";
    fx.dialogs.clear();
    if (!c.why.empty()) fx.dialogs.ok(box);
    EXPECT_EQ(app::MyDFCode(program, path), !c.why.empty());
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    if (c.why.empty()) continue;
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(fx.dialogs.last().text, box);
    EXPECT_EQ(fx.dialogs.last().title, "VXMM Error");
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Exclamation);
  }
  EXPECT_FALSE(app::MyDFCode(program, reference("demo_sample.mis")));
}

TEST_F(Lookups, JoinedLines) {
  EXPECT_EQ(app::PrepareSplit(program, mission("three.txt", "a\r\nb\r\nc\r\n")), "a=b=c");
  EXPECT_EQ(app::PrepareSplit(program, mission("one.txt", "a")), "a");
  EXPECT_EQ(app::PrepareSplit(program, mission("empty.txt", "")), "");
  fx.dialogs.ok("Error:  Module1->PrepareSplit");
  EXPECT_EQ(app::PrepareSplit(program, fx.gameFolder + "missing.txt"), "");
}

} // namespace
