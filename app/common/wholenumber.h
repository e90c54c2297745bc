#pragma once
// A value of a data file that must be a whole number (map and mission-type numbers, record
// numbers, catalogue fields): blanks around it, an optional minus and up to five digits within
// the 16-bit range. Anything else is a run-time error, as reading it into an integer is.
#include <string>

#include "platform/error.h"

namespace app {

inline int wholeNumber(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  const std::size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) throw platform::RuntimeError(platform::errTypeMismatch, "Type mismatch");
  const std::string digits = text.substr(begin, end - begin + 1);
  const std::size_t i = digits[0] == '-' ? 1 : 0;
  if (i == digits.size() || digits.size() - i > 5) throw platform::RuntimeError(platform::errTypeMismatch, "Type mismatch");
  for (std::size_t k = i; k < digits.size(); ++k)
    if (digits[k] < '0' || digits[k] > '9') throw platform::RuntimeError(platform::errTypeMismatch, "Type mismatch");
  const long value = std::stol(digits);
  if (value < -32768 || value > 32767) throw platform::RuntimeError(platform::errOverflow, "Overflow");
  return static_cast<int>(value);
}

} // namespace app
