// Delivery into the game's mission menus: the folders in both spellings, the reset missions,
// the missions under their cache name, the played-mission cache and its overflow warning, the
// menu background, and what a failure does.
#include <cstdlib>
#include <set>

#include "platform/files/paths.h"
#include "platform/ui/application.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/support/build_paths.h"
#include "tests/support/folder_modes.h"
#include "tests/writer_delivery/delivery_fixture.h"

namespace delivery_test {
namespace {

using ui::Answer;

const char* const kCacheName = "20040305140709m02_01";   // the fixture's clock, the first map and type

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Compares a game folder tree with a golden listing below the test's folder, or writes the
// listing there when ALDEV_WRITE_GOLDEN is set.
void expectGoldenListing(const fs::path& root, const std::string& name) {
  const fs::path golden = testing_support::SourceFolder() / "tests/writer_delivery/golden" / name;
  const std::vector<std::string> made = listing(root);
  if (std::getenv("ALDEV_WRITE_GOLDEN")) {
    std::string text;
    for (const std::string& line : made) text += line + "\n";
    writeFile(golden, text);
    return;
  }
  const std::string expected = readFile(golden);
  ASSERT_FALSE(expected.empty()) << "no golden listing " << golden;
  EXPECT_EQ(made, lines(expected));
}

TEST_F(DeliveryTest, AFirstDeliveryBuildsTheMenusOfTheGoldenListing) {
  ASSERT_TRUE(deliver());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(program.gCacheName, kCacheName);
  expectGoldenListing(fx.gameDir, "first_delivery.txt");

  // The staged pairs under the cache name, in the play and the saved folders.
  for (const auto& [kind, play, saved] : {std::tuple{"Single", singlePlay(), singleSaved()},
                                          std::tuple{"Coop", coopPlay(), coopSaved()},
                                          std::tuple{"Dogfight", dogfightPlay(), dogfightSaved()}}) {
    SCOPED_TRACE(kind);
    const std::string mission = readFile(host(staging() + "0_VXMG" + kind + "Mission.mis"));
    const std::string briefing = readFile(host(staging() + "0_VXMG" + kind + "Mission.properties"));
    EXPECT_EQ(readFile(play / (std::string(kCacheName) + ".mis")), mission);
    EXPECT_EQ(readFile(play / (std::string(kCacheName) + ".properties")), briefing);
    EXPECT_EQ(readFile(saved / (std::string(kCacheName) + ".mis")), mission);
    EXPECT_EQ(readFile(saved / (std::string(kCacheName) + ".properties")), briefing);
  }
  // The reset pairs: the coop ones serve the dogfight menus too.
  EXPECT_EQ(readFile(singlePlay() / "Z_VXMGSingleReset.mis"), shipped("single\\Z_VXMGSingleReset.mis"));
  EXPECT_EQ(readFile(game("Missions/Single/NN/" + kCreate + "/Z_VXMGCreateReset.properties")),
            shipped("single\\Z_VXMGCreateReset.properties"));
  EXPECT_EQ(readFile(dogfightPlay() / "Z_VXMGCoopReset.mis"), shipped("coop\\Z_VXMGCoopReset.mis"));
  EXPECT_EQ(readFile(game("Missions/Net/dogfight/" + kCreate + "/Z_VXMGCreateReset.mis")),
            shipped("coop\\Z_VXMGCreateReset.mis"));
  EXPECT_EQ(readFile(game("Missions/Single/NN/background.tga")), shipped("background\\background.tga"));
  // The message missions of both lists.
  EXPECT_EQ(readFile(game("Missions/Single/RU/( Äldevrone Message Below )/0_VXMessage1.mis")),
            shipped("message\\0_VXMessage1.mis"));
  EXPECT_EQ(readFile(game("Missions/Net/coop/1/0_1VXCoopMessage.properties")),
            shipped("coopmessage\\0_1VXCoopMessage.properties"));
}

TEST_F(DeliveryTest, ThePlainSpellingIsUsedWithUnicodeIniAndTheOtherIsLeftAlone) {
  ASSERT_TRUE(deliver());
  program.gUnicodeNames = true;   // as the start-up sets it when UNICODE.ini is there
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  ASSERT_TRUE(deliver());
  const std::string plain = "20040305150000m02_01.mis";
  EXPECT_TRUE(fs::exists(game("Missions/Single/NN/" + kPlainPlay + "/" + plain)));
  EXPECT_TRUE(fs::exists(game("Missions/Net/dogfight/" + kPlainSaved + "/" + plain)));
  EXPECT_TRUE(fs::exists(game("Missions/Single/RU/( Aldevrone Message Below )/0_VXMessage2.mis")));
  // The umlaut folders keep what the first delivery put there.
  EXPECT_TRUE(fs::exists(singlePlay() / (std::string(kCacheName) + ".mis")));
  EXPECT_FALSE(fs::exists(singlePlay() / plain));
}

// The help's way to uninstall names, in its step for the game folder, what deliveries in both
// spellings wrote there: each folder named with the program's word, and each file outside such
// folders, by its name and the folder it lies in, "/" between names as the system writes paths.
TEST_F(DeliveryTest, TheHelpToUninstallNamesWhatTheDeliveriesWroteInTheGameFolder) {
  ASSERT_TRUE(deliver());
  program.gUnicodeNames = true;
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  ASSERT_TRUE(deliver());
  const std::string help = app::GetVXText(program, fx.dataFolder + "missionDefaults\\mischelp.ini", 33);
  const std::size_t from = help.find("\r\n3. ");
  ASSERT_NE(from, std::string::npos) << help;
  std::string step = help.substr(from + 2, help.find("\r\n\r\n", from) - from - 2);
  for (std::size_t at; (at = step.find("\r\n")) != std::string::npos;) step.replace(at, 2, " ");
  EXPECT_EQ(step.find('\\'), std::string::npos) << step;
  const std::string umlaut = "Äldevrone", plain = "Aldevrone";
  // The step names a folder as a path of its own, not only as the start of a longer one.
  auto namesFolder = [&](const std::string& folder) {
    for (std::size_t at = step.find(" " + folder); at != std::string::npos; at = step.find(" " + folder, at + 1))
      if (std::string(" ,;.").find(step[at + 1 + folder.size()]) != std::string::npos) return true;
    return false;
  };
  std::set<std::string> named;
  for (const std::string& entry : listing(fx.gameDir)) {
    // The first folder on its way named with the word, else the entry itself where it is a file.
    fs::path item, upTo;
    for (const fs::path& part : fs::path(entry)) {
      upTo /= part;
      if (part.string().find(umlaut) != std::string::npos || part.string().find(plain) != std::string::npos) {
        item = upTo;
        break;
      }
    }
    if (item.empty() && entry.back() != '/') item = entry;
    if (item.empty() || !named.insert(item.generic_string()).second) continue;
    std::string name = item.filename().string();
    if (const std::size_t word = name.find(plain); word != std::string::npos) {
      name.replace(word, plain.size(), umlaut);
      EXPECT_NE(step.find("'" + plain + "' in place of '" + umlaut + "'"), std::string::npos) << item << "\n" << step;
    }
    EXPECT_NE(step.find(name), std::string::npos) << item << "\n" << step;
    EXPECT_TRUE(namesFolder(item.parent_path().generic_string())) << item << "\n" << step;
  }
  // The nine menu folders named with the word in each spelling, the message folders, the
  // background and the coop messages.
  EXPECT_EQ(named.size(), 2 * 9 + 2 + 2 + 4u);
}

TEST_F(DeliveryTest, AGameFolderThroughAWineDriveIsFoundRegardlessOfCase) {
  // The game as the prefix's drive C holds it, with its own spelling of the folders.
  const fs::path drive = fx.winePrefix / "drive_c";
  const fs::path il2 = drive / "Games" / "IL2";
  fs::create_directories(il2 / "MISSIONS" / "single" / "nn");
  fs::create_directories(il2 / "MISSIONS" / "Net" / "Coop");
  fs::create_directories(il2 / "MISSIONS" / "Net" / "DOGFIGHT");
  program.paths().setDriveMapping('c', drive);
  program.gGameFolder = "C:\\Games\\IL2\\";
  // A create folder and a reset mission of another letter case are the ones used.
  writeFile(il2 / "MISSIONS/Net/DOGFIGHT/(   create äldevrone mission     )/z_vxmgcreatereset.MIS", "old\r\n");

  ASSERT_TRUE(deliver());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  expectGoldenListing(il2, "wine_delivery.txt");
  EXPECT_EQ(readFile(il2 / "MISSIONS/Net/DOGFIGHT/(   create äldevrone mission     )/z_vxmgcreatereset.MIS"),
            shipped("coop\\Z_VXMGCreateReset.mis"));
  EXPECT_TRUE(listing(fx.gameDir).empty());
}

TEST_F(DeliveryTest, EachDeliveryEmptiesThePlayFoldersAndKeepsTheRest) {
  writeFile(singlePlay() / "mine.mis", "x\r\n");
  writeFile(singlePlay() / "README", "x\r\n");
  writeFile(singlePlay() / "keep" / "inside.mis", "x\r\n");
  writeFile(game("Missions/Single/NN/" + kCreate + "/mine.mis"), "x\r\n");
  writeFile(coopSaved() / "old.mis", "x\r\n");
  ASSERT_TRUE(deliver());
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  ASSERT_TRUE(deliver());

  EXPECT_EQ(listing(singlePlay()),
            (std::vector<std::string>{"20040305150000m02_01.mis", "20040305150000m02_01.properties",
                                      "Z_VXMGSingleReset.mis", "Z_VXMGSingleReset.properties", "keep/",
                                      "keep/inside.mis"}));
  EXPECT_TRUE(fs::exists(game("Missions/Single/NN/" + kCreate + "/mine.mis")));
  EXPECT_EQ(listing(coopSaved()),
            (std::vector<std::string>{std::string(kCacheName) + ".mis", std::string(kCacheName) + ".properties",
                                      "20040305150000m02_01.mis", "20040305150000m02_01.properties", "old.mis"}));
}

TEST_F(DeliveryTest, CacheNamesFollowTheMapNumberAndTheMissionType) {
  struct Case {
    int mapNumber, typeIndex;
    std::string name;
  };
  for (const Case& c : {Case{11, 2, "20040305140709m12_03"}, Case{9, 2, "20040305140709m10_03"},
                        Case{0, 0, "20040305140709m01_01"}, Case{123, 0, "20040305140709mx4_01"},
                        Case{98, 6, "20040305140709m99_07"}, Case{99, 1, "20040305140709mx0_02"}}) {
    SCOPED_TRACE(c.name);
    // The main window's choices, as a delivery is given them; no window is needed. The map's
    // number is the one choosing the map gave: the delivery reads no table for it again.
    app::MainWindowValues chosen;
    chosen.gMapNo = c.mapNumber;
    chosen.cmbMissionType.ListIndex = c.typeIndex;
    EXPECT_EQ(app::MakeCacheName(app::DeliveryContext(program), chosen), c.name);
  }
}

// The name's map part is the number the map list's choice gave the map's folder: a table changed
// since then changes neither.
TEST_F(DeliveryTest, TheNameTakesTheNumberOfTheMapAsItWasChosen) {
  main->cmbMap.setListIndex(1);
  ASSERT_EQ(program.gMapNo, 2);
  writeFile(host(fx.dataFolder + "trans_MapNo.ini"), "5\r\n6\r\n");
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  ASSERT_TRUE(deliver());
  EXPECT_TRUE(fs::exists(singlePlay() / "20040305150000m03_01.mis"));
  EXPECT_TRUE(fs::exists(coopSaved() / "20040305150000m03_01.properties"));
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(DeliveryTest, TheCacheSizeFileReadsAsANumberFrom0To310) {
  struct Case {
    const char* content;   // nullptr: no file
    int size;
  };
  for (const Case& c : {Case{nullptr, 100}, Case{"", 100}, Case{"\r\n", 100}, Case{"0\r\n", 0}, Case{"10\r\n", 10},
                        Case{"310\r\n", 310}, Case{"311\r\n", 310}, Case{"400\r\n", 310}, Case{"12.5\r\n", 12},
                        Case{"13.5\r\n", 14}, Case{" 50 \r\n", 50}, Case{"-5\r\n", 100}, Case{"abc\r\n", 100},
                        Case{"12abc\r\n", 100}, Case{"99999999999999999999\r\n", 310}}) {
    SCOPED_TRACE(c.content ? c.content : "(no file)");
    fs::remove(iniHost("savedfilescache.ini"));
    if (c.content) writeFile(iniHost("savedfilescache.ini"), c.content);
    EXPECT_EQ(app::GetCacheSize(app::DeliveryContext(program)), c.size);
  }
}

TEST_F(DeliveryTest, ACacheSizeOf0KeepsNoSavedCopies) {
  writeFile(iniHost("savedfilescache.ini"), "0\r\n");
  for (int i = 0; i < 5; ++i) writeFile(singleSaved() / ("old" + std::to_string(i) + ".mis"), "x\r\n");
  ASSERT_TRUE(deliver());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(listing(singleSaved()).size(), 5u);
  EXPECT_TRUE(listing(coopSaved()).empty());
  EXPECT_TRUE(fs::exists(singlePlay() / (std::string(kCacheName) + ".mis")));
}

TEST_F(DeliveryTest, TheOverflowWarningComesAtTheFirstMissionPastTheSize) {
  const std::string warning =
      "Currently your Mission Backup File Cache size of 10 files has been overflowed.  You have three options:";
  writeFile(iniHost("savedfilescache.ini"), "10\r\n");
  for (int i = 0; i < 9; ++i) writeFile(singleSaved() / ("old" + std::to_string(i) + ".mis"), "x\r\n");
  // Other files and the other saved folders are not counted.
  writeFile(singleSaved() / "old.properties", "x\r\n");
  for (int i = 0; i < 20; ++i) writeFile(coopSaved() / ("old" + std::to_string(i) + ".mis"), "x\r\n");
  ASSERT_TRUE(deliver());
  EXPECT_TRUE(fx.dialogs.shown().empty());   // 10 missions: full, not over

  fx.dialogs.answer(Answer::Cancel, warning);
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  ASSERT_TRUE(deliver());
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  const auto& box = fx.dialogs.last();
  EXPECT_EQ(box.title, "Mission Backup Cache Overflow Warning");
  EXPECT_EQ(box.buttons, ui::Buttons::YesNoCancel);
  EXPECT_EQ(box.icon, ui::Icon::Exclamation);
  EXPECT_EQ(box.text,
            "As you may know, VXMG keeps a copy of every file you generate and saves it as an IL-2 mission file in "
            "directories called '(Saved Aldevrone Missions)'.  This is done for your convenience as in the future "
            "you may want to load your generated missions in the IL-2 Full Mission Builder (FMB) so that you can "
            "edit the files further.\r\n\r\n" +
                std::string(warning) +
                "\r\n1) YES - To INCREASE your Cache file settings, or DISABLE caching completely.\r\n\r\n2) NO - To "
                "ERASE some of the files in your VXMG Cache.\r\n\r\n3) CANCEL - To Ignore this message for now.  The "
                "next time you generate a mission you will get this message again.\r\n\r\n(Note:  You can change "
                "your Cache settings any time by using the 'Tools' menu and then selecting 'Played Mission Cache'.)");

  // Yes: the cache size command; No: the cache deletion command.
  fx.dialogs.clear();
  fx.dialogs.answer(Answer::Yes, warning).typed("200", "Please enter a number from 10 to 310 below:");
  ASSERT_TRUE(deliver());
  EXPECT_EQ(readFile(iniHost("savedfilescache.ini")), "200\r\n");

  writeFile(iniHost("savedfilescache.ini"), "10\r\n");
  fx.dialogs.clear();
  fx.dialogs.answer(Answer::No, warning).ok("You will be taken directly to your Cache directory").chooseFile(std::nullopt);
  ASSERT_TRUE(deliver());
  EXPECT_EQ(fx.dialogs.shown().back().title, "Select Files to Erase from VXMG Cache");
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

// What the delivery leaves its command comes in the order it always came: the delete command's
// boxes and dialog after the warning, then the note of the message missions that could not go.
TEST_F(DeliveryTest, TheDeleteCommandComesBeforeTheDeliverysNotes) {
  const std::string warning = "Currently your Mission Backup File Cache size of 10 files has been overflowed.";
  writeFile(iniHost("savedfilescache.ini"), "10\r\n");
  for (int i = 0; i < 10; ++i) writeFile(singleSaved() / ("old" + std::to_string(i) + ".mis"), "x\r\n");
  writeFile(game("Missions/Single/RU"), "a file, not a folder");
  fx.dialogs.answer(Answer::No, warning)
      .ok("You will be taken directly to your Cache directory")
      .chooseFile(std::nullopt)
      .ok("the message missions could not be copied");
  ASSERT_TRUE(deliver());
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  ASSERT_EQ(fx.dialogs.shown().size(), 4u);
  EXPECT_EQ(fx.dialogs.shown()[2].title, "Select Files to Erase from VXMG Cache");
  EXPECT_EQ(fx.dialogs.last().title, "VXMG Error");
}

TEST_F(DeliveryTest, TheBackgroundIsCopiedOnceAndAgainAfterOneTimeUpdate) {
  const fs::path tga = game("Missions/Single/NN/background.tga");
  const fs::path mat = game("Missions/Single/NN/background.mat");
  ASSERT_TRUE(deliver());
  EXPECT_EQ(readFile(mat), shipped("background\\background.mat"));
  writeFile(tga, "the user's\r\n");
  writeFile(mat, "the user's\r\n");
  ASSERT_TRUE(deliver());
  EXPECT_EQ(readFile(tga), "the user's\r\n");

  writeFile(iniHost("OneTimeUpdate.ini"), "");
  ASSERT_TRUE(deliver());
  EXPECT_EQ(readFile(tga), shipped("background\\background.tga"));
  EXPECT_EQ(readFile(mat), "the user's\r\n");
  EXPECT_FALSE(fs::exists(iniHost("OneTimeUpdate.ini")));
  writeFile(tga, "the user's\r\n");
  ASSERT_TRUE(deliver());
  EXPECT_EQ(readFile(tga), "the user's\r\n");
}

TEST_F(DeliveryTest, AFailureNamesItsCauseAndTheProgramRunsOn) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    std::string named;   // in the box
  };
  const std::vector<Case> cases = {
      {"a staged briefing file is missing",
       [&] { fs::remove(host(staging() + "0_VXMGDogfightMission.properties")); },
       "0_VXMGDogfightMission.properties"},
      {"a shipped reset mission is missing", [&] { fs::remove(host(staging() + "coop\\Z_VXMGCreateReset.mis")); },
       "Z_VXMGCreateReset.mis"},
      {"a file stands where the coop menus belong", [&] { writeFile(game("Missions/Net/coop"), "x"); },
       "creating the folder \"" + fx.shown(fx.gameFolder + "Missions\\Net\\coop\\1") + "\""},
      {"a file stands where the single menus belong", [&] { writeFile(game("Missions/Single/NN"), "x"); },
       "creating the folder \"" + fx.shown(fx.gameFolder + "Missions\\Single\\NN\\" + kPlay) + "\""},
      // As the game folder reads back when the file that names it ends in the host's separator.
      {"the same, below a game folder named with a final '/'",
       [&] {
         program.gGameFolder = fx.gameDir.string() + "/\\";
         writeFile(game("Missions/Single/NN"), "x");
       },
       "creating the folder \"" + fx.shown(fx.gameFolder + "Missions\\Single\\NN\\" + kPlay) + "\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program.gGameFolder = fx.gameFolder;
    fs::remove_all(fx.gameDir);
    fs::create_directories(fx.gameDir);
    stage();
    fx.program().gCacheName.clear();
    writeFile(iniHost("NO_MESSAGE.ini"), "");
    c.damage();
    fx.dialogs.clear();
    fx.dialogs.ok("The mission was NOT placed in the game's mission menus.");
    try {
      EXPECT_FALSE(deliver());
    } catch (const ui::ScriptError& e) {
      FAIL() << e.what;
    }
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    const auto& box = fx.dialogs.last();
    EXPECT_EQ(box.title, "VXMG Error");
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_NE(box.text.find(c.named), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("Error "), std::string::npos) << box.text;
    // Every path in the host's one form.
    EXPECT_EQ(box.text.find('\\'), std::string::npos) << box.text;
    EXPECT_FALSE(program.Ended());
    EXPECT_FALSE(fs::exists(iniHost("UNICODE.ini")));
  }
}

// A menu folder that can be written but whose names cannot be read (mode 0333) can be neither
// emptied nor counted: the delivery fails with the step, the folder and the reason before
// anything changes, and the menus keep what they held.
TEST_F(DeliveryTest, AFolderWhoseNamesCannotBeReadFailsTheDeliveryBeforeAnythingChanges) {
  struct Case {
    const char* what;
    fs::path folder;
    std::string step;   // in the box
  };
  const std::string nn = fx.gameFolder + "Missions\\Single\\NN\\";
  const std::vector<Case> cases = {
      {"the single play folder", singlePlay(), "emptying the folder \"" + fx.shown(nn + kPlay) + "\""},
      {"the dogfight play folder", dogfightPlay(),
       "emptying the folder \"" + fx.shown(fx.gameFolder + "Missions\\Net\\dogfight\\" + kPlay) + "\""},
      {"the single saved folder, which is counted", singleSaved(), "reading the missions of the played-mission cache"},
  };
  ASSERT_TRUE(deliver());
  int second = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> before = listing(fx.gameDir);
    fx.clock.set({2004, 3, 5, 15, 0, ++second, 0});
    fx.dialogs.clear();
    fx.dialogs.ok("The mission was NOT placed in the game's mission menus.");
    bool delivered = true;
    if (!testing_support::UnderFolderMode(c.folder, fs::perms(0333), [&] { delivered = deliver(); }))
      GTEST_SKIP() << testing_support::kModeDoesNotBind;
    EXPECT_FALSE(delivered);
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    const std::string& text = fx.dialogs.last().text;
    EXPECT_NE(text.find("The error came up while " + c.step + ":"), std::string::npos) << text;
    EXPECT_NE(text.find("Permission denied"), std::string::npos) << text;
    EXPECT_EQ(listing(fx.gameDir), before);
    EXPECT_EQ(program.gCacheName, kCacheName);
  }
}

TEST_F(DeliveryTest, AFailedMessageCopyDoesNotStopTheDelivery) {
  writeFile(game("Missions/Single/RU"), "a file, not a folder");
  fx.dialogs.ok("the message missions could not be copied");
  ASSERT_TRUE(deliver());
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "VXMG Error");
  EXPECT_NE(fx.dialogs.last().text.find("( Äldevrone Message Below )"), std::string::npos);
  EXPECT_TRUE(fs::exists(singlePlay() / (std::string(kCacheName) + ".mis")));

