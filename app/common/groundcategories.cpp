// The ground objects editor's categories and what its suggestions read of a year.
#include "app/common/groundcategories.h"

namespace app {

const std::array<GroundCategory, kGroundCategories>& GroundCategories() {
  // Built once, on the first call; the slot counts of the fourteen rows add up to kGroundSlots:
  // 10+10+14+4+14+16+16+16+2+2+1+1+1+1 = 108.
  static const std::array<GroundCategory, kGroundCategories> table{{
      {"Moving Vehicles", "database\\g_mcar.ini", 10, {"vv", "aa", "ac", "cc", "ca"}},
      {"Moving Armor", "database\\g_mtank.ini", 10, {"tl", "tm", "th", "ag", "aa"}},
      {"Moving Ships", "database\\g_mship.ini", 14, {"lv", "sb", "su", "dd", "ca", "bb", "cv"}},
      {"Moving Trains", "database\\g_mtrain.ini", 4, {"tt", "aa"}},
      {"Static Aircraft", "database\\g_sairplane.ini", 14, {"ff", "ga", "bb", "gg", "ss", "tt", "rr"}},
      {"Static Artillery & Armor", "database\\g_sartillery.ini", 16, {"tl", "tm", "th", "ag", "aa", "fa", "ac", "rl"}},
      {"Static Ships", "database\\g_sship.ini", 16, {"pp", "lv", "sb", "su", "dd", "ca", "bb", "cv"}},
      {"Static Vehicles", "database\\g_sobjects.ini", 16, {"ww", "vv", "fa", "aa", "ac", "ag", "ba", "ta"}},
      {"Sirens", "database\\g_ssiren.ini", 2, {"ss"}},
      {"Search Lights", "database\\g_ssearch.ini", 2, {"sl"}},
      {"Lights", "database\\g_slight.ini", 1, {"ll"}},
      {"Smoke", "database\\g_ssmoke.ini", 1, {"sm"}},
      {"Fires", "database\\g_sfire.ini", 1, {"ff"}},
      {"Air Racing Pylons", "database\\g_sbuilding.ini", 1, {"op"}},
  }};
  return table;
}

std::string GroundSlotCode(int category, int slot) {
  const GroundCategory& c = GroundCategories()[category];
  // A single-slot category has a half of 1, so slot 0 reads codes[0]; otherwise the second half
  // repeats the first half's codes: in Moving Ships (14 slots) slot 9 gives codes[9 % 7] =
  // codes[2], "su".
  const int half = c.slotCount == 1 ? 1 : c.slotCount / 2;
  return c.codes[slot % half];
}

std::string GroundSlotSide(int category, int slot) {
  const int n = GroundSlotCount(category);
  // A single slot serves both sides; otherwise the first n/2 slots are side "1": in Sirens (2
  // slots) slot 0 gives "1" and slot 1 gives "2".
  if (n == 1) return "0";
  return slot < n / 2 ? "1" : "2";
}

std::vector<int> GroundTabCategories(int tab) {
  if (tab >= 0 && tab < 8) return {tab};
  // Tab 8 gathers the six small categories; any tab outside 0-8 shows none.
  if (tab == 8) return {8, 9, 10, 11, 12, 13};
  return {};
}

std::string GroundSetsFile(int tab) {
  // Tab 4 gives "database\g_cset.ini"; tab 2 gives "database\g_cset(2).ini".
  return tab == 4 ? "database\\g_cset.ini" : "database\\g_cset(" + std::to_string(tab) + ").ini";
}

int GroundYearPeriod(int year) {
  if (year >= 1942 && year <= 1943) return 1;
  if (year >= 1944 && year <= 1947) return 2;
  // Years before 1942 and after 1947 both fall here: 1941 and 1948 each give 0.
  return 0;
}

} // namespace app
