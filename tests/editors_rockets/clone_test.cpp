// The clone spacing diagram: its window, the clone places it explains, and the developer's
// file of clone offsets.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "app/editors/flight/frmClone.h"
#include "app/editors/flight/frmRockets.h"
#include "tests/support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using app::frmClone;
using testing_support::ProgramFixture;
using testing_support::TempDir;

// Reads the file and splits it at each CR LF, so "a\r\nb\r\n" gives {"a","b"} and an empty file
// gives no lines; a tail without CR LF fails the expectation and is dropped rather than returned.
std::vector<std::string> lines(const fs::path& file) {
  std::string bytes = TempDir::read(file);
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    out.push_back(bytes.substr(start, end - start));
    // Steps past the two bytes of the CR LF to the first byte of the next line.
    start = end + 2;
  }
  return out;
}

// The form is loaded but never shown at first; its close box is disabled, and each of the four
// ways out below only hides it, so the form stays loaded and keeps its captions.
TEST(CloneDiagram, LoadGreysTheCloseBoxAndTheButtonsOnlyHide) {
  ProgramFixture fx;
  fx.setFolders();
  frmClone& f = fx.program().form<frmClone>();
  EXPECT_EQ(f.Caption(), "Clone Flight Spacing");
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.CloseBoxEnabled());
  for (ui::Label* value : {&f.lblx, &f.lbly, &f.lblz0, &f.lblz}) EXPECT_EQ(value->Caption(), "");
  EXPECT_EQ(f.Label1(0).Caption(), "X distance (East/West)");
  EXPECT_EQ(f.Label1(1).Caption(), "Y distance (North/South)");
  EXPECT_EQ(f.Label1(2).Caption(), "Height 1: Clone Group Interval");
  EXPECT_EQ(f.Label1(3).Caption(), "Height 2:  Flight Interval");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Label2(i).Caption(), "meters");
  EXPECT_EQ(f.Command1.Caption(), "Help: Explain Cloning and the picture displayed to the left.");
  // One plane label is the lead (index 0) and sixteen are the clones that the next test places.
  EXPECT_EQ(f.lblPlane.Count(), 17);
  EXPECT_EQ(f.lblXMark.Count(), 20);
  EXPECT_EQ(f.lblYMark.Count(), 20);

  struct Case {
    const char* what;
    std::function<void(frmClone&)> close;
  };
  const std::vector<Case> cases = {
      {"OK", [](frmClone& c) { c.OKButton.Press(); }},
      {"Cancel", [](frmClone& c) { c.CancelButton.Press(); }},
      {"Enter", [](frmClone& c) { c.userKey(ui::vbKeyReturn); }},
      {"Escape", [](frmClone& c) { c.userKey(ui::vbKeyEscape); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.lblx.setCaption("-14990");
    // The callback runs while the window is modal; the close box refuses (userClose gives false),
    // so only the case's own action ends the modal show.
    fx.host.onceModal("frmClone", [&](ui::Form&) {
      EXPECT_FALSE(f.userClose());
      c.close(f);
    });
    f.Show(ui::Form::vbModal);
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(f.IsLoaded());
    // The caption set before the show survives, which shows the window was hidden, not unloaded
    // and loaded again.
    EXPECT_EQ(f.lblx.Caption(), "-14990");
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST(CloneDiagram, ThePicturePlacesTheClonesInTheirOrder) {
  // Clone 1 is the north-east place of the inner ring, clone 9 that of the outer ring: the
  // same places as the offsets give.
  ProgramFixture fx;
  fx.setFolders();
  frmClone& f = fx.program().form<frmClone>();
  const ui::Label& lead = f.lblPlane(0);
  // With unit spacing the offset counts grid steps, and one step in the picture is 840 twips;
  // screen tops grow downward, so north is the lead's Top minus the plane's. Clone 1 at (1,1) sits
  // 840 right of and 840 above the lead.
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    app::CloneOffset o = app::CloneRingOffset(n, 1, 1, 0, 0);
    const ui::Label& plane = f.lblPlane(n);
    EXPECT_EQ((plane.Left() - lead.Left()) / 840, o.x);
    EXPECT_EQ((lead.Top() - plane.Top()) / 840, o.y);
  }
}

TEST(CloneDiagram, CloneFileWithTheBuiltInSpacing) {
  ProgramFixture fx;
  fx.setFolders();
  const fs::path file = ProgramFixture::hostOf(fx.dataFolder + "missionDefaults\\flightMultiplier.ini");
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "old content that goes\r\nand more\r\n";
  frmClone& f = fx.program().form<frmClone>();

  // Eight places a ring, in the order NE, NW, SW, SE, E, N, W, S, at 150 times the ring number.
  // Heights add 30 per clone, and each ring starts 20 higher: ring 1 starts at 30, ring 2 at 50,
  // ring 3 at 70.
  const std::vector<std::string> expected = {
      "150,150,30",   "-150,150,60",  "-150,-150,90", "150,-150,120", "150,0,150",  "0,150,180",
      "-150,0,210",   "0,-150,240",   "300,300,50",   "-300,300,80",  "-300,-300,110", "300,-300,140",
      "300,0,170",    "0,300,200",    "-300,0,230",   "0,-300,260",   "450,450,70"};

  struct Case {
    int limit;
    std::size_t count;
    const char* last;
  };
  // Clone 340 is the fourth place (SE) of ring 43, so it sits at 6450,-6450 and its height is 30 +
  // 42 x 20 + 3 x 30 = 960. A limit of 0 leaves the file empty, so no last line is checked.
  const std::vector<Case> cases = {{340, 340, "6450,-6450,960"}, {17, 17, "450,450,70"}, {1, 1, "150,150,30"},
                                   {0, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    // The five values are the clone count, the X and Y spacing, and the two height steps, in the
    // order the expected lines show.
    fx.program().gCloneVar = {static_cast<std::int16_t>(c.limit), 150, 150, 30, 20};
    f.buildCloneFile();
    EXPECT_TRUE(fx.dialogs.shown().empty());
    std::vector<std::string> got = lines(file);
    ASSERT_EQ(got.size(), c.count);
    // Only the lines that both lists hold are compared, so the 340-clone case checks its first 17
    // against the table.
    for (std::size_t i = 0; i < got.size() && i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "clone " << i + 1;
    if (c.last) {
      EXPECT_EQ(got.back(), c.last);
    }
  }
}

TEST(CloneDiagram, CloneFileFailures) {
  // A value beyond 16 bits or a missing folder shows the box; an old file stays as it was.
  struct Case {
    const char* what;
    std::array<std::int16_t, 5> cloneVar;
    bool folder;
  };
  const std::vector<Case> cases = {
      {"an X offset beyond 16 bits", {9, 30000, 150, 30, 20}, true},
      {"a height beyond 16 bits", {200, 150, 150, 30000, 20}, true},
      {"no missionDefaults folder", {340, 150, 150, 30, 20}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The data folder is a fresh empty directory, so missionDefaults exists only when the case
    // writes the old file into it.
    ProgramFixture fx({.copyProgramFolder = false});
    TempDir data;
    fx.program().gDataFolder = data.win();
    const fs::path file = data.path() / "missionDefaults" / "flightMultiplier.ini";
    if (c.folder) data.write("missionDefaults/flightMultiplier.ini", "kept\r\n");
    frmClone& f = fx.program().form<frmClone>();
    fx.program().gCloneVar = c.cloneVar;
    fx.dialogs.ok("Error: frmClone->buildCloneFile");
    f.buildCloneFile();
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    // A missing folder is a failure of the file: the box names it and why.
    EXPECT_EQ(fx.dialogs.last().text, "Error: frmClone->buildCloneFile" +
                                          (c.folder ? "" : "\r\n\r\nError 76: Path not found: " + file.string()));
    EXPECT_EQ(fx.dialogs.last().title, "AldevroneFB");
    if (c.folder) {
      // After an overflow the old file still holds its single line, so nothing was written to it.
      EXPECT_EQ(TempDir::read(file), "kept\r\n");
    } else {
      EXPECT_FALSE(fs::exists(file));
    }
  }
}

} // namespace