  // With the messages off nothing is tried.
  writeFile(iniHost("NO_MESSAGE.ini"), "");
  fx.dialogs.clear();
  ASSERT_TRUE(deliver());
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(DeliveryTest, AFolderNameTheSystemCannotHoldInTheUmlautSpellingSwitchesToThePlainOne) {
  // A game folder so deep that the umlaut's extra byte takes the play folder's path past the
  // system's limit, while the plain spelling still fits.
  const std::string tail = "/Missions/Single/NN/" + kPlainPlay;
  fs::path deep = fx.root.path() / "deep";
  const std::size_t limit = 4095;
  while (deep.string().size() + 1 + 200 + tail.size() < limit) deep /= std::string(200, 'd');
  deep /= std::string(limit - tail.size() - deep.string().size() - 1, 'e');
  ASSERT_EQ((deep.string() + tail).size(), limit);
  fs::create_directories(deep / "Missions" / "Net" / "coop");
  fs::create_directories(deep / "Missions" / "Net" / "dogfight");
  program.gGameFolder = deep.string() + "\\";
  writeFile(iniHost("NO_MESSAGE.ini"), "");

  fx.dialogs.ok("VXMG Could not create directories in the IL-2 FB 'Missions' subfolder.");
  ui::guardEvent(program, [&] { deliver(); });
  EXPECT_EQ(fx.dialogs.last().title, "RESTART VXMG: International Error Creating Directories");
  EXPECT_TRUE(fs::exists(iniHost("UNICODE.ini")));
  EXPECT_TRUE(program.Ended());
  EXPECT_FALSE(fs::exists(deep / "Missions/Single/NN" / kPlainPlay));
}

} // namespace
} // namespace delivery_test
