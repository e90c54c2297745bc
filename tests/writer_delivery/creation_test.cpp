// "Create Mission Now" from a started program: the three missions reach the game's menus and the
// cache, and the success text shows only when they did.
#include "tests/writer_delivery/delivery_fixture.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

using delivery_test::kPlay;
using delivery_test::kSaved;
namespace fs = std::filesystem;

class Creation : public mission_test::MissionTest {
protected:
  fs::path game(const std::string& relative) const { return fx.gameDir / relative; }
};

TEST_F(Creation, TheThreeMissionsAreInTheMenusAndTheCache) {
  settings(1, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  main->cmdMakeMission.userClick();
  ASSERT_EQ(helpTexts.size(), 1u);
  EXPECT_EQ(helpTexts[0].rfind("The mission was successfully created.", 0), 0u);
  EXPECT_TRUE(fx.dialogs.shown().empty());

  const std::string name = program.gCacheName;
  EXPECT_EQ(name, "20040305140709m02_01");
  for (const auto& [kind, menus] : {std::pair{"Single", std::string("Missions/Single/NN/")},
                                    std::pair{"Coop", std::string("Missions/Net/coop/")},
                                    std::pair{"Dogfight", std::string("Missions/Net/dogfight/")}}) {
    SCOPED_TRACE(kind);
    const std::string stagedMission = staged(std::string("0_VXMG") + kind + "Mission.mis");
    for (const std::string& folder : {kPlay, kSaved}) {
      const std::string delivered = mission_test::readFile(game(menus + folder + "/" + name + ".mis"));
      EXPECT_EQ(delivered, stagedMission);
      mission_test::expectMissionSyntax(delivered);
      mission_test::expectMissionCrossReferences(delivered);
      EXPECT_TRUE(fs::exists(game(menus + folder + "/" + name + ".properties")));
    }
  }
  // The shipped missions that go with them are in the game's syntax too.
  for (const char* reset : {"Missions/Single/NN/" "(      Play Äldevrone Mission      )/Z_VXMGSingleReset.mis",
                            "Missions/Net/coop/(   Create Äldevrone Mission     )/Z_VXMGCreateReset.mis",
                            "Missions/Single/RU/( Äldevrone Message Below )/0_VXMessage1.mis",
                            "Missions/Net/coop/1/0_2VXCoopMessage.mis"}) {
    SCOPED_TRACE(reset);
    mission_test::expectMissionSyntax(mission_test::readFile(game(reset)));
    mission_test::expectMissionCrossReferences(mission_test::readFile(game(reset)));
  }
}

TEST_F(Creation, AFailedDeliveryShowsNoSuccessText) {
  settings(1, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  fs::remove(stagedPath("single\\Z_VXMGSingleReset.properties"));
  fx.dialogs.ok("The mission was NOT placed in the game's mission menus.");
  main->cmdMakeMission.userClick();
  EXPECT_TRUE(helpTexts.empty());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_FALSE(program.Ended());
  EXPECT_TRUE(main->Visible());
}

} // namespace
