// The set-up file writer: File > Save with its dialog and questions, the saves without a dialog,
// and a save that fails or is refused leaving the file as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "app/common/flightgrid.h"
#include "app/setupfile/setupwriter.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/setupfile/setup_support.h"
#include "tests/support/build_paths.h"

namespace {

using setup_test::linesOf;
using setup_test::StartedProgram;
using setup_test::userAction;
namespace fs = std::filesystem;
using Kind = ui::ScriptedDialogs::Kind;

constexpr const char* kWriteError = "There was an error Saving the Aldevrone Mission Generator File.";
constexpr const char* kCustomQuestion =
    "This mission has a Custom Rule Set. If you send this ''vxmg'' file to other VXMG users, they will not be able to "
    "use Random features as you intended because Custom Sets are different from user to user. If you do not share "
    "your ''vxmg'' files with anyone then this is not a problem.  Do you wish to continue?\r\n\r\nNote:  If you "
    "select ''Yes'', you will not be reminded of this again during this VXMG session.";

class SetupWriter : public StartedProgram {};

TEST_F(SetupWriter, EveryKindOfLineMatchesTheGoldenFile) {
  setup_test::changeEverything(p, *main);
  const fs::path file = saveAs("everything.vxmg");
  const std::string made = read(file);
  const fs::path golden = testing_support::SourceFolder() / "tests/setupfile/golden/everything.vxmg";
  if (std::getenv("ALDEV_WRITE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary | std::ios::trunc) << made;
    FAIL() << golden << " rewritten, review the diff";
  }
  EXPECT_EQ(made, read(golden));
  EXPECT_EQ(linesOf(made).size(), 154u);
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

TEST_F(SetupWriter, TheStartUpSetUpHasBothEditorsInDefaultMode) {
  const std::vector<std::string> lines = linesOf(read(saveAs("start.vxmg")));
  ASSERT_EQ(lines.size(), 154u);
  EXPECT_EQ(lines[0], "// Aldevrone Mission Generator File");
  EXPECT_EQ(lines[2], ALDEV_DATA_VERSION);
  EXPECT_EQ(lines[95], "500.0");          // cmbHeight
  EXPECT_EQ(lines[100], "12");            // the hour, chkNoLoad unticked
  EXPECT_EQ(lines[114], "VXMG Default Mission");
  EXPECT_EQ(lines[142], "0");             // no briefing
  EXPECT_EQ(lines[146], main->lblRndSet.Caption());
  EXPECT_EQ(lines[153], "021*1");
  EXPECT_EQ(app::LastSaveLine(p), "021*1");
}

TEST_F(SetupWriter, TheSaveDialogStartsInTheSaveFolderThenWhereTheLastFileWent) {
  const fs::path first = saveAs("a/first.vxmg");
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().kind, Kind::Save);
  EXPECT_EQ(fx.dialogs.last().text, "Save Aldevrone Mission Data");
  EXPECT_EQ(main->dlgFile.InitDir, fx.dataFolder + "save");
  EXPECT_EQ(main->dlgFile.Filter, "Aldevrone Mission (*.vxmg)|*.vxmg|All Files (*.*)|*.*");
  EXPECT_TRUE(fs::exists(first));
  EXPECT_EQ(main->mLastSetupFolder, (fx.root.path() / "a").string() + "/");

  saveAs("b/second.vxmg");
  EXPECT_EQ(main->dlgFile.InitDir, (fx.root.path() / "a").string() + "/");
  EXPECT_EQ(main->mLastSetupFolder, (fx.root.path() / "b").string() + "/");

  // Cancel writes nothing, shows nothing more and keeps the folder.
  fx.dialogs.chooseFile(std::nullopt);
  save();
  EXPECT_EQ(fx.dialogs.shown().size(), 3u);
  EXPECT_EQ(fx.dialogs.last().kind, Kind::Save);
  EXPECT_EQ(main->mLastSetupFolder, (fx.root.path() / "b").string() + "/");
  EXPECT_EQ(main->dlgFile.Flags, 0);
}

TEST_F(SetupWriter, ACustomRuleSetIsQuestionedOnceARun) {
  main->lblRndSet.setCaption("[Custom] My own set");
  // No: nothing is written and the dialog is not shown.
  fx.dialogs.answer(ui::Answer::No, kCustomQuestion);
  save();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "Custom Rule Set Found");
  EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::YesNo);
  EXPECT_TRUE(main->mLastSetupFolder.empty());
  EXPECT_FALSE(main->mCustomSetWarned);

