// A disk that fills up during a delivery: the game's menus keep what they held, or take the
// whole new mission, and one box says what happened.
#include <map>
#include <memory>

#include "tests/support/small_disk.h"
#include "tests/writer_delivery/delivery_fixture.h"

namespace delivery_test {
namespace {

// Every folder and file below the game folder, with the files' bytes; the disk's own filling
// left out.
std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).generic_string();
    if (name == ".filling") continue;
    found[entry.is_directory() ? name + "/" : name] = entry.is_directory() ? "" : readFile(entry.path());
  }
  return found;
}

class FullDisk : public DeliveryTest {
protected:
  // Mounted before the fixture's game folder gets any file; gone before the folder is removed.
  std::unique_ptr<testing_support::SmallDisk> disk;

  void SetUp() override {
    disk = std::make_unique<testing_support::SmallDisk>(fx.gameDir, 1024 * 1024);
    DeliveryTest::SetUp();
  }
  void TearDown() override { disk.reset(); }

  // The staged single mission of a few lines and a coop mission of many, as a real one is.
  void stageNewMissions() {
    std::string many;
    for (int i = 0; i < 600; ++i) many += "  " + std::to_string(i) + "_Static vehicles.artillery.Artillery$Flak18_37mm 1 0 0 0\r\n";
    writeFile(host(staging() + "0_VXMGSingleMission.mis"), stagedMission("Single") + "[NStationary]\r\n");
    writeFile(host(staging() + "0_VXMGCoopMission.mis"), stagedMission("Coop") + "[NStationary]\r\n" + many);
    writeFile(host(staging() + "0_VXMGDogfightMission.mis"), stagedMission("Dogfight") + "[NStationary]\r\n" + many);
  }
};

TEST_F(FullDisk, MidwayTheMenusKeepWhatTheyHeldAndOneBoxSaysSo) {
  ASSERT_TRUE(deliver());
  const std::string first = program.gCacheName;
  const auto before = snapshot(fx.gameDir);
  ASSERT_TRUE(before.count("Missions/Single/NN/" + kPlay + "/" + first + ".mis"));

  // The single mission fits on the disk, the coop mission does not.
  stageNewMissions();
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  disk->leave(12 * 1024);
  fx.dialogs.ok("The mission was NOT placed in the game's mission menus.");
  EXPECT_FALSE(deliver());
  disk->clear();

  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  const auto& box = fx.dialogs.last();
  EXPECT_EQ(box.title, "VXMG Error");
  EXPECT_NE(box.text.find("Error 61: Disk full"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("20040305150000m02_01.mis"), std::string::npos) << box.text;
  // Every menu as it was: the first mission in each play folder, nothing new, nothing cut,
  // nothing left beside.
  EXPECT_EQ(snapshot(fx.gameDir), before);
  EXPECT_EQ(program.gCacheName, first);

  // With room again the next delivery places the new mission in every menu.
  fx.dialogs.clear();
  ASSERT_TRUE(deliver());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  for (const fs::path& folder : {singlePlay(), coopPlay(), dogfightPlay()})
    EXPECT_EQ(listing(folder).front(), "20040305150000m02_01.mis") << folder;
  EXPECT_EQ(readFile(coopPlay() / "20040305150000m02_01.mis"), readFile(host(staging() + "0_VXMGCoopMission.mis")));
}

TEST_F(FullDisk, FromTheStartNoFileIsMadeAndOneBoxSaysSo) {
  disk->leave(0);
  fx.dialogs.ok("The mission was NOT placed in the game's mission menus.");
  EXPECT_FALSE(deliver());
  disk->clear();
  // One box: the message missions that could not be copied either are not a box of their own.
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_NE(fx.dialogs.last().text.find("Disk full"), std::string::npos) << fx.dialogs.last().text;
  EXPECT_TRUE(program.gCacheName.empty());
  // Folders may have been made; not one file, of no size.
  for (const auto& [name, bytes] : snapshot(fx.gameDir)) EXPECT_EQ(name.back(), '/') << name;
  EXPECT_FALSE(program.Ended());
}

} // namespace
} // namespace delivery_test
