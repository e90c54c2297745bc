// Advanced > Change Tug Delay: the question and its input check, the rewrite of the combination
// catalogue's glider delay, "tugDelay.ini", and a failure at any step leaving both files as they
// were.
#include <filesystem>
#include <optional>

#include "tests/doubles/scripted_dialogs.h"
#include "tests/shell_launchers/launchers_support.h"
#include "tests/support/build_paths.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/small_disk.h"

namespace {

namespace fs = std::filesystem;
using launchers_test::MainWindow;
using testing_support::ProgramFixture;
using testing_support::TempDir;

std::string prompt(int current) {
  return "You can change how many minutes it takes a Glider from a Tug&Glider flight to spawn into the mission IF "
         "the team starts mission on the GROUND.  If you want the Glider to appear together with the Tug, then "
         "enter 0 (zero).\r\n\r\nYou can enter a number from 0 to 30.  5 minutes is the default and recommended "
         "value for most situations.\r\n\r\nCURRENT DELAY: " +
         std::to_string(current) + " minutes.\r\n\r\n(Note:  Affects all missions you make from now on.)";
}

class TugDelay : public MainWindow {
protected:
  const std::string shippedCombo = TempDir::read(testing_support::SourceFolder() / "data/fd_ComboAircraft.ini");

  std::string combo() const { return readData("fd_ComboAircraft.ini"); }
  std::string delayFile() const { return readData("missionDefaults\\tugDelay.ini"); }
  bool copyLeft() const { return fs::exists(ProgramFixture::hostOf(data("fd_ComboAircraft.ini.copy"))); }

  // Runs the command with these answers (nothing: cancelled); returns the boxes it showed.
  std::vector<ui::ScriptedDialogs::Shown> run(const std::vector<std::optional<std::string>>& answers) {
    fx.dialogs.clear();
    for (const auto& answer : answers) fx.dialogs.typed(answer);
    click("mnuAdvancedTugDelay");
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    return fx.dialogs.shown();
  }
};

TEST_F(TugDelay, TheAnswerIsAWholeNumberFromZeroToThirtyOrNothing) {
  using Answers = std::vector<std::optional<std::string>>;
  struct Case {
    const char* name;
    Answers answers;
    const char* written;   // the new delay, or nullptr: nothing changes
  };
  const Case cases[] = {
      {"blanks around the number", {" 7 "}, "7"},
      {"zero: the glider comes with its tug", {"0"}, "0"},
      {"the longest delay", {"30"}, "30"},
      {"a refused answer asks again", {"31", "12"}, "12"},
      {"every refused form, then cancel",
       {"05", "5.0", "-1", "31", "abc", "+5", "1 0", "3O", "\t4", std::nullopt},
       nullptr},
      {"cancel", {std::nullopt}, nullptr},
      {"only blanks count as cancel", {"   "}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeData("missionDefaults/tugDelay.ini", "5\r\n");
    writeData("fd_ComboAircraft.ini", shippedCombo);
    const auto shown = run(c.answers);
    ASSERT_EQ(shown.size(), c.answers.size());
    for (const auto& box : shown) {
      EXPECT_EQ(box.kind, ui::ScriptedDialogs::Kind::Input);
      EXPECT_EQ(box.text, prompt(5));
      EXPECT_EQ(box.title, "Change Tug Delay When Taking Off");
      EXPECT_EQ(box.defaultText, "5");
    }
    if (c.written) {
      EXPECT_EQ(delayFile(), std::string(c.written) + "\r\n");
      EXPECT_NE(combo().find("\"G_11\",\"Glider\",1," + std::string(c.written) + "\r\n"), std::string::npos);
    } else {
      EXPECT_EQ(delayFile(), "5\r\n");
      EXPECT_EQ(combo(), shippedCombo);
    }
    EXPECT_FALSE(copyLeft());
  }
}

// The shipped catalogue: the two tug-and-glider records get the new delay, nothing else changes.
TEST_F(TugDelay, RewritesTheGliderDelayOfTheShippedCatalogue) {
  const auto shown = run({"7"});
  EXPECT_EQ(shown.size(), 1u);   // no message confirms the change
  const std::string golden =
      TempDir::read(testing_support::SourceFolder() / "tests/shell_launchers/golden/fd_ComboAircraft_7.ini");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(combo(), golden);
  EXPECT_EQ(delayFile(), "7\r\n");
  EXPECT_FALSE(copyLeft());

  // The next question shows the delay now kept.
  fx.dialogs.clear();
  fx.dialogs.typed(std::nullopt, "CURRENT DELAY: 7 minutes.");
  click("mnuAdvancedTugDelay");
  EXPECT_EQ(fx.dialogs.last().defaultText, "5");
}

// A missing or damaged tugDelay.ini shows the built-in delay and never locks the command.
TEST_F(TugDelay, TheCurrentDelayOrTheBuiltInOne) {
  struct Case {
    const char* file;   // nullptr: missing
    int shown;
  };
  const Case cases[] = {{nullptr, 5}, {"12\r\n", 12}, {"0\r\n", 0}, {"abc\r\n", 5}, {"", 5}, {"99\r\n", 5},
                        {"-3\r\n", 5}};
  int next = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "missing");
    if (c.file)
      writeData("missionDefaults/tugDelay.ini", c.file);
    else
      fs::remove(ProgramFixture::hostOf(data("missionDefaults\\tugDelay.ini")));
    const auto shown = run({std::to_string(next)});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, prompt(c.shown));
    EXPECT_EQ(delayFile(), std::to_string(next) + "\r\n");
    EXPECT_NE(combo().find("\"ME_321\",\"Glider\",1," + std::to_string(next) + "\r\n"), std::string::npos);
    ++next;
  }
}

