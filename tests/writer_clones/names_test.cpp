// Clone wing names: the search through a regiments file of the test's own on a flight plan
// table set by hand, the work files it leaves in the staging folder, the clone lines of [Wing]
// and the names a master's clones guide.
#include <algorithm>
#include <functional>

#include "platform/files/textfile.h"
#include "tests/writer_clones/clones_fixture.h"
#include "tests/support/step_creation.h"

using testing_support::StepCreation;
using testing_support::ToldAsTheTopDoes;

namespace {

using namespace clones_test;

// Three regiments a side, the end record, and one record after it.
const char* const kRegiments =
    "\"[R] A\",\"ra\",\"[B] A\",\"ba\",\"r\",\"b\"\r\n"
    "\"[R] B\",\"rb\",\"[B] B\",\"bb\",\"r\",\"b\"\r\n"
    "\"[R] C\",\"rc\",\"[B] C\",\"bc\",\"r\",\"b\"\r\n"
    "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"\r\n"
    "\"[R] Z\",\"rz\",\"[B] Z\",\"bz\",\"r\",\"b\"\r\n";

const char* const kHandlingBox = "There was an error during File Handling. Error Code: Main->MakeCloneWingFiles";

// All sixteen names of a regiment code, but those listed.
Lines allNames(const std::string& code, const Lines& but = {}) {
  Lines names;
  for (int squadron = 0; squadron <= 3; ++squadron)
    for (int flight = 0; flight <= 3; ++flight) {
      const std::string name = code + std::to_string(squadron) + std::to_string(flight);
      if (std::find(but.begin(), but.end(), name) == but.end()) names.push_back(name);
    }
  return names;
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class CloneNames : public CloneTest {
protected:
  void SetUp() override {
    CloneTest::SetUp();
    shippedRegiments = readFile(testing_support::ProgramFixture::hostOf(data("fd_Regiments.ini")));
    reset();
  }

  // The player's side; the army switch reads the shipped regiments for the flight grid's units.
  void side(bool red) {
    writeData("fd_Regiments.ini", shippedRegiments);
    (red ? main->optRed : main->optBlue).setValue(true);
    reset();
  }

  std::string shippedRegiments;

  // An empty plan table, the test's regiments file and no box shown.
  void reset() {
    writeData("fd_Regiments.ini", kRegiments);
    for (int row = 1; row <= 16; ++row)
      for (int col = 1; col <= 27; ++col) plan.SetCell(row, col, "");
    fx.dialogs.clear();
  }

  // A seed row: its regiment code with squadron and flight 0, and its clone count.
  void seed(int row, const std::string& code, const std::string& clones) {
    plan.SetCell(row, app::kTrakReg, code);
    plan.SetCell(row, app::kTrakSquadron, "0");
    plan.SetCell(row, app::kTrakFlight, "0");
    plan.SetCell(row, app::kTrakAdd, clones);
  }

  // The names of the [Wing] list, as the header leaves them.
  void seedList(const Lines& names) {
    std::string bytes;
    for (const std::string& name : names) bytes += name + "\r\n";
    writeStaged(app::kSeedsUsedFile, bytes);
  }

  void writeStaged(const std::string& name, const std::string& bytes) {
    std::ofstream(stagedPath(name), std::ios::binary | std::ios::trunc) << bytes;
  }
};

// The rows' clone counts and the names every clone gets, in the order of the search.
TEST_F(CloneNames, SearchTheRegimentsInTheirOrder) {
  struct Row {
    int row;
    const char* code;
    const char* clones;
    Lines names;
  };
  struct Case {
    const char* what;
    bool red;
    Lines seeds;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {"two seeds of one regiment, squadron 0, flights 0 and 1",
       true, {"ra00", "ra01"}, {{1, "ra", "2", {"ra02", "ra03"}}}},
      {"the names of all rows are unique: the second row goes on where the first stopped",
       true, {"ra00", "ra01"}, {{1, "ra", "2", {"ra02", "ra03"}}, {2, "ra", "2", {"ra10", "ra11"}}}},
      {"a full regiment: the first free first name of a later regiment, then that regiment's next names",
       true, allNames("ra") + Lines{"rb00"}, {{1, "ra", "3", {"rc00", "rc01", "rc02"}}}},
      {"a full regiment at the end of the list: the search starts again at the top",
       true, allNames("rc") + Lines{"ra00"}, {{1, "rc", "1", {"rb00"}}}},
      {"a regiment after the end record, full: the end of the file starts the search at the top",
       true, allNames("rz"), {{1, "rz", "1", {"ra00"}}}},
      {"the other side searches the other code column",
       true, {"ba00"}, {{9, "ba", "1", {"ba01"}}, {5, "ra", "1", {"ra00"}}}},
      {"flying blue, the player's side searches the blue column and the other side the red one",
       false, {"ba00", "ra00"}, {{1, "ba", "1", {"ba01"}}, {13, "ra", "1", {"ra01"}}}},
      {"second parts and clone counts of any row",
       true, {}, {{16, "bb", "2", {"bb00", "bb01"}}, {8, "ra", "0", {}}, {7, "rc", "", {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    side(c.red);
    seedList(c.seeds);
    // Work files of an earlier mission, to be replaced.
    writeStaged("Seed3Clone.ini", "old\r\n");
    writeStaged(app::kCloneUsedFile, "old\r\n");
    for (const Row& r : c.rows) seed(r.row, r.code, r.clones);

    EXPECT_TRUE(ToldAsTheTopDoes(program, app::MakeCloneWingFiles(StepCreation(program), request(), plan)));
    EXPECT_TRUE(fx.dialogs.shown().empty());
    Lines clones;
    for (const Row& r : c.rows) {
      const std::string file = "Seed" + std::to_string(r.row) + "Clone.ini";
      if (r.names.empty()) {
        EXPECT_FALSE(std::filesystem::exists(stagedPath(file))) << file;
        continue;
      }
      EXPECT_EQ(stagedLines(file), r.names) << file;
      clones = clones + r.names;
    }
    EXPECT_FALSE(std::filesystem::exists(stagedPath("Seed3Clone.ini")));
    // The clone list in the order the rows come, 1 to 16.
    std::sort(clones.begin(), clones.end());
    Lines listed = stagedLines(app::kCloneUsedFile);
    Lines total = stagedLines(app::kTotalUsedFile);
    EXPECT_EQ(total, c.seeds + listed);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, clones);
  }
}

TEST_F(CloneNames, TheCloneListFollowsThePlanRows) {
  seedList({"ra00", "ba00"});
  seed(9, "ba", "1");
  seed(1, "ra", "2");
  seed(2, "rb", "1");
  ASSERT_TRUE(ToldAsTheTopDoes(program, app::MakeCloneWingFiles(StepCreation(program), request(), plan)));
  EXPECT_EQ(stagedLines(app::kCloneUsedFile), (Lines{"ra01", "ra02", "rb00", "ba01"}));
}

// The search ends: when no name is left, the handling box; the names found until then stay and
// later clones have none.
TEST_F(CloneNames, NoNameLeftEndsTheSearchWithTheHandlingBox) {
  main->optRed.setValue(true);
  seedList(allNames("ra") + Lines{"rb00"} + allNames("rc", {"rc00"}));
  seed(1, "ra", "3");
  seed(2, "rb", "1");
  fx.dialogs.ok(kHandlingBox);
  EXPECT_FALSE(ToldAsTheTopDoes(program, app::MakeCloneWingFiles(StepCreation(program), request(), plan)));
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "File Handling Error");
  EXPECT_EQ(stagedLines("Seed1Clone.ini"), (Lines{"rc00"}));
  EXPECT_EQ(stagedLines(app::kCloneUsedFile), (Lines{"rc00"}));
  EXPECT_FALSE(std::filesystem::exists(stagedPath("Seed2Clone.ini")));
}

TEST_F(CloneNames, FailuresShowTheHandlingBox) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"a regiment code that the side's column does not hold", [&] { seed(1, "xx", "1"); }},
      {"a code of the other side's column", [&] { seed(1, "ba", "1"); }},
      {"no regiments file",
       [&] {
         seed(1, "ra", "1");
         std::filesystem::remove(testing_support::ProgramFixture::hostOf(data("fd_Regiments.ini")));
       }},
      {"no seed list", [&] {
         seed(1, "ra", "1");
         std::filesystem::remove(stagedPath(app::kSeedsUsedFile));
       }},
      {"a clone count that is no number", [&] { seed(1, "ra", "two"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    main->optRed.setValue(true);
    seedList({"ra00"});
    c.arrange();
    fx.dialogs.ok(kHandlingBox);
    EXPECT_FALSE(ToldAsTheTopDoes(program, app::MakeCloneWingFiles(StepCreation(program), request(), plan)));
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(fx.dialogs.pending(), 0u);
  }
}

TEST_F(CloneNames, WriteCloneWingAppendsTheNamesToTheList) {
  writeStaged(app::kCloneUsedFile, "ra01\r\nrb00\r\n");
  {
    files::TextOutput out(staging() + "list.mis");
    out.writeLine("[Wing]");
    EXPECT_TRUE(ToldAsTheTopDoes(program, app::WriteCloneWing(StepCreation(program), out)));
    out.close();
  }
  EXPECT_EQ(stagedLines("list.mis"), (Lines{"[Wing]", "  ra01", "  rb00"}));

  std::filesystem::remove(stagedPath(app::kCloneUsedFile));
  fx.dialogs.ok("There was an error during File reading. Error Code: Main->WriteCloneWing");
  files::TextOutput out(staging() + "list.mis");
  EXPECT_FALSE(ToldAsTheTopDoes(program, app::WriteCloneWing(StepCreation(program), out)));
  EXPECT_EQ(fx.dialogs.last().title, "File Read Error");
}

// A master's clone n guides clone n of its remote, the row four below.
TEST_F(CloneNames, MistelTargetNamesTheRemotesClone) {
  writeStaged("Seed13Clone.ini", "bb00\r\nbb01\r\n");
  struct Case {
    int row;
    long n;
    const char* name;
    bool box;
  };
  const Case cases[] = {
      {9, 1, "bb00", false}, {9, 2, "bb01", false}, {9, 0, "", false},  {9, -1, "", false},
      {9, 3, "", true},      {10, 1, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.n));
    fx.dialogs.clear();
    if (c.box) fx.dialogs.ok("Error: Module1->MistelTarget");
    EXPECT_EQ(app::MistelTarget(StepCreation(program), c.row, c.n), c.name);
    EXPECT_EQ(fx.dialogs.shown().size(), c.box ? 1u : 0u);
  }
}

} // namespace
