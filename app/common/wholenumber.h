#pragma once
// Whole numbers in texts. Each routine is named by what it accepts - blanks around the number, a
// sign, how many digits, a fraction, the range - and every one reads through ReadWhole, so the
// rules differ only where a caller's values do.
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// How a text may hold a whole number.
struct WholeForm {
  std::string_view blanks = {};   // the characters allowed before and after it
  bool plus = false;           // a "+" before the digits
  bool minus = false;          // a "-" before the digits
  std::size_t maxDigits = 0;   // at most this many digits (of the fraction too); 0: any number
  bool fraction = false;       // a fraction after ".", rounded half to even
  bool prefix = false;         // the number the text begins with; what follows is not read
  long long lo = LLONG_MIN;    // the range
  long long hi = LLONG_MAX;
};

enum class WholeFault { None, NoNumber, OutOfRange };
struct WholeRead {
  long long value = 0;   // out of range: as near to it as a long long comes
  WholeFault fault = WholeFault::None;
};

// The number that the text holds in the form, or why it holds none.
WholeRead ReadWhole(std::string_view text, const WholeForm& form);

// A value of a data file or a set-up line (map and mission-type numbers, record numbers,
// catalogue fields): blanks around it, a minus and up to five digits, within the 16-bit range.
// Anything else is a run-time error, as reading it into an integer is: 13 when it is no number,
// 6 outside the range.
int wholeNumber(const std::string& text);

// A value the run time converts to a whole number: blanks around it, a sign, digits and a
// fraction rounded half to even; nothing when the text is no number. Kept wide.
std::optional<long long> RoundedWhole(const std::string& text);

// A coordinate's whole number (of a waypoint template or a launch site): a sign and up to 15
// digits, nothing around them; nothing otherwise.
std::optional<long long> CoordinateWhole(const std::string& text);
// The same, or error 13 naming the text.
long long SignedWhole(const std::string& text);

// A number of digits alone, as a mission numbers waypoints and bridges: no blank, no sign; one
// beyond a long long reads as the largest. Nothing otherwise.
std::optional<long long> DigitsWhole(const std::string& text);

// A number of a list entry or a grid cell: blanks around it, a sign, digits, within a long.
std::optional<long> PlainWhole(const std::string& text);

// The number a list entry begins with, after spaces and a sign; 0 when it begins with none, as
// an empty entry counts, or with one beyond a long.
long LeadingWhole(const std::string& text);

// A grid cell of a 16-bit value: spaces around it, a sign and up to six digits, within the
// 16-bit range; nothing otherwise.
std::optional<int> Whole16(const std::string& text);

// A whole number exactly as the program writes one: a minus when negative, digits without a
// leading zero, nothing around them ("7", never "07", "+7" or " 7"); nothing otherwise.
std::optional<long> WrittenWhole(const std::string& text);

// A number as the player types it or a one-line file holds it (the cache size): blanks around
// a decimal number, which may have a fraction and an exponent, and no sign but a minus. Nothing
// otherwise, nor for an infinite one.
std::optional<double> DecimalNumber(const std::string& text);

// A small table index: one or two digits and nothing else, from first to last; error 13 when
// it is no such number, 9 outside the range.
int TableIndex(const std::string& text, int first, int last);

} // namespace app
