// Whole creations with clone flights on two rows of each side, compared byte for byte with
// golden files: the clone names closing [Wing], the work files in the staging folder and the
// clones' wing and waypoint sections (offsets in two rings, height steps, fly-over starts,
// waves, wave delays and wave skills, an ace's and a master's clones).
//
// The golden files in golden/<set-up>/ were written by this test and then checked line by line
// against the clone rules. To write them anew after a deliberate change, run the test with
// ALDEV_WRITE_GOLDEN=1 in the environment and review the difference before committing it:
//   ALDEV_WRITE_GOLDEN=1 build/tests/test_writer_clones --gtest_filter='CloneGolden*'
#include "tests/writer_clones/clones_fixture.h"

namespace {

using namespace clones_test;

class CloneGolden : public CloneTest {
protected:
  void compare(const std::string& setUp, const std::vector<std::string>& names) {
    compareGolden("tests/writer_clones/golden/" + setUp, names);
  }
};

// The player's side takes off from its field: an ace of four with two clones (its wingmen's
// wing has two clones of its own) whose clones fly over the field while the seeds take off,
// and a pair with ten clones in two rings, spaced 200 by 100 m with height steps 40 and 25,
// flying over in waves of three, four minutes apart and four more for each flight number,
// their skill rising from Rookie. The other side starts in the air: a master with its remote,
// two clones each, and three Bf-109s with five clones in waves of one, three minutes apart,
// their skill rising from Average, with a fixed skin that the clones keep.
TEST_F(CloneGolden, TwoRowsOfEachSide) {
  settings(1, 0, true, 3, 0, true, false);
  flights({{
      {"4", "Veteran", "(F) La-5FN (Ace) (1943)", "Default", "[Ru] 9th Guards IAP VVS", "1", "1", "100", "0", "1", "0",
       "2", "0"},
      {"2", "Rookie", "(F) Yak-1 (1941)", "Default", "[Ru] 16th Guards IAP VVS", "1", "2", "100", "5", "0", "0", "10",
       "4"},
      {"1", "Average", "(F) LaGG-3 Series 66 (1942)", "Default", "[Ru] 16th Guards IAP VVS", "2", "1", "100", "0", "0",
       "0", "0", "0"},
      none(),
      {"1", "Ace", "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "Default", "[De] I. JG 52", "1", "1", "100",
       "0", "1", "2", "2", "7"},
      none("(F) Bf-109 G-2 (1942)", "[De] III. JG 52"),
      {"3", "Average", "(F) Bf-109 G-2 (1942)", "Default", "[De] III. JG 52", "2", "3", "75", "10", "0", "0", "5", "8"},
      none("(F) Bf-109 G-2 (1942)", "[De] III. JG 52"),
  }});
  clones(2, {"0", "200", "100", "40", "25", "300", "3", "4", "1", "1"});
  clones(7, {"0", "150", "150", "30", "20", "200", "1", "3", "0", "1"});
  // Each aircraft's own skill as its flight's, so that the clones' wave skills apply.
  advanced(1, {{2, "Veteran"}, {6, "Veteran"}, {10, "Veteran"}, {14, "Veteran"}});
  advanced(2, {{2, "Rookie"}, {6, "Rookie"}});
  advanced(5, {{2, "Ace"}});
  advanced(7, {{3, "JG52_Yellow"}});
  createExpectingSuccess();
  std::vector<std::string> names = {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile,
                                    app::kSeedsUsedFile,     app::kTotalUsedFile,   app::kCloneUsedFile};
  for (int row : {1, 2, 5, 9, 13, 11}) names.push_back("Seed" + std::to_string(row) + "Clone.ini");
  compare("two_rows_each_side", names);
  for (const char* name : {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile}) {
    expectMissionSyntax(staged(name));
    expectMissionCrossReferences(staged(name));
  }
  // Only the rows with clones have seed files.
  for (int row = 1; row <= 16; ++row)
    EXPECT_EQ(std::filesystem::exists(stagedPath("Seed" + std::to_string(row) + "Clone.ini")),
              row == 1 || row == 2 || row == 5 || row == 9 || row == 11 || row == 13)
        << row;
}

} // namespace