  // Yes: saved, and not asked again in this run.
  fx.dialogs.answer(ui::Answer::Yes, kCustomQuestion);
  EXPECT_TRUE(fs::exists(saveAs("custom1.vxmg")));
  EXPECT_TRUE(main->mCustomSetWarned);
  EXPECT_TRUE(fs::exists(saveAs("custom2.vxmg")));
  ASSERT_EQ(fx.dialogs.shown().size(), 4u);
  EXPECT_EQ(fx.dialogs.shown()[3].kind, Kind::Save);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(SetupWriter, TheExitKeepsTheLastStateAndLeavesTheUsersDefaults) {
  shell_test::writeData(fx, "LoadLastData.ini", "NOTHING\r\n");
  shell_test::writeData(fx, "MyMainDefaults.ini", "my defaults\r\n");
  main->lblMissionName.setCaption("Last of the day");
  shell_test::userEvent(p, [&] { main->cmdExit.userClick(); });
  EXPECT_TRUE(p.Ended());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  const std::vector<std::string> lines = linesOf(read(data("LoadLastData.ini")));
  ASSERT_EQ(lines.size(), 154u);
  EXPECT_EQ(lines[114], "Last of the day");
  EXPECT_EQ(read(data("MyMainDefaults.ini")), "my defaults\r\n");
  EXPECT_FALSE(fs::exists(data("MyMainDefaultsTemp.ini")));
}

TEST_F(SetupWriter, AFailedSaveLeavesTheFileAsItWas) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string detail;   // the box's second paragraph
  };
  const fs::path file = fx.root.path() / "kept.vxmg";
  const std::vector<Case> cases{
      {"read-only file", [&] { fs::permissions(file, fs::perms::owner_read); },
       "Error 70: Permission denied: " + file.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file);
    fx.root.write("kept.vxmg", "old set-up\r\n");
    c.arrange();
    fx.dialogs.clear();
    fx.dialogs.chooseFile(file.string()).ok(kWriteError);
    save();
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ASSERT_EQ(fx.dialogs.shown().size(), 2u);
    const std::string expected = std::string(kWriteError) + (c.detail.empty() ? "" : "\r\n\r\n" + c.detail);
    EXPECT_EQ(fx.dialogs.last().text, expected);
    EXPECT_EQ(fx.dialogs.last().title, "File Write Error");
    EXPECT_EQ(read(file), "old set-up\r\n");
    EXPECT_FALSE(fs::exists(file.string() + ".new"));
    EXPECT_EQ(main->MousePointer(), ui::vbDefault);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
  // A folder that is not there: the box, with the cause, and no file.
  fx.dialogs.chooseFile((fx.root.path() / "missing" / "x.vxmg").string()).ok(kWriteError);
  save();
  EXPECT_FALSE(fs::exists(fx.root.path() / "missing"));
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(fx.dialogs.last().text, std::string(kWriteError) + "\r\n\r\nError 76: Path not found: " +
                                        (fx.root.path() / "missing" / "x.vxmg").string());
}

