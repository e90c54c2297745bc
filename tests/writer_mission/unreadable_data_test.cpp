// A creation that meets a catalogue it cannot read, or a unit code the game cannot read in a
// wing's name: one box that names the file and what is wrong with it, and says first that no
// mission was made where the file could not be read (a data file kept on a disk that went away
// while the program ran); the staged missions and the game's menus stay as they were; no success
// text; the program goes on, and once the file is mended the next creation goes through.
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
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "Path/File access error (Is a directory): "},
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

// A catalogue that stands but cannot be read is no missing file: one box says that no mission was
// made, names it and the system's reason, and the creation ends as it does for a folder of its
// name.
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
      EXPECT_EQ(fx.dialogs.last().text.rfind("The mission was NOT created.\r\n\r\nError:  Main->mwGet", 0), 0u)
          << fx.dialogs.last().text;
      fs::remove_all(path);
      writeData(file, sound);
      expectGoesThrough();
    }
  }
}

// A catalogue that cannot be read or is damaged, met in the start, with and without the first
// mission the installer asks for (which reads the catalogues for every flight): one box names it
// and what is wrong, the first; the windows' lists, the set-up file and the first mission that
// meet it again add nothing, and say nothing untrue of the entries it names. The program comes
// up, the first mission is not made and nothing of it is delivered, and it is not asked for again.
// Only the start holds its box back: a later creation tells of the file.
TEST(UnreadableDataAtTheStart, OneBoxNamesTheCatalogueAndWhatIsWrong) {
  struct Standing {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string says;   // after the file's name
  };
  struct Catalogue {
    const char* file;
    const char* fields;
  };
  for (const Catalogue& catalogue : {Catalogue{"fd_Aircraft.ini", "7"}, Catalogue{"fd_Regiments.ini", "6"}}) {
    const std::vector<Standing> standings = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "' cannot be read: it is a folder."},
        {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
         "' cannot be read: Too many levels of symbolic links."},
        {"a link that leads nowhere", [](const fs::path& f) { fs::create_symlink("nowhere.ini", f); },
         "' cannot be read: No such file or directory."},
        {"a first record cut short", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "\"x\"\r\n"; },
         "' is damaged: record 1, field 'field 2': the record ends before its " + std::string(catalogue.fields) +
             " fields."},
    };
    for (const Standing& s : standings) {
      for (const bool firstMission : {true, false}) {
        SCOPED_TRACE(std::string(catalogue.file) + ", " + s.what + (firstMission ? ", the first mission" : ""));
        testing_support::ProgramFixture fx;
        fx.host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
        const fs::path path = testing_support::ProgramFixture::hostOf(fx.dataFolder + catalogue.file);
        fs::remove(path);
        s.make(path);
        if (firstMission) fx.root.write("prog/ini/FirstStart.ini", "");
        const auto game = testing_support::FolderSnapshot(fx.gameDir);
        const fs::path staging = testing_support::ProgramFixture::hostOf(fx.dataFolder + "staging");
        const auto staged = testing_support::FolderSnapshot(staging);
        for (int i = 0; i < 10; ++i) fx.dialogs.ok();
        app::Main(fx.program());

        ASSERT_FALSE(fx.dialogs.shown().empty());
        EXPECT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
        const auto& box = fx.dialogs.shown().front();
        EXPECT_EQ(box.text, "The data file '" + fx.shown(fx.dataFolder + catalogue.file) + s.says);
        EXPECT_EQ(box.title, "Data File Error");
        EXPECT_EQ(box.icon, ui::Icon::Critical);
        EXPECT_FALSE(fx.program().Ended());
        const app::frmMain* main = fx.program().loaded<app::frmMain>();
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->Visible());
        EXPECT_FALSE(main->mBusy);
        EXPECT_FALSE(fs::exists(fx.programDir / "ini" / "FirstStart.ini"));
        EXPECT_TRUE(fx.program().gCacheName.empty());
        EXPECT_EQ(testing_support::FolderSnapshot(fx.gameDir), game);
        EXPECT_EQ(testing_support::FolderSnapshot(staging), staged);
        // Once the program is up, a creation that meets the file tells of it again.
        if (firstMission) continue;
        fx.dialogs.clear();
        fx.dialogs.ok();
        fx.program().form<app::frmMain>().cmdMakeMission.userClick();
        ASSERT_EQ(fx.dialogs.shown().size(), 1u);
        EXPECT_NE(fx.dialogs.last().text.find(fx.shown(fx.dataFolder + catalogue.file)), std::string::npos)
            << fx.dialogs.last().text;
      }
    }
  }
}

