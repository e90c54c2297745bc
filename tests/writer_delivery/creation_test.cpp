// "Create Mission Now" from a started program: the three missions reach the game's menus and the
// cache, and the success text shows only when they did; the shipped files that go with them are
// read again only when they changed.
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "tests/support/file_opens.h"
#include "tests/support/folder_modes.h"
#include "tests/writer_delivery/delivery_fixture.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

using delivery_test::kCreate;
using delivery_test::kPlay;
using delivery_test::kSaved;
namespace fs = std::filesystem;

class Creation : public mission_test::MissionTest {
protected:
  fs::path game(const std::string& relative) const { return fx.gameDir / relative; }

  // Create Mission Now once more, a second later on the clock; whether the success text came.
  bool createAgain() {
    fx.clock.set({2004, 3, 5, 14, 8, ++second_, 0});
    const std::size_t shown = helpTexts.size();
    main->cmdMakeMission.userClick();
    return helpTexts.size() == shown + 1 && helpTexts.back().rfind("The mission was successfully created.", 0) == 0;
  }

  // Create Mission Now with a folder of the game at a mode (see UnderFolderMode); whether the
  // success text came, or nothing where the mode does not bind the test.
  std::optional<bool> createWithFolderAt(const fs::path& folder, fs::perms mode) {
    bool created = false;
    if (!testing_support::UnderFolderMode(folder, mode, [&] { created = createAgain(); })) return std::nullopt;
    return created;
  }

  // The shipped folders whose files go into the menus with every mission (the reset and the
  // message missions), and the menu folders they go to.
  std::vector<fs::path> shippedFolders() const {
    return {stagedPath("single"), stagedPath("coop"), stagedPath("message"), stagedPath("coopmessage")};
  }
  std::vector<fs::path> menuFolders() const {
    std::vector<fs::path> folders;
    for (const char* menus : {"Missions/Single/NN/", "Missions/Net/coop/", "Missions/Net/dogfight/"})
      for (const std::string& folder : {kPlay, kCreate}) folders.push_back(game(menus + folder));
    folders.push_back(game("Missions/Single/RU/( Äldevrone Message Below )"));
    folders.push_back(game("Missions/Net/coop/1"));
    return folders;
  }

private:
  int second_ = 10;
};

