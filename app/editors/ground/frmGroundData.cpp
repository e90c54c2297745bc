// The ground objects editor's state: the catalogue lists, the slot lists, the country lists and
// set lists from the data folder's database files, and the ground grid that commits them.
//
// Every data file is read whole and checked before its lists take anything, so a list holds a
// whole file or nothing of it. A file that is missing, empty or damaged is named once in one box
// for the procedure, and loading goes on with the next file: the window always loads, and every
// category keeps its "Default" and "Remove" entries.
#include <optional>
#include <string_view>
#include <unordered_set>

#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/ground/frmGround.h"

namespace app {

namespace {

using Record = std::vector<std::string>;

// The records of a record file of `fields` text fields a record. A record that ends before its
// last field, or runs past it, is damaged (a reader that went on would shift every later field).
std::optional<std::vector<Record>> readRecords(const std::string& path, int fields, std::string& fault) {
  std::vector<Record> records;
  try {
    files::TextInput in(path);
    while (!in.atEnd()) {
      Record record;
      record.reserve(static_cast<std::size_t>(fields));
      for (int f = 0; f < fields; ++f) {
        if (in.atEnd() || (f > 0 && in.fieldEndedLine())) {
          fault = path + ", record " + std::to_string(records.size() + 1) + ": it has fewer than " +
                  std::to_string(fields) + " fields.";
          return std::nullopt;
        }
        record.push_back(in.readText());
      }
      if (!in.fieldEndedLine()) {
        fault = path + ", record " + std::to_string(records.size() + 1) + ": it has more than " +
                std::to_string(fields) + " fields.";
        return std::nullopt;
      }
      records.push_back(std::move(record));
    }
  } catch (const std::exception&) {
    fault = path + ": the file is missing or cannot be read.";
    return std::nullopt;
  }
  if (records.empty()) {
    fault = path + ": the file holds no records.";
    return std::nullopt;
  }
  return records;
}

// The lines of a plain list file, each taken whole.
std::optional<std::vector<std::string>> readLines(const std::string& path, std::string& fault) {
  std::vector<std::string> lines;
  try {
    files::TextInput in(path);
    while (!in.atEnd()) lines.push_back(in.readLine());
  } catch (const std::exception&) {
    fault = path + ": the file is missing or cannot be read.";
    return std::nullopt;
  }
  if (lines.empty()) {
    fault = path + ": the file is empty.";
    return std::nullopt;
  }
  return lines;
}

bool isTypeCode(const std::string& code) {
  return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

} // namespace

void frmGround::LoadGroundData() {
  std::vector<std::string> faults;
  for (int c = 0; c < kCategories; ++c) {
    ui::ComboBox* lists[] = {&cmbText(c), &cmbCode(c), &cmbType(c), &cmbSpeed(c), &cmbPicS(c), &cmbPicW(c)};
    for (ui::ComboBox* list : lists) {
      list->AddItem("Default");
      list->AddItem("Remove");
    }
    const std::string path = program_.gDataFolder + Categories()[c].file;
    std::string fault;
    std::optional<std::vector<Record>> records = readRecords(path, 6, fault);
    for (std::size_t r = 0; records && r < records->size(); ++r) {
      const Record& record = (*records)[r];
      const std::string where = path + ", record " + std::to_string(r + 1) + ": ";
      if (record[0].empty() || record[1].empty())
        fault = where + "the name and the class must not be empty.";
      else if (!isTypeCode(record[2]))
        fault = where + "the type code must be two lower-case letters.";
      else if (record[3] != "0" && record[3] != "1" && record[3] != "2")
        fault = where + "the side code must be 0, 1 or 2.";
      if (!fault.empty()) records.reset();
    }
    if (records) {
      std::vector<std::string> fields[6];
      for (Record& record : *records) {
        record[1].insert(0, 1, ' ');
        record[1] += ' ';
        for (int f = 0; f < 6; ++f) fields[f].push_back(std::move(record[f]));
      }
      for (int f = 0; f < 6; ++f) lists[f]->AddItems(std::move(fields[f]));
    } else {
      faults.push_back(fault);
    }
    for (ui::ComboBox* list : lists) list->setListIndex(0);
  }
  showFaults("Error:  frmGround->LoadGroundData", faults);
}

void frmGround::LoadTabs() {
  Trapped(program_, "Error:  frmGround->LoadTabs", [&] {
    for (int c = 0; c < kCategories; ++c)
      for (ui::ComboBox* list : SlotLists(c).members())
        list->AddItemsOf(cmbText(c));
  });
}

// A set file's lines against the layout the suggestions read: three lines (one a year period)
// for each red country from the second on, then the same for the blue countries; each line at
// least one entry a slot of a side, each entry an entry of the category's lists. The first
// fault found names the file.
namespace {
std::optional<std::string> setFault(const std::string& path, const std::vector<std::string>& lines, int redCountries,
                                    int blueCountries, const ui::ComboBox& names, int entriesNeeded) {
  if (redCountries > 0 && blueCountries > 0) {
    const int needed = 3 * (redCountries - 1) + 3 * (blueCountries - 1);
    if (static_cast<int>(lines.size()) < needed)
      return path + ": it holds " + std::to_string(lines.size()) + " set lines; the country lists need " +
             std::to_string(needed) + ".";
  }
  // The list's names looked up at once rather than searched for each entry.
  const std::unordered_set<std::string_view> known(names.Items().begin(), names.Items().end());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::vector<std::string> entries = frmGround::SetEntries(lines[k]);
    if (static_cast<int>(entries.size()) < entriesNeeded)
      return path + ", line " + std::to_string(k + 1) + ": it has fewer than " + std::to_string(entriesNeeded) +
             " entries.";
    for (int e = 0; e < entriesNeeded; ++e)
      if (known.count(entries[e]) == 0)
        return path + ", line " + std::to_string(k + 1) + ": \"" + entries[e] + "\" is no object of its list.";
  }
  return std::nullopt;
}
} // namespace

void frmGround::LoadPlaneCountries() {
  std::vector<std::string> faults;
  std::string fault;
  for (int side = 0; side < 2; ++side) {
    const std::string path = program_.gDataFolder + (side == 0 ? "database\\g_cred.ini" : "database\\g_cblue.ini");
    if (auto lines = readLines(path, fault)) {
      for (const std::string& line : *lines) cmbCountry(side).AddItem(line);
    } else {
      faults.push_back(fault);
    }
  }

  const std::string prefixes = program_.gDataFolder + "database\\g_csub.ini";
  std::optional<std::vector<Record>> records = readRecords(prefixes, 2, fault);
  for (std::size_t r = 0; records && r < records->size(); ++r) {
    const std::string& country = (*records)[r][1];
    if (cmbCountry(0).FindExact(country) < 0 && cmbCountry(1).FindExact(country) < 0) {
      fault = prefixes + ", record " + std::to_string(r + 1) + ": \"" + country + "\" is in neither country list.";
      records.reset();
    }
  }
  if (records) {
    for (const Record& record : *records) {
      cmbCSub(0).AddItem(record[0]);
      cmbCSub(1).AddItem(record[1]);
    }
  } else {
    faults.push_back(fault);
  }

  const std::string sets = program_.gDataFolder + "database\\g_cset.ini";
  if (auto lines = readLines(sets, fault)) {
    for (const std::string& line : *lines) cmbCSub(2).AddItem(line);
    if (auto damage = setFault(sets, *lines, cmbCountry(0).ListCount(), cmbCountry(1).ListCount(), cmbText(4),
                               SlotCount(4) / 2))
      faults.push_back(*damage);
  } else {
    faults.push_back(fault);
  }

  for (int i = 0; i < 3; ++i)
    if (cmbCSub(i).ListCount() > 0) cmbCSub(i).setListIndex(0);
  showFaults("Error:  frmGround->LoadPlaneCountries", faults);
}

void frmGround::LoadGSets() {
  std::vector<std::string> faults;
  for (int t : {0, 1, 2, 3, 5, 6, 7}) {
    const std::string path = program_.gDataFolder + "database\\g_cset(" + std::to_string(t) + ").ini";
    std::string fault;
    std::optional<std::vector<std::string>> lines = readLines(path, fault);
    if (!lines) {
      faults.push_back(fault);
      continue;
    }
    // The lines that are sound still serve their countries, so the list keeps them all.
    for (const std::string& line : *lines) cmbGSet(t).AddItem(line);
    cmbGSet(t).setListIndex(0);
    if (auto damage = setFault(path, *lines, cmbCountry(0).ListCount(), cmbCountry(1).ListCount(), cmbText(t),
                               SlotCount(t) / 2))
      faults.push_back(*damage);
  }
  showFaults("Error:  frmGround->LoadGSets", faults);
}

// ---- The ground grid

void frmGround::SaveGroundGrid() {
  for (int c = 0; c < kCategories; ++c)
    for (int s = 0; s < SlotCount(c); ++s)
      flxr.setTextMatrix(s + 1, c + 1, std::to_string(SlotList(c, s).ListIndex()));
  for (int side = 0; side < 2; ++side)
    flxr.setTextMatrix(side + 1, kCountryCol, std::to_string(cmbCountry(side).ListIndex()));
  flxr.setTextMatrix(kModeRow, kCountryCol, optDefault.Value() ? "-1" : "0");
}

void frmGround::LoadGroundGrid() {
  // Only this window writes the grid, but a cell that names no entry of its list is refused
  // rather than selected: the list keeps its choice and the box names the cell.
  std::vector<std::string> refused;
  auto restore = [&](ui::ListControl& list, int row, int col) {
    const std::string cell = flxr.TextMatrix(row, col);
    int index = -2;
    try {
      index = wholeNumber(cell);
    } catch (const std::exception&) {
    }
    if (index < -1 || index >= list.ListCount()) {
      refused.push_back("(" + std::to_string(row) + ", " + std::to_string(col) + ") \"" + cell + "\"");
      return;
    }
    list.setListIndex(index);
  };
  for (int c = 0; c < kCategories; ++c)
    for (int s = 0; s < SlotCount(c); ++s) restore(SlotList(c, s), s + 1, c + 1);
  for (int side = 0; side < 2; ++side) restore(cmbCountry(side), side + 1, kCountryCol);

  const std::string mode = flxr.TextMatrix(kModeRow, kCountryCol);
  if (mode == "-1")
    optDefault.setValue(true);
  else if (mode != "0")
    refused.push_back("(" + std::to_string(kModeRow) + ", " + std::to_string(kCountryCol) + ") \"" + mode + "\"");

  if (refused.empty()) return;
  std::string text = "Error:  frmGround->LoadGroundGrid\r\n\r\nThese cells of the ground grid name no entry of "
                     "their lists; those choices were left as they are:";
  for (const std::string& cell : refused) text += "\r\n" + cell;
  ui::MsgBox(program_, text);
}

} // namespace app