// Catalogues of the tests' own: where the run of "special" aircraft begins and ends.
TEST_F(TugDelay, TheRangeOfTheSpecialRun) {
  struct Case {
    const char* name;
    const char* aircraft;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"a run of one record at line 1: no line before it",
       "\"Plane A\",PLANE_A,normal,1,1,1,1\r\n\"Tow (Special)\",1,special,4,111,1,2\r\n\"Plane B\",PLANE_B,normal,1,1,1,1\r\n",
       "LI_2 , Tug,  1 ,0,G_11,\"Glider\",1,5\r\n\"X\",\"Y\",1,0,\"X\",\"Y\",1,0\r\n  odd line , kept\r\n",
       "\"LI_2\",\"Tug\",1,0,\"G_11\",\"Glider\",1,9\r\n\"X\",\"Y\",1,0,\"X\",\"Y\",1,0\r\n  odd line , kept\r\n"},
      {"the run ends at the first record that is not special",
       "\"A\",A,normal,1,1,1,1\r\n\"S1\",2,special,4,111,1,2\r\n\"S2\",3,special,4,111,1,2\r\n"
       "\"B\",B,normal,1,1,1,1\r\n\"S3\",5,special,4,111,1,2\r\n",
       "\"a\",\"b\",1,0,\"c\",\"d\",1,0\r\n\"T1\",\"Tug\",2,1,\"G1\",\"Glider\",3,5\r\n"
       "\"T2\",\"Tug\",-1,0,\"G2\",\"Glider\",1,5\r\nline 4\r\n\"T3\",\"Tug\",1,0,\"G3\",\"Glider\",1,5\r\n",
       "\"a\",\"b\",1,0,\"c\",\"d\",1,0\r\n\"T1\",\"Tug\",2,1,\"G1\",\"Glider\",3,9\r\n"
       "\"T2\",\"Tug\",-1,0,\"G2\",\"Glider\",1,9\r\nline 4\r\n\"T3\",\"Tug\",1,0,\"G3\",\"Glider\",1,5\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeData("fd_Aircraft.ini", c.aircraft);
    writeData("fd_ComboAircraft.ini", c.before);
    const auto shown = run({"9"});
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(combo(), c.after);
    EXPECT_EQ(delayFile(), "9\r\n");
    EXPECT_FALSE(copyLeft());
  }
}

