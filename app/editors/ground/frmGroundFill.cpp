// The ground objects editor's fill commands: Random and Random All, All = First, the matching
// with the mission's planes, the suggestions by country and year, and the year list.
//
// They change only the live lists (slots, countries); OK commits them and Cancel takes them back.
#include <algorithm>

#include "app/briefing/frmBrief.h"
#include "app/common/flightgrid.h"
#include "app/common/randompick.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/ground/frmGround.h"
#include "app/shell/frmMain.h"

namespace app {

namespace {

// A caption as the window shows it: "&&" shows one ampersand.
std::string shown(std::string caption) {
  for (std::size_t at = caption.find("&&"); at != std::string::npos; at = caption.find("&&", at + 1)) caption.erase(at, 1);
  return caption;
}

std::string sideName(int side) { return side == 0 ? "Red/Allies" : "Blue/Axis"; }

// Clears a collector when a Random All or Suggest All Ground ends, however it ends.
struct Collecting {
  std::vector<std::string>*& slot;
  Collecting(std::vector<std::string>*& s, std::vector<std::string>& faults) : slot(s) { slot = &faults; }
  ~Collecting() { slot = nullptr; }
};

// The first n characters of a text (UTF-8 in memory), never a part of one.
std::string firstCharacters(const std::string& text, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == n) return text.substr(0, i);
  return text;
}

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

} // namespace

void frmGround::showFaults(const std::string& firstLine, const std::vector<std::string>& faults) {
  if (faults.empty()) return;
  std::string text = firstLine;
  for (const std::string& fault : faults) text += "\r\n\r\n" + fault;
  ui::MsgBox(program_, text);
}

std::vector<std::string> frmGround::SetEntries(const std::string& line) {
  const std::vector<std::string_view> entries = SetEntryViews(line);
  return std::vector<std::string>(entries.begin(), entries.end());
}

std::vector<std::string_view> frmGround::SetEntryViews(std::string_view line) {
  std::vector<std::string_view> entries;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = line.find(',', from);
    entries.push_back(line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) return entries;
    from = comma + 1;
  }
}

int frmGround::YearPeriod(int year) {
  if (year >= 1942 && year <= 1943) return 1;
  if (year >= 1944 && year <= 1947) return 2;
  return 0;
}

// ---- Random

std::vector<int> frmGround::FittingRecords(int category, int slot) const {
  const ui::ComboBox& list = SlotList(category, slot);
  const std::string side = SlotSide(category, slot);
  std::vector<int> fitting;
  const int last = std::min(cmbText(category).ListCount(), list.ListCount()) - 1;
  for (int k = 2; k <= last; ++k) {
    // The pylons take any record of their catalogue.
    if (category == 13 ||
        (cmbType(category).List(k) == list.Tag() && (cmbSpeed(category).List(k) == side || cmbSpeed(category).List(k) == "0")))
      fitting.push_back(k);
  }
  return fitting;
}

void frmGround::randomTab(int tab, std::vector<std::string>& faults) {
  if (tab == 4) {
    // Any country but the first entry, which stands for none.
    for (int side = 0; side < 2; ++side) {
      ui::ComboBox& countries = cmbCountry(side);
      if (countries.ListCount() < 2) {
        faults.push_back("The " + sideName(side) + " country list holds no country to draw; it was left as it is.");
        continue;
      }
      countries.setListIndex(RandomIndex(program_, countries, 1, countries.ListCount() - 1));
    }
  }
  std::vector<std::string> unfilled;
  for (int c : TabCategories(tab)) {
    for (int s = 0; s < SlotCount(c); ++s) {
      // Drawn among the fitting records alone, so the draw always ends.
      const std::vector<int> fitting = FittingRecords(c, s);
      ui::ComboBox& list = SlotList(c, s);
      if (fitting.empty()) {
        const Category& category = Categories()[c];
        const std::string side = SlotSide(c, s);
        std::string name = shown(category.caption);
        if (c < 8) name += ": " + shown(category.kinds[s % (category.slotCount / 2)].label);
        unfilled.push_back(name + " (" + (side == "0" ? "All Teams" : sideName(side == "1" ? 0 : 1)) + ")");
        continue;
      }
      const int pick = RandomIndex(program_, list, 1, static_cast<int>(fitting.size()));
      list.setListIndex(fitting[pick - 1]);
    }
  }
  if (!unfilled.empty()) {
    std::string fault = "No object of the catalogue fits these slots; they were left as they are:";
    for (const std::string& slot : unfilled) fault += "\r\n" + slot;
    faults.push_back(fault);
  }
}

void frmGround::cmdRandom_Click(int index) {
  if (index < 0 || index >= kTabs) return;
  if (randomFaults_) {
    randomTab(index, *randomFaults_);
    return;
  }
  std::vector<std::string> faults;
  randomTab(index, faults);
  showFaults("Error:  frmGround->cmdRandom", faults);
}

