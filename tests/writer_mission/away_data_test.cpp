// A data place of the program linked to a disk that goes away while the program runs, met by
// Create Mission Now: the read that fails is told once, in one box that names the file with the
// system's reason. Without a map's folder the mission cannot be made, and the box says so first;
// nothing is staged or delivered. Without the rule sets the dogfight arena's born places get no
// aircraft lists, the box says that, and the mission is made. Once the disk is back, the next
// creation goes through.
#include <filesystem>

#include "tests/support/folder_snapshot.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Away {
  const char* place;   // in the data folder
  int mapNo;
  const char* file;    // the file whose reading fails, in the place
  std::string box;     // before "Error 76: Path not found: " and the file
  const char* title;
  bool created;
};

void PrintTo(const Away& away, std::ostream* os) { *os << away.place; }

class AwayPlace : public mission_test::MissionTest, public ::testing::WithParamInterface<Away> {
protected:
  fs::path link() const { return testing_support::ProgramFixture::hostOf(data(GetParam().place)); }
  fs::path disk() const { return fx.root.path() / "disk"; }
  fs::path away() const { return fx.root.path() / "away"; }

  // The place is a link to a disk from before the start.
  void SetUp() override {
    fs::create_directories(disk());
    fs::rename(link(), disk() / link().filename());
    fs::create_directory_symlink(disk() / link().filename(), link());
    MissionTest::SetUp();
  }

  // Create Mission Now: the boxes it showed.
  std::vector<ui::ScriptedDialogs::Shown> create() {
    helpTexts.clear();
    fx.dialogs.clear();
    for (int i = 0; i < 3; ++i) fx.dialogs.ok();
    main->cmdMakeMission.userClick();
    return fx.dialogs.shown();
  }
};

TEST_P(AwayPlace, OneTrueBoxTellsTheReadThatFailed) {
  const Away& a = GetParam();
  settings(a.mapNo, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  ASSERT_TRUE(create().empty()) << fx.dialogs.last().text;
  ASSERT_EQ(helpTexts.size(), 1u);
  const std::string single = staged(app::kSingleMissionFile);
  const std::string dogfight = staged(app::kDogfightMissionFile);
  ASSERT_NE(dogfight.find("[BornPlace0]"), std::string::npos);
  const auto game = testing_support::FolderSnapshot(fx.gameDir);

  fs::rename(disk(), away());
  const auto boxes = create();
  ASSERT_EQ(boxes.size(), 1u) << boxes.back().text;
  EXPECT_EQ(boxes[0].text, a.box + "Error 76: Path not found: " + fx.shown(data(a.place + std::string("\\") + a.file)));
  EXPECT_EQ(boxes[0].title, a.title);
  EXPECT_EQ(boxes[0].icon, ui::Icon::Critical);
  EXPECT_FALSE(program.Ended());
  if (a.created) {
    // Made and delivered, its born places without aircraft lists.
    EXPECT_EQ(helpTexts.size(), 1u);
    EXPECT_NE(testing_support::FolderSnapshot(fx.gameDir), game);
    EXPECT_NE(staged(app::kDogfightMissionFile).find("[BornPlace]"), std::string::npos);
    EXPECT_EQ(staged(app::kDogfightMissionFile).find("[BornPlace0]"), std::string::npos);
  } else {
    EXPECT_TRUE(helpTexts.empty());
    EXPECT_EQ(staged(app::kSingleMissionFile), single);
    EXPECT_EQ(staged(app::kDogfightMissionFile), dogfight);
    EXPECT_EQ(testing_support::FolderSnapshot(fx.gameDir), game);
  }

  fs::rename(away(), disk());
  EXPECT_TRUE(create().empty()) << fx.dialogs.last().text;
  EXPECT_EQ(helpTexts.size(), 1u);
  EXPECT_EQ(staged(app::kDogfightMissionFile), dogfight);
}

const std::string kMapGone =
    "The mission was NOT created.\r\n\r\nThere was an error during File reading. Error Code: Main->mwFillTracker\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Places, AwayPlace,
    ::testing::Values(Away{"map1", 1, "trans_mission.ini", kMapGone, "File Read Error", false},
                      Away{"map2", 2, "trans_mission.ini", kMapGone, "File Read Error", false},
                      Away{"RandomSets", 1, "trans_Set.ini",
                           "An error occurred while attempting to specify MP Dogfight Arena planes to Spawn "
                           "Points/Bases.\r\n\r\n",
                           "Dogfight Arena Error", true}),
    [](const ::testing::TestParamInfo<Away>& info) { return std::string(info.param.place); });

} // namespace
