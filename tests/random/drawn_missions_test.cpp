// Missions as a player makes them with Randomize Now and Create Mission Now: on every map and for
// every mission type, set-ups drawn from fixed seeds are each made, and each of the three forms
// delivered to the game's menus reads whole. An escort of a flight that ends its route in a
// kamikaze attack, as a draw once made it, is made too.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/shell/frmTips.h"
#include "tests/random/random_support.h"
#include "tests/support/build_paths.h"
#include "tests/support/strict_mission.h"
#include "tests/writer_delivery/delivery_fixture.h"

namespace {

using namespace random_test;
using testing_support::MissionForm;
using testing_support::ReadsWhole;

constexpr const char* kMade = "The mission was successfully created.";

class DrawnMissions : public ::testing::Test {
protected:
  ProgramFixture fx{testing_support::ProgramOptions{true, true, true}};
  app::Program& p = fx.program();
  app::frmMain* main = nullptr;
  std::vector<std::string> helpTexts;

  void SetUp() override {
    for (int i = 0; i < 2000; ++i) fx.scripted.push(0.0);   // the start-up's own draws, if any
    main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    while (fx.scripted.left() > 0) fx.scripted.next();
    fx.host.whenModal("frmTips", [this](ui::Form& form) {
      helpTexts.push_back(static_cast<app::frmTips&>(form).txtTips.Text());
      form.Hide();
    });
  }

  // Create Mission Now: made, with no box, and each form in the game's menus reads whole.
  void expectMade(const std::string& what) {
    SCOPED_TRACE(what);
    fx.dialogs.clear();
    helpTexts.clear();
    try {
      shell_test::userEvent(p, [&] { main->cmdMakeMission.userClick(); });
    } catch (const ui::ScriptError& error) {
      FAIL() << error.what;
    }
    for (const auto& box : fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;
    ASSERT_EQ(helpTexts.size(), 1u);
    ASSERT_NE(helpTexts[0].find(kMade), std::string::npos) << helpTexts[0];
    const std::string& name = p.gCacheName;
    ASSERT_FALSE(name.empty());
    const struct {
      const char* menu;
      MissionForm form;
    } forms[] = {{"Missions/Single/NN/", MissionForm::Single},
                 {"Missions/Net/coop/", MissionForm::Multiplayer},
                 {"Missions/Net/dogfight/", MissionForm::Multiplayer}};
    for (const auto& f : forms) {
      const auto file = fx.gameDir / (f.menu + delivery_test::kPlay) / (name + ".mis");
      if (!std::filesystem::exists(file)) continue;   // a form the mission type does not make
      EXPECT_TRUE(ReadsWhole(delivery_test::readFile(file), f.form)) << f.menu;
    }
    EXPECT_TRUE(std::filesystem::exists(fx.gameDir / ("Missions/Net/dogfight/" + delivery_test::kPlay) /
                                        (name + ".mis")));
  }
};

TEST_F(DrawnMissions, EveryMapAndMissionTypeDrawnFromFixedSeedsIsMade) {
  // Every option of the rule-set window but the map and the mission type, which each run sets.
  app::frmRandom& rules = p.form<app::frmRandom>();
  rules.chkDupAll.setValue(1);
  rules.chkMap.setValue(0);
  rules.chkMissionType.setValue(0);
  rules.btnOK.Press();
  const unsigned seeds[] = {11, 29, 47, 83};
  int made = 0;
  for (int map = 0; map < main->cmbMap.ListCount(); ++map) {
    shell_test::userEvent(p, [&] { main->cmbMap.setListIndex(map); });
    for (int type = 0; type < main->cmbMissionType.ListCount(); ++type) {
      for (unsigned seed : seeds) {
        const std::string what = main->cmbMap.List(map) + ", " + main->cmbMissionType.List(type) + ", seed " +
                                 std::to_string(seed);
        shell_test::userEvent(p, [&] { main->cmbMissionType.setListIndex(type); });
        std::mt19937 engine(seed + 1000u * static_cast<unsigned>(map) + 100u * static_cast<unsigned>(type));
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        for (int i = 0; i < 40000; ++i) fx.scripted.push(uniform(engine));
        shell_test::userEvent(p, [&] { main->cmdRndGen.userClick(); });
        ASSERT_EQ(main->cmbMap.ListIndex(), map) << what;
        ASSERT_EQ(main->cmbMissionType.ListIndex(), type) << what;
        expectMade(what);
        while (fx.scripted.left() > 0) fx.scripted.next();
        ++made;
      }
    }
  }
  EXPECT_GT(made, 60);
}

// A set-up that Randomize Now once drew: an escort of a flight whose ground attack is a kamikaze
// one, on the Pacific map.
TEST_F(DrawnMissions, AnEscortOfAKamikazeFlightIsMade) {
  const auto file = fx.root.write(
      "save/escort.vxmg",
      TempDir::read(testing_support::SourceFolder() / "tests/random/setups/escort_of_a_kamikaze_flight.vxmg"));
  fx.dialogs.chooseFile(file.string());
  shell_test::userEvent(p, [&] { main->mnuFileOpen.userClick(); });
  ASSERT_EQ(main->cmbMissionType.Text(), "Escort Friendly Flights");
  expectMade("the escort");
}

} // namespace
