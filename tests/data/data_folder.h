#pragma once
// The shipped data folder as the program sees it: a program folder laid out from what ships,
// read through the program's own file layer and shared routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_fixture.h"

namespace data_test {

using Record = std::vector<std::string>;

class DataFolder : public ::testing::Test {
protected:
  // The data folder followed by a relative name ("map1\\MissionType.ini").
  std::string path(const std::string& relative) const { return fx.dataFolder + relative; }
  bool exists(const std::string& relative) const;
  std::vector<std::string> lines(const std::string& relative) const;
  // Records of a record file, one field a letter of shape: 'T' text, 'I' integer (read through
  // the integer reader and kept in decimal). Every line must hold exactly that many fields.
  std::vector<Record> records(const std::string& relative, const std::string& shape) const;
  // Block n of a block file, as the help window gets it.
  std::string block(const std::string& relative, int n);
  // The numbers of a block file's marker lines, in file order; a line that begins with "VXMG"
  // but is no valid marker fails the test.
  std::vector<int> blockNumbers(const std::string& relative) const;
  // Names of the data folder entries that match a pattern such as "map1\\*_baseassign.ini".
  std::vector<std::string> names(const std::string& pattern) const;
  // The map numbers of the map list.
  std::vector<int> mapNumbers() const;

  testing_support::ProgramFixture fx;
  app::Program& p = fx.program();
};

// Fields of a comma-separated line, counting quoted texts as one field.
int FieldCount(const std::string& line);
// Fields separated by single blanks; empty texts between two blanks are kept.
std::vector<std::string> SplitBlanks(const std::string& text);
// The cells of a tab-separated line.
std::vector<std::string> SplitTabs(const std::string& line);
bool IsWholeNumber(const std::string& text);
int ToInt(const std::string& text);

} // namespace data_test
