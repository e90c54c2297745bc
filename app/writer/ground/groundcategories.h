#pragma once
// The ground objects editor's categories: fourteen kinds of ground object (0-13) on nine tabs,
// each with the catalogue file of its records and its slots, one slot per object kind and side;
// and how its suggestions read a mission year. The editor's window lays out its
// lists by them; the matching and suggestions, the set-up file and the tests read them here. A
// set line's entries are its pieces between commas, as SplitAt gives them.
#include <array>
#include <string>
#include <vector>

namespace app {

inline constexpr int kGroundCategories = 14;
inline constexpr int kGroundTabs = 9;
inline constexpr int kGroundSlots = 108;   // over all categories

struct GroundSlotKind {
  const char* code;    // the slot list's tag; matches a record's type code
  const char* label;   // the row label on the tab
};
struct GroundCategory {
  const char* caption;   // tab caption (0-7) or row label on the last tab (8-13)
  const char* file;      // under the data folder
  int slotCount;
  std::vector<GroundSlotKind> kinds;   // one a slot of each half (the single slot for 10-13)
};
const std::array<GroundCategory, kGroundCategories>& GroundCategories();
inline int GroundSlotCount(int category) { return GroundCategories()[category].slotCount; }
// The slot code of slot s: slot s and slot s + n/2 share their code.
std::string GroundSlotCode(int category, int slot);
// "1" for the red half, "2" for the blue half, "0" for a single slot serving both sides.
std::string GroundSlotSide(int category, int slot);
// The ground objects' data files under the data folder besides the categories' own: the units'
// prefixes, and the sets of a tab (the static aircraft's tab 4 has the one without a number).
inline constexpr const char* kUnitPrefixesFile = "database\\g_csub.ini";
std::string GroundSetsFile(int tab);

// The categories a tab shows: tab t shows category t, the last tab 8 to 13.
std::vector<int> GroundTabCategories(int tab);

// Year period of a mission year: 0 up to 1941, 1 for 1942-1943, 2 for 1944-1947, 0 after.
int GroundYearPeriod(int year);

} // namespace app
