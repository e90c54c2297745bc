// The current-set file as the start and the rule-set window's Cancel read it. A file that is not
// there is made with set 0; one that stands but is damaged, names a set the catalogue lacks or
// cannot be read gets one box that names it and what is wrong, the program goes on with the set
// it had (set 0 at the start) and the boxes as they were, and the file stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/frmTips.h"
#include "tests/random/random_support.h"

namespace {

using namespace random_test;
namespace fs = std::filesystem;

const char* const kLoadBox = "Error:  Random->LoadCurrentSet";

fs::path currentSetFile(const ProgramFixture& fx) {
  return ProgramFixture::hostOf(fx.dataFolder + "RandomSets\\rnd_currentset.ini");
}

// What stands at the name: a link and where it leads, a folder, or the file's bytes.
std::string standing(const fs::path& file) {
  if (fs::is_symlink(file)) return "a link to " + fs::read_symlink(file).string();
  if (fs::is_directory(file)) return "a folder";
  return TempDir::read(file);
}

struct Damage {
  const char* what;
  std::function<void(const fs::path&)> make;   // puts it at the file's name
  std::string told;                            // what the box says of it, after the file's name
};

std::function<void(const fs::path&)> bytes(const std::string& content) {
  return [content](const fs::path& file) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << content;
  };
}

std::function<void(const fs::path&)> linkTo(const std::string& target) {
  return [target](const fs::path& file) {
    fs::remove(file);
    fs::create_symlink(target, file);
  };
}

// The smallest damaged files; a sound one is 15 bytes.
std::vector<Damage> damages() {
  const std::string sound = "0\r\n1\r\n0\r\n0\r\n0\r\n";
  return {
      {"cut short, 15 bytes to 10", bytes(sound.substr(0, 10)), "' is damaged: line 5 is missing: the file ends after line 4."},
      {"empty", bytes(""), "' is damaged: line 1 is missing: the file is empty."},
      {"bytes no text holds", bytes(std::string("\x00\x9D\xFF\x01", 4)),
       "' is damaged: line 1 holds a control character or an undefined byte."},
      {"a line that is no whole number", bytes("2\r\n0\r\nyes\r\n0\r\n0\r\n"),
       "' is damaged: line 3 ('yes') is not a whole number."},
      {"a box's line that is no box's value", bytes("2\r\n0\r\n1\r\n0\r\n7\r\n"),
       "' is damaged: line 5 ('7') is no value of a check box (0, 1 or 2)."},
      {"a set the catalogue lacks", bytes("9999\r\n1\r\n0\r\n0\r\n0\r\n"),
       "' is damaged: line 1 ('9999') names a set that is not in the catalogue."},
      {"a set below the catalogue's", bytes("-1\r\n1\r\n0\r\n0\r\n0\r\n"),
       "' is damaged: line 1 ('-1') names a set that is not in the catalogue."},
      {"a folder", [](const fs::path& file) { fs::remove(file); fs::create_directory(file); },
       "' cannot be read: it is a folder."},
      {"a link to itself", linkTo("rnd_currentset.ini"), "' cannot be read: Too many levels of symbolic links."},
      {"a link that leads nowhere", linkTo("nowhere.ini"), "' cannot be read: No such file or directory."},
  };
}

