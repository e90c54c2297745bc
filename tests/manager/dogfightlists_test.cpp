// The dogfight lists as values: each side's names from a created mission's plan or a mission's
// flights, with the shipped dogfight names, and the lines of the lists file they make.
#include <gtest/gtest.h>

#include "app/common/dogfightlists.h"
#include "app/writer/flightplan.h"
#include "tests/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;
using Names = std::vector<std::string>;

class DogfightLists : public testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  void SetUp() override { fx.setFolders(); }
};

TEST_F(DogfightLists, ACreatedMissionsPlanBySideAndArena) {
  // Rows 1-8 are the player's side; a class met twice is offered once; a transport has a name
  // only in an arena that allows AI planes.
  app::FlightPlan plan;
  plan.SetCell(1, app::kTrakAir, "BF_109G2");
  plan.SetCell(3, app::kTrakAir, "LI_2");
  plan.SetCell(8, app::kTrakAir, "BF_109G2");
  plan.SetCell(9, app::kTrakAir, "YAK_1");
  plan.SetCell(16, app::kTrakAir, "LAGG_3SERIES66");
  struct Case {
    const char* what;
    bool optRed, aiAllowed;
    Names red, blue;
  } cases[] = {
      {"player blue, AI allowed", false, true, {"Yak-1", "LaGG-3series66"}, {"Bf-109G-2", "Li-2"}},
      {"player blue, no AI", false, false, {"Yak-1", "LaGG-3series66"}, {"Bf-109G-2"}},
      {"player red, AI allowed", true, true, {"Bf-109G-2", "Li-2"}, {"Yak-1", "LaGG-3series66"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const app::DogfightLists lists = app::CreatedDogfightLists(p, plan, c.optRed, c.aiAllowed);
    EXPECT_EQ(lists.red, c.red);
    EXPECT_EQ(lists.blue, c.blue);
    EXPECT_TRUE(lists.redPlaces.empty() && lists.bluePlaces.empty());
    // A created mission's lists file holds the side lists alone.
    Names expected{"[RED]"};
    for (const std::string& name : c.red) expected.push_back("  " + name);
    expected.push_back("[BLUE]");
    for (const std::string& name : c.blue) expected.push_back("  " + name);
    EXPECT_EQ(app::DogfightListLines(lists, false), expected);
  }
}

TEST_F(DogfightLists, ASideWithoutANameHasNoListAndNoBornPlaces) {
  // The red side is a lone transport in an arena without AI: it offers nothing, so its born
  // places and its section go, and the blue born places are numbered from 0. A place met twice
  // is one born place; a flight without a place adds its class alone.
  const std::vector<app::DogfightFlight> flights = {
      {"LI_2", true, "100 200"},
      {"BF_109G2", false, "1000 2000"},
      {"YAK_1", false, ""},
      {"BF_109G2", false, "1000 2000"},
      {"LAGG_3SERIES66", false, "3000 4000"},
  };
  const app::DogfightLists lists = app::MissionDogfightLists(p, flights, false);
  EXPECT_TRUE(lists.red.empty());
  EXPECT_EQ(lists.redPlaces, Names{"100 200"});
  EXPECT_EQ(lists.blue, (Names{"Bf-109G-2", "Yak-1", "LaGG-3series66"}));
  EXPECT_EQ(lists.bluePlaces, (Names{"1000 2000", "3000 4000"}));
  EXPECT_EQ(app::DogfightListLines(lists, true),
            (Names{"[BornPlace]", "  2 3000 1000 2000", "  2 3000 3000 4000", "[BornPlace0]", "  Bf-109G-2", "  Yak-1",
                   "  LaGG-3series66", "[BornPlace1]", "  Bf-109G-2", "  Yak-1", "  LaGG-3series66", "[BLUE]",
                   "  Bf-109G-2", "  Yak-1", "  LaGG-3series66"}));
}

TEST_F(DogfightLists, NoFlightsGiveAnEmptyFileBody) {
  const app::DogfightLists none = app::MissionDogfightLists(p, {}, true);
  EXPECT_EQ(app::DogfightListLines(none, true), Names{"[BornPlace]"});
  EXPECT_TRUE(app::DogfightListLines(none, false).empty());
}

} // namespace