// No value stops a save. What a line cannot hold as it stands is kept by its escapes and read
// back whole: a title in any alphabet or on two lines, picture names with a grid's separators.
// The editors line has no escapes: an editor whose choice holds one of its separators is saved
// in its default mode, and one notice after the save says so. Saved again, the file is the same.
TEST_F(SetupWriter, NoValueStopsASave) {
  const std::string title = "\u041C\u0438\u0441\u0441\u0438\u044F 1\r\nC:\\new \\u0416";
  userAction(p, [&] {
    main->lblMissionName.setCaption(title);
    main->flx3.setTextMatrix(2, app::advSkin(1), "Ace=1");
    main->flx3.setTextMatrix(3, app::advNose(0), "\u0416\u0443\u043A");
    app::frmGround& ground = p.form<app::frmGround>();
    ground.optCustom.setValue(true);
    ground.cmbT0(0).AddItem("Tank*2");
    ground.cmbT0(0).setText("Tank*2");
  });
  const fs::path file = fx.root.path() / "kept.vxmg";
  fx.dialogs.chooseFile(file.string())
      .ok("The Aldevrone Mission Generator File was saved: " + file.string() +
          ".\r\n\r\nLine 154 cannot keep the value \"Tank*2\" of the ground editor: it holds \"*\". The editor "
          "is kept in its default mode.");
  save();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Information);
  const std::vector<std::string> lines = linesOf(read(file));
  ASSERT_EQ(lines.size(), 154u);
  EXPECT_EQ(lines[114], "\\u041C\\u0438\\u0441\\u0441\\u0438\\u044F 1\\u000D\\u000AC:\\new \\u005Cu0416");
  EXPECT_EQ(lines[153], "021*1");

  userAction(p, [&] {
    main->lblMissionName.setCaption("Changed");
    main->flx3.setTextMatrix(2, app::advSkin(1), "Default");
  });
  fx.dialogs.clear();
  fx.dialogs.chooseFile(file.string());
  userAction(p, [&] { main->mnuFileOpen.userClick(); });
  EXPECT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
  EXPECT_EQ(main->lblMissionName.Caption(), title);
  EXPECT_EQ(main->flx3.TextMatrix(2, app::advSkin(1)), "Ace=1");
  EXPECT_EQ(main->flx3.TextMatrix(3, app::advNose(0)), "\u0416\u0443\u043A");
  EXPECT_TRUE(p.form<app::frmGround>().optDefault.Value());
  const fs::path again = saveAs("again.vxmg");
  EXPECT_EQ(read(again), read(file));
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

// A name as long as the system allows (255 bytes) is saved, and saved over again; a longer one
// gives the box with the system's reason.
TEST_F(SetupWriter, NamesUpToTheSystemsLimitAreSaved) {
  for (std::size_t length : {250u, 251u, 253u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 5, 'm') + ".vxmg";
    fx.dialogs.clear();
    const fs::path file = saveAs("long/" + name);
    main->lblMissionName.setCaption("Second");
    fx.dialogs.chooseFile(file.string());
    save();
    for (const auto& shown : fx.dialogs.shown()) EXPECT_EQ(shown.kind, Kind::Save) << shown.text;   // no box
    EXPECT_EQ(linesOf(read(file))[114], "Second");
    main->lblMissionName.setCaption("First");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
    fs::remove(file);
  }
  const fs::path tooLong = fx.root.path() / "long" / (std::string(251, 'm') + ".vxmg");
  fx.dialogs.clear();
  fx.dialogs.chooseFile(tooLong.string()).ok(kWriteError);
  save();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(fx.dialogs.last().title, "File Write Error");
  EXPECT_NE(fx.dialogs.last().text.find("(File name too long)"), std::string::npos) << fx.dialogs.last().text;
  EXPECT_TRUE(fs::is_empty(fx.root.path() / "long"));
}

// A name typed without an extension gets ".vxmg", which the open dialog's filter shows; a name
// with an extension of its own keeps it, and the shared dialog keeps no default for its next use.
TEST_F(SetupWriter, ANameTypedWithoutAnExtensionGetsVxmg) {
  struct Case {
    const char* typed;
    const char* written;
  };
  for (const Case& c : {Case{"typed/Dawn patrol", "typed/Dawn patrol.vxmg"}, Case{"typed/patrol.vxmg", "typed/patrol.vxmg"},
                        Case{"typed/notes.txt", "typed/notes.txt"}, Case{"v1.2/patrol", "v1.2/patrol.vxmg"}}) {
    SCOPED_TRACE(c.typed);
    saveAs(c.typed);
    EXPECT_TRUE(fs::exists(fx.root.path() / c.written));
    EXPECT_EQ(main->dlgFile.FileTitle, fs::path(c.written).filename().string());
    EXPECT_EQ(main->mLastSetupFolder, (fx.root.path() / c.written).parent_path().string() + "/");
    EXPECT_TRUE(main->dlgFile.DefaultExt.empty());
  }
  EXPECT_FALSE(fs::exists(fx.root.path() / "typed" / "Dawn patrol"));
  EXPECT_FALSE(fs::exists(fx.root.path() / "v1.2" / "patrol"));
}

} // namespace
