#pragma once
// Numbers in list texts and one-value lines of the flight editor's data files.
#include <charconv>
#include <string>

namespace app::flightnumbers {

// The number a text begins with (after blanks); 0 when it begins with none, as an empty list
// text counts.
inline long leading(const std::string& text) {
  long value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin != end && *begin == ' ') ++begin;
  if (begin != end && *begin == '+') ++begin;
  std::from_chars(begin, end, value);
  return value;
}

// A whole decimal number with nothing but blanks around it.
inline bool whole(const std::string& text, long& value) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const auto last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  if (*begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end;
}

} // namespace app::flightnumbers