void frmGround::cmdRandomAll_Click() {
  std::vector<std::string> faults;
  {
    Collecting collecting(randomFaults_, faults);
    for (int t = 0; t < kTabs; ++t) cmdRandom(t).setValue(true);
  }
  showFaults("Error:  frmGround->cmdRandomAll", faults);
}

// ---- All = First

void frmGround::cmdMatch1_Click(int index) {
  if (index < 0 || index > 7) return;
  const int n = SlotCount(index), half = n / 2;
  for (int first : {0, half})
    for (int s = first + 1; s < first + half; ++s) SlotList(index, s).setListIndex(SlotList(index, first).ListIndex());
}

// ---- Matching with the mission's planes

std::string frmGround::matchPlanes() {
  frmMain& main = program_.form<frmMain>();
  const ui::Grid& grid = main.flxVXMB;
  const int kept[2] = {cmbCountry(0).ListIndex(), cmbCountry(1).ListIndex()};
  const bool useSelected = chkMatch.Value() == 1;
  cmdDefault(4).setValue(true);

  bool playerFlight = false;
  const int own = main.optRed.Value() ? 0 : 1;   // the player's country list
  const int other = 1 - own;
  auto used = [&](int row) { return grid.TextMatrix(row, kGridPlanes) != "0"; };
  const std::string rowText = "Flight row ";

  // A side's country from the prefix of a flight row's unit.
  auto country = [&](int row, int side) -> std::string {
    const std::string prefix = firstCharacters(grid.TextMatrix(row, kGridUnit), 4);
    const int i = cmbCSub(0).FindExact(prefix);
    if (i < 0 || i >= cmbCSub(1).ListCount())
      return rowText + std::to_string(row) + ": the unit prefix \"" + prefix + "\" is not in database\\g_csub.ini.";
    cmbCSub(0).setListIndex(i);
    cmbCSub(1).setListIndex(i);
    const std::string name = cmbCSub(1).List(i);
    const int j = cmbCountry(side).FindExact(name);
    if (j < 0)
      return rowText + std::to_string(row) + ": \"" + name + "\" is not in the " + sideName(side) + " country list.";
    cmbCountry(side).setListIndex(j);
    return "";
  };
  // A side's country from the first of its rows that takes part; none at all is no country.
  auto firstUsed = [&](int from, int side) -> std::string {
    for (int row = from; row < from + 4; ++row)
      if (used(row)) return country(row, side);
    if (cmbCountry(side).ListCount() > 0) cmbCountry(side).setListIndex(0);
    return "";
  };

  const int playerRow = main.cmbPlayFlight.ListIndex();
  if (useSelected) {
    for (int side = 0; side < 2; ++side)
      if (kept[side] < cmbCountry(side).ListCount()) cmbCountry(side).setListIndex(kept[side]);
    chkMatch.setValue(1);
  } else {
    if (playerRow >= 1) {
      if (std::string fault = country(playerRow, own); !fault.empty()) return fault;
      playerFlight = true;
    } else if (std::string fault = firstUsed(1, own); !fault.empty()) {
      return fault;
    }
    if (std::string fault = firstUsed(5, other); !fault.empty()) return fault;
  }

  cmdSet.setValue(true);

  // A flight's aircraft into the slots of its type in one half; the last one placed wins.
  const int half = SlotCount(4) / 2;
  auto place = [&](int row, int side) -> std::string {
    const std::string name = grid.TextMatrix(row, kGridAircraft);
    const int k = cmbText(4).FindExact(name);
    if (k < 0) return rowText + std::to_string(row) + ": the aircraft \"" + name + "\" is not in database\\g_sairplane.ini.";
    cmbText(4).setListIndex(k);
    const std::string type = cmbType(4).List(k);
    for (int s = side * half; s < (side + 1) * half; ++s) {
      ui::ComboBox& slot = SlotList(4, s);
      if (slot.Tag() != type) continue;
      const int entry = slot.FindExact(name);
      if (entry < 0) return rowText + std::to_string(row) + ": the aircraft \"" + name + "\" is no entry of its slot.";
      slot.setListIndex(entry);
    }
    return "";
  };
  const int ownHalf = main.optRed.Value() ? 0 : 1;
  for (int row = 4; row >= 1; --row)
    if (used(row))
      if (std::string fault = place(row, ownHalf); !fault.empty()) return fault;
  if (playerFlight)
    if (std::string fault = place(playerRow, ownHalf); !fault.empty()) return fault;
  const int otherHalf = main.optBlue.Value() ? 0 : 1;
  for (int row = 8; row >= 5; --row)
    if (used(row))
      if (std::string fault = place(row, otherHalf); !fault.empty()) return fault;
  return "";
}

void frmGround::cmdMatch_Click() {
  std::string fault;
  TrappedWith([&] { fault = matchPlanes(); }, [&](const std::exception& error) { fault = error.what(); });
  if (!fault.empty()) showFaults("Error:  frmGround->cmdMatch", {fault});
}

