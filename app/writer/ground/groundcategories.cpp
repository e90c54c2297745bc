// The ground objects editor's categories and what its suggestions read of a year and a set line.
#include "app/writer/ground/groundcategories.h"

namespace app {

// The table is built once, on the first call, and every call returns that same array. Its slot
// counts add up to 108 (kGroundSlots). Each category with more than one slot lists half as many
// kinds as slots, and Lights, Smoke, Fires and Pylons list one kind for their single slot.
const std::array<GroundCategory, kGroundCategories>& GroundCategories() {
  static const std::array<GroundCategory, kGroundCategories> table{{
      {"Moving Vehicles", "database\\g_mcar.ini", 10,
       {{"vv", "Vehicles"}, {"aa", "Vehicles w/ AA Guns"}, {"ac", "Armoured Cars"}, {"cc", "Convoy"},
        {"ca", "Convoy w/ AA Guns"}}},
      {"Moving Armor", "database\\g_mtank.ini", 10,
       {{"tl", "Light Tanks"}, {"tm", "Medium Tanks"}, {"th", "Heavy Tanks"}, {"ag", "Self-Prop. Artillery"},
        {"aa", "AA Battery Tanks"}}},
      {"Moving Ships", "database\\g_mship.ini", 14,
       {{"lv", "Landing Vehicles"}, {"sb", "Small Boats && Ships"}, {"su", "Submarines"}, {"dd", "Medium Ships/Destr."},
        {"ca", "Large Ships/Cruisers"}, {"bb", "Battleships"}, {"cv", "Carriers && Runways"}}},
      {"Moving Trains", "database\\g_mtrain.ini", 4, {{"tt", "Trains"}, {"aa", "Trains w/ AA Guns"}}},
      {"Static Aircraft", "database\\g_sairplane.ini", 14,
       {{"ff", "Fighters"}, {"ga", "Ground-Attack"}, {"bb", "Bombers"}, {"gg", "Gliders"}, {"ss", "Seaplanes"},
        {"tt", "Transport"}, {"rr", "Reconnaissance"}}},
      {"Static Artillery && Armor", "database\\g_sartillery.ini", 16,
       {{"tl", "Light Tanks"}, {"tm", "Medium Tanks"}, {"th", "Heavy Tanks"}, {"ag", "Self-Prop. Artillery"},
        {"aa", "AA Battery"}, {"fa", "Field Artillery"}, {"ac", "Armoured Cars"}, {"rl", "Rocket Launcher"}}},
      {"Static Ships", "database\\g_sship.ini", 16,
       {{"pp", "Floating Person/Pilot"}, {"lv", "Landing Vehicles"}, {"sb", "Small Boats && Ships"},
        {"su", "Submarines"}, {"dd", "Medium Ships/Destr."}, {"ca", "Large Ships/Cruisers"}, {"bb", "Battleships"},
        {"cv", "Carriers && Runways"}}},
      {"Static Vehicles", "database\\g_sobjects.ini", 16,
       {{"ww", "Train Wagons"}, {"vv", "Vehicles"}, {"fa", "Artillery"}, {"aa", "AA Battery"}, {"ac", "Armoured Cars"},
        {"ag", "Self-Prop. Artillery"}, {"ba", "Ballons"}, {"ta", "Tanks"}}},
      {"Sirens", "database\\g_ssiren.ini", 2, {{"ss", "Sirens"}}},
      {"Search Lights", "database\\g_ssearch.ini", 2, {{"sl", "Search Lights"}}},
      {"Lights", "database\\g_slight.ini", 1, {{"ll", "Lights"}}},
      {"Smoke", "database\\g_ssmoke.ini", 1, {{"sm", "Smoke"}}},
      {"Fires", "database\\g_sfire.ini", 1, {{"ff", "Fires"}}},
      {"Air Racing Pylons", "database\\g_sbuilding.ini", 1, {{"op", "Air Racing Pylons"}}},
  }};
  return table;
}

// Nothing is bounds-checked, so category must lie in 0-13 and slot must be below that category's
// count. Categories of one or two slots take half 1, so slot % 1 always picks kind 0. For Moving
// Vehicles (10 slots, half 5), slot 7 gives 7 % 5 = 2, which is "cc", the same code as slot 2.
std::string GroundSlotCode(int category, int slot) {
  const GroundCategory& c = GroundCategories()[category];
  const int half = c.slotCount == 1 ? 1 : c.slotCount / 2;
  return c.kinds[slot % half].code;
}

// With 10 slots, slots 0-4 give "1" and slots 5-9 give "2". A two-slot category such as Sirens
// gives "1" then "2", and only a lone slot gives "0".
std::string GroundSlotSide(int category, int slot) {
  const int n = GroundSlotCount(category);
  if (n == 1) return "0";
  return slot < n / 2 ? "1" : "2";
}

// A tab outside 0-8 shows no category, and callers that loop over the result then do nothing.
std::vector<int> GroundTabCategories(int tab) {
  if (tab >= 0 && tab < 8) return {tab};
  if (tab == 8) return {8, 9, 10, 11, 12, 13};
  return {};
}

// Tab 0 gives "database\g_cset(0).ini". Tab 4's file has no number.
std::string GroundSetsFile(int tab) {
  return tab == 4 ? "database\\g_cset.ini" : "database\\g_cset(" + std::to_string(tab) + ").ini";
}

// For example, 1941 gives 0, 1943 gives 1, 1945 gives 2, and 1948 falls back to 0, the same as the
// early years.
int GroundYearPeriod(int year) {
  if (year >= 1942 && year <= 1943) return 1;
  if (year >= 1944 && year <= 1947) return 2;
  return 0;
}

} // namespace app
