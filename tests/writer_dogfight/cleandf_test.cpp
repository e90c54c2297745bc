// The born-place clean-up on real files: born places whose aircraft section is empty are given
// to neither side; files of another shape, and files it cannot rewrite, come back as they were.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/writer/ground/bornplaces.h"
#include "platform/error.h"
#include "tests/support/tempdir.h"
#include "tests/support/reference.h"

namespace {

using testing_support::TempDir;

// Lines joined with CR LF, each ended by one.
std::string text(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* line : lines) out += std::string(line) + "\r\n";
  return out;
}

// Writes the text to mission.mis in a fresh temporary folder, runs CleanDF on its Windows-style
// path and returns what the file then holds, so each case compares whole texts with their CR LF
// endings.
std::string cleanedText(const std::string& before) {
  TempDir dir;
  const auto file = dir.write("mission.mis", before);
  app::CleanDF(dir.win() + "mission.mis");
  // After a success the clean-up must leave no work copy behind beside the mission.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "mission.mis.copy"));
  return TempDir::read(file);
}

// kNone is kBlue with side 0, so a blue born place given to neither side is expected to read
// exactly kNone.
const char* const kRed = "  1 3000 109977 100390";
const char* const kBlue = "  2 3000 106525 132716";
const char* const kNone = "  0 3000 106525 132716";

TEST(CleanDF, EmptyAircraftSectionsLoseTheirSide) {
  struct Case {
    const char* what;
    std::string before, after;
  };
  // The place lines pair with the list sections in order: in the first case kBlue is the second
  // place and [BornPlace1] is empty, so only kBlue becomes kNone. In the fourth, "  1 3000 1 2 0"
  // becomes "  0 3000 0 0 0": the coordinates 1 and 2 change too, and the trailing " 0" stays.
  const Case cases[] = {
      {"the last section empty at the end of the file",
       text({"[MAIN]", "  MAP Kuban/load.ini", "[BornPlace]", kRed, kBlue, "[BornPlace0]", "  Yak-1", "  La-5F",
             "[BornPlace1]"}),
       text({"[MAIN]", "  MAP Kuban/load.ini", "[BornPlace]", kRed, kNone, "[BornPlace0]", "  Yak-1", "  La-5F",
             "[BornPlace1]"})},
      {"a first section directly followed by the next",
       text({"[BornPlace]", kRed, kBlue, "[BornPlace0]", "[BornPlace1]", "  Bf-109G-2"}),
       text({"[BornPlace]", "  0 3000 109977 100390", kBlue, "[BornPlace0]", "[BornPlace1]", "  Bf-109G-2"})},
      {"every list filled",
       text({"[BornPlace]", kRed, kBlue, "[BornPlace0]", "  Yak-1", "[BornPlace1]", "  Bf-109G-2"}),
       text({"[BornPlace]", kRed, kBlue, "[BornPlace0]", "  Yak-1", "[BornPlace1]", "  Bf-109G-2"})},
      {"every ' 1 ' and ' 2 ' of the line, the no-parachute mark kept",
       text({"[BornPlace]", "  1 3000 1 2 0", "[BornPlace0]"}), text({"[BornPlace]", "  0 3000 0 0 0", "[BornPlace0]"})},
      {"a section after the block and the rest copied, also as the last line",
       text({"[BornPlace]", kRed, kBlue, "[BornPlace0]", "  Yak-1", "[BornPlace1]", "[Buildings]", "  1 House 1"}),
       text({"[BornPlace]", kRed, kNone, "[BornPlace0]", "  Yak-1", "[BornPlace1]", "[Buildings]", "  1 House 1"})},
      {"a section line last",
       text({"[BornPlace]", kRed, kBlue, "[BornPlace0]", "[BornPlace1]", "  Yak-1", "[Buildings]"}),
       text({"[BornPlace]", "  0 3000 109977 100390", kBlue, "[BornPlace0]", "[BornPlace1]", "  Yak-1",
             "[Buildings]"})},
      {"no [BornPlace] line", text({"[MAIN]", "  army 1", "[bornplace]", kRed, "[BornPlace0]"}),
       text({"[MAIN]", "  army 1", "[bornplace]", kRed, "[BornPlace0]"})},
  };
  // SCOPED_TRACE names the failing case, since all cases share one expectation.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(cleanedText(c.before), c.after);
  }
}

// The shapes the writer never makes: nothing can be matched, so the file stays whole.
TEST(CleanDF, AFileOfAnotherShapeComesBackAsItWas) {
  // Each shape breaks the pairing of place lines with list sections: no place lines, no lists,
  // lists fewer or more than places, or a country section between the lists. Each must come back
  // unchanged.
  const std::string shapes[] = {
      text({"[MAIN]", "[BornPlace]"}),
      text({"[BornPlace]", "[BornPlace0]", "  Yak-1"}),
      text({"[BornPlace]", kRed, kBlue}),
      text({"[BornPlace]", kRed, "[Buildings]", "  1 House 1"}),
      text({"[BornPlace]", kRed, kBlue, "[BornPlace0]", "  Yak-1"}),                                  // fewer
      text({"[BornPlace]", kRed, "[BornPlace0]", "[BornPlace1]", "[BornPlace2]"}),                    // more
      text({"[BornPlace]", kRed, kBlue, "[BornPlace0]", "[BornPlaceCountries0]", "  ru", "[BornPlace1]"}),
  };
  for (const std::string& shape : shapes) {
    SCOPED_TRACE(shape);
    EXPECT_EQ(cleanedText(shape), shape);
  }
}

// Runs only where the reference missions are present.
REFERENCE_TEST(CleanDF, AMissionOfALaterReleaseComesBackByteForByte) {
  // Its born places carry country sections besides their aircraft lists.
  const std::string mission = TempDir::read(testing_support::referenceDir() / "missions" / "demo_sample.mis");
  // Without a country section this file would not test the shape it is chosen for, so the test
  // stops here.
  ASSERT_NE(mission.find("[BornPlaceCountries0]"), std::string::npos);
  EXPECT_EQ(cleanedText(mission), mission);
}

TEST(CleanDF, AFailureReachesTheCallerWithTheFileAsItWas) {
  TempDir dir;
  const std::string before = text({"[BornPlace]", kRed, "[BornPlace0]"});
  const auto file = dir.write("mission.mis", before);
  // The work copy cannot be made where a folder holds its name.
  std::filesystem::create_directory(dir.path() / "mission.mis.copy");
  // The failure reaches the caller as platform::RuntimeError, and the mission file keeps its old
  // content.
  EXPECT_THROW(app::CleanDF(dir.win() + "mission.mis"), platform::RuntimeError);
  EXPECT_EQ(TempDir::read(file), before);
  // A file that does not exist fails the same way instead of being created.
  EXPECT_THROW(app::CleanDF(dir.win() + "missing.mis"), platform::RuntimeError);
}

} // namespace
