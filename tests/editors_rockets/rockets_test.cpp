// The rockets editor: its lists, its hidden rocket grid, OK, Cancel and Default, and how it
// copes with a missing or broken rocket catalogue and with damaged grid cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/editors/flight/frmRockets.h"
#include "tests/support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using app::frmRockets;
using testing_support::ProgramFixture;

// The fifteen cells of one group's grid row, in the order controlRow reads the controls: enable,
// launch positions 1 to 4, type index, random type, then the number, delay, interval, clone, X, Y
// and target list indexes, and random target. The X and Y lists run from -6000 in steps of 5, so
// index 1230 reads -6000 + 1230 × 5 = 150.
const char* const kDefaultRow = "0,0,0,0,0,0,0,0,0,4,0,1230,1230,0,0";

// Three rocket types: field 4 names the type, field 6 is its object code.
const char* const kCatalogue =
    "1,\"Red\",\"V1\",\"V-1 Flying Bomb\",0,\"Fi103_V1_ramp\",100,0,0\r\n"
    "2,\"Blue\",\"V1\",\"V-1 Late\",0,\"Fi103_V1_late\",120,0,0\r\n"
    "3,\"Blue\",\"A4\",\"Test Rocket\",0,\"TestRocket_ramp\",90,1,1\r\n";

// Opens the file in binary mode so the "\r\n" record endings are written unchanged. The host
// folders are created first, because the data folder may not exist yet.
void writeFile(const std::string& winPath, const std::string& bytes) {
  fs::path host = ProgramFixture::hostOf(winPath);
  fs::create_directories(host.parent_path());
  std::ofstream(host, std::ios::binary) << bytes;
}

// A program whose data folder holds the given catalogue (or none).
struct Rockets {
  // Whatever sits at the catalogue path, file or folder, is removed before writing, so each test
  // starts from exactly the catalogue it passes. Passing nullptr leaves no catalogue at all. The
  // error_code overload keeps remove_all from throwing when nothing is there.
  explicit Rockets(const char* catalogue = kCatalogue) {
    fx.setFolders();
    std::error_code ec;
    fs::remove_all(ProgramFixture::hostOf(fx.dataFolder + "fd_Rockets.ini"), ec);
    if (catalogue) writeFile(fx.dataFolder + "fd_Rockets.ini", catalogue);
  }
  // The form is fetched only after the constructor has prepared the data folder, so the form's
  // load reads that catalogue.
  frmRockets& form() { return fx.program().form<frmRockets>(); }

  ProgramFixture fx;
};

// Column 0 holds the row number and is skipped. Row 1 belongs to group 0 (red) and row 2 to group
// 1 (blue). The cells are joined with commas so a row can be compared with kDefaultRow in one
// expectation.
std::string gridRow(const frmRockets& f, int row) {
  std::string text;
  for (int c = 1; c <= 15; ++c) text += (c > 1 ? "," : "") + f.flxr.TextMatrix(row, c);
  return text;
}

// The controls of a group as the grid keeps them, read control by control.
std::string controlRow(const frmRockets& f, int g) {
  // The launch position boxes are one array indexed 4*g+k, so group 1 owns chkpos(4) to chkpos(7).
  // The values follow the grid's column order, which lets this string be compared directly with
  // gridRow.
  std::vector<int> v = {f.chkEnable(g).Value(),       f.chkpos(4 * g).Value(),       f.chkpos(4 * g + 1).Value(),
                        f.chkpos(4 * g + 2).Value(),  f.chkpos(4 * g + 3).Value(),   f.cmbType(g).ListIndex(),
                        f.chkRandRocket(g).Value(),   f.cmbNumber(g).ListIndex(),    f.cmbDelay(g).ListIndex(),
                        f.cmbInterval(g).ListIndex(), f.cmbCloneNo(g).ListIndex(),   f.cmbX(g).ListIndex(),
                        f.cmbY(g).ListIndex(),        f.cmbTarget(g).ListIndex(),    f.chkRandTarget(g).Value()};
  std::string text;
  for (std::size_t i = 0; i < v.size(); ++i) text += (i ? "," : "") + std::to_string(v[i]);
  return text;
}

std::vector<std::string> items(const ui::ListControl& list) { return list.Items(); }

