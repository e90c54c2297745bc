// A creation that meets a catalogue it cannot read, or a unit code the game cannot read in a
// wing's name: one box that names the file and what is wrong with it; the staged missions and the
// game's menus stay as they were; no success text; the program goes on, and once the file is
// mended the next creation goes through.
#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include "app/shell/startup.h"
#include "tests/support/folder_modes.h"
#include "tests/support/folder_snapshot.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

namespace fs = std::filesystem;
using mission_test::MissionTest;

// What stands at a data file's name in place of the file.
struct Standing {
  const char* what;
  std::function<void(const fs::path&)> make;
  std::string reason;   // what the box says of it, before the file's name
  bool byMode = false;  // kept out by its mode alone, which binds only where the system lets it
};

std::vector<Standing> standingsThatCannotBeRead() {
  return {
      {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
       "Path/File access error (Too many levels of symbolic links): "},
      {"a link that leads nowhere", [](const fs::path& f) { fs::create_symlink("nowhere.ini", f); },
       "Path/File access error (No such file or directory): "},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "Path/File access error: "},
      {"a file that may not be read",
       [](const fs::path& f) {
         std::ofstream(f, std::ios::binary) << "\"x\"\r\n";
         fs::permissions(f, fs::perms::none);
       },
       "Permission denied: ", true},
  };
}

class UnreadableData : public MissionTest {
protected:
  fs::path host(const std::string& name) const { return testing_support::ProgramFixture::hostOf(data(name)); }

  // A creation that goes through, the player's flight with so many clone flights: what it staged.
  std::string createSound(int clones = 0) {
    settings(1, 0, true, 1, 0, true, false);
    std::array<mission_test::Flight, 8> rows = mission_test::twoFlights();
    if (clones > 0) {
      rows[0][11] = std::to_string(clones);
      rows[0][12] = "7";   // the clones' start mode
    }
    flights(rows);
    helpTexts.clear();
    main->cmdMakeMission.userClick();
    EXPECT_EQ(helpTexts.size(), 1u);
    EXPECT_TRUE(fx.dialogs.shown().empty());
    return staged(app::kSingleMissionFile);
  }

  // A creation that fails with one box holding each of the texts: nothing staged anew, nothing
  // delivered, no success text, the program still up.
  void expectOneBoxAndNothingDone(const std::string& staged, const std::vector<std::string>& texts) {
    const auto game = testing_support::FolderSnapshot(fx.gameDir);
    helpTexts.clear();
    fx.dialogs.clear();
    fx.dialogs.ok();
    main->cmdMakeMission.userClick();
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ASSERT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
    for (const std::string& text : texts)
      EXPECT_NE(fx.dialogs.last().text.find(text), std::string::npos) << fx.dialogs.last().text;
    EXPECT_TRUE(helpTexts.empty());
    EXPECT_EQ(this->staged(app::kSingleMissionFile), staged);
    EXPECT_EQ(testing_support::FolderSnapshot(fx.gameDir), game);
    EXPECT_FALSE(program.Ended());
    EXPECT_NE(program.loaded<app::frmTracker>(), nullptr);
  }

  // Mended, the next creation goes through.
  void expectGoesThrough() {
    helpTexts.clear();
    fx.dialogs.clear();
    main->cmdMakeMission.userClick();
    EXPECT_EQ(helpTexts.size(), 1u);
    EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
  }
};

// A catalogue that stands but cannot be read is no missing file: one box names it and the
// system's reason, and the creation ends as it does for a folder of its name.
TEST_F(UnreadableData, ACatalogueThatStandsButCannotBeReadGivesOneBoxNamingItsReason) {
  const std::string staged = createSound();
  for (const char* file : {"fd_Aircraft.ini", "fd_Regiments.ini"}) {
    for (const Standing& s : standingsThatCannotBeRead()) {
      SCOPED_TRACE(std::string(file) + ", " + s.what);
      const fs::path path = host(file);
      const std::string sound = mission_test::readFile(path);
      fs::remove(path);
      s.make(path);
      testing_support::FolderModesBind bind;
      if (s.byMode && ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0) {
        fs::remove_all(path);
        writeData(file, sound);
        GTEST_LOG_(INFO) << testing_support::kModeDoesNotBind;
        continue;
      }
      expectOneBoxAndNothingDone(staged, {s.reason + fx.shown(data(file))});
      fs::remove_all(path);
      writeData(file, sound);
      expectGoesThrough();
    }
  }
}