// An empty regiments catalogue lists no unit. The start names it once, with the last state on as
// a player keeps it (whose clone counts no clone list would hold); the flight editor, whose unit
// lists it leaves empty, names it again, and so does a creation, which says that the mission was
// not made.
TEST(EmptyRegiments, TheStartTheFlightEditorAndACreationNameTheFileAndWhatIsWrong) {
  testing_support::ProgramFixture fx;
  fx.host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
  const auto host = [&](const char* name) { return testing_support::ProgramFixture::hostOf(fx.dataFolder + name); };
  fs::copy_file(host("SystemMainDefaults.ini"), host("LoadLastData.ini"));
  { std::ofstream(host("fd_Regiments.ini"), std::ios::binary | std::ios::trunc); }
  const std::string says =
      "The data file '" + fx.shown(fx.dataFolder + "fd_Regiments.ini") + "' is damaged: it lists no unit.";
  fx.dialogs.ok();
  app::Main(fx.program());
  ASSERT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
  EXPECT_EQ(fx.dialogs.last().text, says);
  EXPECT_EQ(fx.dialogs.last().title, "Data File Error");
  ASSERT_NE(fx.program().loaded<app::frmMain>(), nullptr);
  EXPECT_TRUE(fx.program().form<app::frmMain>().Visible());

  fx.dialogs.clear();
  fx.dialogs.ok();
  fx.host.whenModal("frmFlight", [](ui::Form& form) { form.Hide(); });
  fx.program().form<app::frmMain>().flxVXMB.userClickCell(1, 3);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text, says);
  EXPECT_EQ(fx.dialogs.last().title, "Data File Error");

  const auto game = testing_support::FolderSnapshot(fx.gameDir);
  const fs::path staging = host("staging");
  const auto staged = testing_support::FolderSnapshot(staging);
  fx.dialogs.clear();
  fx.dialogs.ok();
  fx.program().form<app::frmMain>().cmdMakeMission.userClick();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
  EXPECT_EQ(fx.dialogs.last().text, "The mission was NOT created.\r\n\r\n" + says);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(testing_support::FolderSnapshot(fx.gameDir), game);
  EXPECT_EQ(testing_support::FolderSnapshot(staging), staged);
  EXPECT_FALSE(fx.program().Ended());
}

// The flight editor's unit lists say the same of an empty regiments catalogue.
TEST_F(UnreadableData, AnEmptyRegimentsCatalogueListsNoUnitInTheFlightEditor) {
  const std::string sound = mission_test::readFile(host("fd_Regiments.ini"));
  writeData("fd_Regiments.ini", "");
  fx.dialogs.ok();
  fx.host.whenModal("frmFlight", [](ui::Form& form) { form.Hide(); });
  main->flxVXMB.userClickCell(1, 3);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text,
            "The data file '" + fx.shown(data("fd_Regiments.ini")) + "' is damaged: it lists no unit.");
  writeData("fd_Regiments.ini", sound);
}

// A waypoint template the writing only reads, standing but not to be read, fails the writing as
// a reading: the file error box of reading says that no mission was made, and names the file and
// the system's reason.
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
      expectOneBoxAndNothingDone(staged, {"The mission was NOT created.\r\n\r\nThere was an error during File "
                                          "reading. Error Code: Main->WriteHeader\r\n\r\n"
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
