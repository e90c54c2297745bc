// The ground post-processing on the shipped catalogues: the artillery editor's settings and the
// ground objects editor's choices line by line, the static aircraft's countries, and the walk
// over a real file in the staging folder with its failures.
#include "app/common/flightgrid.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/writer/ground/postprocess.h"
#include "tests/writer_ground/ground_fixture.h"

#include "tests/support/reference.h"
#include "tests/support/step_creation.h"

using testing_support::StepCreation;

namespace {

using namespace ground_test;

void choose(ui::ComboBox& list, const std::string& text) {
  const int index = list.FindExact(text);
  ASSERT_GE(index, 0) << text;
  list.setListIndex(index);
}

class PostProcess : public GroundTest {
protected:
  app::frmArtAI& art() { return program.form<app::frmArtAI>(); }
  app::frmGround& ground() { return program.form<app::frmGround>(); }

  // Red: ships of both types, ships hold fire 1 h 30 min, Veteran, rate 1.5; artillery hold
  // fire 2 h, range 5 km. Blue: moving ships only, 0 h 5 min, Rookie, rate 0.9; artillery
  // hold fire 10 min, range 2 km 500 m.
  void artillerySettings() {
    art().optCustom.setValue(true);
    struct Side {
      int type;
      const char *shipHours, *shipMinutes;
      int skill;
      const char *rate, *tenths, *gunHours, *gunMinutes, *km, *m;
    };
    const Side sides[] = {{0, "01", "30", 2, "1", "5", "02", "00", "5", "0"},
                          {1, "00", "05", 0, "0", "9", "00", "10", "2", "500"}};
    for (int side = 0; side < 2; ++side) {
      const Side& s = sides[side];
      art().cmbType(side).setListIndex(s.type);
      choose(art().cmbHSsleep(side), s.shipHours);
      choose(art().cmbMSsleep(side), s.shipMinutes);
      art().cmbSkill(side).setListIndex(s.skill);
      choose(art().cmbROF1(side), s.rate);
      choose(art().cmbROF2(side), s.tenths);
      choose(art().cmbHAsleep(side), s.gunHours);
      choose(art().cmbMAsleep(side), s.gunMinutes);
      choose(art().cmbER1(side), s.km);
      choose(art().cmbER2(side), s.m);
    }
  }

  struct Choice {
    int category, slot;
    const char* text;
  };
  // Custom mode with every slot on "Default" but the given ones.
  void groundChoices(std::initializer_list<Choice> choices) {
    ground().optDefault.setValue(true);
    ground().optCustom.setValue(true);
    for (const Choice& c : choices) choose(ground().SlotList(c.category, c.slot), c.text);
  }

