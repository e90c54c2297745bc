// A briefing and a mission title in any alphabet through the set-up file: saved, kept at exit,
// opened again in the next run and carried into the missions that run creates, exactly as they
// were typed.
#include <gtest/gtest.h>

#include <string>

#include "app/briefing/frmBrief.h"
#include "app/shell/frmTips.h"
#include "tests/setupfile/setup_support.h"
#include "tests/writer_delivery/delivery_fixture.h"

namespace {

using setup_test::userAction;
using testing_support::ProgramFixture;
using testing_support::TempDir;
namespace fs = std::filesystem;

// Russian, French, Greek, and the two characters "\n" and a backslash typed as text.
const std::string kTyped =
    "\u041F\u0440\u0438\u0432\u0435\u0442, \u00E9cole\r\n"
    "\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1\r\n"
    "Typed \\n and C:\\IL2 stay";
// The same as the game's briefing files hold it: escapes, "\n" for the line breaks, and the
// typed backslashes as the escape of their own code.
const std::string kInTheGame =
    "\\u041F\\u0440\\u0438\\u0432\\u0435\\u0442, \\u00E9cole\\n"
    "\\u039A\\u03B1\\u03BB\\u03B7\\u03BC\\u03AD\\u03C1\\u03B1\\n"
    "Typed \\u005Cn and C:\\u005CIL2 stay";
// The set-up file is 8-bit text: "é" is its own byte there.
const std::string kInTheSetUp =
    "\\u041F\\u0440\\u0438\\u0432\\u0435\\u0442, \xE9" "cole\\n"
    "\\u039A\\u03B1\\u03BB\\u03B7\\u03BC\\u03AD\\u03C1\\u03B1\\n"
    "Typed \\u005Cn and C:\\u005CIL2 stay";

fs::path dataOf(const ProgramFixture& fx, const std::string& name) {
  return fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / name;
}

// A first run: the last state switched on, the text typed, the set-up saved into save/name and
// the program left; the saved file and the last state it kept.
struct Kept {
  std::string saved, lastState;
};
template <class Type>
Kept typedSavedAndKept(const std::string& name, Type&& type) {
  ProgramFixture fx;
  app::frmMain* main = shell_test::start(fx);
  EXPECT_NE(main, nullptr);
  if (!main) return {};
  fx.dialogs.ok("From now on");
  userAction(fx.program(), [&] { main->mnuToolsDefaultLast.userClick(); });
  type(fx, *main);
  const fs::path file = fx.root.path() / "save" / name;
  fs::create_directories(file.parent_path());
  fx.dialogs.chooseFile(file.string());
  userAction(fx.program(), [&] { main->mnuFileSave.userClick(); });
  userAction(fx.program(), [&] { main->cmdExit.userClick(); });
  EXPECT_TRUE(fx.program().Ended());
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  return {TempDir::read(file), TempDir::read(dataOf(fx, "LoadLastData.ini"))};
}

TEST(BriefingInAnyAlphabet, SavedOpenedAgainAndCreatedAsTyped) {
  const auto [saved, kept] = typedSavedAndKept("alphabets.vxmg", [](ProgramFixture& fx, app::frmMain&) {
    userAction(fx.program(), [&] { fx.program().form<app::frmBrief>().txtBrief.setText(kTyped); });
  });
  // The characters beyond the file's 8-bit text are escapes, the typed backslashes too.
  EXPECT_NE(saved.find("\r\n" + kInTheSetUp + "\r\n"), std::string::npos);
  EXPECT_EQ(kept, saved);

  // The next run: the last state brings the text back; so does File > Open of the saved file
  // after the text was changed.
  ProgramFixture fx;
  shell_test::writeData(fx, "LoadLastData.ini", kept);
  app::frmMain* main = shell_test::start(fx);
  ASSERT_NE(main, nullptr);
  app::frmBrief& brief = fx.program().form<app::frmBrief>();
  EXPECT_EQ(brief.txtBrief.Text(), kTyped);
  userAction(fx.program(), [&] { brief.txtBrief.setText("changed"); });
  const fs::path file = fx.root.write("save/alphabets.vxmg", saved);
  fx.dialogs.chooseFile(file.string());
  userAction(fx.program(), [&] { main->mnuFileOpen.userClick(); });
  EXPECT_EQ(brief.txtBrief.Text(), kTyped);

  // Created now, the three briefing files in the game's menus show what was typed.
  fx.dialogs.clear();
  std::vector<std::string> helpTexts;
  fx.host.whenModal("frmTips", [&](ui::Form& form) {
    helpTexts.push_back(static_cast<app::frmTips&>(form).txtTips.Text());
    form.Hide();
  });
  userAction(fx.program(), [&] { main->cmdMakeMission.userClick(); });
  for (const auto& box : fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;
  ASSERT_EQ(helpTexts.size(), 1u);
  EXPECT_EQ(helpTexts[0].rfind("The mission was successfully created.", 0), 0u);
  const std::string name = fx.program().gCacheName;
  ASSERT_FALSE(name.empty());
  for (const char* menu : {"Missions/Single/NN/", "Missions/Net/coop/", "Missions/Net/dogfight/"}) {
    SCOPED_TRACE(menu);
    const std::string briefing =
        TempDir::read(fx.gameDir / (std::string(menu) + delivery_test::kPlay) / (name + ".properties"));
    const std::size_t description = briefing.find("\r\nDescription ");
    ASSERT_NE(description, std::string::npos);
    EXPECT_NE(briefing.find(kInTheGame, description), std::string::npos) << briefing;
    EXPECT_EQ(briefing.find("\\u005Cu"), std::string::npos);
  }
  // Saved once more, the file is the same.
  const fs::path again = fx.root.path() / "save" / "again.vxmg";
  fx.dialogs.chooseFile(again.string());
  userAction(fx.program(), [&] { main->mnuFileSave.userClick(); });
  EXPECT_EQ(TempDir::read(again), saved);
}

// The title typed in its box: the set-up file and the last state keep it by its escapes, the
// next run and File > Open bring it back, and the briefing of a created mission names it.
TEST(TitleInAnyAlphabet, SavedKeptOpenedAndCreatedAsTyped) {
  const std::string title = "\u041C\u0438\u0441\u0441\u0438\u044F 1";
  const std::string inTheFile = "\\u041C\\u0438\\u0441\\u0441\\u0438\\u044F 1";
  const auto [saved, kept] = typedSavedAndKept("title.vxmg", [&](ProgramFixture& fx, app::frmMain& main) {
    fx.dialogs.typed(title, "Enter a Descriptive Name");
    userAction(fx.program(), [&] { main.btnMissionName.userClick(); });
    EXPECT_EQ(main.lblMissionName.Caption(), title);
  });
  EXPECT_NE(saved.find("\r\n" + inTheFile + "\r\n"), std::string::npos);
  EXPECT_EQ(kept, saved);

  ProgramFixture fx;
  shell_test::writeData(fx, "LoadLastData.ini", kept);
  app::frmMain* main = shell_test::start(fx);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(main->lblMissionName.Caption(), title);
  userAction(fx.program(), [&] { main->lblMissionName.setCaption("changed"); });
  fx.dialogs.chooseFile(fx.root.write("save/title.vxmg", saved).string());
  userAction(fx.program(), [&] { main->mnuFileOpen.userClick(); });
  EXPECT_EQ(main->lblMissionName.Caption(), title);

  fx.dialogs.clear();
  fx.host.whenModal("frmTips", [&](ui::Form& form) { form.Hide(); });
  userAction(fx.program(), [&] { main->cmdMakeMission.userClick(); });
  for (const auto& box : fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;
  const std::string briefing = TempDir::read(fx.gameDir / ("Missions/Single/NN/" + std::string(delivery_test::kPlay)) /
                                             (fx.program().gCacheName + ".properties"));
  EXPECT_NE(briefing.find("Title: '" + inTheFile + "'"), std::string::npos) << briefing;

  const fs::path again = fx.root.path() / "save" / "again.vxmg";
  fx.dialogs.chooseFile(again.string());
  userAction(fx.program(), [&] { main->mnuFileSave.userClick(); });
  EXPECT_EQ(TempDir::read(again), saved);
}

} // namespace