// The start, and the first mission with it where the installer asked for one: one box, the
// program up with set 0 and its label whatever the file held before its damage, the file as it
// was; a creation afterwards shows nothing of the file.
TEST(CurrentSetFile, ADamagedFileAtTheStartGivesOneBoxAndStaysAsItWas) {
  for (const bool firstMission : {false, true}) {
    for (const Damage& d : damages()) {
      SCOPED_TRACE(std::string(d.what) + (firstMission ? ", with the first mission" : ""));
      ProgramFixture fx;
      fx.host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
      const fs::path file = currentSetFile(fx);
      d.make(file);
      const std::string before = standing(file);
      if (firstMission) fx.root.write("prog/ini/FirstStart.ini", "");
      fx.dialogs.ok(kLoadBox);
      app::frmMain* main = shell_test::start(fx);
      ASSERT_NE(main, nullptr);
      EXPECT_EQ(fx.dialogs.pending(), 0u);
      ASSERT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
      const std::string& text = fx.dialogs.last().text;
      EXPECT_NE(text.find(fx.shown(fx.dataFolder + "RandomSets\\rnd_currentset.ini")), std::string::npos) << text;
      EXPECT_NE(text.find(d.told), std::string::npos) << text;
      EXPECT_TRUE(main->Visible());
      EXPECT_EQ(fx.program().gRuleSetNo, 0);
      EXPECT_EQ(main->lblRndSet.Caption(), kShippedTitles[0]);
      EXPECT_EQ(standing(file), before);

      // A creation reads the set from the window, not the file again.
      fx.click(main->cmdMakeMission);
      EXPECT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
      EXPECT_EQ(standing(file), before);

      // Randomize Now reads the set from the file: its box tells what is wrong with the file, not
      // that the set shown cannot be read, and nothing is drawn.
      const std::string missionName = main->lblMissionName.Caption();
      fx.dialogs.ok();
      shell_test::userEvent(fx.program(), [&] { main->cmdRndGen.userClick(); });
      EXPECT_EQ(fx.dialogs.pending(), 0u);
      ASSERT_EQ(fx.dialogs.shown().size(), 2u);
      const std::string& started = fx.dialogs.shown()[0].text;
      EXPECT_EQ(fx.dialogs.last().text, started.substr(started.find("The data file")));
      EXPECT_EQ(main->lblMissionName.Caption(), missionName);
      EXPECT_EQ(standing(file), before);
    }
  }
}

// A sound file and one that is not there behave as they always did: the sound one chooses its
// set and sets the boxes; the missing one is made with set 0 and the boxes' values.
TEST(CurrentSetFile, ASoundFileAndAMissingOneAtTheStart) {
  {
    ProgramFixture fx;
    const fs::path file = currentSetFile(fx);
    bytes("4\r\n1\r\n1\r\n0\r\n1\r\n")(file);
    app::frmMain* main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(fx.dialogs.shown().empty());
    EXPECT_EQ(fx.program().gRuleSetNo, 4);
    EXPECT_EQ(main->lblRndSet.Caption(), kShippedTitles[4]);
    EXPECT_EQ(main->chkRules.Value(), 1);
    EXPECT_EQ(main->chkNoAi.Value(), 1);
    EXPECT_EQ(TempDir::read(file), "4\r\n1\r\n1\r\n0\r\n1\r\n");
  }
  {
    ProgramFixture fx;
    const fs::path file = currentSetFile(fx);
    fs::remove(file);
    app::frmMain* main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(fx.dialogs.shown().empty());
    EXPECT_EQ(fx.program().gRuleSetNo, 0);
    EXPECT_EQ(main->lblRndSet.Caption(), kShippedTitles[0]);
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(TempDir::read(file).substr(0, 3), "0\r\n");
  }
}

// Cancel reads the stored set again: a file damaged meanwhile gives its box, and the set stored
// last and the boxes stay; nothing of the file is taken and nothing is written over it.
TEST_F(RuleSetTest, CancelWithADamagedFileKeepsTheSetStoredLast) {
  for (const Damage& d : damages()) {
    SCOPED_TRACE(d.what);
    window().cmbPickSet.setListIndex(4);
    window().btnOK.Press();
    ASSERT_EQ(p.gRuleSetNo, 4);
    const int rules = main->chkRules.Value(), spawn = main->chkSpawnAll.Value();
    const fs::path file = currentSetFile(fx);
    d.make(file);
    const std::string before = standing(file);
    shell_test::userEvent(p, [&] { main->cmdChangeSet.Press(); });
    shell_test::userEvent(p, [&] { window().cmbPickSet.userSelect(2); });
    fx.dialogs.clear();
    fx.dialogs.ok(kLoadBox);
    shell_test::userEvent(p, [&] { window().btnCancel.userClick(); });
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ASSERT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
    EXPECT_NE(fx.dialogs.last().text.find(d.told), std::string::npos) << fx.dialogs.last().text;
    EXPECT_FALSE(window().Visible());
    EXPECT_EQ(p.gRuleSetNo, 4);
    EXPECT_EQ(window().cmbPickSet.ListIndex(), 4);
    EXPECT_EQ(main->chkRules.Value(), rules);
    EXPECT_EQ(main->chkSpawnAll.Value(), spawn);
    EXPECT_EQ(standing(file), before);
    fs::remove(file);
  }
}

} // namespace
