/*
 * Implements the fixture's readers over the data folder and the free text helpers the data tests
 * share. Each reader builds its name with path and reads through the program's text-file layer.
 * lines is the base for records, blockNumbers and mapNumbers. The free functions count or split
 * comma-, blank- and tab-separated texts and turn short digit texts into integers.
 */
#include "tests/data/data_folder.h"

#include <cctype>
#include <regex>

#include "app/common/filehelpers.h"
#include "platform/files/folders.h"
#include "platform/files/textfile.h"

namespace data_test {

bool DataFolder::exists(const std::string& relative) const { return files::exists(path(relative)); }

std::vector<std::string> DataFolder::lines(const std::string& relative) const {
  files::TextInput in(path(relative));
  std::vector<std::string> out;
  while (!in.atEnd()) out.push_back(in.readLine());
  return out;
}

// The file is read twice: once as lines to check each line's field count against the shape, then
// field by field. A wrong count is only an EXPECT failure, so the second pass still runs. For
// example, shape "TTTIIII" needs 7 fields per line.
std::vector<Record> DataFolder::records(const std::string& relative, const std::string& shape) const {
  for (const std::string& line : lines(relative))
    EXPECT_EQ(FieldCount(line), static_cast<int>(shape.size())) << relative << ": " << line;
  files::TextInput in(path(relative));
  std::vector<Record> out;
  while (!in.atEnd()) {
    Record record;
    for (char kind : shape)
      record.push_back(kind == 'I' ? std::to_string(in.readInteger()) : in.readText());
    out.push_back(record);
  }
  return out;
}

std::string DataFolder::block(const std::string& relative, int n) { return app::GetVXText(p, path(relative), n); }

std::vector<int> DataFolder::blockNumbers(const std::string& relative) const {
  // Matches "VXMG" followed by 0 or by a number without a leading zero. "VXMG007" and "VXMG12 "
  // both fail the match.
  static const std::regex marker("VXMG(0|[1-9][0-9]*)");
  std::vector<int> numbers;
  for (const std::string& line : lines(relative)) {
    // Lines without the prefix are block text and are skipped. Shorter lines simply compare
    // unequal.
    if (line.compare(0, 4, "VXMG") != 0) continue;
    std::smatch m;
    if (std::regex_match(line, m, marker))
      numbers.push_back(std::stoi(m[1]));
    else
      ADD_FAILURE() << relative << ": a line that cuts a block short: " << line;
  }
  return numbers;
}

std::vector<std::string> DataFolder::names(const std::string& pattern) const {
  return files::listNames(path(pattern));
}

std::vector<int> DataFolder::mapNumbers() const {
  std::vector<int> numbers;
  // A line that is no whole number becomes -1 through ToInt.
  for (const std::string& line : lines("trans_MapNo.ini")) numbers.push_back(ToInt(line));
  return numbers;
}

// Counting starts at 1, so an empty line has one field. Each quote toggles the quoted state, so
// `a,"b,c",d` gives 3.
int FieldCount(const std::string& line) {
  int count = 1;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) ++count;
  }
  return count;
}

std::vector<std::string> SplitBlanks(const std::string& text) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (;;) {
    const auto blank = text.find(' ', start);
    // When no blank is left, blank is npos, so the substring takes the rest of the text. For
    // example, "a  b" gives "a", "" and "b".
    fields.push_back(text.substr(start, blank - start));
    if (blank == std::string::npos) return fields;
    start = blank + 1;
  }
}

bool IsWholeNumber(const std::string& text) {
  // At most six digits keeps stoi within int range. A sign, a blank or an empty text returns
  // false.
  if (text.empty() || text.size() > 6) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Anything else, such as "-5" or "1234567", becomes -1.
int ToInt(const std::string& text) { return IsWholeNumber(text) ? std::stoi(text) : -1; }

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  // A trailing tab leaves an empty last cell, and an empty line yields one empty cell.
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    cells.push_back(line.substr(start, tab - start));
  cells.push_back(line.substr(start));
  return cells;
}

} // namespace data_test
