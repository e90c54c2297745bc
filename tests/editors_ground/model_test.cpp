// The ground objects editor's state on the shipped data: the catalogue lists, every slot list
// with its tag and half, the country and set lists, and the first commit into the ground grid.
#include <map>

#include "platform/files/textfile.h"

#include "tests/editors_ground/ground_support.h"

namespace {

using namespace ground_test;

// Category by category: the catalogue file, the slot codes of every slot in slot order and the
// half of every slot (R red, B blue, A all teams).
struct SlotRow {
  // Index of the category; the form's per-category lists, SlotList and app::GroundSlotCount are
  // all keyed by it, and the commit test puts its slots in grid column category + 1.
  int category;
  // Catalogue file name under the data folder's database directory. The first test counts its
  // lines to find how many records the lists should hold.
  const char* file;
  // One code per slot, in slot order. Its size must equal GroundSlotCount(category), and each
  // entry must match both the slot list's Tag and GroundSlotCode.
  std::vector<std::string> codes;
  // One character per slot, the same length as codes. R must give side "1", B side "2" and A side
  // "0".
  std::string halves;
};

// Categories 0 to 13 in order. The code counts add up to 10+10+14+4+14+16+16+16+2+2+1+1+1+1 = 108,
// the slot total checked below.
const std::vector<SlotRow> kSlots = {
    {0, "g_mcar.ini", {"vv", "aa", "ac", "cc", "ca", "vv", "aa", "ac", "cc", "ca"}, "RRRRRBBBBB"},
    {1, "g_mtank.ini", {"tl", "tm", "th", "ag", "aa", "tl", "tm", "th", "ag", "aa"}, "RRRRRBBBBB"},
    {2, "g_mship.ini",
     {"lv", "sb", "su", "dd", "ca", "bb", "cv", "lv", "sb", "su", "dd", "ca", "bb", "cv"}, "RRRRRRRBBBBBBB"},
    {3, "g_mtrain.ini", {"tt", "aa", "tt", "aa"}, "RRBB"},
    {4, "g_sairplane.ini",
     {"ff", "ga", "bb", "gg", "ss", "tt", "rr", "ff", "ga", "bb", "gg", "ss", "tt", "rr"}, "RRRRRRRBBBBBBB"},
    {5, "g_sartillery.ini",
     {"tl", "tm", "th", "ag", "aa", "fa", "ac", "rl", "tl", "tm", "th", "ag", "aa", "fa", "ac", "rl"},
     "RRRRRRRRBBBBBBBB"},
    {6, "g_sship.ini",
     {"pp", "lv", "sb", "su", "dd", "ca", "bb", "cv", "pp", "lv", "sb", "su", "dd", "ca", "bb", "cv"},
     "RRRRRRRRBBBBBBBB"},
    {7, "g_sobjects.ini",
     {"ww", "vv", "fa", "aa", "ac", "ag", "ba", "ta", "ww", "vv", "fa", "aa", "ac", "ag", "ba", "ta"},
     "RRRRRRRRBBBBBBBB"},
    {8, "g_ssiren.ini", {"ss", "ss"}, "RB"},
    {9, "g_ssearch.ini", {"sl", "sl"}, "RB"},
    {10, "g_slight.ini", {"ll"}, "A"},
    {11, "g_ssmoke.ini", {"sm"}, "A"},
    {12, "g_sfire.ini", {"ff"}, "A"},
    {13, "g_sbuilding.ini", {"op"}, "A"},
};

// Each test gets a fresh Ground, and f is a reference to its form. g is declared before f, so it
// is constructed first and the reference binds to a live object.
class ShippedData : public ::testing::Test {
protected:
  Ground g;
  frmGround& f = g.form();
};

TEST_F(ShippedData, EveryCatalogueFillsItsSixListsAfterDefaultAndRemove) {
  // Loading the shipped catalogues must not raise any message box.
  EXPECT_TRUE(g.fx.dialogs.shown().empty());
  for (const SlotRow& row : kSlots) {
    const int c = row.category;
    // The file's records, counted on the file itself: one a line.
    files::TextInput in(g.fx.dataFolder + "database\\" + row.file);
    int records = 0;
    while (!in.atEnd()) {
      in.readLine();
      ++records;
    }
    // Guards against an empty file, for which the records + 2 check below would prove little.
    ASSERT_GT(records, 0) << row.file;
    for (const ui::ComboBox* list : {&f.cmbText(c), &f.cmbCode(c), &f.cmbType(c), &f.cmbSpeed(c), &f.cmbPicS(c),
                                     &f.cmbPicW(c)}) {
      // Each of the six parallel lists holds Default and Remove and then one entry per record. A
      // catalogue of 40 lines, for example, gives 42 entries.
      EXPECT_EQ(list->ListCount(), records + 2) << nameOf(*list);
      EXPECT_EQ(list->List(0), "Default") << nameOf(*list);
      EXPECT_EQ(list->List(1), "Remove") << nameOf(*list);
      EXPECT_EQ(list->ListIndex(), 0) << nameOf(*list);
    }
    // Starts at 2 to skip the Default and Remove entries.
    for (int k = 2; k < f.cmbCode(c).ListCount(); ++k) {
      const std::string code = f.cmbCode(c).List(k);
      // Each code is padded with one space on each side; size > 2 ensures there is something
      // between the spaces.
      EXPECT_TRUE(code.size() > 2 && code.front() == ' ' && code.back() == ' ') << code;
    }
  }
  // Two records, read by hand from the shipped catalogues.
  const int jeep = f.cmbText(0).FindExact("GAZ-67 Jeep");
  ASSERT_GE(jeep, 2);
  // The same index picks the same record in every parallel list, so the row found in cmbText reads
  // its code, type and speed.
  EXPECT_EQ(f.cmbCode(0).List(jeep), " Vehicles.GAZ67 ");
  EXPECT_EQ(f.cmbType(0).List(jeep), "vv");
  EXPECT_EQ(f.cmbSpeed(0).List(jeep), "1");
  const int siren = f.cmbText(8).FindExact("Air Raid Siren");
  // The siren is the first record of its catalogue, so it sits exactly at index 2.
  ASSERT_EQ(siren, 2);
  EXPECT_EQ(f.cmbCode(8).List(siren), " vehicles.stationary.Siren$SirenCity ");
  EXPECT_EQ(f.cmbSpeed(8).List(siren), "0");
}

TEST_F(ShippedData, EverySlotCarriesItsTagHalfAndTheCategorysNames) {
  // global runs over every slot of every category in order and indexes the lbl0t labels, so
  // category 0 covers labels 0 to 9, category 1 labels 10 to 19, and so on.
  int slots = 0, global = 0;
  for (const SlotRow& row : kSlots) {
    const int c = row.category;
    // An ASSERT, so that row.codes[s] below is never indexed out of range.
    ASSERT_EQ(app::GroundSlotCount(c), static_cast<int>(row.codes.size())) << c;
    EXPECT_EQ(f.SlotLists(c).Count(), app::GroundSlotCount(c));
    // The slot arrays are named cmbT followed by the category number, for example cmbT13.
    EXPECT_EQ(f.SlotLists(c).Name(), "cmbT" + std::to_string(c));
    for (int s = 0; s < app::GroundSlotCount(c); ++s, ++global) {
      const ui::ComboBox& list = f.SlotList(c, s);
      const std::string where = nameOf(list);
      EXPECT_EQ(list.Tag(), row.codes[s]) << where;
      EXPECT_EQ(app::GroundSlotCode(c, s), row.codes[s]) << where;
      const char half = row.halves[s];
      EXPECT_EQ(app::GroundSlotSide(c, s), half == 'R' ? "1" : half == 'B' ? "2" : "0") << where;
      EXPECT_EQ(f.lbl0t(global).Caption(), half == 'R' ? " Red/Allies " : half == 'B' ? " Blue/Axis " : " All Teams")
          << where;
      EXPECT_EQ(list.ComboStyle(), ui::ComboBox::DropDownList) << where;
      // Every slot offers the same items as its category's cmbText, so a slot's ListIndex indexes
      // the parallel catalogue lists directly.
      EXPECT_EQ(list.Items(), f.cmbText(c).Items()) << where;
      EXPECT_EQ(list.ListIndex(), 0) << where;
      EXPECT_EQ(list.Text(), "Default") << where;
    }
    slots += app::GroundSlotCount(c);
  }
  EXPECT_EQ(slots, app::kGroundSlots);
  EXPECT_EQ(slots, 108);
  // Each list of a red slot stands directly above the blue slot of the same code.
  for (int c = 0; c < 10; ++c) {
    // For category 2 with 14 slots, half is 7, so slot 3 is paired with slot 10.
    const int half = app::GroundSlotCount(c) / 2;
    for (int s = 0; s < half; ++s) {
      EXPECT_EQ(f.SlotList(c, s).Left(), f.SlotList(c, s + half).Left());
      EXPECT_EQ(f.SlotList(c, s).Top() + 330, f.SlotList(c, s + half).Top());
    }
  }
}

TEST_F(ShippedData, TabsCaptionsAndRowLabels) {
  // Nine tabs hold fourteen categories; the last tab carries categories 8 to 13.
  ASSERT_EQ(f.sst1.Tabs(), 9);
  const std::vector<std::string> captions = {"Moving Vehicles",
                                             "Moving Armor",
                                             "Moving Ships",
                                             "Moving Trains",
                                             "Static Aircraft",
                                             "Static Artillery && Armor",
                                             "Static Ships",
                                             "Static Vehicles",
                                             "Other Objects (Sirens, Lights, Fires, Smokes, Buildings)"};
  for (int t = 0; t < 9; ++t) {
    EXPECT_EQ(f.sst1.TabCaption(t), captions[t]);
    // The caption includes its trailing space.
    EXPECT_EQ(f.fraG(t).Caption(), "Substitute or Remove Objects Below by Type ");
    EXPECT_EQ(f.fraG(t).TabPage(), t);
  }
  // Tab 0's row labels, then the first of tab 1, and the last tab's category labels.
  const std::vector<std::string> rows = {"Vehicles", "Vehicles w/ AA Guns", "Armoured Cars", "Convoy",
                                         "Convoy w/ AA Guns", "Light Tanks"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.lbl0(i).Caption(), rows[i]);
  const std::vector<std::string> others = {"Sirens", "Search Lights", "Lights", "Smoke", "Fires", "Air Racing Pylons"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.lbl1(i).Caption(), others[i]);
  // The buttons of the tabs, as the window stores their captions.
  EXPECT_EQ(f.cmdGSet.Count(), 8);
  EXPECT_FALSE(f.cmdGSet.has(4));
  EXPECT_EQ(f.cmdGSet(8).Caption(), "&Suggest Objects Based on Standard Configuration");
  EXPECT_EQ(f.cmdGSet(5).Caption(), "&Suggest Objects For Country && Year");
  EXPECT_EQ(f.cmdMatch1.Count(), 8);
  EXPECT_EQ(f.cmdMatch1(3).ToolTipText(), "Make all Equal First Subcategory");
  EXPECT_EQ(f.lblh.Count(), 7);
  EXPECT_EQ(f.lblh(6).Caption(), "Hint:Set Country/Year in Static Planes");
  // The hints of tabs 0-3, then 5-7: the fifth stands on tab 5.
  EXPECT_EQ(&f.lblh(4).ContainerOf(), static_cast<ui::Container*>(&f.fraG(5)));
  EXPECT_EQ(&f.lblh(6).ContainerOf(), static_cast<ui::Container*>(&f.fraG(7)));
  EXPECT_EQ(f.cmdHelp.Count(), 10);
  EXPECT_EQ(f.cmbYear.Items(), (std::vector<std::string>{"1936", "1937", "1938", "1939", "1940", "1941", "1942",
                                                        "1943", "1944", "1945", "1946", "1947"}));
  // No year is selected until one is chosen.
  EXPECT_EQ(f.cmbYear.ListIndex(), -1);
  EXPECT_EQ(f.Caption(), "VUR - Ground Objects Editor");
  EXPECT_FALSE(f.CloseBoxEnabled());
}

TEST_F(ShippedData, CountryPrefixAndSetLists) {
  // Both country lists start with the same "No Country" entry, and both select it at first.
  EXPECT_EQ(f.cmbCountry(0).Items(), (std::vector<std::string>{"[nn] No Country (Default)", "[ru] Soviet Union",
                                                              "[us] United States", "[gb] Great Britain"}));
  EXPECT_EQ(f.cmbCountry(1).Items(),
            (std::vector<std::string>{"[nn] No Country (Default)", "[de] Germany", "[fi] Finland", "[it] Italy",
                                      "[ro] Romania", "[hu] Hungary", "[sk] Slovakia", "[ja] Japan"}));
  EXPECT_EQ(f.cmbCountry(0).ListIndex(), 0);
  EXPECT_EQ(f.cmbCountry(1).ListIndex(), 0);
  // Prefix and country side by side, item for item.
  ASSERT_EQ(f.cmbCSub(0).ListCount(), f.cmbCSub(1).ListCount());
  EXPECT_EQ(f.cmbCSub(0).List(0), "[Ru]");
  EXPECT_EQ(f.cmbCSub(1).List(0), "[ru] Soviet Union");
  const int navy = f.cmbCSub(0).FindExact("[IN]");
  ASSERT_GE(navy, 0);
  EXPECT_EQ(f.cmbCSub(1).List(navy), "[ja] Japan");
  // Three set lines a country beyond the first of each list: 3 x 3 + 3 x 7.
  EXPECT_EQ(f.cmbCSub(2).ListCount(), 30);
  for (int t : {0, 1, 2, 3, 5, 6, 7}) {
    EXPECT_EQ(f.cmbGSet(t).ListCount(), 30) << t;
    EXPECT_EQ(f.cmbGSet(t).ListIndex(), 0) << t;
  }
  EXPECT_FALSE(f.cmbGSet.has(4));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.cmbCSub(i).ListIndex(), 0) << i;
  // Both are lists the window uses internally and does not show.
  for (const ui::ComboBox* hidden : {&f.cmbCSub(2), &f.cmbGSet(0)}) EXPECT_FALSE(hidden->Visible());
}

