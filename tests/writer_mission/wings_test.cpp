// Wing sections: the keys of each wing, per-plane settings, random choices and the start delay.
#include "app/common/flightgrid.h"
#include "app/editors/flight/frmSkin.h"
#include "app/writer/flights/wings.h"
#include "platform/error.h"
#include "tests/writer_mission/mission_fixture.h"
#include "tests/support/step_creation.h"

using testing_support::StepCreation;

namespace {

using namespace mission_test;

TEST(SkillCode, Words) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ace", "3"}, {"Veteran", "2"}, {"Average", "1"}, {"Rookie", "0"}, {"ace", "2"}, {"", "2"}, {"Expert", "2"}};
  for (auto [word, code] : cases) EXPECT_EQ(app::SkillCode(word), code) << word;
}

class Wings : public MissionTest {
protected:
  void SetUp() override {
    MissionTest::SetUp();
    settings(1, 0, true, 1, 0, false, false);
    flights(twoFlights());
    advanced(1, {{2, "Veteran"}, {6, "Veteran"}, {10, "Veteran"}, {14, "Veteran"}});
  }

  // The files the game folder gets: "PaintSchemes\..." names, each a small file.
  void pictures(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const std::filesystem::path file = fx.gameDir / "PaintSchemes" / name;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary) << "BM";
    }
    app::frmSkin& skin = program.form<app::frmSkin>();
    skin.LoadPilotLists();
    skin.LoadNoseArtLists();
  }

  // A draw that picks index i of a list of n entries.
  void draw(int i, int n, int times = 1) {
    for (int t = 0; t < times; ++t) fx.scripted.push((i + 0.5) / n);
  }

  void create() {
    helpTexts.clear();
    main->cmdMakeMission.Press();
    ASSERT_EQ(helpTexts.size(), 1u) << "no success";
    EXPECT_EQ(fx.scripted.left(), 0u) << "draws left over";
  }
};