// With no catalogue written by the test, setFolders supplies the shipped one. Its two V-1 types
// must load without raising any dialog.
TEST(RocketsEditor, ShippedCatalogue) {
  ProgramFixture fx;
  fx.setFolders();
  frmRockets& f = fx.program().form<frmRockets>();
  EXPECT_TRUE(fx.dialogs.shown().empty());
  const std::vector<std::string> types = {"V-1 (Fi 103) from a ground ramp", "V-1 (Fi 103) launched from the air"};
  EXPECT_EQ(f.cmbType(0).Items(), types);
  EXPECT_EQ(f.cmbType(1).Items(), types);
  EXPECT_EQ(f.cmbCode.Items(), (std::vector<std::string>{"Fi103_V1_ramp", "Fi103_V1_air"}));
  // With nothing chosen yet, each type list shows its first entry.
  EXPECT_EQ(f.cmbType(1).Text(), types[0]);
  EXPECT_EQ(gridRow(f, 1), kDefaultRow);
  EXPECT_EQ(gridRow(f, 2), kDefaultRow);
}

TEST(RocketsEditor, LoadFillsTheListsAndCommitsTheDefaults) {
  Rockets r;
  frmRockets& f = r.form();
  EXPECT_TRUE(r.fx.dialogs.shown().empty());
  // Loading the form fills it but does not show it.
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(f.Caption(), "Rocket Editor");

  const std::vector<std::string> types = {"V-1 Flying Bomb", "V-1 Late", "Test Rocket"};
  EXPECT_EQ(items(f.cmbType(0)), types);
  EXPECT_EQ(items(f.cmbType(1)), types);
  EXPECT_EQ(items(f.cmbCode), (std::vector<std::string>{"Fi103_V1_ramp", "Fi103_V1_late", "TestRocket_ramp"}));
  // cmbCode holds each type's object code at the same index as the type's name in cmbType.
  EXPECT_FALSE(f.cmbCode.Visible());

  struct Item {
    const char* what;
    const ui::ComboBox& list;
    int count, index;
    const char* text;
  };
  // Each case names a list, its expected count, and the text found at one index. The delay list
  // has 61 fixed items (indexes 0 to 60), then appended items starting again at "1", so index 61
  // reads "1" and index 300 reads "240". The X list covers -6000 to 6000 in 2401 steps of 5.
  const std::vector<Item> cases = {
      {"delay, last design item", f.cmbDelay(0), 301, 60, "60"},
      {"delay, first appended item", f.cmbDelay(0), 301, 61, "1"},
      {"delay, last item", f.cmbDelay(0), 301, 300, "240"},
      {"interval, appended item", f.cmbInterval(1), 301, 65, "5"},
      {"X, first", f.cmbX(1), 2401, 0, "-6000"},
      {"X, default", f.cmbX(1), 2401, 1230, "150"},
      {"X, last", f.cmbX(1), 2401, 2400, "6000"},
      {"Y, default", f.cmbY(0), 2401, 1230, "150"},
      {"rockets per site, last", f.cmbNumber(0), 1000, 999, "1000"},
      {"clones, last", f.cmbCloneNo(1), 101, 100, "100"},
      {"target, last", f.cmbTarget(0), 5, 4, "Landing Enemy Seaplane Base"},
  };
  for (const Item& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.list.ListCount(), c.count);
    EXPECT_EQ(c.list.List(c.index), c.text);
  }

  for (int g = 0; g < 2; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(f.cmbType(g).Text(), "V-1 Flying Bomb");
    EXPECT_EQ(f.cmbNumber(g).Text(), "1");
    EXPECT_EQ(f.cmbDelay(g).Text(), "0");
    EXPECT_EQ(f.cmbInterval(g).Text(), "4");
    EXPECT_EQ(f.cmbCloneNo(g).Text(), "0");
    EXPECT_EQ(f.cmbX(g).Text(), "150");
    EXPECT_EQ(f.cmbTarget(g).Text(), "Battle Zone Area and/or Targets");
    EXPECT_EQ(controlRow(f, g), kDefaultRow);
  }

  // The hidden grid: titles, and both rows committed at load.
  EXPECT_FALSE(f.flxr.Visible());
  // One title row plus one row per group. Sixteen columns: the row-number column plus the fifteen
  // cells.
  EXPECT_EQ(f.flxr.Rows(), 3);
  EXPECT_EQ(f.flxr.Cols(), 16);
  std::string titles;
  for (int c = 1; c <= 15; ++c) titles += f.flxr.TextMatrix(0, c);
  // Each column title is a single letter, so the fifteen titles concatenate to a fifteen-letter
  // string.
  EXPECT_EQ(titles, "E1234TRNSICXYTR");
  EXPECT_EQ(f.flxr.TextMatrix(1, 0), "1");
  EXPECT_EQ(f.flxr.TextMatrix(2, 0), "2");
  EXPECT_EQ(gridRow(f, 1), kDefaultRow);
  EXPECT_EQ(gridRow(f, 2), kDefaultRow);

  // Closed only through its own buttons.
  EXPECT_FALSE(f.CloseBoxEnabled());
  f.Show();
  // userClose returns false: the close request is refused and the form stays loaded.
  EXPECT_FALSE(f.userClose());
  EXPECT_TRUE(f.IsLoaded());
}

