#pragma once
// Text operations of the mission writers, done as the mission file's lines need them: blanks
// are the only white space of a waypoint line. The ones the rest of the program shares are in
// app/common/text.h.
#include <string>
#include <vector>

#include "app/common/text.h"

namespace app {

// The first occurrence only.
std::string ReplaceFirst(std::string text, const std::string& find, const std::string& with);
// Without trailing blanks.
std::string TrimRight(std::string text);
bool EndsWith(const std::string& text, const std::string& end);

} // namespace app
