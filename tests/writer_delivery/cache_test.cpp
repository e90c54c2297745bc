// The played-mission cache commands of the Tools menu: the cache size and deleting missions.
#include <functional>

#include "tests/support/folder_modes.h"
#include "tests/writer_delivery/delivery_fixture.h"

namespace delivery_test {
namespace {

using ui::Answer;

// Adds to DeliveryTest the names of the two delivered missions, a Windows-style path to the single
// saved folder, and a helper that scripts the delete command's boxes before clicking it.
class CacheCommands : public DeliveryTest {
protected:
  // The first delivery's name comes from the fixture's starting clock. The second name matches the
  // 15:00:00 clock that deliverTwo sets, so both missions sit side by side in each saved folder.
  const std::string first = "20040305140709m02_01";
  const std::string second = "20040305150000m02_01";

  // Two deliveries: each mission in the three saved folders.
  void deliverTwo() {
    ASSERT_TRUE(deliver());
    // Moving the clock gives the second delivery its own timestamped name, so it does not
    // overwrite the first.
    fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
    ASSERT_TRUE(deliver());
  }
  std::string savedWin(const std::string& name = "") const {
    return fx.gameFolder + "Missions\\Single\\NN\\" + kSaved + (name.empty() ? "" : "\\" + name);
  }
  // Scripts the two boxes before the dialog and the dialog's answer, and runs the command.
  void deleteChosen(std::optional<std::string> chosen) {
    // The order of the script matters: the information box is answered first, then the file
    // dialog. std::nullopt stands for a cancelled dialog.
    fx.dialogs.ok("You will be taken directly to your Cache directory").chooseFile(std::move(chosen));
    main->mnuToolsCacheDelete.userClick();
  }
  std::vector<std::string> savedMissions(const fs::path& folder) const { return listing(folder); }
};

TEST_F(CacheCommands, TheSizeIsStoredAsTypedWhenItIsValid) {
  struct Case {
    std::optional<std::string> answer;   // nothing: the input box is cancelled
    std::string stored;                  // the file afterwards
    std::string box;                     // the title of the box shown, if any
  };
  const std::string invalid = "Invalid Cache Size Value";
  // 10 and 310 are the accepted bounds. 9 and 311 lie just outside them, and like text or
  // negatives they store 100 rather than keeping 55. An empty answer or a cancel leaves the file
  // untouched. 0 is stored and shows the disabling box.
  for (const Case& c : {Case{"10", "10\r\n", ""}, Case{"100", "100\r\n", ""}, Case{"310", "310\r\n", ""},
                        Case{"9", "100\r\n", invalid}, Case{"311", "100\r\n", invalid}, Case{"abc", "100\r\n", invalid},
                        Case{"-5", "100\r\n", invalid}, Case{"0", "0\r\n", "VXMG Mission Caching Disabled"},
                        Case{"", "55\r\n", ""}, Case{std::nullopt, "55\r\n", ""}}) {
    SCOPED_TRACE(c.answer.value_or("(cancelled)"));
    // Starting each case from 55 tells a kept value apart from the 100 written for invalid input.
    // It also makes 55 the proposed default text.
    writeFile(iniHost("savedfilescache.ini"), "55\r\n");
    // Clearing makes front() and the box count refer to this case alone.
    fx.dialogs.clear();
    fx.dialogs.typed(c.answer, "Please enter a number from 10 to 310 below:");
    // One more OK is queued only when a second box is expected.
    if (!c.box.empty()) fx.dialogs.ok();
    main->mnuToolsCacheControl.userClick();
    EXPECT_EQ(readFile(iniHost("savedfilescache.ini")), c.stored);
    const auto& asked = fx.dialogs.shown().front();
    EXPECT_EQ(asked.title, "Specify Saved Files Cache Size");
    EXPECT_EQ(asked.defaultText, "55");
    // An ASSERT here ends the whole test, not just this case.
    ASSERT_EQ(fx.dialogs.shown().size(), c.box.empty() ? 1u : 2u);
    if (!c.box.empty()) {
      EXPECT_EQ(fx.dialogs.last().title, c.box);
    }
    // Only the "0" case goes on to check the text of the disabling box.
    if (c.answer != "0") continue;
    EXPECT_EQ(fx.dialogs.last().text,
            "You have selected to disable Caching of your Missions.  Your next mission generated will not be backed up "
            "in the '(Saved Aldevrone Missions)' directories.\r\n\r\nThis action will NOT erase any files you "
            "currently have in your Cache, but you can erase them by accessing the 'Tools' Menu, selecting 'Played "
            "Mission Cache', and finally picking 'Select Files to Delete from Cache'.");
  }
}

TEST_F(CacheCommands, TheProposedSizeIsTheSizeInUse) {
  // With no size file, 100 is proposed, and cancelling must not create the file.
  fs::remove(iniHost("savedfilescache.ini"));
  fx.dialogs.typed(std::nullopt);
  main->mnuToolsCacheControl.userClick();
  EXPECT_EQ(fx.dialogs.last().defaultText, "100");
  EXPECT_FALSE(fs::exists(iniHost("savedfilescache.ini")));
}

TEST_F(CacheCommands, OneChosenMissionGoesFromAllThreeSavedFolders) {
  deliverTwo();
  fx.dialogs.clear();
  deleteChosen(savedWin(first + ".mis"));
  // Choosing one .mis removes that mission's .mis and .properties from every saved folder, leaving
  // the other mission's pair.
  const std::vector<std::string> left = {second + ".mis", second + ".properties"};
  EXPECT_EQ(listing(singleSaved()), left);
  EXPECT_EQ(listing(coopSaved()), left);
  EXPECT_EQ(listing(dogfightSaved()), left);
  // The play folders are not the cache.
  EXPECT_TRUE(fs::exists(singlePlay() / (second + ".mis")));
  const auto& shown = fx.dialogs.shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Instructions for Erasing VXMG Cache Files");
  EXPECT_EQ(shown[0].icon, ui::Icon::Information);
  EXPECT_EQ(shown[1].title, "Select Files to Erase from VXMG Cache");
  // The dialog's flags are back at 0 once the command ends.
  EXPECT_EQ(main->dlgFile.Flags, 0);
  EXPECT_EQ(main->dlgFile.Filter, "IL-2 Sturmovik Missions (*.mis)|*.mis|All Files (*.*)|*.*");
  EXPECT_EQ(main->dlgFile.InitDir, savedWin() + "\\");
}

TEST_F(CacheCommands, SeveralChosenMissionsGoFromAllThreeSavedFolders) {
  deliverTwo();
  // The coop briefing is removed so the test also covers a mission with no .properties.
  fs::remove(coopSaved() / (first + ".properties"));   // a mission without its briefing goes alone
  // A multiple selection is the folder followed by each file name, all separated by NUL
  // characters.
  deleteChosen(savedWin() + std::string(1, '\0') + first + ".mis" + std::string(1, '\0') + second + ".mis");
  EXPECT_TRUE(listing(singleSaved()).empty());
  EXPECT_TRUE(listing(coopSaved()).empty());
  EXPECT_TRUE(listing(dogfightSaved()).empty());
}

TEST_F(CacheCommands, NothingOutsideTheSavedFoldersIsDeleted) {
  deliverTwo();
  const std::string play = fx.gameFolder + "Missions\\Single\\NN\\" + kPlay;
  fx.dialogs.clear();
  // Picks from the play folder, first one file and then several, are refused with a "Nothing was
  // deleted." box each.
  fx.dialogs.ok("You will be taken directly").chooseFile(play + "\\" + second + ".mis").ok("Nothing was deleted.");
  main->mnuToolsCacheDelete.userClick();
  fx.dialogs.ok("You will be taken directly")
      .chooseFile(play + std::string(1, '\0') + "Z_VXMGSingleReset.mis" + std::string(1, '\0') + second + ".mis")
      .ok("Nothing was deleted.");
  main->mnuToolsCacheDelete.userClick();
  // A name that leaves its folder is passed by.
  deleteChosen(savedWin() + std::string(1, '\0') + "..\\..\\NN.mis" + std::string(1, '\0') + "x.mis");
  // Four entries means both missions' .mis and .properties are still there.
  EXPECT_EQ(listing(singleSaved()).size(), 4u);
  EXPECT_EQ(listing(singlePlay()).size(), 4u);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(CacheCommands, AChosenBriefingFileIsDeletedAlone) {
  deliverTwo();
  deleteChosen(savedWin(first + ".properties"));
  // Choosing a briefing removes only that .properties, here and in each other saved folder.
  EXPECT_EQ(listing(singleSaved()), (std::vector<std::string>{first + ".mis", second + ".mis", second + ".properties"}));
  EXPECT_EQ(listing(dogfightSaved()).size(), 3u);
}

TEST_F(CacheCommands, ACancelledDialogDeletesNothing) {
  deliverTwo();
  deleteChosen(std::nullopt);
  EXPECT_EQ(listing(singleSaved()).size(), 4u);
  EXPECT_EQ(main->dlgFile.Flags, 0);
}

TEST_F(CacheCommands, WithoutTheSavedFoldersNothingIsOffered) {
  ASSERT_TRUE(deliver());
  // Losing any one of the three saved folders is enough for the command to refuse.
  fs::remove_all(dogfightSaved());
  fx.dialogs.ok("It appears that one or more of your VXMG Save Directories are not present.");
  main->mnuToolsCacheDelete.userClick();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "VXMG Cache Directories not Found");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Question);
  // Two entries are the one delivery's pair, left untouched.
  EXPECT_EQ(listing(singleSaved()).size(), 2u);
}

// The chosen missions' copies go together or not at all: a copy that cannot be deleted keeps
// every chosen copy in the cache, and the box names that copy and the reason and says that
// nothing was deleted.
TEST_F(CacheCommands, ACopyThatCannotBeDeletedKeepsEveryChosenCopy) {
  deliverTwo();
  // This is the coop saved folder as the program names it, with a trailing backslash, used to
  // build the path expected in the error box.
  const std::string coop = fx.gameFolder + "Missions\\Net\\coop\\" + kSaved + "\\";
  const fs::path briefing = coopSaved() / (first + ".properties");
  const auto deleteFirst = [&] {
    fx.dialogs.ok("You will be taken directly")
        .chooseFile(savedWin(first + ".mis"))
        .ok("Error: Main->mnuToolsCacheDelete");
    main->mnuToolsCacheDelete.userClick();
  };
  struct Case {
    const char* what;
    std::function<bool()> refuse;   // runs the command; false: the system let it past the refusal
    std::string copy;                // named in the box, with the reason
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a folder in the place of the coop briefing",
       [&] {
         fs::remove(briefing);
         // A non-empty folder at the briefing's name makes that copy undeletable. The briefing is
         // then restored as a file, so the next case starts from a normal cache.
         fs::create_directories(briefing / "inside");
         deleteFirst();
         fs::remove_all(briefing);
         writeFile(briefing, "Name Coop\r\n");
         return true;
       },
       coop + first + ".properties", "Error 75: "},
      {"a coop saved folder that refuses changes",
       [&] { return testing_support::UnderFolderMode(coopSaved(), fs::perms(0555), deleteFirst); },
       coop + first + ".mis", "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole game folder is listed beforehand, to prove that no copy at all was deleted.
    const auto before = listing(fx.gameDir);
    fx.dialogs.clear();
    // GTEST_SKIP leaves the test, so any later case is skipped as well.
    if (!c.refuse()) GTEST_SKIP() << testing_support::kModeDoesNotBind;
    // The three boxes are the instructions, the file dialog and the error.
    ASSERT_EQ(fx.dialogs.shown().size(), 3u);
    const auto& box = fx.dialogs.last();
    EXPECT_EQ(box.title, "VXMG Error");
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    for (const std::string& part : {std::string("Nothing was deleted"), testing_support::ProgramFixture::shown(c.copy),
                                    c.reason})
      EXPECT_NE(box.text.find(part), std::string::npos) << part << " in " << box.text;
    EXPECT_EQ(listing(fx.gameDir), before);
    // The error leaves the program running, with the dialog's flags reset.
    EXPECT_FALSE(program.Ended());
    EXPECT_EQ(main->dlgFile.Flags, 0);
  }
}

} // namespace
} // namespace delivery_test
