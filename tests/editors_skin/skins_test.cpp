// Skin folders, picture names, void skins and the nose-art rule, on real files.
#include <gtest/gtest.h>

#include "app/common/skins.h"
#include "platform/error.h"
#include "tests/editors_skin/skin_files.h"
#include "tests/support/program_fixture.h"

namespace {

using skin_test::bitmap;
using skin_test::put;
using testing_support::ProgramFixture;

// Each test starts from a program whose folders are already set by the constructor. data() writes
// under the program's data folder through its host path, and game() writes under the game folder;
// both make any missing folders first.
class SkinFiles : public ::testing::Test {
protected:
  SkinFiles() { fx.setFolders(); }
  void data(const std::string& name, const std::string& bytes) { put(fx.hostOf(fx.dataFolder + name), bytes); }
  void game(const std::string& name, const std::string& bytes) { put(fx.gameDir / name, bytes); }

  // The scripted random source lets the SkipVoid tests queue exactly the draws the program will
  // read, and count them afterwards.
  ProgramFixture fx{{.copyProgramFolder = false, .scriptedRandom = true}};
  app::Program& p = fx.program();
};

// Only files ending in .bmp, in either case, give names, and each name keeps its own case. A text
// file is skipped, and so is a folder whose name looks like a bitmap, together with what it holds.
TEST_F(SkinFiles, PictureNamesAreTheBitmapsWithoutTheirExtension) {
  const std::string folder = fx.gameFolder + "PaintSchemes\\Pilots\\";
  EXPECT_TRUE(app::PictureNames(folder).empty());   // no folder: no names, no failure
  game("PaintSchemes/Pilots/Ace.bmp", bitmap(1, 2, 3));
  game("PaintSchemes/Pilots/rookie.BMP", bitmap(1, 2, 3));
  game("PaintSchemes/Pilots/notes.txt", "x");
  game("PaintSchemes/Pilots/sub.bmp/inner.bmp", bitmap(1, 2, 3));
  EXPECT_EQ(app::PictureNames(folder), (std::vector<std::string>{"Ace", "rookie"}));
}

TEST_F(SkinFiles, SkinFolderStaysInsideTheGamesSkinsFolder) {
  data("fd_Skins.ini", "P-40\r\n..\r\n..\\..\\Windows\r\nC:\r\n\r\nsub/dir\r\nA6M\r\n");
  const std::string skins = fx.gameFolder + "PaintSchemes\\Skins\\";
  struct Case {
    int n;
    std::string folder;
  };
  const Case cases[] = {{1, skins + "P-40\\"}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, skins + "A6M\\"},
                        {0, ""}};
  for (const Case& c : cases) EXPECT_EQ(app::SkinFolder(p, c.n), c.folder) << "line " << c.n;
}

// With no file at all, or with a file of one line asked for its second, SkinFolder throws rather
// than returning an empty folder.
TEST_F(SkinFiles, SkinFolderFailsOnAMissingOrShortFile) {
  EXPECT_THROW(app::SkinFolder(p, 1), platform::RuntimeError);
  data("fd_Skins.ini", "P-40\r\n");
  EXPECT_THROW(app::SkinFolder(p, 2), platform::RuntimeError);
}

// Only two exact spellings count as void; the all-capital spelling, any padding and the empty name
// do not.
TEST_F(SkinFiles, OnlyVoidAndVoidInCapitalAreVoidSkins) {
  for (const char* name : {"void", "Void"}) EXPECT_TRUE(app::IsVoidSkin(name)) << name;
  for (const char* name : {"VOID", "voids", " void", "Default", ""}) EXPECT_FALSE(app::IsVoidSkin(name)) << name;
}

// A bare form that gives the SkipVoid tests a combo box to fill.
struct ListForm : ui::Form {
  explicit ListForm(app::Program& prog) : ui::Form(prog, "frmList") {}
  ui::ComboBox cmbList{*this, "cmbList"};
};

// Starting on a void item, each draw picks another item. Here the two draws land on items 2 and 3.
// Item 3 is all capitals and not a void skin, so the result is 3 and both queued draws are used.
TEST_F(SkinFiles, SkipVoidDrawsAgainUntilTheSkinIsNotVoid) {
  ui::ComboBox& list = p.form<ListForm>().cmbList;
  for (const char* item : {"Default", "void", "Void", "VOID", "Camo"}) list.AddItem(item);
  EXPECT_EQ(app::SkipVoid(p.clock(), p.random(), list, 4), 4);   // not void: no draw
  EXPECT_EQ(fx.scripted.stirs(), 0);
  fx.scripted.push(0.5);   // "Void"
  fx.scripted.push(0.7);   // "VOID"
  EXPECT_EQ(app::SkipVoid(p.clock(), p.random(), list, 1), 3);
  EXPECT_EQ(fx.scripted.left(), 0u);
}

// Every queued draw lands on item 0, which is void. The expected result is 1, the first item that
// is not void, and all 100 draws are consumed before that fallback.
TEST_F(SkinFiles, SkipVoidEndsOnTheFirstRealSkinWhenTheDrawsKeepLandingOnVoid) {
  ui::ComboBox& list = p.form<ListForm>().cmbList;
  for (const char* item : {"void", "Default", "Void"}) list.AddItem(item);
  for (int i = 0; i < 100; ++i) fx.scripted.push(0.0);   // always "void"
  EXPECT_EQ(app::SkipVoid(p.clock(), p.random(), list, 0), 1);
  EXPECT_EQ(fx.scripted.left(), 0u);
}

TEST_F(SkinFiles, NoseArtRule) {
  EXPECT_FALSE(app::MyNoseArt(p, 0, "[US] USA (No Unit)"));   // no file: none
  data("fd_noseart.ini", "1\r\n0\r\n1\r\n");
  struct Case {
    int n;
    const char* unit;
    bool allowed;
  };
  // Aircraft are counted from 0: aircraft 0 and 2 have a line of 1, and aircraft 1 has 0. Only the
  // bracketed codes [US], [UN], [UM] and [USN] in capitals pass. A lower-case code, another
  // nation, an empty unit, an aircraft past the third line or a negative aircraft all refuse.
  const Case cases[] = {
      {0, "[US] USA (No Unit)", true}, {2, "[UN] US Navy", true},  {2, "[UM] USMC", true},
      {2, "[USN] longer code", true},  {1, "[US] USA (No Unit)", false},   // the aircraft's line is "0"
      {0, "[Ja] Japan (No Unit)", false}, {0, "[us] lower case", false}, {0, "", false},
      {3, "[US] past the last line", false}, {40, "[US] far past it", false}, {-1, "[US] no aircraft", false},
  };
  for (const Case& c : cases) EXPECT_EQ(app::MyNoseArt(p, c.n, c.unit), c.allowed) << c.n << " " << c.unit;
}

} // namespace
