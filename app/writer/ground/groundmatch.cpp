/*
 * Fills the ground editor's values from the mission and the catalogue lists. MatchWithPlanes
 * resets the static aircraft tab, picks each side's country by looking up a flight unit's prefix
 * in the prefix lists, runs suggestTab for tab 4, and then lays each flight's aircraft over the
 * slots whose Tag matches its type. suggestTab picks a set line from the side's country index and
 * the year's period and selects each entry in the tab's slots. Faults come back as strings: the
 * first one stops that fill, and the changes made before it stay. The public functions take the
 * editor by value and return the changed copy.
 */
#include "app/writer/ground/groundmatch.h"

#include <algorithm>

#include "app/common/flightgrid.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/common/groundcategories.h"

namespace app {

namespace {

// Returns the index of the first item that equals the text exactly, as a whole string, or -1 when
// no item does.
int findExact(const std::vector<std::string>& items, const std::string& text) {
  const auto at = std::find(items.begin(), items.end(), text);
  return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

// ListIndex takes the index even when it lies outside the list, and Text is then left empty; for
// example, index -1 gives Text "".
void select(ListItems& list, int index) {
  list.ListIndex = index;
  list.Text = index >= 0 && index < static_cast<int>(list.List.size()) ? list.List[index] : "";
}

int count(const ListItems& list) { return static_cast<int>(list.List.size()); }

// A slot's list holds its category's catalogue names.
int slotEntries(const GroundEditorValues& editor, int category) {
  return static_cast<int>(editor.categories.at(category).cmbText.size());
}

// A slot's text comes from its category's shared cmbText, not from a list of the slot's own.
void selectSlot(GroundEditorValues& editor, int category, int slot, int index) {
  GroundCategoryValues& c = editor.categories.at(category);
  GroundSlotValues& s = c.cmbT.at(slot);
  s.ListIndex = index;
  s.Text = index >= 0 && index < static_cast<int>(c.cmbText.size()) ? c.cmbText[index] : "";
}

// A tab's Default: its slots on their first entry; the static aircraft's countries too, and
// "Use selected countries" cleared.
void defaultTab(GroundEditorValues& editor, int tab) {
  // When a category's list is empty, its slots keep their current selection.
  for (int c : GroundTabCategories(tab))
    for (int s = 0; s < GroundSlotCount(c); ++s)
      if (slotEntries(editor, c) > 0) selectSlot(editor, c, s, 0);
  // Only the static aircraft tab has countries and the "Use selected countries" box to reset.
  if (tab != 4) return;
  for (ListItems& country : editor.cmbCountry)
    if (count(country) > 0) select(country, 0);
  editor.chkMatch = 0;
}

// Sirens and search lights get both of their slots (red and blue), and categories 10-13 get their
// single slot. A name that is missing returns its fault, and the choices selected before it stay.
std::string standardConfiguration(GroundEditorValues& editor) {
  struct Choice {
    int category, slot;
    const char* name;
  };
  static const Choice choices[] = {
      {8, 0, "Air Raid Siren"}, {9, 0, "Search Light"},   {8, 1, "Air Raid Siren"},
      {9, 1, "Search Light"},   {10, 0, "Light 4 - Bright White"}, {11, 0, "Smoke 7 - Thin Short White"},
      {12, 0, "Fire 3 - Small"}, {13, 0, "Remove"}};
  for (const Choice& choice : choices) {
    const int index = findExact(editor.categories.at(choice.category).cmbText, choice.name);
    if (index < 0)
      return std::string("Other Objects: \"") + choice.name + "\" is no entry of the " +
             GroundCategories()[choice.category].name + " list.";
    selectSlot(editor, choice.category, choice.slot, index);
  }
  return "";
}

std::string suggestTab(GroundEditorValues& editor, int tab) {
  // The last tab ignores the year and the countries.
  if (tab == 8) return standardConfiguration(editor);
  const std::string where = std::string(GroundCategories()[tab].name) + ": ";
  const std::string file = GroundSetsFile(tab);
  ListItems& sets = editor.sets.at(tab);

  // A year that is not a whole number fails before any slot changes.
  int year = 0;
  try {
    year = wholeNumber(editor.lblYear);
  } catch (const platform::RuntimeError&) {
    return where + "the mission year \"" + editor.lblYear + "\" is no whole number.";
  }
  const int period = GroundYearPeriod(year);
  // For tab 0 (10 slots), half is 5: red owns slots 0-4 and blue owns slots 5-9.
  const int half = GroundSlotCount(tab) / 2;
  const int redCountries = count(editor.cmbCountry[0]);

  for (int side = 0; side < 2; ++side) {
    const int first = side * half;
    const ListItems& country = editor.cmbCountry[side];
    const int c = country.ListIndex;
    // Entry 0 or no selection (-1) counts as no country, so a list's first entry is not a country
    // of its own.
    if (c <= 0) {
      // No country: the side's half goes back to the map's objects.
      for (int k = 0; k < half; ++k)
        if (slotEntries(editor, tab) > 0) selectSlot(editor, tab, first + k, 0);
      continue;
    }
    // The red countries' lines come first, three a country (one a period), then the blue ones'.
    const int line = (side == 1 ? 3 * (redCountries - 1) : 0) + 3 * (c - 1) + period;
    const std::string lineText = file + ", line " + std::to_string(line + 1);
    // When blue fails here, red's slots have already been set and they stay.
    if (line >= count(sets))
      return where + file + " has no line " + std::to_string(line + 1) + " for \"" + country.Text + "\" in " +
             std::to_string(year) + ".";
    select(sets, line);
    const std::vector<std::string> entries = SplitAt(sets.List[line], ',');
    for (int k = 0; k < half; ++k) {
      if (k >= static_cast<int>(entries.size()))
        return where + lineText + " has fewer than " + std::to_string(half) + " entries.";
      // Entries beyond half are ignored. Each entry must match a catalogue name exactly.
      const int index = findExact(editor.categories.at(tab).cmbText, entries[k]);
      if (index < 0) return where + lineText + ": \"" + entries[k] + "\" is no entry of its list.";
      selectSlot(editor, tab, first + k, index);
    }
  }
  return "";
}

std::string matchPlanes(GroundEditorValues& editor, const MainWindowValues& main, std::string& suggestFault) {
  const GridCells& grid = main.flxVXMB;
  // The choices are saved before defaultTab(4) resets them. That reset also clears chkMatch, which
  // is why the box is read first and set again at the restore.
  const int kept[2] = {editor.cmbCountry[0].ListIndex, editor.cmbCountry[1].ListIndex};
  const bool useSelected = editor.chkMatch == 1;
  defaultTab(editor, 4);

  bool playerFlight = false;
  const int own = main.optRed ? 0 : 1;   // the player's country list
  const int other = 1 - own;
  // A row takes part unless its planes cell is "0".
  auto used = [&](int row) { return grid(row, kGridPlanes) != "0"; };
  const std::string rowText = "Flight row ";

  // A side's country from the prefix of a flight row's unit.
  auto country = [&](int row, int side) -> std::string {
    // The unit's first four characters are looked up in unitPrefixes. The parallel prefixCountries
    // list holds the country name at the same index, and that name must then appear in the side's
    // country list.
    const std::string prefix = FirstCharacters(grid(row, kGridUnit), 4);
    const int i = findExact(editor.unitPrefixes.List, prefix);
    if (i < 0 || i >= count(editor.prefixCountries))
      return rowText + std::to_string(row) + ": the unit prefix \"" + prefix + "\" is not in " + kUnitPrefixesFile + ".";
    select(editor.unitPrefixes, i);
    select(editor.prefixCountries, i);
    const std::string name = editor.prefixCountries.List[i];
    const int j = findExact(editor.cmbCountry[side].List, name);
    if (j < 0)
      return rowText + std::to_string(row) + ": \"" + name + "\" is not in the " + GroundSideName(side) +
             " country list.";
    select(editor.cmbCountry[side], j);
    return "";
  };
  // A side's country from the first of its rows that takes part; none at all is no country.
  auto firstUsed = [&](int from, int side) -> std::string {
    // The player's side uses rows 1 to kSideFlights, and the other side uses the next kSideFlights
    // rows.
    for (int row = from; row < from + kSideFlights; ++row)
      if (used(row)) return country(row, side);
    // With no row taking part, the side falls back to its first entry, which is no country.
    if (count(editor.cmbCountry[side]) > 0) select(editor.cmbCountry[side], 0);
    return "";
  };

  const int playerRow = main.cmbPlayFlight.ListIndex;
  if (useSelected) {
    for (int side = 0; side < 2; ++side)
      if (kept[side] < count(editor.cmbCountry[side])) select(editor.cmbCountry[side], kept[side]);
    editor.chkMatch = 1;
  } else {
    // A chosen player flight decides the player's country, instead of the side's first row that
    // takes part.
    if (playerRow >= 1) {
      if (std::string fault = country(playerRow, own); !fault.empty()) return fault;
      playerFlight = true;
    } else if (std::string fault = firstUsed(1, own); !fault.empty()) {
      return fault;
    }
    if (std::string fault = firstUsed(1 + kSideFlights, other); !fault.empty()) return fault;
  }

  // The aircraft suggested for the countries and the year, then the flights' own over them.
  suggestFault = suggestTab(editor, 4);

  // A flight's aircraft into the slots of its type in one half; the last one placed wins.
  const int half = GroundSlotCount(4) / 2;
  const GroundCategoryValues& aircraft = editor.categories.at(4);
  // Looks up a row's aircraft in the static aircraft catalogue and places it in every slot of the
  // given half whose Tag equals the aircraft's type from the parallel cmbType list. An aircraft
  // without a type reads "", which matches only slots with an empty Tag.
  auto place = [&](int row, int side) -> std::string {
    const std::string name = grid(row, kGridAircraft);
    const int k = findExact(aircraft.cmbText, name);
    if (k < 0) return rowText + std::to_string(row) + ": the aircraft \"" + name + "\" is not in " +
                        GroundCategories()[4].file + ".";
    // Holds the index of the last aircraft looked up, including the one whose placing ends a
    // failed run.
    editor.aircraftLookedUp = k;
    const std::string type = k < static_cast<int>(aircraft.cmbType.size()) ? aircraft.cmbType[k] : "";
    for (int s = side * half; s < (side + 1) * half; ++s)
      if (aircraft.cmbT.at(s).Tag == type) selectSlot(editor, 4, s, k);
    return "";
  };
  const int ownHalf = main.optRed ? 0 : 1;
  // The rows run from last to first, so a lower row overwrites a higher one of the same type. The
  // player's row is then placed once more so that it wins over all of them.
  for (int row = kSideFlights; row >= 1; --row)
    if (used(row))
      if (std::string fault = place(row, ownHalf); !fault.empty()) return fault;
  if (playerFlight)
    if (std::string fault = place(playerRow, ownHalf); !fault.empty()) return fault;
  const int otherHalf = main.optBlue ? 0 : 1;
  // The other side's rows, from kGridFlights down to kSideFlights + 1, go into the half given by
  // optBlue.
  for (int row = kGridFlights; row > kSideFlights; --row)
    if (used(row))
      if (std::string fault = place(row, otherHalf); !fault.empty()) return fault;
  return "";
}

} // namespace

std::string GroundSideName(int side) { return side == 0 ? "Red/Allies" : "Blue/Axis"; }

// The caller's values are left as they were. An exception thrown while matching becomes the fault,
// and the returned editor keeps every change made before it.
GroundMatch MatchWithPlanes(GroundEditorValues editor, const MainWindowValues& main) {
  GroundMatch match;
  TrappedWith([&] { match.fault = matchPlanes(editor, main, match.suggestFault); },
              [&](const std::exception& error) { match.fault = error.what(); });
  match.editor = std::move(editor);
  return match;
}

// One tab gives at most one fault.
GroundSuggestion SuggestForTab(GroundEditorValues editor, int tab) {
  GroundSuggestion suggestion;
  if (std::string fault = suggestTab(editor, tab); !fault.empty()) suggestion.faults.push_back(std::move(fault));
  suggestion.editor = std::move(editor);
  return suggestion;
}

GroundSuggestion SuggestAllGround(GroundEditorValues editor) {
  GroundSuggestion suggestion;
  // The static aircraft tab 4 is skipped. Every other tab runs even after an earlier tab's fault,
  // so faults gather in tab order.
  for (int tab : {0, 1, 2, 3, 5, 6, 7, 8})
    if (std::string fault = suggestTab(editor, tab); !fault.empty()) suggestion.faults.push_back(std::move(fault));
  suggestion.editor = std::move(editor);
  return suggestion;
}

GroundEditorValues DefaultGroundChoices(GroundEditorValues editor) {
  for (int tab = 0; tab < kGroundTabs; ++tab) defaultTab(editor, tab);
  return editor;
}

// Each fault follows a blank line. For example, "E" with faults "a" and "b" gives
// "E\r\n\r\na\r\n\r\nb".
std::string GroundFaultsText(const std::string& firstLine, const std::vector<std::string>& faults) {
  if (faults.empty()) return "";
  std::string text = firstLine;
  for (const std::string& fault : faults) text += "\r\n\r\n" + fault;
  return text;
}

} // namespace app