TEST_F(ShippedData, TheFirstCommitFillsOnlyItsCells) {
  // 17 rows are the fixed row plus 16, the largest slot count; 16 columns are the fixed column, 14
  // categories and column 15.
  ASSERT_EQ(f.flxr.Rows(), 17);
  ASSERT_EQ(f.flxr.Cols(), 16);
  EXPECT_EQ(f.flxr.FixedRows(), 1);
  EXPECT_EQ(f.flxr.FixedCols(), 1);
  std::map<std::pair<int, int>, std::string> expected;
  for (const SlotRow& row : kSlots)
    for (int s = 0; s < static_cast<int>(row.codes.size()); ++s) expected[{s + 1, row.category + 1}] = "0";
  // Column 15 holds the red and blue country indices in rows 1 and 2, and the mode in row 16,
  // where -1 marks default mode.
  expected[{1, 15}] = "0";
  expected[{2, 15}] = "0";
  expected[{16, 15}] = "-1";
  // 108 slot cells plus 3 in column 15 make 111; a duplicated key would make the map smaller.
  EXPECT_EQ(expected.size(), 111u);
  // Every cell not in the map must be empty, including those of the fixed row and column.
  for (int r = 0; r < 17; ++r) {
    for (int c = 0; c < 16; ++c) {
      auto it = expected.find({r, c});
      EXPECT_EQ(f.flxr.TextMatrix(r, c), it == expected.end() ? "" : it->second) << r << "," << c;
    }
  }
  // Cells of slots a category does not have stay empty, as rows 5-16 of category 3.
  EXPECT_EQ(f.flxr.TextMatrix(5, 4), "");
  // The first commit happens while the grid, Load Grid and the window itself are all hidden.
  EXPECT_FALSE(f.flxr.Visible());
  EXPECT_FALSE(f.cmdLoadGrid.Visible());
  EXPECT_TRUE(f.optDefault.Value());
  EXPECT_FALSE(f.Visible());
}

} // namespace
