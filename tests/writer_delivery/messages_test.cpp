// The message missions and their switch, Tools > "Add/Remove Aldevrone 'USSR' &Messages".
#include "app/manager/frmVXMM.h"
#include "app/shell/frmTips.h"
#include "platform/ui/application.h"
#include "tests/support/folder_modes.h"
#include "tests/support/reference.h"
#include "tests/writer_delivery/delivery_fixture.h"

namespace delivery_test {
namespace {

class Messages : public DeliveryTest {
protected:
  const std::string messageFolder = "Missions/Single/RU/( Äldevrone Message Below )";
  fs::path messages() const { return game(messageFolder); }
  fs::path coopMessages() const { return game("Missions/Net/coop/1"); }
  const std::vector<std::string> shippedMessages = {"0_VXMessage1.mis", "0_VXMessage1.properties",
                                                    "0_VXMessage2.mis", "0_VXMessage2.properties",
                                                    "0_VXMessage3.mis", "0_VXMessage3.properties"};
  const std::vector<std::string> shippedCoop = {"0_1VXCoopMessage.mis", "0_1VXCoopMessage.properties",
                                                "0_2VXCoopMessage.mis", "0_2VXCoopMessage.properties"};

  void switchOff() {
    fx.dialogs.ok("You will no longer see Aldevrone Messages if you select 'USSR' in IL-2 FB Single Player, or '1' in "
                  "Coop.");
    main->mnuToolsMessage.userClick();
    EXPECT_EQ(fx.dialogs.last().title, "Messages Removed");
    EXPECT_TRUE(fs::exists(iniHost("NO_MESSAGE.ini")));
  }
  void switchOn() {
    fx.dialogs.ok("You will see Aldevrone Messages if you select 'USSR' in IL-2 Single Player, or '1' in Coop.");
    main->mnuToolsMessage.userClick();
    EXPECT_EQ(fx.dialogs.last().title, "Messages Added");
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Information);
    EXPECT_FALSE(fs::exists(iniHost("NO_MESSAGE.ini")));
  }
};

TEST_F(Messages, SwitchingOffRemovesTheMessagesAndDeliveriesLeaveThemAlone) {
  ASSERT_TRUE(deliver());
  EXPECT_EQ(listing(messages()), shippedMessages);
  writeFile(coopMessages() / "a coop mission.mis", "x\r\n");
  switchOff();
  EXPECT_FALSE(fs::exists(messages()));
  EXPECT_EQ(listing(coopMessages()), std::vector<std::string>{"a coop mission.mis"});
  ASSERT_TRUE(deliver());
  EXPECT_FALSE(fs::exists(messages()));
  EXPECT_EQ(listing(coopMessages()), std::vector<std::string>{"a coop mission.mis"});
}

TEST_F(Messages, SwitchingOffLeavesAnEmptyMessageFolder) {
  fs::create_directories(messages());
  switchOff();
  EXPECT_TRUE(fs::exists(messages()));
}

TEST_F(Messages, SwitchingOffWithNothingThereOnlyMakesTheMarker) {
  switchOff();
  EXPECT_TRUE(listing(fx.gameDir).empty());
}

TEST_F(Messages, SwitchingOnCopiesEveryShippedMessageAndMakesTheFolders) {
  writeFile(iniHost("NO_MESSAGE.ini"), "");
  switchOn();
  EXPECT_EQ(listing(messages()), shippedMessages);
  EXPECT_EQ(listing(coopMessages()), shippedCoop);
  EXPECT_EQ(readFile(messages() / "0_VXMessage3.properties"), shipped("message\\0_VXMessage3.properties"));
  // On again is on, off, on; files deleted by hand come back.
  fs::remove(coopMessages() / "0_2VXCoopMessage.mis");
  switchOff();
  switchOn();
  EXPECT_EQ(listing(messages()), shippedMessages);
  EXPECT_EQ(listing(coopMessages()), shippedCoop);
}

TEST_F(Messages, TheMessageFolderFollowsTheSpellingOfTheRun) {
  ASSERT_TRUE(deliver());
  program.gUnicodeNames = true;
  switchOff();
  EXPECT_EQ(listing(messages()), shippedMessages);   // the umlaut folder stays
  switchOn();
  EXPECT_EQ(listing(game("Missions/Single/RU/( Aldevrone Message Below )")), shippedMessages);
}

// Switching on copies the messages before the marker goes: a folder that cannot be made keeps
// the messages off, and the box says what could not be copied; the program stays.
TEST_F(Messages, SwitchingOnThatCannotCopySaysWhatFailedAndLeavesTheMessagesOff) {
  writeFile(iniHost("NO_MESSAGE.ini"), "");
  writeFile(game("Missions/Single/RU"), "a file, not a folder");
  fx.dialogs.ok("The Aldevrone Messages were not added.");
  main->mnuToolsMessage.userClick();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  const auto box = fx.dialogs.last();
  EXPECT_EQ(box.title, "VXMG Error");
  EXPECT_EQ(box.buttons, ui::Buttons::OK);
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_EQ(box.text.find("Error Deleting Directory"), std::string::npos);
  EXPECT_EQ(box.text.find("All message files were deleted"), std::string::npos);
  EXPECT_NE(box.text.find("The error came up while creating the folder \"" +
                          fx.shown(fx.gameFolder + "Missions\\Single\\RU\\( Äldevrone Message Below )") + "\""),
            std::string::npos)
      << box.text;
  EXPECT_TRUE(fs::exists(iniHost("NO_MESSAGE.ini")));   // still off
  EXPECT_FALSE(program.Ended());
  EXPECT_TRUE(fx.launcher.started().empty());
  // Deliveries leave the message folders alone while the messages are off.
  ASSERT_TRUE(deliver());
  EXPECT_TRUE(listing(coopMessages()).empty());

  // Once the folder can be made, switching on works.
  fs::remove(game("Missions/Single/RU"));
  fs::create_directories(game("Missions/Single/RU"));
  switchOn();
  EXPECT_EQ(listing(messages()), shippedMessages);
  EXPECT_EQ(listing(coopMessages()), shippedCoop);
}

// Switching on into a message folder that refuses new files: the box tells the step, then the
// system's reason once and the file, each on a line of its own; the messages stay off.
TEST_F(Messages, SwitchingOnIntoAFolderThatRefusesNewFilesTellsTheReasonOnce) {
  writeFile(iniHost("NO_MESSAGE.ini"), "");
  fs::create_directories(messages());
  fx.dialogs.ok("The Aldevrone Messages were not added.");
  if (!testing_support::UnderFolderMode(messages(), fs::perms(0555), [&] { main->mnuToolsMessage.userClick(); }))
    GTEST_SKIP() << testing_support::kModeDoesNotBind;
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  const std::string file = fx.gameFolder + "Missions\\Single\\RU\\( Äldevrone Message Below )\\0_VXMessage1.mis";
  EXPECT_EQ(fx.dialogs.last().text,
            "The Aldevrone Messages were not added.\r\n\r\nThe error came up while putting the new files in their "
            "places:\r\nError 70: Permission denied: " +
                testing_support::ProgramFixture::shown(file) + "\r\n\r\nThe messages stay off until they can be copied.");
  EXPECT_TRUE(fs::exists(iniHost("NO_MESSAGE.ini")));
  EXPECT_TRUE(listing(messages()).empty());
}

// A message file that cannot be put in its place (a folder of the player's holds its name) gives
// the one box, naming the step, the file and the system's reason; no message is added.
TEST_F(Messages, SwitchingOnThatCannotPlaceAMessageNamesTheFileAndTheSystemsReason) {
  writeFile(iniHost("NO_MESSAGE.ini"), "");
  writeFile(messages() / "0_VXMessage2.mis" / "kept by the player.txt", "x");
  fx.dialogs.ok("The Aldevrone Messages were not added.");
  main->mnuToolsMessage.userClick();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "VXMG Error");
  const std::string text = fx.dialogs.last().text;
  const std::string from = staging() + "message\\0_VXMessage2.mis";
  const std::string to = fx.gameFolder + "Missions\\Single\\RU\\( Äldevrone Message Below )\\0_VXMessage2.mis";
  EXPECT_NE(text.find("The error came up while copying \"" + testing_support::ProgramFixture::shown(from) + "\" to \"" +
                      testing_support::ProgramFixture::shown(to) + "\":\r\nError "),
            std::string::npos)
      << text;
  EXPECT_TRUE(text.ends_with(": " + testing_support::ProgramFixture::shown(to) +
                             "\r\n\r\nThe messages stay off until they can be copied."))
      << text;
  // Nothing of the messages is in the game, and they stay off.
  EXPECT_TRUE(fs::exists(iniHost("NO_MESSAGE.ini")));
  EXPECT_EQ(listing(messages()),
            (std::vector<std::string>{"0_VXMessage2.mis/", "0_VXMessage2.mis/kept by the player.txt"}));
  EXPECT_TRUE(listing(coopMessages()).empty());
}