// Counts the opens of the shipped files that go into the menus, where they lie and in the menus.
class ShippedOpens {
public:
  ShippedOpens(const std::vector<fs::path>& shipped, const std::vector<fs::path>& menus) {
    for (const fs::path& folder : shipped)
      for (const auto& entry : fs::directory_iterator(folder)) names_.insert(entry.path().filename().string());
    for (const auto& folders : {shipped, menus})
      for (const fs::path& folder : folders) watches_.push_back(std::make_unique<testing_support::FileOpens>(folder));
  }
  // The opens since the last call, by file name.
  std::map<std::string, int> take() {
    std::map<std::string, int> opens;
    for (auto& watch : watches_)
      for (const auto& [name, count] : watch->take())
        if (names_.count(name)) opens[name] += count;
    return opens;
  }

private:
  std::set<std::string> names_;
  std::vector<std::unique_ptr<testing_support::FileOpens>> watches_;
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

// The message missions are a courtesy: a message folder that refuses new files keeps out the
// messages, not the mission. One notice names the message file, the reason and the Tools menu's
// switch; the success text follows.
TEST_F(Creation, AMessageFolderThatRefusesNewFilesKeepsOutOnlyTheMessages) {
  settings(1, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  const fs::path messages = game("Missions/Single/RU/( Äldevrone Message Below )");
  fs::create_directories(messages);
  fx.dialogs.ok("the message missions could not be copied");
  const std::optional<bool> created = createWithFolderAt(messages, fs::perms(0555));
  if (!created) GTEST_SKIP() << testing_support::kModeDoesNotBind;
  EXPECT_TRUE(*created);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  const auto& notice = fx.dialogs.last();
  EXPECT_EQ(notice.title, "VXMG Error");
  EXPECT_EQ(notice.icon, ui::Icon::Exclamation);
  for (const std::string& part : {std::string("The mission is in the game's menus"), std::string("0_VXMessage1.mis"),
                                  std::string("Permission denied"),
                                  std::string("'Add/Remove Aldevrone 'USSR' Messages' in the 'Tools' menu")})
    EXPECT_NE(notice.text.find(part), std::string::npos) << part << " in " << notice.text;
  EXPECT_EQ(notice.text, delivery_test::messagesRefusedNotice(fx.gameFolder));
  for (const char* menus : {"Missions/Single/NN/", "Missions/Net/coop/", "Missions/Net/dogfight/"})
    for (const std::string& folder : {kPlay, kSaved})
      EXPECT_TRUE(fs::exists(game(menus + folder + "/" + program.gCacheName + ".mis"))) << menus << folder;
  EXPECT_TRUE(delivery_test::listing(messages).empty());
}

// A play folder that can be written but whose names cannot be read (mode 0333) cannot be
// emptied: the creation fails with the folder and the reason and shows no success text, and the
// menu keeps what it held, the mission before alone.
TEST_F(Creation, APlayFolderWhoseNamesCannotBeReadFailsTheCreation) {
  settings(1, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  ASSERT_TRUE(createAgain());
  const std::string first = program.gCacheName;
  const fs::path play = game("Missions/Single/NN/" + kPlay);
  const std::vector<std::string> before = delivery_test::listing(play);
  ASSERT_EQ(before.size(), 4u);
  fx.dialogs.ok("The mission was NOT placed in the game's mission menus.");
  const std::optional<bool> created = createWithFolderAt(play, fs::perms(0333));
  if (!created) GTEST_SKIP() << testing_support::kModeDoesNotBind;
  EXPECT_FALSE(*created);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_NE(fx.dialogs.last().text.find("Permission denied"), std::string::npos) << fx.dialogs.last().text;
  EXPECT_EQ(delivery_test::listing(play), before);
  EXPECT_EQ(program.gCacheName, first);
}

// A full cache whose player chooses to delete: the delivery's warning, then the delete command's
// boxes and dialog, then the note of what could not go with the missions, and the success text
// last, as a creation has always shown them.
TEST_F(Creation, TheDeleteCommandAndTheNotesOfTheDeliveryComeBeforeTheSuccessText) {
  settings(1, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  delivery_test::writeFile(testing_support::ProgramFixture::hostOf(fx.iniFolder + "savedfilescache.ini"), "10\r\n");
  const fs::path saved = game("Missions/Single/NN/" + kSaved);
  for (int i = 0; i < 10; ++i) delivery_test::writeFile(saved / ("old" + std::to_string(i) + ".mis"), "x\r\n");
  delivery_test::writeFile(game("Missions/Single/RU"), "a file, not a folder");
  fx.dialogs.answer(ui::Answer::No, "Currently your Mission Backup File Cache size of 10 files has been overflowed.")
      .ok("You will be taken directly to your Cache directory")
      .chooseFile(std::nullopt)
      .ok("the message missions could not be copied");
  // The boxes shown by the time the success text comes.
  std::size_t boxesBefore = 0;
  fx.host.whenModal("frmTips", [&](ui::Form& form) {
    boxesBefore = fx.dialogs.shown().size();
    helpTexts.push_back(static_cast<app::frmTips&>(form).txtTips.Text());
    form.Hide();
  });
  main->cmdMakeMission.userClick();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  ASSERT_EQ(fx.dialogs.shown().size(), 4u);
  EXPECT_EQ(fx.dialogs.shown()[2].title, "Select Files to Erase from VXMG Cache");
  ASSERT_EQ(helpTexts.size(), 1u);
  EXPECT_EQ(helpTexts[0].rfind("The mission was successfully created.", 0), 0u);
  EXPECT_EQ(boxesBefore, 4u);
}

// The menus get the same reset and message missions with every mission. The first creation of a
// run compares them with the menus' copies; the next reads none of them while none changed.
TEST_F(Creation, ASecondCreationReadsNoneOfTheUnchangedShippedFilesOfTheMenus) {
  settings(1, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  ASSERT_TRUE(createAgain());
  fx.ageFiles();   // the program's data as installed, the menus as an earlier creation left them
  ShippedOpens opens(shippedFolders(), menuFolders());

  ASSERT_TRUE(createAgain());
  const std::map<std::string, int> first = opens.take();
  for (const char* name : {"Z_VXMGSingleReset.mis", "Z_VXMGCreateReset.properties", "Z_VXMGCoopReset.mis",
                           "0_VXMessage1.mis", "0_2VXCoopMessage.properties"})
    EXPECT_TRUE(first.count(name)) << name << " was not compared";

  ASSERT_TRUE(createAgain());
  EXPECT_EQ(opens.take(), (std::map<std::string, int>{}));
  EXPECT_EQ(mission_test::readFile(game("Missions/Net/dogfight/" + kPlay + "/Z_VXMGCoopReset.mis")),
            staged("coop\\Z_VXMGCoopReset.mis"));
}

// A shipped file or its copy in the menus changed by anyone but the program, in the ways that
// keep its size or even its time, is delivered fresh.
TEST_F(Creation, AShippedFileOfTheMenusChangedBehindTheProgramsBackIsDeliveredFresh) {
  settings(1, 0, true, 1, 0, true, false);
  flights(mission_test::twoFlights());
  ASSERT_TRUE(createAgain());
  fx.ageFiles();   // the program's data as installed, the menus as an earlier creation left them
  ASSERT_TRUE(createAgain());

  const auto otherBytes = [](const fs::path& file) {
    std::string bytes = mission_test::readFile(file);
    bytes[0] = bytes[0] == 'x' ? 'y' : 'x';
    return bytes;
  };
  const auto writeInPlace = [&](const fs::path& file) {
    const std::string bytes = otherBytes(file);
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << bytes;
  };
  struct Case {
    const char* what;
    fs::path source, copy;
    std::function<void(const fs::path& source, const fs::path& copy)> change;
  };
  const Case cases[] = {
      {"the menu's copy written in place, its size kept", stagedPath("single\\Z_VXMGSingleReset.mis"),
       game("Missions/Single/NN/" + kPlay + "/Z_VXMGSingleReset.mis"),
       [&](const fs::path&, const fs::path& copy) { writeInPlace(copy); }},
      {"the menu's copy replaced by a file of its size and time", stagedPath("coop\\Z_VXMGCreateReset.properties"),
       game("Missions/Net/coop/" + kCreate + "/Z_VXMGCreateReset.properties"),
       [&](const fs::path&, const fs::path& copy) {
         const fs::path other = copy.string() + ".new";
         delivery_test::writeFile(other, otherBytes(copy));
         fs::last_write_time(other, fs::last_write_time(copy));
         fs::rename(other, copy);
       }},
      {"the shipped file written in place, its size and time kept", stagedPath("message\\0_VXMessage1.mis"),
       game("Missions/Single/RU/( Äldevrone Message Below )/0_VXMessage1.mis"),
       [&](const fs::path& source, const fs::path&) {
         const auto time = fs::last_write_time(source);
         writeInPlace(source);
         fs::last_write_time(source, time);
       }},
  };
  for (const Case& c : cases) c.change(c.source, c.copy);

  ASSERT_TRUE(createAgain());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(mission_test::readFile(c.copy), mission_test::readFile(c.source));
  }
}

} // namespace