// The same through the start that makes the installer's first mission, which reads the
// catalogues for every flight: a link that cannot be followed gives the boxes a folder of its
// name gives, once each, and the program comes up.
TEST(UnreadableDataAtTheStart, ALinkThatCannotBeFollowedGivesTheBoxesAFolderGives) {
  for (const char* file : {"fd_Aircraft.ini", "fd_Regiments.ini"}) {
    // The titles of the boxes of a start, with what stands at the file's name.
    auto start = [&](const std::function<void(const fs::path&)>& make) {
      testing_support::ProgramFixture fx;
      fx.host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
      const fs::path path = testing_support::ProgramFixture::hostOf(fx.dataFolder + file);
      fs::remove(path);
      make(path);
      fx.root.write("prog/ini/FirstStart.ini", "");
      for (int i = 0; i < 200; ++i) fx.dialogs.ok();
      app::Main(fx.program());
      std::vector<std::string> titles;
      for (const auto& shown : fx.dialogs.shown()) titles.push_back(shown.title);
      EXPECT_NE(fx.program().loaded<app::frmMain>(), nullptr);
      return titles;
    };
    SCOPED_TRACE(file);
    const std::vector<std::string> folder = start([](const fs::path& f) { fs::create_directory(f); });
    EXPECT_LE(folder.size(), 4u);
    EXPECT_EQ(start([](const fs::path& f) { fs::create_symlink(f.filename(), f); }), folder);
    EXPECT_EQ(start([](const fs::path& f) { fs::create_symlink("nowhere.ini", f); }), folder);
  }
}

// A waypoint template the writing only reads, standing but not to be read, fails the writing as
// a reading: the file error box of reading names the file and the system's reason.
TEST_F(UnreadableData, AWaypointTemplateThatCannotBeReadIsAReadingFault) {
  const std::string staged = createSound();
  const std::string name = "map1\\way1.ini";
  const fs::path path = host(name);
  const std::string sound = mission_test::readFile(path);
  for (const Standing& s : standingsThatCannotBeRead()) {
    SCOPED_TRACE(s.what);
    fs::remove(path);
    s.make(path);
    testing_support::FolderModesBind bind;
    if (s.byMode && ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0) {
      GTEST_LOG_(INFO) << testing_support::kModeDoesNotBind;
    } else {
      expectOneBoxAndNothingDone(staged, {"There was an error during File reading. Error Code: Main->WriteHeader\r\n\r\n"
                                          "Error " + std::string(s.byMode ? "70: " : "75: ") + s.reason +
                                          fx.shown(data(name))});
      EXPECT_EQ(fx.dialogs.last().title, "File Read Error");
    }
    fs::remove_all(path);
    writeData(name, sound);
    expectGoesThrough();
  }
}

// A unit code of the regiments catalogue that the game cannot read as the start of a wing's name
// ("usä") is damaged data, found where a wing is named after it: a flight's own unit, and the
// unit that clone flights run on into when their own unit's sixteen names are taken.
TEST_F(UnreadableData, AUnitCodeTheGameCannotReadInAWingNameIsDamagedData) {
  const std::string regiments = mission_test::readFile(host("fd_Regiments.ini"));
  struct Case {
    const char* what;
    std::string code;   // the code that becomes "usä"
    int record;
    const char* field;
    int clones;         // of the player's flight
  };
  const Case cases[] = {
      {"the player's unit", "\"16GvIAP\"", 202, "red code", 0},
      {"the enemy's unit", "\"III_JG5_2\"", 66, "blue code", 0},
      {"the unit after the player's, which its clones run into", "\"18GvIAP\"", 203, "red code", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string damaged = regiments;
    const std::size_t at = damaged.find(c.code);
    ASSERT_NE(at, std::string::npos);
    damaged.replace(at, c.code.size(), "\"us\xE4\"");
    const std::string before = createSound(c.clones);
    writeData("fd_Regiments.ini", damaged);
    expectOneBoxAndNothingDone(before, {"The data file '" + fx.shown(data("fd_Regiments.ini")) + "' is damaged: record " +
                                            std::to_string(c.record) + ", field '" + c.field + "': 'us\xC3\xA4'"});
    EXPECT_EQ(fx.dialogs.last().title, "Data File Error");
    writeData("fd_Regiments.ini", regiments);
    expectGoesThrough();
  }
}

} // namespace
