// A creation that meets a damaged data file: one box that names the file, the record and the
// field; the staged missions stay as they were; no success text; the program goes on.
#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/writer/flights/syntax.h"
#include "tests/support/fault_phrase.h"
#include "tests/support/folder_snapshot.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

using mission_test::MissionTest;

class DamagedData : public MissionTest {
protected:
  std::string readData(const std::string& name) const {
    return mission_test::readFile(testing_support::ProgramFixture::hostOf(data(name)));
  }
};

TEST_F(DamagedData, ACreationThatMeetsItWritesNothingAndShowsOneBox) {
  settings(1, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  main->cmdMakeMission.userClick();
  ASSERT_EQ(helpTexts.size(), 1u);
  const std::string before = staged(app::kSingleMissionFile);
  ASSERT_FALSE(before.empty());

  const std::string aircraft = readData("fd_Aircraft.ini");
  const std::string firstTwo = aircraft.substr(0, aircraft.find("\"(F) Yak-1"));
  struct Case {
    const char* what;
    const char* file;
    std::string content;
    std::string text;   // after the file's path
  };
  const Case cases[] = {
      {"cut in the middle of a record", "fd_Aircraft.ini", firstTwo + "\"(F) Yak-1 (1941)\",YAK_1,nor",
       "' is damaged: record 3, field 'field 4': the record ends before its 7 fields."},
      {"a loadout field that is no number", "fd_Aircraft.ini",
       firstTwo + "\"(F) Yak-1 (1941)\",YAK_1,normal,6,111,x,2\r\n",
       "' is damaged: record 3, field 'first loadout': 'x' is not a whole number."},
      {"a lone LF in the unit's code", "fd_Regiments.ini",
       "\"[Ru] 16th Guards IAP VVS\",\"16Gv\nIAP\",\"[De] III. JG 52\",\"III_JG5_2\",\"ru\",\"de\"\r\n",
       "' is damaged: record 1, field 'field 2': it holds a control character or an undefined byte."},
      {"an undefined byte in the map's load path", "trans_Map.ini", "Kuban/load.ini\x81\r\n",
       "' is damaged: record 1: it holds a control character or an undefined byte."},
      // Read as a number, the line that is not there would be an empty one.
      {"a mission type table that ends before the chosen type", "map1\\trans_mission.ini", "",
       "' is damaged: it has no line 1."},
      {"a map table that ends before the chosen map", "trans_Map.ini", "", "' is damaged: it has no line 1."},
      {"an empty line for the chosen map", "trans_Map.ini", "\r\n", "' is damaged: its line 1 is empty."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string sound = readData(c.file);
    writeData(c.file, c.content);
    helpTexts.clear();
    fx.dialogs.clear();
    fx.dialogs.ok("The data file '" + fx.shown(data(c.file)) + c.text);
    main->cmdMakeMission.userClick();
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_EQ(fx.dialogs.last().title, "Data File Error");
    EXPECT_EQ(fx.dialogs.last().text.rfind("The mission was NOT created.\r\n\r\nThe data file '", 0), 0u)
        << fx.dialogs.last().text;
    EXPECT_TRUE(helpTexts.empty());
    EXPECT_EQ(staged(app::kSingleMissionFile), before);
    EXPECT_FALSE(program.Ended());
    EXPECT_NE(program.loaded<app::frmTracker>(), nullptr);

    // Mended, the next creation goes through.
    writeData(c.file, sound);
    main->cmdMakeMission.userClick();
    EXPECT_EQ(helpTexts.size(), 1u);
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  }
}

// A creation reads a catalogue only as far as its lookups go: a record past the ones the flights
// name may be damaged without troubling it, and a catalogue changed between two creations is read
// anew by the second.
TEST_F(DamagedData, ACreationReadsACatalogueAsFarAsItsLookupsGo) {
  settings(1, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  main->cmdMakeMission.userClick();
  ASSERT_EQ(helpTexts.size(), 1u);
  const std::string before = staged(app::kSingleMissionFile);

  {
    const char* const file = "fd_Weapons.ini";
    const std::string sound = readData(file);
    // The last record cut short.
    writeData(file, sound.substr(0, sound.rfind(',', sound.size() - 3)) + "\r\n");
    helpTexts.clear();
    main->cmdMakeMission.userClick();
    EXPECT_EQ(helpTexts.size(), 1u);
    EXPECT_EQ(fx.dialogs.shown().size(), 0u);
    EXPECT_EQ(staged(app::kSingleMissionFile), before);

    // Cut in its first record, the next creation meets it.
    writeData(file, sound.substr(0, sound.find(',')) + "\r\n" + sound);
    helpTexts.clear();
    fx.dialogs.clear();
    fx.dialogs.ok("The data file '" + fx.shown(data(file)) + "' is damaged: record 1");
    main->cmdMakeMission.userClick();
    EXPECT_TRUE(helpTexts.empty());
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);
    writeData(file, sound);
    fx.dialogs.clear();
  }
}

TEST_F(DamagedData, AMissingCatalogueAtTheCreationWritesNothing) {
  settings(1, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  main->cmdMakeMission.userClick();
  const std::string before = staged(app::kSingleMissionFile);
  std::filesystem::remove(testing_support::ProgramFixture::hostOf(data("fd_Aircraft.ini")));
  helpTexts.clear();
  fx.dialogs.ok("Error:  Main->mwGetAirAndLoad");
  main->cmdMakeMission.userClick();
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_TRUE(helpTexts.empty());
  EXPECT_EQ(staged(app::kSingleMissionFile), before);
}

TEST_F(DamagedData, TheShutdownForAMissingFileWaitsForTheCreationsEnd) {
  program.form<app::frmTracker>();
  fx.dialogs.ok("was not found, or file data is corrupt.");
  {
    app::CreationWatch creation(program);
    const int failures = program.dataFailures;
    app::FileNotFoundShutdown(program, data("fd_Skins.ini"));
    EXPECT_EQ(program.dataFailures, failures + 1);
    EXPECT_NE(program.loaded<app::frmTracker>(), nullptr);
  }
  EXPECT_EQ(program.loaded<app::frmTracker>(), nullptr);
}

// A waypoint template line whose target the air-target check cannot read: its box, and the
// creation has failed: nothing reaches the game's menus and no success text is shown.
TEST_F(DamagedData, AWaypointLineTheAirTargetCheckCannotReadFailsTheCreation) {
  settings(1, 0, true, 1, 0, true, true);
  flights(mission_test::twoFlights());
  main->cmdMakeMission.userClick();
  ASSERT_EQ(helpTexts.size(), 1u);
  const std::string before = staged(app::kSingleMissionFile);
  const auto game = testing_support::FolderSnapshot(fx.gameDir);

  const char* const file = "map1\\way1.ini";
  const std::string sound = readData(file);
  const std::string target = " g0100 1\r\n";
  ASSERT_NE(sound.find(target), std::string::npos);
  std::string damaged = sound;
  damaged.replace(damaged.find(target), target.size(), " g0100 x\r\n");
  writeData(file, damaged);
  helpTexts.clear();
  fx.dialogs.ok("There was an error during File reading. Error Code: Main->CheckAirTarget");
  main->cmdMakeMission.userClick();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "File Read Error");
  EXPECT_TRUE(helpTexts.empty());
  EXPECT_EQ(staged(app::kSingleMissionFile), before);
  EXPECT_EQ(testing_support::FolderSnapshot(fx.gameDir), game);

  // Mended, the next creation goes through.
  writeData(file, sound);
  fx.dialogs.clear();
  main->cmdMakeMission.userClick();
  EXPECT_EQ(helpTexts.size(), 1u);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST(MissionSyntax, Faults) {
  const std::pair<std::string, std::string> cases[] = {
      {"[MAIN]\r\n  MAP Kuban/load.ini\r\n[Wing]\r\n", ""},
      {"", "line 1: the file is empty"},
      // The game passes by the blanks and tabs around a line's words, and the last line's end.
      {"[MAIN]\r\n  MAP x", ""},
      {"[MAIN]\r\n MAP x\r\n", ""},
      {"[MAIN]\r\n    MAP x\r\n", ""},
      {"[MAIN]\r\nMAP x\r\n", ""},
      {"[MAIN]\r\n  MAP x \r\n", ""},
      {"[MAIN]\r\n  MAP x\t\r\n", ""},
      {"[MAIN]\r\n\tMAP\tx\r\n", ""},
      {" [MAIN]\t\r\n  MAP x\r\n", ""},
      {"[MAIN]\r\n  MAP \xC3\xA4rger\r\n", ""},
      {"[MAIN]\r\n\r\n", "line 2: the line is empty"},
      {"[MAIN]\r\n  \t \r\n", "line 2: the line holds nothing but blanks"},
      {"[MAIN]\r\n  MAP x\ny\r\n", "line 2: character 8 of the line is a control character (code 10)"},
      {"[MAIN]\r\n  M\xC3\xA4P x\xC2\x81\r\n",
       "line 2: character 8 of the line is the byte 0x81, which Windows-1252 does not define"},
      {"[Bad name]\r\n", "line 1: the section name \"[Bad name]\" holds a blank"},
      {"[MAIN\r\n", "line 1: the section name \"[MAIN\" has no closing bracket"},
      {"[MAIN] x\r\n", "line 1: \"[MAIN] x\" has text after the bracket that closes its section name"},
      {"[]\r\n", "line 1: the section name \"[]\" is empty"},
      // Every key in a section; the head, the wing list and each wing's section and route once.
      {"  MAP x\r\n[Wing]\r\n",
       "line 1: \"MAP x\" stands before the first section: the mission does not begin with [MAIN]"},
      {"[SEASON]\r\n  Year 1940\r\n", "the mission has no [MAIN] section"},
      {"[MAIN]\r\n  MAP x\r\n[MAIN]\r\n",
       "line 3: a second [MAIN] section; the first is on line 1, and the game reads only one"},
      {"[MAIN]\r\n[Wing]\r\n  r0100\r\n[WING]\r\n",
       "line 4: a second wing list [WING]; the first, [Wing], is on line 2, and the game reads only one"},
      {"[MAIN]\r\n[Wing]\r\n  r0100\r\n[r0100]\r\n[r0100_Way]\r\n[r0100]\r\n  Planes 1\r\n",
       "line 6: a second section [r0100] of the wing r0100; the first is on line 4, and the game reads only one"},
      {"[MAIN]\r\n[r0100_Way]\r\n[Wing]\r\n  r0100\r\n[r0100_Way]\r\n  TAKEOFF 1 2 0 0\r\n",
       "line 5: a second route [r0100_Way] of the wing r0100; the first is on line 2, and the game reads only one"},
      {"[MAIN]\r\n  MAP x\r\n[MAIN]\r\n  MAP x\r\n  army 1\r\n",
       "line 3: a second [MAIN] section; the first is on line 1, and the game reads only one"},
      {"[MAIN]\r\n[r0100]\r\n  Planes 1\r\n[Wing]\r\n  r0100\r\n[r0100]\r\n  Planes 2",
       "line 6: a second section [r0100] of the wing r0100; the first is on line 2, and the game reads only one"},
      // A second copy of the same lines is the first one again, the blanks and tabs around and
      // between the lines' words and the last line's end aside; other words are other lines.
      {"[MAIN]\r\n  MAP x\r\n[MAIN]\r\n\tMAP x \r\n", ""},
      {"[MAIN]\r\n[Wing]\r\n  r0100\r\n[r0100_Way]\r\n  TAKEOFF 1 2 0 0\r\n[r0100_Way]\r\n  TAKEOFF  1\t2 \t0 0\r\n",
       ""},
      {"[MAIN]\r\n[Wing]\r\n  r0100\r\n[r0100_Way]\r\n  TAKEOFF 1 2 0 0 1\r\n[r0100_Way]\r\n  TAKEOFF 1 2 0 01\r\n",
       "line 6: a second route [r0100_Way] of the wing r0100; the first is on line 4, and the game reads only one"},
      {"[MAIN]\r\n[Wing]\r\n  r0100\r\n[WING]\r\n  r0100", ""},
      {"[MAIN]\r\n[Wing]\r\n  r0100\r\n[r0100]\r\n  Planes 1\r\n[r0100_Way]\r\n  TAKEOFF 1 2 0 0\r\n"
       "[r0100]\r\n  Planes 1\r\n[r0100_Way]\r\n  TAKEOFF 1 2 0 0\r\n[r0100]\r\n  Planes 1\r\n",
       ""},
      // Sections of other names may stand twice, and so may those of a wing the list lacks.
      {"[MAIN]\r\n[Chiefs]\r\n[Chiefs]\r\n[r0100]\r\n[r0100]\r\n", ""},
  };
  for (const auto& [text, fault] : cases)
    EXPECT_EQ(testing_support::phrase(app::MissionSyntaxFault(text)), fault) << text;
}

} // namespace
