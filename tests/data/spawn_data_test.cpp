// The dogfight spawn files of the shipped maps: every mission type of every map has born places
// for both sides, each a line "army radius x y" at one of the map's airfields.
#include <gtest/gtest.h>

#include <set>

#include "app/writer/ground/bornplaces.h"
#include "tests/data/data_folder.h"

namespace {

using data_test::DataFolder;
using data_test::IsWholeNumber;
using data_test::SplitBlanks;

class SpawnFiles : public DataFolder {};

TEST_F(SpawnFiles, EveryMissionTypeAndSideHasBornPlacesOfBothSides) {
  for (int map : mapNumbers()) {
    const std::string folder = path("map" + std::to_string(map) + "\\");
    const auto names = lines("map" + std::to_string(map) + "\\MissionType.ini");
    const auto numbers = lines("map" + std::to_string(map) + "\\trans_mission.ini");
    ASSERT_EQ(names.size(), numbers.size());
    for (std::size_t t = 0; t < names.size(); ++t) {
      const bool noMission = names[t].find("** NONE **") != std::string::npos;
      for (const char* own : {"Red", "Blue"}) {
        for (bool all : {false, true}) {
          SCOPED_TRACE("map " + std::to_string(map) + ", type " + numbers[t] + ", " + own + (all ? ", all" : ""));
          const std::string file = app::SpawnFile(folder, numbers[t], own, noMission, all);
          ASSERT_FALSE(file.empty());
          const auto spawn = lines(file.substr(fx.dataFolder.size()));
          ASSERT_GE(spawn.size(), 3u);
          EXPECT_EQ(spawn[0], "[BornPlace]");
          std::set<std::string> armies;
          for (std::size_t i = 1; i < spawn.size(); ++i) {
            ASSERT_EQ(spawn[i].substr(0, 2), "  ") << spawn[i];
            const auto fields = SplitBlanks(spawn[i].substr(2));
            ASSERT_EQ(fields.size(), 4u) << spawn[i];
            for (const std::string& field : fields) EXPECT_TRUE(IsWholeNumber(field)) << spawn[i];
            armies.insert(fields[0]);
          }
          EXPECT_EQ(armies, (std::set<std::string>{"1", "2"}));
          // The player's side comes first, except in the arena of no mission.
          if (!noMission) {
            EXPECT_EQ(spawn[1].substr(2, 1), std::string(own) == "Red" ? "1" : "2");
          }
        }
      }
    }
  }
}

} // namespace
