// The strict reader that every mission the manager delivers must read whole in: the game's own
// missions read whole, and what a strict parser of the format refuses is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/line_ends.h"
#include "tests/support/reference.h"
#include "tests/support/strict_mission.h"

namespace {

using testing_support::MissionForm;

std::string referenceMission(const std::string& name) {
  std::ifstream in(testing_support::referenceDir() / "missions" / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text up to the end of a part of it: a copy stopped there.
std::string upTo(const std::string& text, const std::string& part) {
  const std::size_t at = text.find(part);
  if (at == std::string::npos) return "(\"" + part + "\" not found)";
  return text.substr(0, at + part.size());
}

std::string changed(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return "(\"" + from + "\" not found)";
  return text.replace(at, from.size(), to);
}

REFERENCE_TEST(StrictReader, ReadsTheGamesMissionsAndRefusesWhatAStrictParserDoes) {
  const std::string demo = referenceMission("demo_sample.mis");
  EXPECT_TRUE(testing_support::ReadsWhole(demo, MissionForm::Single));
  EXPECT_TRUE(testing_support::ReadsWhole(demo.substr(0, demo.size() - 2), MissionForm::Single));
  // The arena comes with LF line ends: as the manager delivers it, with CR LF.
  EXPECT_TRUE(testing_support::ReadsWhole(
      testing_support::withLineEnds(referenceMission("T_1943_Novorossiysk.mis"), "\r\n"), MissionForm::Multiplayer));

  const std::string plane = "  12_Static vehicles.planes.Plane$BF_109E4 2 54127.69 176401.74 360.00 0.0 null 1 1.0 null 1";
  ASSERT_NE(demo.find(plane + "\r\n"), std::string::npos);
  EXPECT_TRUE(testing_support::ReadsWhole(changed(demo, plane, plane + " fi"), MissionForm::Single));
  // What the game reads: the constants switched off, the born places of the older releases and
  // those of a later one, in every form; a head's army of no side in a multiplayer mission.
  const std::string place = "  1 3000 30090 149295 1 1000 200 0 0 0 5000 50 0 0 0 0 0 3.8 0 1 1 0 0\r\n";
  for (const std::string& whole : {changed(demo, "  CloudType", "  TIMECONSTANT 0\r\n  WEAPONSCONSTANT 0\r\n  CloudType"),
                                   changed(demo, place, "  1 3000 30090 149295\r\n"),
                                   changed(demo, place, "  1 3000 30090 149295 1\r\n"),
                                   changed(demo, place, place.substr(0, place.size() - 2) + " 7 8\r\n")}) {
    EXPECT_TRUE(testing_support::ReadsWhole(whole, MissionForm::Single));
    EXPECT_TRUE(testing_support::ReadsWhole(changed(whole, "  player I_JG100\r\n", ""), MissionForm::Multiplayer));
  }
  // Lines of other releases and mods that the file goes on after, in the middle of their
  // sections, and a born place of a third side; a last line of a shape a release writes.
  for (const std::string& whole :
       {changed(demo, plane, plane.substr(0, plane.find(" 1 1.0"))),
        changed(demo, plane, plane + " fi 7 x"),
        changed(demo, place, "  1 3000 30090 149295 1 1000 200 0 0 0\r\n"),
        changed(demo, place, "  3 3000 30090 149295 1 1000 200 0 0 0 5000 50 0 0 0 0 0 3.8 0 1 1\r\n"),
        changed(demo, "  1 2 0 0 250 111054 202564 1500\r\n", "  1 2 0 0 250 111054 202564 1500 1\r\n"),
        changed(demo, "  FrontMarker0 ", "  FrontMarker99 1 1 1 7\r\n  FrontMarker0 "),
        upTo(demo, "  1 3000 30090 149295 1 1000 200 0 0 0 5000 50 0 0 0 0 0 3.8 0 1"),
        upTo(demo, plane.substr(0, plane.find(" 1 1.0"))),
        upTo(demo, "  1 2 0 0 250 111054 202564 1500") + " 1"}) {
    EXPECT_TRUE(testing_support::ReadsWhole(whole, MissionForm::Single));
  }
  // A section the game does not read (a mod's) passes however often it stands, with any lines.
  EXPECT_TRUE(testing_support::ReadsWhole(
      changed(demo, "[Bridge]\r\n", "[MDS_BornPlace_1_1_RRR]\r\n  1 1 1\r\n[MDS_BornPlace_1_1_RRR]\r\n  1 1 2\r\n[Bridge]\r\n"),
      MissionForm::Single));
  const std::string coop = changed(demo, "  player I_JG100\r\n", "");
  for (const char* army : {"0", "3"})
    EXPECT_TRUE(testing_support::ReadsWhole(changed(coop, "  army 2\r\n", "  army " + std::string(army) + "\r\n"),
                                            MissionForm::Multiplayer));
  struct Case {
    std::string mission;
    MissionForm form;
    std::string fault;
  };
  const Case cases[] = {
      {testing_support::withLineEnds(demo, "\n"), MissionForm::Single, "line 1: a control character or a lone line end"},
      {demo, MissionForm::Multiplayer, "line 1: a player line"},
      {changed(demo, "  army 2\r\n", ""), MissionForm::Single, "line 1: a single-play mission without army"},
      {changed(demo, "  playerNum 0\r\n", "  playerNum 4\r\n"), MissionForm::Single,
       "line 8: a playerNum line that is not one of its values"},
      {demo + "[Chiefs]\r\n", MissionForm::Single, "line 631: a second [Chiefs]; the first is on line 136"},
      {demo + "[WING]\r\n", MissionForm::Single, "line 631: a second [WING]; the first is on line 55"},
      {demo + "[Bridge]\r\n", MissionForm::Single, "line 631: a second [Bridge]; the first is on line 610"},
      {changed(demo, "  2_Chief Vehicles.GAZ67 1\r\n", "  2_Chief Vehicles.GAZ67\r\n"), MissionForm::Single,
       "line 139: a chief without its class or its army"},
      {demo.substr(0, demo.find("[0_Chief_Road]")), MissionForm::Single,
       "line 137: the chief 0_Chief has no road of two points"},
      {changed(demo, "[BornPlace4]\r\n", "[BornPlace6]\r\n"), MissionForm::Single,
       "line 595: the aircraft of a born place the mission does not have"},
      {changed(demo, "  2 2300 46813", "  two 2300 46813"), MissionForm::Single,
       "line 582: a born place without its army, its radius and its place"},
      {changed(demo, "  Planes 4\r\n  Skill0", "  Planes 5\r\n  Skill0"), MissionForm::Single,
       "line 61: a Planes line of no 0 to 4 planes"},
      {changed(demo, "  g0101\r\n", "  g0101 2\r\n"), MissionForm::Single,
       "line 57: a wing line of more than the wing's name"},
      // "g\xE4" is a letter of the platform's 8-bit text, not one of the game's wing names.
      {changed(demo, "  g0101\r\n", "  g\xE4" "0101\r\n"), MissionForm::Single,
       "line 57: a wing name of a letter the game cannot read"},
      {changed(demo, "  CloudHeight 2000.0\r\n", "   CloudHeight 2000.0\r\n"), MissionForm::Single,
       "line 5: a key not indented by two blanks"},
      {changed(demo, "  army 2\r\n", "  army 3\r\n"), MissionForm::Single,
       "line 7: an army line that is not the player's side, 1 or 2"},
      {changed(coop, "  army 2\r\n", "  army red\r\n"), MissionForm::Multiplayer,
       "line 6: an army line without its whole number"},
      {changed(demo, "  CloudType", "  TIMECONSTANT 2\r\n  CloudType"), MissionForm::Single,
       "line 4: a TIMECONSTANT line that is not one of its values"},
      {changed(demo, "  CloudType", "  TIMECONSTANT 0\r\n  TIMECONSTANT 1\r\n  CloudType"), MissionForm::Single,
       "line 5: a second TIMECONSTANT line"},
      // Lines the file goes on after that lack what the game reads.
      {changed(demo, "  0 0 0 0 500 92916 187086 0 2 3_Chief 92342 185446\r\n", "  0 0 0 0 500 92916 187086 0\r\n"),
       MissionForm::Single, "line 578: an objective of kind 0 without its object"},
      {changed(demo, "  1 2 0 0 250 111054 202564 1500\r\n", "  1 2 0 0 250 111054 202564\r\n"), MissionForm::Single,
       "line 571: an objective that is not eight numbers"},
      {changed(demo, place, "  1 3000 30090\r\n"), MissionForm::Single,
       "line 585: a born place without its army, its radius and its place"},
      // The last line cut after a word, without its line end, where the releases write the line
      // whole only.
      {upTo(demo, "  1 3000 30090 149295 1 1000 200 0 0 0"), MissionForm::Single, "line 585: a born place of 10 numbers"},
      {upTo(demo, plane.substr(0, plane.rfind(' '))), MissionForm::Single,
       "line 495: a static aircraft cut short in its fields"},
      {upTo(demo, "  0 0 0 0 500 92916 187086 0 2 3_Chief 92342"), MissionForm::Single,
       "line 578: an objective of kind 0 without its object"},
      {upTo(demo, "  1 2 0 0 250 111054 202564 1500") + " 0 Bridge187", MissionForm::Single,
       "line 571: an objective cut short in its object"},
      {upTo(demo, plane) + " null", MissionForm::Single,
       "line 495: a static aircraft with a field after its own that is no country code"},
      {upTo(demo, "  FrontMarker17 51661.35 242585.36 2") + " 1", MissionForm::Single,
       "line 630: a front marker that is not a name, its place and its army"},
  };
  for (const Case& c : cases) EXPECT_EQ(testing_support::StrictMissionFault(c.mission, c.form), c.fault) << c.fault;
}

} // namespace