// The data folder full, or a file that cannot be replaced (read-only): one box, the command's
// text with the file and the system's reason; not a file of the data folder changes, and no copy
// is left behind.
TEST_F(TugDelay, AFailureToWriteGivesOneBoxNamingTheFileAndChangesNoFile) {
  const fs::path folder = ProgramFixture::hostOf(data("fd_ComboAircraft.ini")).parent_path();
  testing_support::SmallDisk disk(folder, 64 << 20, testing_support::SmallDisk::keepFiles);
  const std::string full = disk.mounted() ? "Disk full (No space left on device)" : "Disk full (File too large)";
  struct Case {
    const char* what;
    std::size_t room;     // the room left on the disk, when nothing is locked
    std::string locked;   // a file made read-only
    std::string file;     // the file the box names; "": any file of the folder
  };
  const Case cases[] = {
      {"the folder full", 0, "", ""},
      {"a block free", 4 << 10, "", ""},
      {"tugDelay.ini read-only", 0, "missionDefaults/tugDelay.ini", "missionDefaults/tugDelay.ini"},
      {"the catalogue read-only", 0, "fd_ComboAircraft.ini", "fd_ComboAircraft.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = testing_support::FolderSnapshot(folder);
    const fs::path locked = folder / c.locked;
    if (c.locked.empty())
      disk.leave(c.room);
    else
      fs::permissions(locked, fs::perms::owner_read);
    fx.dialogs.clear();
    fx.dialogs.typed("9").ok("Main->mnuAdvancedTugDelay_Click");
    click("mnuAdvancedTugDelay");
    if (c.locked.empty())
      disk.clear();
    else
      fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ASSERT_EQ(fx.dialogs.shown().size(), 2u);
    const std::string text = fx.dialogs.last().text;
    const std::string head = "Main->mnuAdvancedTugDelay_Click\r\n\r\nError ";
    EXPECT_EQ(text.substr(0, head.size()), head) << text;
    const std::string file = c.file.empty() ? folder.string() : (folder / c.file).string();
    EXPECT_NE(text.find(": " + (c.locked.empty() ? full : "Permission denied") + ": " + file), std::string::npos) << text;
    EXPECT_EQ(text.find("\r\n", head.size()), std::string::npos) << text;
    EXPECT_EQ(testing_support::FolderSnapshot(folder), before);
  }
  // With room again the delay is kept.
  EXPECT_EQ(run({"9"}).size(), 1u);
  EXPECT_EQ(delayFile(), "9\r\n");
  EXPECT_FALSE(copyLeft());
}

// Any failure ends the command with its box; the catalogue and tugDelay.ini stay as they were,
// so the two agree.
TEST_F(TugDelay, AFailureLeavesBothFilesAsTheyWere) {
  const std::string shippedAircraft = readData("fd_Aircraft.ini");
  struct Case {
    const char* name;
    std::string aircraft;
    std::string combo;   // empty: the catalogue is missing
    std::string cause;   // where a file is to blame: the box's second paragraph
  };
  const std::string aircraftFile = fx.shown(data("fd_Aircraft.ini"));
  const std::string comboFile = fx.shown(data("fd_ComboAircraft.ini"));
  const std::string oneSpecial = "\"A\",A,normal,1,1,1,1\r\n\"S\",2,special,4,111,1,2\r\n";
  const Case cases[] = {
      {"no special record", "\"A\",A,normal,1,1,1,1\r\n\"B\",B,normal,1,1,1,1\r\n", shippedCombo, ""},
      {"a record number that is no number", "\"S\",abc,special,4,111,1,2\r\n", shippedCombo,
       "The data file '" + aircraftFile + "' is damaged: record 1, field 'combination record': 'abc' is not a whole number."},
      {"a record number of 0", "\"S\",0,special,4,111,1,2\r\n", shippedCombo, ""},
      {"a range past the end of the catalogue", "\"S\",12,special,4,111,1,2\r\n", shippedCombo, ""},
      {"a range field that is no whole number", oneSpecial,
       "\"a\",\"b\",1,0,\"c\",\"d\",1,0\r\n\"T\",\"Tug\",x,0,\"G\",\"Glider\",1,5\r\n",
       "The data file '" + comboFile + "' is damaged: record 2, field 'planes of the first part': 'x' is not a whole number."},
      {"a range record cut short at the end", oneSpecial, "\"a\",\"b\",1,0,\"c\",\"d\",1,0\r\n\"T\",\"Tug\",1,0\r\n",
       "The data file '" + comboFile + "' is damaged: record 2, field 'field 5': the record ends before its 8 fields."},
      {"no catalogue", shippedAircraft, "", "Error 53: File not found: " + comboFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeData("missionDefaults/tugDelay.ini", "5\r\n");
    writeData("fd_Aircraft.ini", c.aircraft);
    const fs::path catalogue = ProgramFixture::hostOf(data("fd_ComboAircraft.ini"));
    if (c.combo.empty())
      fs::remove(catalogue);
    else
      writeData("fd_ComboAircraft.ini", c.combo);
    fx.dialogs.clear();
    fx.dialogs.typed("9").ok();
    click("mnuAdvancedTugDelay");
    ASSERT_EQ(fx.dialogs.shown().size(), 2u);
    EXPECT_EQ(fx.dialogs.last().text,
              "Main->mnuAdvancedTugDelay_Click" + (c.cause.empty() ? "" : "\r\n\r\n" + c.cause));
    EXPECT_EQ(fx.dialogs.last().title, "AldevroneFB");
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::None);
    EXPECT_EQ(delayFile(), "5\r\n");
    if (c.combo.empty())
      EXPECT_FALSE(fs::exists(catalogue));
    else
      EXPECT_EQ(combo(), c.combo);
    EXPECT_FALSE(copyLeft());
  }
}

// When tugDelay.ini cannot be written, the rewritten catalogue goes back too.
TEST_F(TugDelay, ACatalogueIsNotChangedWhenTheDelayCannotBeKept) {
  const fs::path delay = ProgramFixture::hostOf(data("missionDefaults\\tugDelay.ini"));
  fs::remove(delay);
  fs::create_directories(delay);   // a folder where the file should be
  fx.dialogs.clear();
  fx.dialogs.typed("9", "CURRENT DELAY: 5 minutes.").ok("Main->mnuAdvancedTugDelay_Click");
  click("mnuAdvancedTugDelay");
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(combo(), shippedCombo);
  EXPECT_FALSE(copyLeft());
  EXPECT_TRUE(fs::is_directory(delay));
}

} // namespace
