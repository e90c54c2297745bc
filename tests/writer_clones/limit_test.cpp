// The clone limit from the regiments file, at start-up and in the flight editor's clone list,
// and the reset of the flight grid's clone columns when the map or the mission type changes.
#include <functional>

#include "app/common/flightgrid.h"
#include "app/editors/flight/frmFlight.h"
#include "app/shell/clonelimit.h"
#include "app/shell/startup.h"
#include "tests/writer_clones/clones_fixture.h"

namespace {

using namespace clones_test;

const char* const kLimitBox =
    "Error:  Module1->getCloneVar\r\n\r\nClone settings not found or corrupt.  Using defaults.";

// n records of units a side, then the end record and one record after it.
std::string regiments(int n, const std::string& end = "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"\r\n") {
  std::string bytes;
  for (int i = 1; i <= n; ++i) {
    const std::string k = std::to_string(i);
    bytes += "\"[R] " + k + "\",\"r" + k + "\",\"[B] " + k + "\",\"b" + k + "\",\"r\",\"b\"\r\n";
  }
  return bytes + end + "\"[R] after\",\"ra\",\"[B] after\",\"ba\",\"r\",\"b\"\r\n";
}

class CloneLimit : public CloneTest {
protected:
  std::filesystem::path regimentsPath() const {
    return testing_support::ProgramFixture::hostOf(data("fd_Regiments.ini"));
  }
};

// Every unit of the game: the blue list, the shorter, ends at record 1,164.
TEST_F(CloneLimit, TheShippedRegimentsGive2320) {
  EXPECT_EQ(app::getCloneVar(program), 2320);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// 10 x round(0.8 x round(n / 4 - 1)) for n records, the end record counted, halves to even.
TEST_F(CloneLimit, TheLimitFollowsTheNumberOfRecords) {
  struct Case {
    const char* what;
    std::string file;
    int limit;
  };
  const std::vector<Case> cases = {
      {"173 units and the end record", regiments(173), 340},
      {"99 units and the end record", regiments(99), 190},
      {"n / 4 - 1 = 1.5 rounds to 2, 0.8 x 2 = 1.6 to 2", regiments(9), 20},
      {"n / 4 - 1 = 2.5 rounds to 2", regiments(13), 20},
      {"n / 4 - 1 = 3.5 rounds to 4, 0.8 x 4 = 3.2 to 3", regiments(17), 30},
      {"n / 4 - 1 = 0.25 rounds to 0", regiments(4), 0},
      {"the end record alone: round(-0.75) = -1, round(-0.8) = -1", regiments(0), -10},
      {"the end of the red list ends the count", regiments(9, "\"0\",\"r0\",\"[B] x\",\"bx\",\"r\",\"b\"\r\n"), 20},
      {"the end of the blue list ends the count", regiments(9, "\"[R] x\",\"rx\",\"0\",\"b0\",\"r\",\"b\"\r\n"), 20},
      {"a file without an end record counts all its records", regiments(9, ""), 20},
      {"2,048 records are counted wide", regiments(2047), 4090},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeData("fd_Regiments.ini", c.file);
    EXPECT_EQ(app::getCloneVar(program), c.limit);
    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
}

TEST_F(CloneLimit, AMissingFileGives340WithoutABox) {
  std::filesystem::remove(regimentsPath());
  EXPECT_EQ(app::getCloneVar(program), 340);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// A file that stands but cannot be read, or is damaged, gives the box that names it and what is
// wrong; a limit beyond 16 bits gives the procedure's own box. The limit is 340 either way.
TEST_F(CloneLimit, AnUnreadableFileOrALimitBeyond16BitsGives340WithOneBox) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string text;   // the box's; "": the procedure's own
  };
  const std::string named = "The data file '" + fx.shown(data("fd_Regiments.ini")) + "' ";
  const std::vector<Case> cases = {
      {"a record cut short at the end", [&] { writeData("fd_Regiments.ini", "\"[R] 1\",\"r1\",\"[B] 1\"\r\n"); },
       named + "is damaged: record 1, field 'field 4': the record ends before its 6 fields."},
      {"an empty file", [&] { writeData("fd_Regiments.ini", ""); }, named + "is damaged: it lists no unit."},
      {"a folder in the file's place",
       [&] {
         std::filesystem::remove(regimentsPath());
         std::filesystem::create_directory(regimentsPath());
       },
       named + "cannot be read: it is a folder."},
      {"a link to itself in the file's place",
       [&] { std::filesystem::create_symlink(regimentsPath().filename(), regimentsPath()); },
       named + "cannot be read: Too many levels of symbolic links."},
      {"16,400 records give a limit beyond 32767", [&] { writeData("fd_Regiments.ini", regiments(16400)); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(regimentsPath());
    c.arrange();
    fx.dialogs.clear();
    fx.dialogs.ok();
    EXPECT_EQ(app::getCloneVar(program), 340);
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(fx.dialogs.last().text, c.text.empty() ? kLimitBox : c.text);
    EXPECT_EQ(fx.dialogs.last().title, c.text.empty() ? "AldevroneFB" : "Data File Error");
    EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::OK);
  }
}

// The start-up reads the limit before the flight editor fills its clone list from it.
TEST(CloneLimitAtStartUp, TheFlightEditorOffersClonesUpToTheLimit) {
  testing_support::ProgramFixture fx;
  // The shipped file's units stay for the start-up's flights; a short list follows them.
  const std::filesystem::path shipped = testing_support::ProgramFixture::hostOf(fx.dataFolder + "fd_Regiments.ini");
  std::string bytes = readFile(shipped);
  bytes = bytes.substr(0, bytes.find("\"0\",\"0\""));
  // Keep the first 17 units, the end record and the record after it.
  std::size_t at = 0;
  for (int i = 0; i < 17; ++i) at = bytes.find("\r\n", at) + 2;
  std::ofstream(shipped, std::ios::binary | std::ios::trunc)
      << bytes.substr(0, at) << "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"\r\n"
      << "\"[US] USA (No Unit)\",\"usa01\",\"[Ja] Japan (No Unit)\",\"ja01\",\"us\",\"ja\"\r\n";
  app::Main(fx.program());
  ASSERT_NE(fx.program().loaded<app::frmMain>(), nullptr);
  EXPECT_EQ(fx.program().gCloneVar[0], 30);
  const ui::ComboBox& list = fx.program().form<app::frmFlight>().cmbCloneNo;
  ASSERT_EQ(list.ListCount(), 31);
  EXPECT_EQ(list.List(30), "30");
}

// A map or mission-type change sets the clone counts and start modes of the eight flights back
// to "0", unless "Keep Settings With Map/Mission Change" is ticked.
TEST_F(CloneLimit, AMapOrMissionTypeChangeClearsTheCloneColumns) {
  struct Case {
    const char* what;
    bool keep;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"another map", false, [&] { main->cmbMap.setListIndex(1); }},
      {"another mission type", false, [&] { main->cmbMissionType.setListIndex(2); }},
      {"another map, settings kept", true, [&] { main->cmbMap.setListIndex(1); }},
      {"another mission type, settings kept", true, [&] { main->cmbMissionType.setListIndex(2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    main->cmbMap.setListIndex(0);
    main->cmbMissionType.setListIndex(0);
    main->chkMultiFlyClear.setValue(c.keep ? 1 : 0);
    for (int row = 1; row <= 8; ++row) {
      main->flxVXMB.setTextMatrix(row, app::kGridClones, std::to_string(row));
      main->flxVXMB.setTextMatrix(row, app::kGridStart, std::to_string(row + 8));
    }
    c.change();
    for (int row = 1; row <= 8; ++row) {
      EXPECT_EQ(main->flxVXMB.TextMatrix(row, app::kGridClones), c.keep ? std::to_string(row) : "0") << row;
      EXPECT_EQ(main->flxVXMB.TextMatrix(row, app::kGridStart), c.keep ? std::to_string(row + 8) : "0") << row;
    }
  }
}

} // namespace
