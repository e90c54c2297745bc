// The ground objects editor's lists after its load hold the shipped database files as they stand:
// each catalogue's records in file order (the class between blanks), after "Default" and
// "Remove"; the country, prefix and set lists each file's lines.
#include <string>
#include <vector>

#include "platform/files/textfile.h"
#include "tests/editors_ground/ground_support.h"

namespace {

using namespace ground_test;

// The lines of a list file, read as a plain text reader reads them.
std::vector<std::string> linesOf(const std::string& path) {
  files::TextInput in(path);
  std::vector<std::string> lines;
  while (!in.atEnd()) lines.push_back(in.readLine());
  return lines;
}

TEST(GroundLoad, TheListsHoldTheShippedFilesInTheirOrder) {
  Ground g;
  frmGround& f = g.form();
  EXPECT_TRUE(g.fx.dialogs.shown().empty());
  const std::string database = g.fx.dataFolder + "database\\";
  for (int c = 0; c < app::kGroundCategories; ++c) {
    SCOPED_TRACE(app::GroundCategories()[c].file);
    const ui::ComboBox* lists[] = {&f.cmbText(c), &f.cmbCode(c), &f.cmbType(c),
                                   &f.cmbSpeed(c), &f.cmbPicS(c), &f.cmbPicW(c)};
    std::vector<std::string> expected[6];
    for (auto& column : expected) column = {"Default", "Remove"};
    files::TextInput in(g.fx.dataFolder + app::GroundCategories()[c].file);
    while (!in.atEnd())
      for (int field = 0; field < 6; ++field) expected[field].push_back(in.readText());
    for (std::size_t r = 2; r < expected[1].size(); ++r) expected[1][r] = " " + expected[1][r] + " ";
    ASSERT_GT(expected[0].size(), 2u);
    for (int field = 0; field < 6; ++field) {
      EXPECT_EQ(lists[field]->Items(), expected[field]) << nameOf(*lists[field]);
      EXPECT_EQ(lists[field]->ListIndex(), 0);
      for (int i = 0; i < lists[field]->ListCount(); ++i) EXPECT_EQ(lists[field]->ItemData(i), 0);
    }
    for (int s = 0; s < app::GroundSlotCount(c); ++s) EXPECT_EQ(f.SlotList(c, s).Items(), expected[0]);
  }
  EXPECT_EQ(f.cmbCountry(0).Items(), linesOf(database + "g_cred.ini"));
  EXPECT_EQ(f.cmbCountry(1).Items(), linesOf(database + "g_cblue.ini"));
  std::vector<std::string> prefixes, countries;
  {
    files::TextInput in(database + "g_csub.ini");
    while (!in.atEnd()) {
      prefixes.push_back(in.readText());
      countries.push_back(in.readText());
    }
  }
  EXPECT_EQ(f.cmbCSub(0).Items(), prefixes);
  EXPECT_EQ(f.cmbCSub(1).Items(), countries);
  EXPECT_EQ(f.cmbCSub(2).Items(), linesOf(database + "g_cset.ini"));
  for (int t : {0, 1, 2, 3, 5, 6, 7}) {
    const std::vector<std::string> lines = linesOf(database + "g_cset(" + std::to_string(t) + ").ini");
    EXPECT_EQ(f.cmbGSet(t).Items(), lines) << t;
    EXPECT_EQ(f.cmbGSet(t).ListIndex(), 0);
    EXPECT_EQ(f.cmbGSet(t).NewIndex(), static_cast<int>(lines.size()) - 1);
  }
}

} // namespace
