// The mission manager's conversions on real files in a temporary program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "app/manager/conversions.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_opens.h"
#include "tests/support/golden.h"
#include "tests/support/line_ends.h"
#include "tests/support/program_fixture.h"
#include "tests/support/reference.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramFixture;

std::string readHost(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Conversions : public testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  void SetUp() override { fx.setFolders(); }

  std::string staging(const std::string& name) const { return fx.dataFolder + "staging\\" + name; }
  fs::path host(const std::string& winPath) const { return ProgramFixture::hostOf(winPath); }
  void write(const std::string& winPath, const std::string& bytes) const {
    std::ofstream(host(winPath), std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string read(const std::string& winPath) const { return readHost(host(winPath)); }

  // A mission file in the staging folder with these bytes; its path.
  std::string mission(const std::string& bytes, const std::string& name = "mm_test.mis") {
    write(staging(name), bytes);
    return staging(name);
  }
};

std::string lines(std::initializer_list<const char*> list) {
  std::string out;
  for (const char* line : list) out += std::string(line) + "\r\n";
  return out;
}

const std::string kCoopMission = lines({"[MAIN]", "  MAP Kuban/load.ini", "  TIME 12.0", "  TIMECONSTANT 1",
                                        "  CloudType 0", "  CloudHeight 1500.0", "  army 1", "  playerNum 0",
                                        "[Wing]", "  r0100", "  g0101", "[r0100]", "  Planes 2", "  OnlyAI 1",
                                        "  skin0 army_green.bmp", "  StartTime 5", "[g0101]", "  Planes 1",
                                        "  playerNum 3", "[Target]", "  0 1 0 0 100 r0100", "  3 0 0 0 500 r0100"});

TEST_F(Conversions, SinglePlay) {
  struct Case {
    const char* what;
    const char* army;
    app::ConversionOptions options;
    std::string expected;
  };
  const Case cases[] = {
      {"the same army: the objectives stay; the player after the cloud height; no constants",
       "1",
       {},
       lines({"[MAIN]", "  MAP Kuban/load.ini", "  TIME 12.0", "  CloudType 0", "  CloudHeight 1500.0",
              "  player g0101", "  army 1", "  playerNum 2", "[Wing]", "  r0100", "  g0101", "[r0100]", "  Planes 2",
              "  OnlyAI 1", "  skin0 army_green.bmp", "  StartTime 5", "[g0101]", "  Planes 1", "  playerNum 3",
              "[Target]", "  0 1 0 0 100 r0100", "  3 0 0 0 500 r0100"})},
      {"the other army: the objectives change sides, a destroy objective gets its escort; frozen time",
       "2",
       {true, true, false},
       lines({"[MAIN]", "  MAP Kuban/load.ini", "  TIME 12.0", "  TIMECONSTANT 1", "  WEAPONSCONSTANT 1",
              "  CloudType 0", "  CloudHeight 1500.0", "  player g0101", "  army 2", "  playerNum 2", "[Wing]",
              "  r0100", "  g0101", "[r0100]", "  Planes 2", "  OnlyAI 1", "  skin0 army_green.bmp", "  StartTime 5",
              "  TIMECONSTANT 1", "  WEAPONSCONSTANT 1", "[g0101]", "  Planes 1", "  playerNum 3", "[Target]",
              "  4 1 0 0 100 r0100", "  5 1 0 0 25 r0100"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = mission(kCoopMission);
    EXPECT_TRUE(app::convert2SPFile(file, "g0101", c.army, "1", "2", c.options));
    EXPECT_EQ(read(file), c.expected);
    EXPECT_FALSE(fs::exists(host(file + ".copy")));
  }
  // The player line: the mission's own is replaced wherever it stands in the head; a head
  // without one gets it after the cloud height, or at its end; the head has one player line.
  // The chosen army and position replace the head's own, or follow the army or player line
  // where the head has none.
  const std::pair<std::string, std::string> players[] = {
      {lines({"[MAIN]", "  CloudHeight 1000.0", "  player r0100", "  army 1"}),
       lines({"[MAIN]", "  CloudHeight 1000.0", "  player r0101", "  army 1", "  playerNum 2"})},
      {lines({"[MAIN]", "  player r0100", "  CloudHeight 1000.0", "  army 2", "  playerNum 3", "[Wing]"}),
       lines({"[MAIN]", "  player r0101", "  CloudHeight 1000.0", "  army 1", "  playerNum 2", "[Wing]"})},
      {lines({"[MAIN]", "  MAP Kuban/load.ini", "  army 2", "  playerNum 3", "[Wing]", "  r0101"}),
       lines({"[MAIN]", "  MAP Kuban/load.ini", "  army 1", "  playerNum 2", "  player r0101", "[Wing]", "  r0101"})},
      {lines({"[MAIN]", "  MAP Kuban/load.ini", "  player r0100", "  army 2", "  player g0100", "[Wing]"}),
       lines({"[MAIN]", "  MAP Kuban/load.ini", "  player r0101", "  army 1", "  playerNum 2", "[Wing]"})},
      {lines({"[MAIN]", "  CloudHeight 1000.0", "  playerNum 3", "[Wing]"}),
       lines({"[MAIN]", "  CloudHeight 1000.0", "  player r0101", "  army 1", "  playerNum 2", "[Wing]"})},
      {lines({"[MAIN]", "  army 2", "  CloudHeight 1000.0", "[Wing]"}),
       lines({"[MAIN]", "  army 1", "  playerNum 2", "  CloudHeight 1000.0", "  player r0101", "[Wing]"})},
      {lines({"[MAIN]"}), lines({"[MAIN]", "  player r0101", "  army 1", "  playerNum 2"})},
  };
  for (const auto& [before, after] : players) {
    SCOPED_TRACE(before);
    const std::string file = mission(before);
    EXPECT_TRUE(app::convert2SPFile(file, "r0101", "1", "2", "2", {}));
    EXPECT_EQ(read(file), after);
  }
}

TEST_F(Conversions, Cooperative) {
  const std::string file = mission(kCoopMission);
  EXPECT_TRUE(app::convert2CoopFile(file, {false, true, true}));
  EXPECT_EQ(read(file), lines({"[MAIN]", "  MAP Kuban/load.ini", "  TIME 12.0", "  WEAPONSCONSTANT 1", "  CloudType 0",
                               "  CloudHeight 1500.0", "  army 1", "  playerNum 0", "[Wing]", "  r0100", "  g0101",
                               "[r0100]", "  Planes 2", "  skin0 army_green.bmp", "  StartTime 5",
                               "  WEAPONSCONSTANT 1", "[g0101]", "  Planes 1", "  playerNum 0", "[Target]",
                               "  0 1 0 0 100 r0100", "  3 0 0 0 500 r0100"}));
}

TEST_F(Conversions, ManagerHeaderOfABriefing) {
  const std::pair<std::string, std::string> cases[] = {
      {lines({"Name Kuban", "Short Attack", "Description x"}),
       lines({"Name (    PLAY VXMM Edited Mission NOW   )", "Short Attack", "Description x"})},
      {lines({"Description only"}),
       lines({"Name (    PLAY VXMM Edited Mission NOW   )", "Short Click ''Brief'' Below to play VXMM Edited Mission.",
              "Description only"})},
      {lines({"Name alone"}), lines({"Name (    PLAY VXMM Edited Mission NOW   )"})},
  };
  // A briefing of any line end gets the header; the result has the game's CR LF.
  for (const auto& [before, after] : cases)
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
      write(staging("mm_test.properties"), testing_support::withLineEnds(before, lineEnd));
      EXPECT_TRUE(app::addVXMMHeader(staging("mm_test.properties")));
      EXPECT_EQ(read(staging("mm_test.properties")), after) << testing::PrintToString(std::string(lineEnd));
    }
}

// A conversion that fails returns its fault and shows no box; the run that called it shows the
// box, which names the file, as the platform writes paths, and why it was not converted. The
// file stays as it was.
TEST_F(Conversions, AFailureIsReturnedWithItsFileAndReasonAndLeavesTheFileAsItWas) {
  const std::string file = mission(kCoopMission);
  const std::string users = fx.gameFolder + "Missions\\Single\\RU\\mine.mis";
  const std::string briefing = staging("mm_test.properties");
  // An empty briefing has no first line to read.
  write(briefing, "");
  struct Case {
    const char* what;
    std::function<app::Done()> convert;
    app::Conversion conversion;
    std::string file;     // that the fault and the box name
    std::string reason;   // the end of the box, after "was not converted: "
    std::string box;      // the box's text before the file
  };
  const std::string coopBox = "Error:  Module1->convert2CoopFile\r\n\r\nA common error is not creating a mission with "
                              "the 'Create Mission Now' button.  Make sure you have a mission to edit.";
  const std::vector<Case> cases{
      // A flyable flight of a regiment the catalogue lacks has no army.
      {"no army", [&] { return app::convert2SPFile(file, "g0101", "VXNOTHING", "1", "0", {}); },
       app::Conversion::SinglePlay, file, "no army for the player", "Error:  Module1->convert2SPFile"},
      // A position outside the flight's four: none picked in an empty flight, or past the
      // fourth. The box names the mission that the file is the staged copy of.
      {"no position", [&] { return app::convert2SPFile(file, "g0101", "1", "1", "-1", {}, users); },
       app::Conversion::SinglePlay, users, "no place in the flight for the player (position 0)",
       "Error:  Module1->convert2SPFile"},
      {"past the fourth", [&] { return app::convert2SPFile(file, "g0101", "1", "1", "4", {}, users); },
       app::Conversion::SinglePlay, users, "no place in the flight for the player (position 5)",
       "Error:  Module1->convert2SPFile"},
      {"a missing mission", [&] { return app::convert2CoopFile(staging("missing.mis"), {}); },
       app::Conversion::Cooperative, staging("missing.mis"), "File not found", coopBox},
      {"an empty briefing", [&] { return app::addVXMMHeader(briefing); }, app::Conversion::BriefingHeader, briefing,
       "Input past end of file", "Error:  Module1->addVXMMHeader"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t boxes = fx.dialogs.shown().size();
    const app::Done done = c.convert();
    ASSERT_FALSE(done);
    EXPECT_EQ(fx.dialogs.shown().size(), boxes);
    EXPECT_EQ(done.fault().file, c.file);
    EXPECT_EQ(done.fault().reason.rfind(c.reason, 0), 0u) << done.fault().reason;
    EXPECT_EQ(read(file), kCoopMission);
    EXPECT_EQ(read(briefing), "");
    const std::string box = c.box + "\r\n\r\n'" + fx.shown(c.file) + "' was not converted: " + done.fault().reason + ".";
    fx.dialogs.ok(box);
    app::ConversionFailedBox(p, c.conversion, done.fault());
    EXPECT_EQ(fx.dialogs.last().text, box);
    EXPECT_EQ(fx.dialogs.pending(), 0u);
  }
}

// The born-place part that the flight selector leaves for the conversion: three red born
// places, their lists, and the side lists.
const std::string kDogfightLists =
    lines({"[BornPlace]", "  1 3000 1000 2000", "  1 3000 3000 4000", "  1 3000 5000 6000", "[BornPlace0]",
           "  I-16type24", "[BornPlace1]", "  I-16type24", "[BornPlace2]", "  I-16type24", "[RED]", "  I-16type24",
           "[BLUE]", "  Bf-109G-2"});

// The dogfight form that fails returns the fault of a step of the manager's run and shows no
// box; the run's box adds the cause where a file failed, and the mission stays as it was.
TEST_F(Conversions, ADogfightFormThatFailsReturnsItsFault) {
  const std::string lists = staging("mm_DFTemp.mis");
  struct Case {
    const char* what;
    std::string mission;
    bool withLists;          // the selector's lists are there
    bool fileFailed;         // the fault names a file, and the box its cause
    std::string cause;       // the fault's reason begins so
  };
  const std::vector<Case> cases{
      {"the selector's lists are missing", kCoopMission, false, true, "Error 53: "},
      {"a carrier without its army",
       lines({"[MAIN]", "  MAP Okinawa/load.ini", "[Chiefs]", "  0_Chief Ships.USSEssexCV9", "[Buildings]"}), true,
       false, "Error 9: a carrier without its army"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(host(lists));
    if (c.withLists) write(lists, kDogfightLists);
    const std::string file = mission(c.mission);
    const std::size_t boxes = fx.dialogs.shown().size();
    const app::Done done = app::convert2DF(p, file, "USSEssexCV9", {});
    ASSERT_FALSE(done);
    EXPECT_EQ(fx.dialogs.shown().size(), boxes);
    EXPECT_EQ(read(file), c.mission);
    EXPECT_EQ(done.fault().file.empty(), !c.fileFailed) << done.fault().file;
    EXPECT_EQ(done.fault().reason.rfind(c.cause, 0), 0u) << done.fault().reason;
    const std::string box = "Error: VXMM->MyMC2S" + (c.fileFailed ? "\r\n\r\n" + done.fault().reason : "");
    if (c.fileFailed) {
      EXPECT_NE(done.fault().reason.find(fx.shown(lists)), std::string::npos);
    }
    fx.dialogs.ok(box);
    app::ManagerStepBox(p, done.fault());
    EXPECT_EQ(fx.dialogs.last().text, box);
  }
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

// A head without its army line gets the side given, at its end, in the cooperative and the
// dogfight form alike; one with its own keeps it, and none is given where no side is.
TEST_F(Conversions, AHeadWithoutItsArmyLineGetsTheSideGiven) {
  const std::string head = lines({"[MAIN]", "  MAP Okinawa/load.ini", "  CloudHeight 1500.0", "  playerNum 0"});
  // The carrier's ship is put before [Buildings], the head's last line before that.
  const std::string ground = lines({"[Buildings]", "[Chiefs]", "  0_Chief Ships.USSEssexCV9 1 0 2 1.0",
                                    "[0_Chief_Road]", "  43387.88 154521.96 120.00 0 2 5.0"});
  using Convert = std::function<bool(const std::string&, const std::string&)>;
  const std::pair<const char*, Convert> conversions[] = {
      {"cooperative", [&](const std::string& file, const std::string& army) {
         return app::convert2CoopFile(file, {}, "", army).ok();
       }},
      {"dogfight", [&](const std::string& file, const std::string& army) {
         // The conversion with a carrier takes the selector's lists in.
         write(staging("mm_DFTemp.mis"), kDogfightLists);
         return app::convert2DF(p, file, "USSEssexCV9", {}, army).ok();
       }},
  };
  for (const auto& [what, convert] : conversions) {
    SCOPED_TRACE(what);
    std::string file = mission(head + ground);
    ASSERT_TRUE(convert(file, "2"));
    EXPECT_EQ(read(file).rfind(head + "  army 2\r\n[", 0), 0u) << read(file);
    file = mission(head + "  army 1\r\n" + ground);
    ASSERT_TRUE(convert(file, "2"));
    EXPECT_EQ(read(file).rfind(head + "  army 1\r\n[", 0), 0u) << read(file);
    file = mission(head + ground);
    ASSERT_TRUE(convert(file, ""));
    EXPECT_EQ(read(file).rfind(head + "[", 0), 0u) << read(file);
  }
}

TEST_F(Conversions, DogfightWithoutCarriersAppendsTheBornPlaces) {
  write(staging("mm_DFTemp.mis"), kDogfightLists);
  const std::string file = mission(kCoopMission);
  EXPECT_TRUE(app::convert2DF(p, file, "USSEssexCV9=IJNShokakuCV", {}));
  EXPECT_EQ(read(file),
            lines({"[MAIN]", "  MAP Kuban/load.ini", "  TIME 12.0", "  CloudType 0", "  CloudHeight 1500.0",
                   "  army 1", "  playerNum 0", "[Wing]", "  r0100", "  g0101", "[r0100]", "  Planes 2", "  OnlyAI 1",
                   "  skin0 army_green.bmp", "  StartTime 5", "[g0101]", "  Planes 1", "  playerNum 0", "[Target]",
                   "  0 1 0 0 100 r0100", "  3 0 0 0 500 r0100", "[BornPlace]", "  1 3000 1000 2000",
                   "  1 3000 3000 4000", "  1 3000 5000 6000", "[BornPlace0]", "  I-16type24", "[BornPlace1]",
                   "  I-16type24", "[BornPlace2]", "  I-16type24"}));
  EXPECT_TRUE(fs::exists(host(staging("mm_DFTemp.mis"))));
}

TEST_F(Conversions, DogfightBornPlacesAreOneSet) {
  // A mission with born places of its own keeps them; the flights' born places are not added
  // beside them, where the game would never read them.
  write(staging("mm_DFTemp.mis"), kDogfightLists);
  const std::string own = lines({"[MAIN]", "  MAP Kuban/load.ini", "[BornPlace]", "  2 2000 500 600", "[BornPlace0]",
                                 "  Bf-109G-2", "[BornPlaceCountries0]", "  de", "[StaticCamera]"});
  std::string file = mission(own);
  EXPECT_TRUE(app::convert2DF(p, file, "NoSuchCarrier", {}));
  EXPECT_EQ(read(file), own);

  // A set without a single born place (a header left by an editor) gives way to the flights'.
  file = mission(lines({"[MAIN]", "  MAP Kuban/load.ini", "[BornPlace]", "[BornPlace0]", "  Bf-109G-2",
                        "[StaticCamera]", "  1 2 3 4"}));
  EXPECT_TRUE(app::convert2DF(p, file, "NoSuchCarrier", {}));
  EXPECT_EQ(read(file), lines({"[MAIN]", "  MAP Kuban/load.ini", "[StaticCamera]", "  1 2 3 4", "[BornPlace]",
                               "  1 3000 1000 2000", "  1 3000 3000 4000", "  1 3000 5000 6000", "[BornPlace0]",
                               "  I-16type24", "[BornPlace1]", "  I-16type24", "[BornPlace2]", "  I-16type24"}));
}

TEST_F(Conversions, DogfightCarriersBecomeStationaryShipsWithBornPlacesOfTheirOwn) {
  write(staging("mm_DFTemp.mis"), kDogfightLists);
  const std::string file = mission(lines(
      {"[MAIN]", "  MAP Okinawa/load.ini", "  TIME 12.0", "[Chiefs]", "  0_Chief Ships.USSEssexCV9 1 0 2 1.0",
       "  1_Chief Armor.1-T34 1", "  2_Chief Ships.IJNShokakuCV 2", "[0_Chief_Road]",
       "  43387.88 154521.96 120.00 0 2 5.0", "  43000.00 150000.00 120.00", "[2_Chief_Road]",
       "  60000.50 70000.25 120.00 0 2 5.0", "[NStationary]", "  1_Static vehicles.artillery.Artillery$Flak18_88mm 2 "
       "1000.00 2000.00 360.00 0.0", "[Buildings]"}));
  EXPECT_TRUE(app::convert2DF(p, file, "USSEssexCV9=IJNShokakuCV", {}));
  EXPECT_EQ(read(file),
            lines({"[MAIN]", "  MAP Okinawa/load.ini", "  TIME 12.0", "[Chiefs]", "  0_Chief Ships.USSEssexCV9 1 0 2 1.0",
                   "  1_Chief Armor.1-T34 1", "  2_Chief Ships.IJNShokakuCV 2", "[0_Chief_Road]",
                   "  43387.88 154521.96 120.00 0 2 5.0", "  43000.00 150000.00 120.00", "[2_Chief_Road]",
                   "  60000.50 70000.25 120.00 0 2 5.0", "[NStationary]",
                   "  0_Chief_df ships.Ship$USSEssexCV9 1 43387.88 154521.96 360.0 0.0 0 2 1.0",
                   "  2_Chief_df ships.Ship$IJNShokakuCV 2 60000.50 70000.25 360.0 0.0 0 2 1.0",
                   "  1_Static vehicles.artillery.Artillery$Flak18_88mm 2 1000.00 2000.00 360.00 0.0", "[Buildings]",
                   "[BornPlace]", "  1 3000 1000 2000", "  1 3000 3000 4000", "  1 3000 5000 6000",
                   "  1 3000 43387 154521", "  2 3000 60000 70000", "[BornPlace0]", "  I-16type24", "[BornPlace1]",
                   "  I-16type24", "[BornPlace2]", "  I-16type24", "[BornPlace3]", "  I-16type24", "[BornPlace4]",
                   "  Bf-109G-2"}));
  EXPECT_FALSE(fs::exists(host(staging("mm_DFTemp.mis"))));
  EXPECT_FALSE(fs::exists(host(staging("mm_DFTemp.mis.copy"))));
}

// A carrier that has a home base of its side on its deck, among the mission's own born places or
// the flight selector's, gets no second one; a home base of the other side there does not count.
TEST_F(Conversions, DogfightCarrierWithAHomeBaseOfItsSideGetsNoSecondOne) {
  const std::string carriers =
      lines({"[MAIN]", "  MAP Okinawa/load.ini", "[Chiefs]", "  0_Chief Ships.USSEssexCV9 1 0 2 1.0",
             "  2_Chief Ships.IJNShokakuCV 2", "[0_Chief_Road]", "  43387.88 154521.96 120.00 0 2 5.0",
             "[2_Chief_Road]", "  60000.50 70000.25 120.00 0 2 5.0", "[NStationary]"});
  const std::string ships =
      lines({"  0_Chief_df ships.Ship$USSEssexCV9 1 43387.88 154521.96 360.0 0.0 0 2 1.0",
             "  2_Chief_df ships.Ship$IJNShokakuCV 2 60000.50 70000.25 360.0 0.0 0 2 1.0"});
  const std::string head = carriers + ships;
  // The mission's own: a red home base a metre off the red carrier, another on the blue one.
  std::string file = mission(carriers + lines({"[BornPlace]", "  1 3000 43387 154522 1 1000", "  1 3000 60000 70000",
                                               "[BornPlace0]", "  I-16type24"}));
  write(staging("mm_DFTemp.mis"), kDogfightLists);
  EXPECT_TRUE(app::convert2DF(p, file, "USSEssexCV9=IJNShokakuCV", {}));
  EXPECT_EQ(read(file), head + lines({"[BornPlace]", "  1 3000 43387 154522 1 1000", "  1 3000 60000 70000",
                                      "  2 3000 60000 70000", "[BornPlace0]", "  I-16type24", "[BornPlace2]",
                                      "  Bf-109G-2"}));

  // The selector's: a red flight ends its route 400 m from the red carrier.
  write(staging("mm_DFTemp.mis"), lines({"[BornPlace]", "  1 3000 43100 154800", "[BornPlace0]", "  I-16type24",
                                         "[RED]", "  I-16type24", "[BLUE]", "  Bf-109G-2"}));
  file = mission(carriers);
  EXPECT_TRUE(app::convert2DF(p, file, "USSEssexCV9=IJNShokakuCV", {}));
  EXPECT_EQ(read(file), head + lines({"[BornPlace]", "  1 3000 43100 154800", "  2 3000 60000 70000", "[BornPlace0]",
                                      "  I-16type24", "[BornPlace1]", "  Bf-109G-2"}));
}

// The reference missions in the three play forms, from the file as the game's editor wrote it
// and from its copy with the other line ends: the same forms, each with CR LF throughout. What
// the conversions do not touch stays byte for byte: sections of later game versions pass
// through.
REFERENCE_TEST_F(Conversions, ReferenceMissionsInTheThreePlayForms) {
  const fs::path golden = testing_support::SourceFolder() / "tests/manager/golden";
  const std::string shipped = readHost(testing_support::referenceDir() / "missions" / "demo_sample.mis");
  ASSERT_FALSE(shipped.empty());

  for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
    const std::string source = testing_support::withLineEnds(shipped, lineEnd);
    std::string file = mission(source, "demo_single.mis");
    ASSERT_TRUE(app::convert2SPFile(file, "9IAP12", "1", "2", "1", {true, false, false}));
    testing_support::expectGolden(golden, "demo_single.mis", read(file));

    file = mission(source, "demo_coop.mis");
    ASSERT_TRUE(app::convert2CoopFile(file, {false, false, true}));
    testing_support::expectGolden(golden, "demo_coop.mis", read(file));

    for (const bool carriers : {false, true}) {
      write(staging("mm_DFTemp.mis"), kDogfightLists);
      const std::string name = carriers ? "demo_dogfight_carriers.mis" : "demo_dogfight.mis";
      file = mission(source, name);
      EXPECT_TRUE(app::convert2DF(p, file, carriers ? "USSLexingtonCV2=USSEssexCV9" : "NoSuchCarrier", {}));
      testing_support::expectGolden(golden, name, read(file));
    }
  }
}

// The large arena of the reference missions comes with LF line ends: each conversion does its
// whole work on it as on its CR LF copy, line by line.
REFERENCE_TEST_F(Conversions, TheLargeReferenceMissionInBothLineEndForms) {
  const std::string shipped = readHost(testing_support::referenceDir() / "missions" / "T_1943_Novorossiysk.mis");
  ASSERT_FALSE(shipped.empty());
  ASSERT_EQ(shipped.find('\r'), std::string::npos) << "the reference arena was expected with LF line ends";
  const std::string crlf = testing_support::withLineEnds(shipped, "\r\n");
  auto count = [](const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  const std::size_t lines = count(crlf, "\r\n");

  std::string forms[2][3];
  for (int k = 0; k < 2; ++k) {
    const std::string& source = k == 0 ? shipped : crlf;
    std::string file = mission(source, "arena_single.mis");
    ASSERT_TRUE(app::convert2SPFile(file, "r0100", "1", "2", "0", {true, true, false}));
    forms[k][0] = read(file);
    file = mission(source, "arena_coop.mis");
    ASSERT_TRUE(app::convert2CoopFile(file, {false, false, true}));
    forms[k][1] = read(file);
    write(staging("mm_DFTemp.mis"), kDogfightLists);
    file = mission(source, "arena_dogfight.mis");
    EXPECT_TRUE(app::convert2DF(p, file, "NoSuchCarrier", {}));
    forms[k][2] = read(file);
  }
  for (int f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(forms[0][f], forms[1][f]);
    EXPECT_TRUE(testing_support::onlyCrLf(forms[0][f]));
  }
  const std::string& single = forms[0][0];
  EXPECT_EQ(single.rfind("[MAIN]\r\n  MAP Kuban/load.ini\r\n  TIME 10.59\r\n  TIMECONSTANT 1\r\n"
                         "  WEAPONSCONSTANT 1\r\n  CloudType 2\r\n  CloudHeight 1200.0\r\n  player r0100\r\n"
                         "  army 1\r\n  playerNum 0\r\n[SEASON]\r\n",
                         0),
            0u)
      << single.substr(0, 300);
  // The other side: its objectives change sides.
  EXPECT_EQ(count(single, "\r\n"), lines + 3 + count(crlf, "\r\n  0 "));
  EXPECT_FALSE(single.find("TIMECONSTANT") == std::string::npos);

  const std::string& coop = forms[0][1];
  EXPECT_EQ(coop.find("  player "), std::string::npos);
  EXPECT_EQ(count(coop, "\r\n"), lines);

  // The arena's own born places stay the only ones: its dogfight form is its cooperative one.
  EXPECT_EQ(forms[0][2], coop);
  EXPECT_EQ(count(coop, "[BornPlace]"), 1u);
}

// Each conversion reads its mission from the disk once, with any line ends, and leaves no work
// copy of it behind: the dogfight form with and without carriers, and with born places of its
// own or the selector's.
REFERENCE_TEST_F(Conversions, EachConversionReadsItsMissionOnce) {
  const std::string shipped = readHost(testing_support::referenceDir() / "missions" / "demo_sample.mis");
  ASSERT_FALSE(shipped.empty());
  struct Case {
    const char* what;
    std::function<void(const std::string& file)> convert;
  };
  const Case cases[] = {
      {"single", [&](const std::string& file) { EXPECT_TRUE(app::convert2SPFile(file, "9IAP12", "1", "2", "1", {})); }},
      {"cooperative", [&](const std::string& file) { EXPECT_TRUE(app::convert2CoopFile(file, {true, true, true})); }},
      {"dogfight", [&](const std::string& file) { EXPECT_TRUE(app::convert2DF(p, file, "NoSuchCarrier", {})); }},
      {"dogfight with carriers",
       [&](const std::string& file) { EXPECT_TRUE(app::convert2DF(p, file, "USSLexingtonCV2=USSEssexCV9", {})); }},
  };
  // A carrier and no born places of its own: the selector's born places join it.
  const std::string carrier = lines({"[MAIN]", "  MAP Okinawa/load.ini", "  TIME 12.0", "  army 1", "  playerNum 0",
                                     "[Wing]", "  g0101", "[g0101]", "  Planes 1", "[Chiefs]",
                                     "  0_Chief Ships.USSEssexCV9 1", "[0_Chief_Road]",
                                     "  43387.88 154521.96 120.00 0 2 5.0", "[Buildings]"});
  for (const char* lineEnd : {"\r\n", "\n"})
    for (const std::string& source : {shipped, carrier})
      for (const Case& c : cases) {
        SCOPED_TRACE(c.what + testing::PrintToString(std::string(lineEnd)) + (source == shipped ? "" : " small"));
        write(staging("mm_DFTemp.mis"), kDogfightLists);
        const std::string file = mission(testing_support::withLineEnds(source, lineEnd), "mm_once.mis");
        testing_support::FileOpens opens(host(fx.dataFolder + "staging"));
        c.convert(file);
        const std::map<std::string, int> opened = opens.take();
        EXPECT_EQ(opened.count("mm_once.mis") ? opened.at("mm_once.mis") : 0, 1);
        EXPECT_EQ(opened.count("mm_once.mis.copy"), 0u);
        EXPECT_FALSE(fs::exists(host(file + ".copy")));
      }
  EXPECT_EQ(fx.dialogs.shown().size(), 0u);
}

} // namespace
