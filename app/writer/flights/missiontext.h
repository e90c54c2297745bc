#pragma once
// Text operations of the mission writers, done as the mission file's lines need them: blanks
// are the only white space of a waypoint line, replacements cover every occurrence.
#include <string>
#include <vector>

namespace app {

// Every occurrence of find replaced by with; an empty find replaces nothing.
std::string ReplaceAll(std::string text, const std::string& find, const std::string& with);
// The first occurrence only.
std::string ReplaceFirst(std::string text, const std::string& find, const std::string& with);
// Without leading and trailing blanks (blanks only, as the mission files use them).
std::string TrimBlanks(const std::string& text);
// Without trailing blanks.
std::string TrimRight(std::string text);
bool EndsWith(const std::string& text, const std::string& end);
// The text split at every single blank: two blanks in a row give an empty field.
std::vector<std::string> SplitAtBlanks(const std::string& text);

} // namespace app