void frmGround::cmdAll_Click() {
  cmdMatch_Click();
  cmdSuggAllG_Click();
}

// ---- Suggestions by country and year

std::string frmGround::standardConfiguration() {
  struct Choice {
    int category, slot;
    const char* name;
  };
  static const Choice choices[] = {
      {8, 0, "Air Raid Siren"}, {9, 0, "Search Light"},   {8, 1, "Air Raid Siren"},
      {9, 1, "Search Light"},   {10, 0, "Light 4 - Bright White"}, {11, 0, "Smoke 7 - Thin Short White"},
      {12, 0, "Fire 3 - Small"}, {13, 0, "Remove"}};
  for (const Choice& choice : choices) {
    ui::ComboBox& list = SlotList(choice.category, choice.slot);
    const int index = list.FindExact(choice.name);
    if (index < 0)
      return std::string("Other Objects: \"") + choice.name + "\" is no entry of the " +
             Categories()[choice.category].caption + " list.";
    list.setListIndex(index);
  }
  return "";
}

std::string frmGround::suggestTab(int tab) {
  if (tab == 8) return standardConfiguration();
  const std::string where = shown(Categories()[tab].caption) + ": ";
  const std::string file = tab == 4 ? "database\\g_cset.ini" : "database\\g_cset(" + std::to_string(tab) + ").ini";
  ui::ComboBox& sets = tab == 4 ? cmbCSub(2) : cmbGSet(tab);

  int year = 0;
  try {
    year = wholeNumber(lblYear.Caption());
  } catch (const platform::RuntimeError&) {
    return where + "the mission year \"" + lblYear.Caption() + "\" is no whole number.";
  }
  const int period = YearPeriod(year);
  const int half = SlotCount(tab) / 2;
  const int redCountries = cmbCountry(0).ListCount();

  for (int side = 0; side < 2; ++side) {
    const int first = side * half;
    const int c = cmbCountry(side).ListIndex();
    if (c <= 0) {
      // No country: the side's half goes back to the map's objects.
      for (int k = 0; k < half; ++k)
        if (SlotList(tab, first + k).ListCount() > 0) SlotList(tab, first + k).setListIndex(0);
      continue;
    }
    // The red countries' lines come first, three a country (one a period), then the blue ones'.
    const int line = (side == 1 ? 3 * (redCountries - 1) : 0) + 3 * (c - 1) + period;
    const std::string lineText = file + ", line " + std::to_string(line + 1);
    if (line >= sets.ListCount())
      return where + file + " has no line " + std::to_string(line + 1) + " for \"" + cmbCountry(side).Text() +
             "\" in " + std::to_string(year) + ".";
    sets.setListIndex(line);
    const std::vector<std::string> entries = SetEntries(sets.List(line));
    for (int k = 0; k < half; ++k) {
      if (k >= static_cast<int>(entries.size()))
        return where + lineText + " has fewer than " + std::to_string(half) + " entries.";
      ui::ComboBox& slot = SlotList(tab, first + k);
      const int index = slot.FindExact(entries[k]);
      if (index < 0) return where + lineText + ": \"" + entries[k] + "\" is no entry of its list.";
      slot.setListIndex(index);
    }
  }
  return "";
}

void frmGround::cmdGSet_Click(int index) {
  if (index < 0 || index > 8 || index == 4) return;
  const std::string fault = suggestTab(index);
  if (fault.empty()) return;
  if (suggestFaults_)
    suggestFaults_->push_back(fault);
  else
    showFaults("Error: frmGround->cmdGSet", {fault});
}

void frmGround::cmdSet_Click() {
  const std::string fault = suggestTab(4);
  if (!fault.empty()) showFaults("Error: frmGround->cmdSet.", {fault});
}

void frmGround::cmdSuggAllG_Click() {
  std::vector<std::string> faults;
  {
    Collecting collecting(suggestFaults_, faults);
    for (int t : {0, 1, 2, 3, 5, 6, 7, 8}) cmdGSet(t).setValue(true);
  }
  showFaults("Error: frmGround->cmdSuggAllG", faults);
}

void frmGround::cmdSuggAll_Click() {
  cmdSet_Click();
  cmdSuggAllG_Click();
}

// ---- The year list

void frmGround::cmbYear_Click() {
  if (cmbYear.ListIndex() < 0) return;
  lblYear.setCaption(cmbYear.Text());
  frmBrief& brief = program_.form<frmBrief>();
  ui::Date date = brief.dtpDate.Value();
  date.year = wholeNumber(cmbYear.Text());
  // The day and month stay; 29 February becomes 28 February in a year without it.
  if (date.month == 2 && date.day == 29 && !leapYear(date.year)) date.day = 28;
  brief.dtpDate.setValue(date);
}

} // namespace app