TEST(RocketsEditor, CaptionsOfTheGroupControls) {
  Rockets r;
  frmRockets& f = r.form();
  EXPECT_EQ(f.chkEnable(0).Caption(), "Enable Red/Allied Rockets");
  EXPECT_EQ(f.chkEnable(0).BackColor(), ui::kRed);
  EXPECT_EQ(f.chkEnable(1).Caption(), "Enable Blue/Axis Rockets");
  EXPECT_EQ(f.chkEnable(1).BackColor(), ui::kBlue);
  // Both groups' position boxes are captioned 1 to 4: indexes 0 to 3 belong to group 0 and 4 to 7
  // to group 1.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.chkpos(i).Caption(), std::to_string(i % 4 + 1));
  EXPECT_EQ(f.chkRandRocket(1).Caption(), "Randomize Rocket Type per launch position");
  EXPECT_EQ(f.chkRandTarget(1).Caption(), "Randomize Target Location");
  const std::vector<std::string> labels = {"Enable Launch Positions:", "Rocket Type", "Rockets per launch Site (Waves)",
                                           "Start Time/Wave Interval (min)", "Clones, X&&Y Separation", "Target"};
  // Indexes 0 to 5 label group 0 and 6 to 11 label group 1, with the same six captions.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(f.lblRocket(i).Caption(), labels[i % 6]);
  EXPECT_EQ(f.cmdDefault.Caption(), "&Default");
  EXPECT_EQ(f.Command1.Caption(), "&Help");
  EXPECT_EQ(f.CancelButton.Caption(), "&Cancel");
  EXPECT_EQ(f.OKButton.Caption(), "&OK");
  EXPECT_TRUE(f.OKButton.Default());
  EXPECT_TRUE(f.CancelButton.Cancel());
  // Each group's controls lie in its own panel, group 0 above group 1.
  EXPECT_EQ(&f.cmbY(1).ContainerOf(), static_cast<ui::Container*>(&f.Frame1(1)));
  EXPECT_EQ(&f.chkpos(5).ContainerOf(), static_cast<ui::Container*>(&f.Frame1(1)));
  // The +1 turns the strict comparison into "at most": panel 0's bottom edge may touch panel 1's
  // top but must not pass it.
  EXPECT_LT(f.Frame1(0).Top() + f.Frame1(0).Height(), f.Frame1(1).Top() + 1);
}