TEST_F(Wings, TheLinesOfAWing) {
  const Lines tail = {"  Class air.BF_109G2", "  Fuel 75", "  weapons default"};
  struct Case {
    const char* name;
    const char* planes;
    std::vector<std::pair<int, const char*>> advanced;
    Lines middle;          // between "  Planes" and the class
    const char* delay;     // the flight's start delay
  };
  const std::vector<Case> cases = {
      {"defaults", "3", {}, {"  Skill 1"}, "10"},
      {"per-plane skills equal to the flight's", "3", {{14, "Ace"}}, {"  Skill 1"}, "0"},
      {"aircraft 3 and 4 of a two-plane wing", "2", {{10, "Ace"}, {14, "Rookie"}}, {"  Skill 1"}, "0"},
      {"per-plane skills", "3", {{6, "Ace"}}, {"  Skill0 1", "  Skill1 3", "  Skill2 1"}, "0"},
      {"a word that is no skill", "3", {{2, "Expert"}}, {"  Skill0 2", "  Skill1 1", "  Skill2 1"}, "0"},
      {"a one-plane wing",
       "1",
       {{6, "Ace"}, {7, "Blue"}, {8, "Kid"}, {9, "0"}, {3, "Default"}},
       {"  Skill 1"},
       "0"},
      {"AI only, no parachutes, skins, pilots, markings off",
       "3",
       {{1, "1"}, {23, "1"}, {5, "0"}, {13, "0"}, {3, "Yellow"}, {11, "Blue"}, {4, "Kid"}, {16, "Ace"}},
       {"  OnlyAI 1", "  Parachute 0", "  Skill 1", "  skin0 Yellow.bmp", "  skin2 Blue.bmp", "  pilot0 Kid.bmp",
        "  numberOn0 0", "  numberOn2 0"},
       "15"},
      // A German unit may carry no nose art.
      {"nose art where the unit may carry none", "3", {{24, "Betty"}}, {"  Skill 1"}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flights(twoFlights());
    advanced(1, {{2, "Veteran"}, {6, "Veteran"}, {10, "Veteran"}, {14, "Veteran"}});
    main->flxVXMB.setTextMatrix(5, app::kGridPlanes, c.planes);
    main->flxVXMB.setTextMatrix(5, app::kGridDelay, c.delay);
    advanced(5, std::initializer_list<std::pair<int, const char*>>{});
    for (auto [col, text] : c.advanced) main->flx3.setTextMatrix(5, col, text);
    create();
    Lines expected = {std::string("  Planes ") + c.planes};
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    expected.insert(expected.end(), tail.begin(), tail.end());
    if (std::string(c.delay) != "0") expected.push_back(std::string("  StartTime ") + c.delay);
    EXPECT_EQ(section("III_JG5_212"), expected);
    EXPECT_EQ(section("III_JG5_212", app::kCoopMissionFile), expected);
  }
}

TEST_F(Wings, RandomSkillsAreDrawnForEachFile) {
  main->flx3.setTextMatrix(5, app::kAdvRandomSkill, "1");
  for (int i : {0, 2, 3, 1, 1, 0}) draw(i, 4);
  create();
  EXPECT_EQ(section("III_JG5_212")[1], "  Skill0 0");
  EXPECT_EQ(section("III_JG5_212")[2], "  Skill1 2");
  EXPECT_EQ(section("III_JG5_212")[3], "  Skill2 3");
  const Lines coop = section("III_JG5_212", app::kCoopMissionFile);
  EXPECT_EQ((Lines{coop[1], coop[2], coop[3]}), (Lines{"  Skill0 1", "  Skill1 1", "  Skill2 0"}));
}

TEST_F(Wings, RandomSkinsFromTheAircraftsSkinFolder) {
  pictures({"Skins/Bf-109G-2/Green.bmp", "Skins/Bf-109G-2/Yellow.bmp", "Skins/Bf-109G-2/void.bmp"});
  const app::AircraftSkins skins = app::LoadAircraftSkin(StepCreation(program), app::AirIndex(StepCreation(program), "BF_109G2", true));
  EXPECT_EQ(skins.folder.value_or(""), fx.gameFolder + "PaintSchemes\\Skins\\Bf-109G-2\\");
  ASSERT_EQ(skins.names, (std::vector<std::string>{"Default", "Green", "void", "Yellow"}));

  main->flxVXMB.setTextMatrix(5, app::kGridPlanes, "3");
  main->flx3.setTextMatrix(5, app::kAdvRandomSkin, "1");
  main->flx3.setTextMatrix(5, app::advSkin(0), "Fixed");   // a fixed skin gives way to the random ones
  program.form<app::frmSkin>().chkNoVoid.setValue(1);
  // Single file: Green; "Default" (no line); void, drawn again onto Yellow. Coop file: Yellow,
  // Green, "Default".
  for (int i : {1, 0, 2, 3, 3, 1, 0}) draw(i, 4);
  program.gSkinFolder.clear();
  create();
  // The creation gives back the folder it drew from, and the program keeps it for the skin
  // window's preview.
  EXPECT_EQ(program.gSkinFolder, fx.gameFolder + "PaintSchemes\\Skins\\Bf-109G-2\\");
  const Lines single = section("III_JG5_212");
  const Lines coop = section("III_JG5_212", app::kCoopMissionFile);
  ASSERT_EQ(single.size(), 8u);
  ASSERT_EQ(coop.size(), 8u);
  EXPECT_EQ((Lines{single[2], single[3]}), (Lines{"  skin0 Green.bmp", "  skin2 Yellow.bmp"}));
  EXPECT_EQ((Lines{coop[2], coop[3]}), (Lines{"  skin0 Yellow.bmp", "  skin1 Green.bmp"}));
}

TEST_F(Wings, RedrawingAwayFromVoidSkinsEnds) {
  pictures({"Skins/Bf-109G-2/Void.bmp", "Skins/Bf-109G-2/void.bmp"});
  main->flxVXMB.setTextMatrix(5, app::kGridPlanes, "1");
  main->flx3.setTextMatrix(5, app::kAdvRandomSkin, "1");
  program.form<app::frmSkin>().chkNoVoid.setValue(1);
  // Every draw lands on a void skin: after the last redraw the aircraft keeps its default skin.
  draw(1, 3, 101);
  draw(2, 3, 101);
  create();
  EXPECT_EQ(section("III_JG5_212"), (Lines{"  Planes 1", "  Skill 1", "  Class air.BF_109G2", "  Fuel 75",
                                           "  weapons default", "  StartTime 10"}));
}

TEST_F(Wings, RandomNoseArtAndPilotsNeverNameAMissingPicture) {
  pictures({"Noseart/Betty.bmp", "Noseart/Lucky.bmp", "Pilots/Ace.bmp", "Pilots/Kid.bmp"});
  // The player's flight: two P-40s of a US unit, which may carry nose art.
  main->flxVXMB.setTextMatrix(1, app::kGridAircraft, "(F) P-40 E (1941)");
  main->flxVXMB.setTextMatrix(1, app::kGridUnit, "[US] USA (No Unit)");
  advanced(1, {{20, "1"}, {21, "1"}});
  // Nose art: "Default" (no line), Betty; pilots: Kid, "Default" (no line). Then the coop file.
  for (int i : {0, 1, 2, 0, 2, 0, 1, 1}) draw(i, 3);
  create();
  EXPECT_EQ(section("usa0100"), (Lines{"  Planes 2", "  Skill 2", "  noseart1 Betty.bmp", "  pilot0 Kid.bmp",
                                       "  Class air.P_40E", "  Fuel 100", "  weapons default"}));
  EXPECT_EQ(section("usa0100", app::kCoopMissionFile),
            (Lines{"  Planes 2", "  Skill 2", "  noseart0 Lucky.bmp", "  pilot0 Ace.bmp", "  pilot1 Ace.bmp",
                   "  Class air.P_40E", "  Fuel 100", "  weapons default"}));
}

TEST_F(Wings, NoseArtFollowsEachWingsOwnAircraftAndUnit) {
  pictures({"Noseart/Betty.bmp"});
  main->flxVXMB.setTextMatrix(1, app::kGridAircraft, "(F) P-40 E (1941)");
  main->flxVXMB.setTextMatrix(1, app::kGridUnit, "[US] USA (No Unit)");
  advanced(1, {{24, "Betty"}});
  advanced(5, {{24, "Betty"}});
  // The advanced features window's warning, left by the flight edited last, changes nothing.
  program.form<app::frmSkin>().lblNoNose(0).setVisible(true);
  create();
  EXPECT_EQ(section("usa0100")[2], "  noseart0 Betty.bmp");
  for (const std::string& line : section("III_JG5_212")) EXPECT_EQ(line.find("noseart"), std::string::npos) << line;
}

TEST_F(Wings, AGlidersStartDelay) {
  // Flight 2 a tug with its glider, 10 minutes after the start; the glider's own delay is 5.
  main->flxVXMB.setTextMatrix(2, app::kGridPlanes, "1");
  main->flxVXMB.setTextMatrix(2, app::kGridAircraft, "Li-2 towing G-11 (Special) (1942)");
  main->flxVXMB.setTextMatrix(2, app::kGridDelay, "10");
  struct Case {
    bool onTheField;
    const char* start;
    const char* glider;
  };
  const Case cases[] = {{false, "0", "10"}, {true, "0", "15"}, {true, "7", "10"}, {true, "11", "10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.onTheField ? "on the field, start " : "in the air, start ") + c.start);
    main->chkAirfield.setValue(c.onTheField ? 1 : 0);
    main->flxVXMB.setTextMatrix(2, app::kGridStart, c.start);
    main->flxVXMB.setTextMatrix(2, app::kGridFuel, "100");
    create();
    EXPECT_EQ(section("16GvIAP01").back(), "  StartTime 10");
    EXPECT_EQ(section("16GvIAP02").back(), std::string("  StartTime ") + c.glider);
  }
}

TEST_F(Wings, AirIndex) {
  EXPECT_EQ(app::AirIndex(StepCreation(program), "YAK_1", true), 3);
  // The first line that holds the name: LA_5F comes before LA_5FN.
  EXPECT_EQ(app::AirIndex(StepCreation(program), "LA_5F", true), 7);
  EXPECT_EQ(app::AirIndex(StepCreation(program), "BF_109G2", true), 17);
  EXPECT_GT(app::AirIndex(StepCreation(program), "Yak", false), 0);
  for (const char* missing : {"NO_SUCH_CLASS", ""})
    EXPECT_THROW(app::AirIndex(StepCreation(program), missing, true), platform::RuntimeError) << missing;
}

// The class field itself is compared: a class that an earlier one begins with, quoted or not,
// finds its own record, not the first line that holds its letters.
TEST_F(Wings, AirIndexComparesTheClassField) {
  writeData("fd_Aircraft.ini",
            "\"(F) P-40 E M-105 (1942)\",P_40EM105,normal,1,1,1,1\r\n"
            "\"(F) P-40 E (1941)\",\"P_40E\",\"normal\",1,1,1,1\r\n"
            "\"(F) With P_40E in its name\",OTHER,normal,1,1,1,1\r\n");
  EXPECT_EQ(app::AirIndex(StepCreation(program), "P_40E", true), 2);
  EXPECT_EQ(app::AirIndex(StepCreation(program), "OTHER", true), 3);
  EXPECT_THROW(app::AirIndex(StepCreation(program), "P_40", true), platform::RuntimeError);
}

} // namespace
