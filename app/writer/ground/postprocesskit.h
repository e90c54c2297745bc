#pragma once
// Text steps of the ground post-processing: case-sensitive containment, replacing every
// occurrence, and trimming the blanks around a line (blanks only, as a mission line has).
#include <string>

#include "app/shell/module1.h"

namespace app::groundkit {

inline bool contains(const std::string& text, const std::string& find) { return IsInString(find, text); }

inline std::string replaceAll(const std::string& text, const std::string& find, const std::string& with) {
  if (find.empty()) return text;
  std::string out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(find, from)) != std::string::npos; from = at + find.size())
    out += text.substr(from, at - from) + with;
  return out + text.substr(from);
}

inline std::string trim(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

} // namespace app::groundkit
