// The ground objects editor's state: the catalogue lists, the slot lists, the country lists and
// set lists from the data folder's database files, and the ground grid that commits them.
//
// Every data file is read whole and checked before its lists take anything, so a list holds a
// whole file or nothing of it. A file that is missing, empty or damaged is named once in one box
// for the procedure, and loading goes on with the next file: the window always loads, and every
// category keeps its "Default" and "Remove" entries.
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "app/common/outcome.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/ground/frmGround.h"

namespace app {

namespace {

// A record file read whole: each record's fields, one record after another, as views into the
// file's text, which the reading holds.
struct RecordFile {
  std::unique_ptr<files::TextInput> in;
  std::vector<std::string_view> fields;
  std::size_t width = 0;
  std::size_t records() const { return fields.size() / width; }
  std::string_view at(std::size_t record, std::size_t field) const { return fields[record * width + field]; }
};

// The records of a record file of `fields` text fields a record. A record that ends before its
// last field, or runs past it, is damaged (a reader that went on would shift every later field).
Outcome<RecordFile> readRecords(const std::string& path, int fields) {
  RecordFile file;
  file.width = static_cast<std::size_t>(fields);
  std::optional<Fault> damage;
  const bool read = SkipOnError([&] {
    file.in = std::make_unique<files::TextInput>(path);
    files::TextInput& in = *file.in;
    while (!in.atEnd()) {
      for (int f = 0; f < fields; ++f) {
        if (in.atEnd() || (f > 0 && in.fieldEndedLine())) {
          damage = Fault{path, "record " + std::to_string(file.records() + 1),
                         "it has fewer than " + std::to_string(fields) + " fields"};
          return;
        }
        file.fields.push_back(in.readField());
      }
      if (!in.fieldEndedLine()) {
        damage = Fault{path, "record " + std::to_string(file.records()),
                       "it has more than " + std::to_string(fields) + " fields"};
        return;
      }
    }
  });
  if (!read) return Fault{path, "", "the file is missing or cannot be read"};
  if (damage) return *damage;
  if (file.fields.empty()) return Fault{path, "", "the file holds no records"};
  return file;
}

// The lines of a plain list file, each taken whole.
Outcome<std::vector<std::string>> readLines(const std::string& path) {
  std::vector<std::string> lines;
  const bool read = SkipOnError([&] {
    files::TextInput in(path);
    while (!in.atEnd()) lines.push_back(in.readLine());
  });
  if (!read) return Fault{path, "", "the file is missing or cannot be read"};
  if (lines.empty()) return Fault{path, "", "the file is empty"};
  return lines;
}

bool isTypeCode(std::string_view code) {
  return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

} // namespace

void frmGround::LoadGroundData() {
  std::vector<std::string> faults;
  for (int c = 0; c < kGroundCategories; ++c) {
    ui::ComboBox* lists[] = {&cmbText(c), &cmbCode(c), &cmbType(c), &cmbSpeed(c), &cmbPicS(c), &cmbPicW(c)};
    for (ui::ComboBox* list : lists) {
      list->AddItem("Default");
      list->AddItem("Remove");
    }
    const std::string path = program_.gDataFolder + GroundCategories()[c].file;
    Outcome<RecordFile> records = readRecords(path, 6);
    for (std::size_t r = 0; records && r < records->records(); ++r) {
      const std::string record = "record " + std::to_string(r + 1);
      const std::string_view side = records->at(r, 3);
      if (records->at(r, 0).empty() || records->at(r, 1).empty())
        records = Fault{path, record, "the name and the class must not be empty"};
      else if (!isTypeCode(records->at(r, 2)))
        records = Fault{path, record, "the type code must be two lower-case letters"};
      else if (side != "0" && side != "1" && side != "2")
        records = Fault{path, record, "the side code must be 0, 1 or 2"};
    }
    if (records) {
      std::vector<std::string> fields[6];
      for (int f = 0; f < 6; ++f) {
        fields[f].reserve(records->records());
        for (std::size_t r = 0; r < records->records(); ++r) {
          const std::string_view field = records->at(r, static_cast<std::size_t>(f));
          if (f != 1) {
            fields[f].emplace_back(field);
            continue;
          }
          // A class stands between blanks in its list.
          std::string& padded = fields[f].emplace_back();
          padded.reserve(field.size() + 2);
          padded.append(1, ' ').append(field).append(1, ' ');
        }
        lists[f]->AddItems(std::move(fields[f]));
      }
    } else {
      faults.push_back(records.fault().text());
    }
    for (ui::ComboBox* list : lists) list->setListIndex(0);
  }
  showFaults("Error:  frmGround->LoadGroundData", faults);
}

void frmGround::LoadTabs() {
  Trapped(program_, "Error:  frmGround->LoadTabs", [&] {
    for (int c = 0; c < kGroundCategories; ++c)
      for (ui::ComboBox* list : SlotLists(c).members())
        list->AddItemsOf(cmbText(c));
  });
}

// A set file's lines against the layout the suggestions read: three lines (one a year period)
// for each red country from the second on, then the same for the blue countries; each line at
// least one entry a slot of a side, each entry an entry of the category's lists. The first
// fault found names the file.
namespace {
std::optional<Fault> setFault(const std::string& path, const std::vector<std::string>& lines, int redCountries,
                              int blueCountries, const ui::ComboBox& names, int entriesNeeded) {
  if (redCountries > 0 && blueCountries > 0) {
    const int needed = 3 * (redCountries - 1) + 3 * (blueCountries - 1);
    if (static_cast<int>(lines.size()) < needed)
      return Fault{path, "",
                   "it holds " + std::to_string(lines.size()) + " set lines; the country lists need " +
                       std::to_string(needed)};
  }
  // The list's names looked up at once rather than searched for each entry.
  const std::unordered_set<std::string_view> known(names.Items().begin(), names.Items().end());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::vector<std::string_view> entries = SplitViewsAt(lines[k], ',');
    if (static_cast<int>(entries.size()) < entriesNeeded)
      return Fault{path, "line " + std::to_string(k + 1),
                   "it has fewer than " + std::to_string(entriesNeeded) + " entries"};
    for (int e = 0; e < entriesNeeded; ++e)
      if (known.count(entries[e]) == 0)
        return Fault{path, "line " + std::to_string(k + 1),
                     "\"" + std::string(entries[e]) + "\" is no object of its list"};
  }
  return std::nullopt;
}
} // namespace

void frmGround::LoadPlaneCountries() {
  std::vector<std::string> faults;
  for (int side = 0; side < 2; ++side) {
    const std::string path = program_.gDataFolder + (side == 0 ? "database\\g_cred.ini" : "database\\g_cblue.ini");
    if (auto lines = readLines(path)) {
      cmbCountry(side).AddItems(std::move(*lines));
    } else {
      faults.push_back(lines.fault().text());
    }
  }

  const std::string prefixes = program_.gDataFolder + kUnitPrefixesFile;
  Outcome<RecordFile> records = readRecords(prefixes, 2);
  for (std::size_t r = 0; records && r < records->records(); ++r) {
    const std::string country(records->at(r, 1));
    if (cmbCountry(0).FindExact(country) < 0 && cmbCountry(1).FindExact(country) < 0)
      records = Fault{prefixes, "record " + std::to_string(r + 1), "\"" + country + "\" is in neither country list"};
  }
  if (records) {
    for (std::size_t r = 0; r < records->records(); ++r) {
      cmbCSub(0).AddItem(std::string(records->at(r, 0)));
      cmbCSub(1).AddItem(std::string(records->at(r, 1)));
    }
  } else {
    faults.push_back(records.fault().text());
  }

  const std::string sets = program_.gDataFolder + GroundSetsFile(4);
  if (auto lines = readLines(sets)) {
    std::optional<Fault> damage =
        setFault(sets, *lines, cmbCountry(0).ListCount(), cmbCountry(1).ListCount(), cmbText(4), GroundSlotCount(4) / 2);
    cmbCSub(2).AddItems(std::move(*lines));
    if (damage) faults.push_back(damage->text());
  } else {
    faults.push_back(lines.fault().text());
  }

  for (int i = 0; i < 3; ++i)
    if (cmbCSub(i).ListCount() > 0) cmbCSub(i).setListIndex(0);
  showFaults("Error:  frmGround->LoadPlaneCountries", faults);
}

void frmGround::LoadGSets() {
  std::vector<std::string> faults;
  for (int t : {0, 1, 2, 3, 5, 6, 7}) {
    const std::string path = program_.gDataFolder + GroundSetsFile(t);
    Outcome<std::vector<std::string>> lines = readLines(path);
    if (!lines) {
      faults.push_back(lines.fault().text());
      continue;
    }
    std::optional<Fault> damage =
        setFault(path, *lines, cmbCountry(0).ListCount(), cmbCountry(1).ListCount(), cmbText(t), GroundSlotCount(t) / 2);
    // The lines that are sound still serve their countries, so the list keeps them all.
    cmbGSet(t).AddItems(std::move(*lines));
    cmbGSet(t).setListIndex(0);
    if (damage) faults.push_back(damage->text());
  }
  showFaults("Error:  frmGround->LoadGSets", faults);
}

// ---- The ground grid

void frmGround::SaveGroundGrid() {
  for (int c = 0; c < kGroundCategories; ++c)
    for (int s = 0; s < GroundSlotCount(c); ++s)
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
    SkipOnError([&] { index = wholeNumber(cell); });
    if (index < -1 || index >= list.ListCount()) {
      refused.push_back("(" + std::to_string(row) + ", " + std::to_string(col) + ") \"" + cell + "\"");
      return;
    }
    list.setListIndex(index);
  };
  for (int c = 0; c < kGroundCategories; ++c)
    for (int s = 0; s < GroundSlotCount(c); ++s) restore(SlotList(c, s), s + 1, c + 1);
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