TEST(RocketsEditor, OkCancelAndDefault) {
  // Each case starts from a commit with red rockets on and a start delay of index 65 ("5"),
  // opens the window and closes it as the case says.
  const std::string committed1 = "1,0,0,0,0,0,0,0,65,4,0,1230,1230,0,0";
  // changeThings moves the delay and X index of group 0 and enables group 1, setting its position
  // 3 and its target.
  auto changeThings = [](frmRockets& f) {
    f.cmbDelay(0).setListIndex(3);
    f.cmbX(0).setListIndex(0);
    f.chkpos(6).setValue(1);
    f.chkEnable(1).setValue(1);
    f.cmbTarget(1).setListIndex(2);
  };
  // changed1 is committed1 with delay index 3 (column 9) and X index 0 (column 12). changed2 is
  // the default row with enable, position 3 (column 4) and target index 2 (column 14) set.
  const std::string changed1 = "1,0,0,0,0,0,0,0,3,4,0,0,1230,0,0";
  const std::string changed2 = "1,0,0,1,0,0,0,0,0,4,0,1230,1230,2,0";

  struct Case {
    const char* what;
    std::function<void(frmRockets&)> act;
    std::string grid1, grid2;         // the grid afterwards
    std::string controls1, controls2; // the controls afterwards
  };
  // Cancel, the right mouse button and Escape all restore the committed values. The left-button
  // case hides the window itself so the modal show returns. Hide neither commits nor restores, so
  // the grid keeps the last commit while the controls keep the changes.
  const std::vector<Case> cases = {
      {"OK commits the changes",
       [&](frmRockets& f) { changeThings(f); f.OKButton.Press(); },
       changed1, changed2, changed1, changed2},
      {"Cancel puts the committed values back",
       [&](frmRockets& f) { changeThings(f); f.CancelButton.Press(); },
       committed1, kDefaultRow, committed1, kDefaultRow},
      {"Default, then Cancel shows the last OK again",
       [&](frmRockets& f) { changeThings(f); f.cmdDefault.Press(); f.CancelButton.Press(); },
       committed1, kDefaultRow, committed1, kDefaultRow},
      {"Default, then OK commits the defaults",
       [&](frmRockets& f) { changeThings(f); f.cmdDefault.Press(); f.OKButton.Press(); },
       kDefaultRow, kDefaultRow, kDefaultRow, kDefaultRow},
      {"the right mouse button on the window is Cancel",
       [&](frmRockets& f) { changeThings(f); f.userMouseUp(2); },
       committed1, kDefaultRow, committed1, kDefaultRow},
      {"the left mouse button on the window does nothing",
       [&](frmRockets& f) { changeThings(f); f.userMouseUp(1); EXPECT_TRUE(f.Visible()); f.Hide(); },
       committed1, kDefaultRow, changed1, changed2},
      {"Escape is Cancel",
       [&](frmRockets& f) { changeThings(f); f.userKey(ui::vbKeyEscape); },
       committed1, kDefaultRow, committed1, kDefaultRow},
      {"Enter is OK",
       [&](frmRockets& f) { changeThings(f); f.userKey(ui::vbKeyReturn); },
       changed1, changed2, changed1, changed2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh program for each case, so no case sees another's commits.
    Rockets r;
    frmRockets& f = r.form();
    f.chkEnable(0).setValue(1);
    f.cmbDelay(0).setListIndex(65);
    // Pressing OK while the window is hidden still commits the controls to the grid, giving every
    // case the same starting commit.
    f.OKButton.Press();
    ASSERT_EQ(gridRow(f, 1), committed1);

    // The registered action runs while the modal show is in progress. Show(vbModal) returns only
    // once the window is hidden, so the checks after it see the result of the action.
    r.fx.host.onceModal("frmRockets", [&](ui::Form&) { c.act(f); });
    f.Show(ui::Form::vbModal);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(gridRow(f, 1), c.grid1);
    EXPECT_EQ(gridRow(f, 2), c.grid2);
    EXPECT_EQ(controlRow(f, 0), c.controls1);
    EXPECT_EQ(controlRow(f, 1), c.controls2);
    EXPECT_TRUE(r.fx.dialogs.shown().empty());
  }
}

TEST(RocketsEditor, LaunchPositionThreeOfTheBlueGroup) {
  Rockets r;
  frmRockets& f = r.form();
  // chkpos(6) is group 1's third position. Clicking it changes only column 4 of row 2; column 1 is
  // enable and columns 2 to 5 are the positions.
  f.chkpos(6).userClick();
  f.OKButton.Press();
  EXPECT_EQ(f.flxr.TextMatrix(2, 4), "1");
  EXPECT_EQ(gridRow(f, 2), "0,0,0,1,0,0,0,0,0,4,0,1230,1230,0,0");
  EXPECT_EQ(gridRow(f, 1), kDefaultRow);
}

TEST(RocketsEditor, MissingCatalogueEmptiesOnlyTheTypeLists) {
  Rockets r(nullptr);
  frmRockets& f = r.form();
  EXPECT_TRUE(r.fx.dialogs.shown().empty());
  EXPECT_EQ(f.cmbCode.ListCount(), 0);
  // With an empty type list, the type column holds index -1 while every other cell keeps its
  // default.
  const std::string noType = "0,0,0,0,0,-1,0,0,0,4,0,1230,1230,0,0";
  for (int g = 0; g < 2; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(f.cmbType(g).ListCount(), 0);
    EXPECT_EQ(f.cmbNumber(g).ListCount(), 1000);
    EXPECT_EQ(f.cmbDelay(g).ListCount(), 301);
    EXPECT_EQ(f.cmbCloneNo(g).ListCount(), 101);
    EXPECT_EQ(f.cmbX(g).ListCount(), 2401);
    EXPECT_EQ(f.cmbInterval(g).Text(), "4");
    EXPECT_EQ(f.cmbY(g).Text(), "150");
    EXPECT_EQ(gridRow(f, g + 1), noType);
  }
  EXPECT_FALSE(f.CloseBoxEnabled());

  // Default, OK and Cancel go on working without rocket types.
  f.cmbNumber(1).setListIndex(9);
  // Default resets every control to these defaults, the empty type list's -1 included.
  f.chkRandTarget(0).setValue(1);
  f.cmdDefault.Press();
  EXPECT_EQ(controlRow(f, 0), noType);
  EXPECT_EQ(controlRow(f, 1), noType);
  f.cmbNumber(1).setListIndex(9);
  f.OKButton.Press();
  // Number index 9 lands in column 8.
  EXPECT_EQ(gridRow(f, 2), "0,0,0,0,0,-1,0,9,0,4,0,1230,1230,0,0");
  f.cmdDefault.Press();
  f.CancelButton.Press();
  // Cancel after Default restores the committed index 9. The number list starts at "1", so index 9
  // reads "10".
  EXPECT_EQ(f.cmbNumber(1).Text(), "10");
  EXPECT_TRUE(r.fx.dialogs.shown().empty());
}

// Each case breaks the catalogue a different way. The load then raises exactly one error box,
// keeps any records read before the fault, and still fills and commits every other list.
TEST(RocketsEditor, BrokenCatalogueShowsTheBoxAndTheRestStillWorks) {
  struct Case {
    const char* what;
    std::function<void(Rockets&)> prepare;
    std::vector<std::string> types;
    std::string cause;   // of a failure that names its file: the box's second paragraph
  };
  const std::vector<Case> cases = {
      {"the last record is short",
       [](Rockets& r) {
         // Three good records followed by one with only four fields.
         writeFile(r.fx.dataFolder + "fd_Rockets.ini",
                   std::string(kCatalogue) + "4,\"Red\",\"V2\",\"Broken\"\r\n");
       },
       {"V-1 Flying Bomb", "V-1 Late", "Test Rocket"},
       ""},
      {"no records", [](Rockets& r) { writeFile(r.fx.dataFolder + "fd_Rockets.ini", ""); }, {}, ""},
      {"a folder in its place",
       [](Rockets& r) {
         fs::remove(ProgramFixture::hostOf(r.fx.dataFolder + "fd_Rockets.ini"));
         // A directory now stands where the catalogue file should be, so opening it fails with
         // error 75.
         fs::create_directories(ProgramFixture::hostOf(r.fx.dataFolder + "fd_Rockets.ini"));
       },
       {},
       "Error 75: Path/File access error (Is a directory): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rockets r;
    c.prepare(r);
    // Registered before the form is fetched, because the box appears while the form is loading.
    r.fx.dialogs.ok("Error->frmRockets.Load");
    frmRockets& f = r.form();
    ASSERT_EQ(r.fx.dialogs.shown().size(), 1u);
    // The box text is the heading alone, or, when a cause is given, a blank line followed by the
    // cause and the catalogue path as the program shows it.
    EXPECT_EQ(r.fx.dialogs.last().text,
              "Error->frmRockets.Load" +
                  (c.cause.empty() ? "" : "\r\n\r\n" + c.cause + ProgramFixture::shown(r.fx.dataFolder + "fd_Rockets.ini")));
    EXPECT_EQ(r.fx.dialogs.last().title, "AldevroneFB");
    EXPECT_EQ(r.fx.dialogs.last().buttons, ui::Buttons::OK);

    // The types read before the fault stay, beside their codes.
    EXPECT_EQ(items(f.cmbType(0)), c.types);
    // Both groups' type lists hold the same records, those read before the fault.
    EXPECT_EQ(items(f.cmbType(1)), c.types);
    EXPECT_EQ(f.cmbCode.ListCount(), static_cast<int>(c.types.size()));
    // The lists that do not come from the catalogue are filled and committed.
    const std::string type = c.types.empty() ? "-1" : "0";
    // The type column holds index 0 when at least one type was read, and -1 when the list is
    // empty.
    EXPECT_EQ(gridRow(f, 1), "0,0,0,0,0," + type + ",0,0,0,4,0,1230,1230,0,0");
    EXPECT_EQ(f.cmbX(0).ListCount(), 2401);
    EXPECT_FALSE(f.CloseBoxEnabled());
    f.cmdDefault.Press();
    f.OKButton.Press();
    // Neither Default nor OK raises a further box after the failed load.
    EXPECT_EQ(r.fx.dialogs.shown().size(), 1u);
  }
}

// Each case damages one cell of row 1, then Cancel reads the grid back into the controls.
TEST(RocketsEditor, DamagedGridCellsArePassedOver) {
  // The grid is written with defaults but for one cell of row 1 and the start delay of row 2
  // (index 65); Cancel then sets the controls from it. A damaged cell leaves its control as
  // it was; the other cells still take effect.
  struct Case {
    const char* what;
    int col;
    const char* cell;
    bool taken;
    int value;   // the control's value afterwards when taken
  };
  // A check box cell accepts only 0 and 1. A list cell accepts a whole number that fits 16 bits,
  // from -1 up to the list's last index, with surrounding blanks allowed. For example, the
  // three-type catalogue has indexes 0 to 2, so type "3" is refused, and X index "2401" is one
  // past the last index, 2400.
  const std::vector<Case> cases = {
      {"text in a check box cell", 1, "abc", false, 0},
      {"a check box value of 2", 2, "2", false, 0},
      {"a check box value of -1", 15, "-1", false, 0},
      {"an empty cell", 8, "", false, 0},
      {"a number beyond 16 bits", 9, "99999", false, 0},
      {"a fraction", 10, "4.5", false, 0},
      {"a type past the end of the list", 6, "3", false, 0},
      {"an X index past the end of the list", 12, "2401", false, 0},
      {"an index below -1", 13, "-2", false, 0},
      {"a number with blanks around it", 11, " 7 ", true, 7},
      {"-1 clears the choice of a list", 14, "-1", true, -1},
      {"a tick", 7, "1", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rockets r;
    frmRockets& f = r.form();
    // Controls that differ from every cell, so that a change shows.
    f.chkEnable(0).setValue(1);
    // Every control of group 0 is moved off its default, so whether a cell was taken shows in the
    // result.
    f.chkpos(0).setValue(1);
    f.chkRandTarget(0).setValue(1);
    f.cmbType(0).setListIndex(2);
    f.cmbNumber(0).setListIndex(20);
    f.cmbDelay(0).setListIndex(30);
    f.cmbInterval(0).setListIndex(40);
    f.cmbCloneNo(0).setListIndex(50);
    f.cmbX(0).setListIndex(60);
    f.cmbY(0).setListIndex(70);
    f.cmbTarget(0).setListIndex(3);
    const std::string before = controlRow(f, 0);

    f.flxr.setTextMatrix(1, c.col, c.cell);
    // The delay cell of row 2 shows that reading continues after the damaged row.
    f.flxr.setTextMatrix(2, 9, "65");
    f.CancelButton.Press();

    EXPECT_TRUE(r.fx.dialogs.shown().empty());
    // Row 2's delay was taken even though a cell of row 1 was damaged.
    EXPECT_EQ(f.cmbDelay(1).ListIndex(), 65);
    // Every other cell of row 1 holds the default and was taken.
    std::vector<std::string> expected = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "4", "0", "1230", "1230", "0", "0"};
    // A taken cell gives its parsed value. A refused cell keeps the control's value from before.
    // Every other position in the expected string holds the default.
    if (c.taken) {
      expected[c.col - 1] = std::to_string(c.value);
    } else {
      // Splits the "before" string on commas. The appended "," makes sure the last field is pushed
      // as well.
      std::vector<std::string> old;
      std::string field;
      for (char ch : before + ",") {
        if (ch == ',') { old.push_back(field); field.clear(); } else field += ch;
      }
      expected[c.col - 1] = old[c.col - 1];
    }
    std::string joined;
    for (std::size_t i = 0; i < expected.size(); ++i) joined += (i ? "," : "") + expected[i];
    EXPECT_EQ(controlRow(f, 0), joined);
  }
}

} // namespace