// The notice of message missions that could not be copied tells the step, then the system's
// reason once and the file it names, each a sentence of its own; the missions are delivered.
TEST_F(Messages, TheNoticeOfAMessageFolderThatRefusesNewFilesTellsTheReasonOnce) {
  fs::create_directories(messages());
  fx.dialogs.ok("the message missions could not be copied");
  bool delivered = false;
  if (!testing_support::UnderFolderMode(messages(), fs::perms(0555), [&] { delivered = deliver(); }))
    GTEST_SKIP() << testing_support::kModeDoesNotBind;
  EXPECT_TRUE(delivered);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text, messagesRefusedNotice(fx.gameFolder));
  EXPECT_EQ(fx.dialogs.last().title, "VXMG Error");
  EXPECT_TRUE(listing(messages()).empty());
}

// The mission manager's delivery is one change with the forms it staged; the message missions
// are no part of it. A message folder that refuses new files keeps out the messages, not the
// mission: one notice names the message file and the reason, then the manager's help follows.
REFERENCE_TEST_F(Messages, TheManagersMissionGoesWhereTheMessageFolderRefusesNewFiles) {
  std::vector<std::string> help;
  fx.host.whenModal("frmTips", [&](ui::Form& form) {
    const std::string text = static_cast<app::frmTips&>(form).txtTips.Text();
    help.push_back(text.substr(0, text.find('\r')));
    form.Hide();
  });
  main->Show();
  app::frmVXMM& manager = program.form<app::frmVXMM>();
  writeFile(game("Missions/Campaign/RU/demo.mis"),
            readFile(testing_support::referenceDir() / "missions" / "demo_sample.mis"));
  fs::create_directories(messages());
  fx.dialogs.chooseFile(fx.gameFolder + "Missions\\Campaign\\RU\\demo.mis")
      .ok("the message missions could not be copied");
  if (!testing_support::UnderFolderMode(messages(), fs::perms(0555), [&] { manager.cmdC2S.Press(); }))
    GTEST_SKIP() << testing_support::kModeDoesNotBind;
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  ASSERT_FALSE(program.gCacheName.empty());
  for (const fs::path& play : {singlePlay(), coopPlay(), dogfightPlay()})
    EXPECT_TRUE(fs::exists(play / (program.gCacheName + ".mis"))) << play;
  const std::string& notice = fx.dialogs.last().text;
  EXPECT_NE(notice.find("0_VXMessage1.mis"), std::string::npos) << notice;
  EXPECT_NE(notice.find("Permission denied"), std::string::npos) << notice;
  EXPECT_EQ(notice, messagesRefusedNotice(fx.gameFolder));
  EXPECT_TRUE(listing(messages()).empty());
  EXPECT_EQ(help, std::vector<std::string>{"YOUR CAMPAIGN MISSION IS READY"});
}