  std::string file(const std::string& name) const { return staging() + name; }
  // The ground objects editor through the walks, where the matching boxes have it fill.
  std::optional<app::GroundEditorAfter> editor;
  std::string bytes(const std::string& name) const { return readFile(stagedPath(name)); }
};

TEST_F(PostProcess, SkillRewriteByKindSideAndForm) {
  artillerySettings();
  struct Case {
    const char* section;
    const char* line;
    const char* expected;
  };
  const Case cases[] = {
      // The three worked examples: red ship groups of both forms, a blue gun.
      {"[Chiefs]", "  0_Chief Ships.X 1", "  0_Chief Ships.X 1 90 2 1.5"},
      {"[Chiefs]", "  0_Chief Ships.X 1 0 2 1.0", "  0_Chief Ships.X 1 90 2 1.5"},
      {"[NStationary]", "  5_Static vehicles.artillery.Artillery$Flak18_37mm 2 99.00 88.00 360.00 0.0 0",
       "  5_Static vehicles.artillery.Artillery$Flak18_37mm 2 99.00 88.00 360.00 10.0 2500"},
      {"[Chiefs]", "0_Chief Ships.X 1 0 2", "  0_Chief Ships.X 1 90 2 1.5"},
      // " 1.0" keeps a blue group from being taken for red; every occurrence is replaced.
      {"[Chiefs]", "  1_Chief Ships.S80 2 0 2 1.0", "  1_Chief Ships.S80 2 5 0 0.9"},
      {"[Chiefs]", "  2_Chief Ships.Tramp 2 0 2 x 2 0 2", "  2_Chief Ships.Tramp 2 5 0 0.9 x 2 5 0 0.9"},
      // Static ships: red takes both types; blue has moving ships only, so its line is only
      // trimmed and indented. Without " 1 " a ship is blue.
      {"[NStationary]", "  7_Static ships.Ship$G5 1 10.00 20.00 360.00 0.0 0 2 1.0",
       "  7_Static ships.Ship$G5 1 10.00 20.00 360.00 0.0 90 2 1.5"},
      {"[NStationary]", "7_Static ships.Ship$G5 1 10.00 20.00 360.00 0.0", "  7_Static ships.Ship$G5 1 10.00 20.00 360.00 0.0 90 2 1.5"},
      {"[NStationary]", "8_Static ships.Ship$G5 2 10.00 20.00 360.00 0.0 0 2 1.0 ",
       "  8_Static ships.Ship$G5 2 10.00 20.00 360.00 0.0 0 2 1.0"},
      // A red gun as the ground writer writes it.
      {"[NStationary]", "  900_Static vehicles.artillery.Artillery$Zenit61K 1 109727.00 100640.00 360.00 0.0 0 1 1",
       "  900_Static vehicles.artillery.Artillery$Zenit61K 1 109727.00 100640.00 360.00 120.0 5000 1 1"},
      // Other lines: only their indentation.
      {"[Chiefs]", "  0_Chief Vehicles.GAZ67 1", "  0_Chief Vehicles.GAZ67 1"},
      {"[Chiefs]", "0_Chief Vehicles.GAZ67 1", "  0_Chief Vehicles.GAZ67 1"},
      {"[NStationary]", " 102_Static vehicles.stationary.Stationary$ZIS6_fuel 1 1.00 2.00 360.00 0.0",
       "   102_Static vehicles.stationary.Stationary$ZIS6_fuel 1 1.00 2.00 360.00 0.0"},
      {"[Chiefs]", "  3_Chief Ships.X", "  3_Chief Ships.X"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::ProcessGSkill(StepCreation(program), request().frmArtAI, c.line, c.section), c.expected) << c.line;
  EXPECT_TRUE(fx.dialogs.shown().empty());

  // A red ship group when red has static ships only: trimmed and indented, nothing more.
  art().cmbType(0).setListIndex(2);
  EXPECT_EQ(app::ProcessGSkill(StepCreation(program), request().frmArtAI, "0_Chief Ships.X 1 0 2 1.0 ", "[Chiefs]"), "  0_Chief Ships.X 1 0 2 1.0");
}

TEST_F(PostProcess, SkillRewriteThatCannotReadItsSideFails) {
  artillerySettings();
  art().cmbHSsleep(0).setListIndex(-1);
  fx.dialogs.ok();
  EXPECT_EQ(app::ProcessGSkill(StepCreation(program), request().frmArtAI, "  0_Chief Ships.X 1", "[Chiefs]"), "");
  EXPECT_EQ(fx.dialogs.last().text,
            "Error: Module1->ProcessGSkill\r\n\r\nthe red ship hold fire hours \"\" is not a number.");
  // The other side, and red's guns, still work.
  EXPECT_EQ(app::ProcessGSkill(StepCreation(program), request().frmArtAI, "  1_Chief Ships.S80 2", "[Chiefs]"), "  1_Chief Ships.S80 2 5 0 0.9");
  EXPECT_EQ(app::ProcessGSkill(StepCreation(program), request().frmArtAI, "  9_Static vehicles.artillery.Artillery$ZIS3 1 1.00 2.00 360.00 0.0",
                               "[NStationary]"),
            "  9_Static vehicles.artillery.Artillery$ZIS3 1 1.00 2.00 360.00 120.0 5000");
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
}

TEST_F(PostProcess, ObjectReplacementBySlot) {
  struct Case {
    std::vector<Choice> choices;
    const char* section;
    const char* line;
    const char* expected;
  };
  const std::string plane = "  151_Static vehicles.planes.Plane$YAK_1 1 110127.00 100190.00 360.00 180.0 null 1 1.0 null 1";
  const Case cases[] = {
      // Red "vv" slot: a red car is replaced, a blue one is left to the blue slot.
      {{{0, 0, "Willys MB Jeep"}}, "[Chiefs]", "  0_Chief Vehicles.GAZ67 1", "  0_Chief Vehicles.WillisMB_US 1"},
      {{{0, 0, "Willys MB Jeep"}}, "[Chiefs]", "  0_Chief Vehicles.GAZ67 2", "  0_Chief Vehicles.GAZ67 2"},
      {{{0, 5, "Remove"}}, "[Chiefs]", "  0_Chief Vehicles.GAZ67 2", ""},
      {{{0, 5, "Remove"}}, "[Chiefs]", "  0_Chief Vehicles.GAZ67 1", "  0_Chief Vehicles.GAZ67 1"},
      // The blue slot's choice even where the car's record is a red one.
      {{{0, 5, "Opel Blitz Truck"}}, "[Chiefs]", "  0_Chief Vehicles.ZIS5_PC 2", "  0_Chief Vehicles.OpelBlitz6700A 2"},
      // The object's type code must be the slot's; the choice's need not be.
      {{{0, 0, "Willys MB Jeep"}}, "[Chiefs]", "  0_Chief Vehicles.RussiaCarsColumnE 1",
       "  0_Chief Vehicles.RussiaCarsColumnE 1"},
      {{{0, 3, "Willys MB Jeep"}}, "[Chiefs]", "  0_Chief Vehicles.RussiaCarsColumnE 1", "  0_Chief Vehicles.WillisMB_US 1"},
      // Unknown classes, the case of the test, and other sections are left alone.
      {{{0, 0, "Remove"}}, "[Chiefs]", "  0_Chief Vehicles.Unknown 1", "  0_Chief Vehicles.Unknown 1"},
      {{{0, 0, "Remove"}}, "[Chiefs]", "  0_Chief vehicles.GAZ67 1", "  0_Chief vehicles.GAZ67 1"},
      {{{0, 0, "Remove"}}, "[Rocket]", "  0_Chief Vehicles.GAZ67 1", "  0_Chief Vehicles.GAZ67 1"},
      {{{7, 1, "Remove"}}, "[NStationary]", "  102_Static vehicles.stationary.Stationary$ZIS6_fuel 1 1.00 2.00 360.00 0.0",
       ""},
      // Lights, fires and smoke in this order: a Smoke12 is a light, a Smoke8 a fire, a Smoke4
      // smoke; a single slot serves every army.
      {{{11, 0, "Remove"}}, "[NStationary]", "  951_Static vehicles.stationary.Smoke$Smoke12 2 1.00 2.00 360.00 0.0",
       "  951_Static vehicles.stationary.Smoke$Smoke12 2 1.00 2.00 360.00 0.0"},
      {{{11, 0, "Remove"}}, "[NStationary]", "  951_Static vehicles.stationary.Smoke$Smoke8 2 1.00 2.00 360.00 0.0",
       "  951_Static vehicles.stationary.Smoke$Smoke8 2 1.00 2.00 360.00 0.0"},
      {{{11, 0, "Remove"}}, "[NStationary]", "  951_Static vehicles.stationary.Smoke$Smoke4 2 1.00 2.00 360.00 0.0", ""},
      {{{11, 0, "Smoke 7 - Thin Short White"}}, "[NStationary]",
       "  951_Static vehicles.stationary.Smoke$Smoke4 0 1.00 2.00 360.00 0.0",
       "  951_Static vehicles.stationary.Smoke$Smoke7 0 1.00 2.00 360.00 0.0"},
      {{{10, 0, "Remove"}}, "[NStationary]", "  153_Static vehicles.stationary.Campfire$CampfireAirfield 1 1.00 2.00 360.00 0.0",
       ""},
      {{{13, 0, "Remove"}}, "[Buildings]", "  0_bld House$FurniturePole 1 1.00 2.00 360.00", ""},
      // A replaced static aircraft takes its side's chosen country, here the first entry's.
      {{{4, 0, "(F) Yak-9T (1943)"}}, "[NStationary]", plane.c_str(),
       "  151_Static vehicles.planes.Plane$YAK_9T 1 110127.00 100190.00 360.00 180.0 null 1 1.0 null 1 nn"},
      {{{4, 0, "Default"}}, "[NStationary]", plane.c_str(), plane.c_str()},
  };
  for (const Case& c : cases) {
    groundChoices({});
    for (const Choice& choice : c.choices) choose(ground().SlotList(choice.category, choice.slot), choice.text);
    EXPECT_EQ(app::ProcessGObjects(StepCreation(program), request().frmGround, c.line, c.section), c.expected) << c.line;
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(PostProcess, ObjectChoiceOutsideItsCatalogueFails) {
  groundChoices({});
  ground().SlotList(0, 0).AddItem("Not In The Catalogue");
  choose(ground().SlotList(0, 0), "Not In The Catalogue");
  fx.dialogs.ok();
  EXPECT_EQ(app::ProcessGObjects(StepCreation(program), request().frmGround, "  0_Chief Vehicles.GAZ67 1", "[Chiefs]"), "");
  EXPECT_EQ(fx.dialogs.last().text, "Error: Module1->ProcessGObjects\r\n\r\nthe ground objects editor's choice "
                                    "\"Not In The Catalogue\" is no object of database\\g_mcar.ini.");
  // Objects of other kinds are still worked on.
  EXPECT_EQ(app::ProcessGObjects(StepCreation(program), request().frmGround, "  0_Chief Vehicles.RussiaCarsColumnE 1", "[Chiefs]"),
            "  0_Chief Vehicles.RussiaCarsColumnE 1");
}

TEST_F(PostProcess, CountryCodes) {
  EXPECT_EQ(app::CountryToken("[ru] Soviet Union"), " ru");
  EXPECT_EQ(app::CountryToken("ab"), " ab");
  EXPECT_EQ(app::CountryToken("a"), " a");
  EXPECT_EQ(app::CountryToken(""), " ");
  struct Case {
    int side;
    const char* country;   // "" for nothing chosen
    const char* line;
    const char* expected;
  };
  const Case cases[] = {
      {0, "[us] United States", "  1_Static Plane$X 1 5.0", "  1_Static Plane$X 1 5.0 us"},
      {0, "[gb] Great Britain", "  1_Static Plane$X 1 5.0 us", "  1_Static Plane$X 1 5.0 gb"},
      {0, "[gb] Great Britain", "  1_Static Plane$X 1 us usa", "  1_Static Plane$X 1 gb gba"},
      // The Soviet and German aircraft keep the game's "null" of their own country: no code is
      // appended, and an appended one goes; where the game's own field holds a code it becomes
      // "null" there.
      {0, "[ru] Soviet Union", "  1_Static Plane$X 1 5.0", "  1_Static Plane$X 1 5.0"},
      {0, "[ru] Soviet Union", "  1_Static Plane$X 1 0.0 null 1 1.0 null 1",
       "  1_Static Plane$X 1 0.0 null 1 1.0 null 1"},
      {1, "[de] Germany", "  1_Static Plane$X 2 5.0 fi", "  1_Static Plane$X 2 5.0"},
      {1, "[de] Germany", "  1_Static Plane$X 2 0.0 it 2 1.0 null 1", "  1_Static Plane$X 2 0.0 null 2 1.0 null 1"},
      {1, "[it] Italy", "  1_Static Plane$X 2 5.0 null", "  1_Static Plane$X 2 5.0 null it"},
      // "nn": every " 2 " field becomes " 0 ", the army field of a blue aircraft included.
      {1, "[nn] No Country (Default)", "  1_Static Plane$X 2 0.0 2 1.0", "  1_Static Plane$X 0 0.0 0 1.0 nn"},
      {0, "[nn] No Country (Default)", "  1_Static Plane$X 1 0.0 2 1.0 ru", "  1_Static Plane$X 1 0.0 0 1.0 nn"},
      {0, "", "  1_Static Plane$X 1 5.0", "  1_Static Plane$X 1 5.0"},
  };
  for (const Case& c : cases) {
    ui::ComboBox& list = ground().cmbCountry(c.side);
    if (*c.country)
      choose(list, c.country);
    else
      list.setListIndex(-1);
    std::string line = c.line;
    app::CountryState state;
    app::ProcessGCountry(request().frmGround, line, c.side, state);
    EXPECT_EQ(line, c.expected) << c.line << " / " << c.country;
  }
}

const char* const kWalkFile = "walk.mis";
// A file as a hand or the writer may leave it: blank lines between sections, a line before
// the first section, a ship group, guns, a removable car and a building.
const std::string kWalkInput =
    "[MAIN]\r\n  MAP Kuban/load.ini\r\n\r\n"
    "[Chiefs]\r\n"
    "  0_Chief Vehicles.GAZ67 2\r\n"
    "  1_Chief Ships.S80 2 0 2 1.0\r\n"
    "  2_Chief Vehicles.GAZ67 1\r\n"
    "\r\n"
    "[0_Chief_Road]\r\n  1.00 2.00 120.00\r\n"
    "[NStationary]\r\n"
    "  5_Static vehicles.artillery.Artillery$Flak18_37mm 2 99.00 88.00 360.00 0.0 0 1 1\r\n"
    "  6_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 1.00 2.00 360.00 0.0\r\n"
    "   \r\n"
    "[Buildings]\r\n"
    "  0_bld House$FurniturePole 1 1.00 2.00 360.00\r\n";

TEST_F(PostProcess, WalkLeavesAFileAloneWithoutCustomMode) {
  writeData("staging\\" + std::string(kWalkFile), "  before\r\n\r\n" + kWalkInput);
  EXPECT_TRUE(app::ProcessGround(StepCreation(program), request(), editor, file(kWalkFile)));
  EXPECT_EQ(bytes(kWalkFile), "  before\r\n\r\n" + kWalkInput);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(PostProcess, WalkRewritesEachEditorsLines) {
  struct Case {
    bool skills, objects;
    const char* expected;
  };
  const Case cases[] = {
      // Artillery only; blue has moving ships, so [Chiefs] is walked; [Buildings] never is.
      {true, false,
       "  before\r\n[MAIN]\r\n  MAP Kuban/load.ini\r\n[Chiefs]\r\n  0_Chief Vehicles.GAZ67 2\r\n"
       "  1_Chief Ships.S80 2 5 0 0.9\r\n  2_Chief Vehicles.GAZ67 1\r\n[0_Chief_Road]\r\n  1.00 2.00 120.00\r\n"
       "[NStationary]\r\n  5_Static vehicles.artillery.Artillery$Flak18_37mm 2 99.00 88.00 360.00 10.0 2500 1 1\r\n"
       "  6_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 1.00 2.00 360.00 0.0\r\n"
       "[Buildings]\r\n  0_bld House$FurniturePole 1 1.00 2.00 360.00\r\n"},
      // Objects only: the blue car and the fuel truck removed, the pylon replaced by nothing else.
      {false, true,
       "  before\r\n[MAIN]\r\n  MAP Kuban/load.ini\r\n[Chiefs]\r\n"
       "  1_Chief Ships.S80 2 0 2 1.0\r\n  2_Chief Vehicles.GAZ67 1\r\n[0_Chief_Road]\r\n  1.00 2.00 120.00\r\n"
       "[NStationary]\r\n  5_Static vehicles.artillery.Artillery$Flak18_37mm 2 99.00 88.00 360.00 0.0 0 1 1\r\n"
       "[Buildings]\r\n"},
  };
  for (const Case& c : cases) {
    writeData("staging\\" + std::string(kWalkFile), "  before\r\n\r\n" + kWalkInput);
    art().optDefault.setValue(true);
    ground().optDefault.setValue(true);
    if (c.skills) artillerySettings();
    if (c.objects) groundChoices({{0, 5, "Remove"}, {7, 9, "Remove"}, {13, 0, "Remove"}});
    EXPECT_TRUE(app::ProcessGround(StepCreation(program), request(), editor, file(kWalkFile)));
    EXPECT_EQ(bytes(kWalkFile), c.expected);
    EXPECT_FALSE(std::filesystem::exists(stagedPath(std::string(kWalkFile) + ".copy")));
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());

  // Static ships on both sides: [Chiefs] is not walked, so its lines keep even their form.
  writeData("staging\\" + std::string(kWalkFile), "[Chiefs]\r\n1_Chief Ships.S80 2 0 2 1.0\r\n");
  artillerySettings();
  art().cmbType(0).setListIndex(2);
  art().cmbType(1).setListIndex(2);
  ground().optDefault.setValue(true);
  EXPECT_TRUE(app::ProcessGround(StepCreation(program), request(), editor, file(kWalkFile)));
  EXPECT_EQ(bytes(kWalkFile), "[Chiefs]\r\n1_Chief Ships.S80 2 0 2 1.0\r\n");
}

TEST_F(PostProcess, WalkReportsARunOfFailingLinesInOneBox) {
  std::string input = "[Chiefs]\r\n";
  for (int i = 0; i < 12; ++i) input += "  " + std::to_string(i) + "_Chief Ships.S80 2 0 2 1.0\r\n";
  input += "  20_Chief Vehicles.GAZ67 2\r\n";
  writeData("staging\\0_VXMGSingleMission.mis.new", input);
  artillerySettings();
  art().cmbSkill(1).setListIndex(-1);
  fx.dialogs.ok();
  EXPECT_FALSE(app::ProcessGround(StepCreation(program), request(), editor, file("0_VXMGSingleMission.mis.new")));
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  std::string lines;
  for (int i = 0; i < 10; ++i) lines += "\r\nline " + std::to_string(i + 2) + ": " + std::to_string(i) + "_Chief Ships.S80 2 0 2 1.0";
  EXPECT_EQ(fx.dialogs.last().text, "Error: Module1->ProcessGSkill\r\n\r\nno blue gunner skill is chosen.\r\n\r\n"
                                    "These lines were left out of 0_VXMGSingleMission.mis:" +
                                        lines + "\r\nand 2 more.");
  // The lines that failed are left out, the rest stay.
  EXPECT_EQ(bytes("0_VXMGSingleMission.mis.new"), "[Chiefs]\r\n  20_Chief Vehicles.GAZ67 2\r\n");
}

TEST_F(PostProcess, WalkThatCannotReadItsFileLeavesNothingBehind) {
  artillerySettings();
  fx.dialogs.ok();
  EXPECT_FALSE(app::ProcessGround(StepCreation(program), request(), editor, file("missing.mis")));
  EXPECT_EQ(fx.dialogs.last().text, "Error:  Module1->ProcessGround");
  EXPECT_FALSE(std::filesystem::exists(stagedPath("missing.mis")));
  EXPECT_FALSE(std::filesystem::exists(stagedPath("missing.mis.copy")));
}

// Whole creations with the editors in custom mode, compared with golden files written by this
// test and checked line by line against the rewrite rules (ALDEV_WRITE_GOLDEN=1 writes them anew;
// review the difference before committing it).
class PostProcessCreation : public PostProcess {
protected:
  void createAndCompare(const std::string& setUp) {
    main->cmdMakeMission.Press();
    ASSERT_EQ(helpTexts.size(), 1u);
    EXPECT_EQ(helpTexts[0].rfind("The mission was successfully created.", 0), 0u);
    EXPECT_TRUE(fx.dialogs.shown().empty());
    const std::vector<std::string> names = {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile};
    compareGolden("tests/writer_ground/golden/" + setUp, names);
    testing_support::GameClasses classes;
    ASSERT_TRUE(classes.read(testing_support::referenceDir())) << testing_support::referenceDir();
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      expectMissionSyntax(staged(name));
      expectMissionCrossReferences(staged(name));
      expectKnownClasses(name, classes);
    }
  }
  // The sea map (Okinawa, Attack Enemy Ships) with the carrier flights, the gunners' settings and
  // both matching boxes ticked.
  void matchingOnTheSeaMap() {
  settings(2, 3, false, 1, 0, true, true);   // Okinawa, Attack Enemy Ships
  flights(carrierFlights());
  untickGround();
  tick({&main->chkMobilAAA, &main->chkBases, &main->chkTargetLanding});
  artillerySettings();
  main->chkMatch.setValue(1);
  main->chkMatch2.setValue(1);
  }
  // The lines of a staged file that hold a text.
  Lines holding(const std::string& name, const std::string& text) const {
    Lines found;
    for (const std::string& line : stagedLines(name))
      if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
  }
};

REFERENCE_TEST_F(PostProcessCreation, GroundChoicesAndGunnerSettings) {
  redExtrasAndAllGround();
  artillerySettings();
  groundChoices({{0, 3, "US Supply Company"},        // red truck columns
                 {4, 0, "(F) Yak-9T (1943)"},        // red parked fighters
                 {4, 7, "Remove"},                   // blue parked fighters
                 {5, 4, "Bofors 40mm (US)"},         // red AA guns
                 {5, 5, "ML-20 152mm Howitzer"},     // red field guns
                 {5, 12, "Remove"},                  // blue AA guns
                 {10, 0, "Remove"},                  // lights
                 {11, 0, "Remove"}});                // smoke, which the fire is not
  choose(ground().cmbCountry(0), "[us] United States");
  createAndCompare("custom_editors");
  for (const char* name : {app::kSingleMissionFile, app::kDogfightMissionFile}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(holding(name, "Flak18_37mm"), Lines{});
    EXPECT_EQ(holding(name, "Campfire"), Lines{});
    EXPECT_EQ(holding(name, "Plane$BF_109G2"), Lines{});
    EXPECT_EQ(holding(name, "Smoke$Smoke8").size(), 1u);
  }
  EXPECT_EQ(holding(app::kSingleMissionFile, "Plane$"),
            (Lines{"  151_Static vehicles.planes.Plane$YAK_9T 1 110127.00 100190.00 360.00 180.0 null 1 1.0 null 1 us"}));
  EXPECT_EQ(holding(app::kSingleMissionFile, "900_Static"),
            (Lines{"  900_Static vehicles.artillery.Artillery$Bofors_40mm_US 1 109727.00 100640.00 360.00 120.0 5000 1 1"}));
}

REFERENCE_TEST_F(PostProcessCreation, MatchingBoxesAndShipSkillsOnTheSeaMap) {
  matchingOnTheSeaMap();
  createAndCompare("matched_ships");
  // Matched and suggested for every file, then back to default mode.
  EXPECT_TRUE(ground().optDefault.Value());
  EXPECT_EQ(ground().SlotList(4, 0).Text(), "Default");
}

// The matching and the suggestions work on the editor's values of the request: with every window
// unloaded the same set-up writes the same missions, loads no window, and gives the editor as it
// is to be shown, back in default mode.
REFERENCE_TEST_F(PostProcessCreation, MatchingBoxesWorkOnTheRequestWithoutAWindow) {
  matchingOnTheSeaMap();
  const app::MissionRequest request = app::ReadMissionRequest(program);
  for (ui::Form* form : program.loadedForms()) program.Unload(*form);
  main = nullptr;

  NoWindows windows;
  const app::CreationProducts produced = app::mwCreateMission(program, request, windows);
  EXPECT_TRUE(program.loadedForms().empty());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  ASSERT_TRUE(produced.result.has_value());
  compareGolden("tests/writer_ground/golden/matched_ships",
                {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile});
  ASSERT_TRUE(produced.groundEditor.has_value());
  const app::GroundEditorAfter& after = *produced.groundEditor;
  EXPECT_TRUE(after.custom);
  EXPECT_TRUE(after.backToDefault);
  EXPECT_FALSE(after.editor.optCustom);
  for (const app::GroundCategoryValues& category : after.editor.categories)
    for (const app::GroundSlotValues& slot : category.cmbT) EXPECT_EQ(slot.Text, "Default") << category.file;
  EXPECT_EQ(after.editor.cmbCountry[0].ListIndex, 0);
  EXPECT_EQ(after.editor.cmbCountry[1].ListIndex, 0);
}

// With the matching box alone, a creation leaves the editor in custom mode with the choices its
// own Match button makes of the same mission, and the editor's boxes of a failed lookup come once
// a staged file, before the file's own.
REFERENCE_TEST_F(PostProcessCreation, MatchingBoxAloneLeavesTheEditorAsItsButtonDoes) {
  settings(2, 3, false, 1, 0, true, true);
  flights(carrierFlights());
  untickGround();
  main->chkMatch.setValue(1);
  main->chkMatch2.setValue(0);
  ground().optDefault.setValue(true);
  main->cmdMakeMission.Press();
  ASSERT_EQ(helpTexts.size(), 1u);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_TRUE(ground().optCustom.Value());
  EXPECT_EQ(ground().chkMatch.Value(), 0);
  const auto state = [&] {
    std::string text = ground().cmbCountry(0).Text() + "|" + ground().cmbCountry(1).Text();
    for (int s = 0; s < app::GroundSlotCount(4); ++s) text += "|" + ground().SlotList(4, s).Text();
    return text;
  };
  const std::string created = state();
  EXPECT_NE(ground().cmbCountry(1).ListIndex(), 0) << created;
  ground().cmdDefault(4).setValue(true);
  ground().cmdMatch.setValue(true);
  EXPECT_EQ(state(), created);
  EXPECT_TRUE(fx.dialogs.shown().empty());

  // A unit whose prefix no country has stops the matching of each file in the button's box.
  main->flxVXMB.setTextMatrix(5, app::kGridUnit, "[Xx] Nowhere");
  fx.dialogs.ok().ok().ok();
  main->cmdMakeMission.Press();
  const std::string box = "Error:  frmGround->cmdMatch\r\n\r\nFlight row 5: the unit prefix \"[Xx]\" is not in "
                          "database\\g_csub.ini.";
  std::vector<std::string> texts;
  for (const auto& shown : fx.dialogs.shown()) texts.push_back(shown.text);
  EXPECT_EQ(texts, (std::vector<std::string>{box, box, box}));
  EXPECT_TRUE(ground().optCustom.Value());
}

} // namespace
