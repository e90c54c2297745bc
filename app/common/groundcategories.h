#pragma once
// The kinds of ground object the ground objects editor substitutes: fourteen categories (0-13)
// on its nine tabs, each with the catalogue file of its records and its slots, one slot per
// object kind and side; and how its suggestions read a mission year. The writer's matching and
// suggestions, the editor's window, the set-up file and the tests read them here; the captions and
// row labels the window shows are the editor's own (app/editors/ground/groundcaptions.h). A set
// line's entries are its pieces between commas, as SplitAt gives them.
#include <array>
#include <string>
#include <vector>

namespace app {

inline constexpr int kGroundCategories = 14;
inline constexpr int kGroundTabs = 9;
inline constexpr int kGroundSlots = 108;   // over all categories

struct GroundCategory {
  const char* name;   // as the program's texts name it: a tab (0-7) or a row of the last tab (8-13)
  const char* file;   // under the data folder
  int slotCount;
  // The slot list's tag of each slot of a half (the single slot for 10-13); it matches a record's
  // type code.
  std::vector<const char*> codes;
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