// A message folder that cannot be removed (it holds a folder of the player's) offers the file
// manager; Yes ends the program.
TEST_F(Messages, AFailureToRemoveOffersTheFileManagerAndEndsOnYes) {
  const std::string error = "The directory that displayed the messages about VXMG was not deleted";
  ASSERT_TRUE(deliver());
  fs::create_directories(messages() / "kept by the player");
  fx.dialogs.answer(ui::Answer::No, error);
  main->mnuToolsMessage.userClick();
  const auto box = fx.dialogs.last();
  EXPECT_EQ(box.title, "Error Deleting Directory");
  EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(box.icon, ui::Icon::Exclamation);
  EXPECT_EQ(box.text,
            "The directory that displayed the messages about VXMG was not deleted most likely because you are using "
            "windows NT, 2000, or XP.  All message files were deleted, however you will still see '(Aldevrone Message "
            "Below)' when you select USSR single missions.\r\n\r\nDo you wish to open Windows Explorer in the "
            "'Missions\\Single\\RU\\'directory/folder so you can delete the '(Aldevrone Message Below)' "
            "directory/folder manually?\r\n\r\nBy pressing 'Yes' below you agree that you understand how to delete a "
            "directory using Windows Explorer, and that the author of this program is not liable for you deleting "
            "another directory by mistake. ");
  EXPECT_FALSE(program.Ended());
  EXPECT_TRUE(fs::exists(iniHost("NO_MESSAGE.ini")));   // the steps done before the failure stay done
  EXPECT_EQ(listing(messages()), std::vector<std::string>{"kept by the player/"});
  EXPECT_TRUE(fx.launcher.started().empty());

  fs::remove(iniHost("NO_MESSAGE.ini"));
  writeFile(messages() / "0_VXMessage1.mis", "x\r\n");
  fx.dialogs.answer(ui::Answer::Yes, error).ok("NOTE:  VXMG will end, and you will have to re-start it.");
  ui::guardEvent(program, [&] { main->mnuToolsMessage.userClick(); });
  EXPECT_EQ(fx.dialogs.last().text,
            "When the 'Missions\\Single\\RU\\'directory/folder opens, highlight the '( Aldevrone Message Below )' "
            "directory/folder by clicking on it once, then press the 'Delete' key in the keyboard.\r\n\r\nNOTE:  VXMG "
            "will end, and you will have to re-start it.");
  ASSERT_EQ(fx.launcher.started().size(), 1u);
  EXPECT_EQ(fx.launcher.started()[0].program, fx.gameFolder + "Missions\\Single\\RU\\");
  EXPECT_TRUE(fx.launcher.started()[0].document);
  EXPECT_TRUE(program.Ended());
}

} // namespace
} // namespace delivery_test
