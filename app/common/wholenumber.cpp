/*
 * Parses whole numbers out of text. ReadWhole trims the allowed blanks, takes an optional sign,
 * digits and a fraction, then rounds and checks the range. Each wrapper fixes a WholeForm and maps
 * the fault to nothing, to a clamped value or to a run-time error.
 */
#include "app/common/wholenumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "platform/error.h"

namespace app {

WholeRead ReadWhole(std::string_view text, const WholeForm& form) {
  std::size_t i = 0, end = text.size();
  auto blank = [&](char c) { return form.blanks.find(c) != std::string_view::npos; };
  while (i < end && blank(text[i])) ++i;
  while (end > i && blank(text[end - 1])) --end;
  bool negative = false;
  if (i < end && ((form.plus && text[i] == '+') || (form.minus && text[i] == '-'))) negative = text[i++] == '-';
  // The size of the number, kept just past the long long range once beyond it.
  constexpr unsigned long long kBeyond = static_cast<unsigned long long>(LLONG_MAX) + 2;
  unsigned long long size = 0;
  std::size_t digits = 0;
  // Once size would pass the bound it stays at LLONG_MAX + 2, beyond even the magnitude of
  // LLONG_MIN. A longer run of digits still reads as out of range, and the sum never overflows.
  for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
    size = size > (kBeyond - 9) / 10 ? kBeyond : size * 10 + static_cast<unsigned>(text[i] - '0');
  double part = 0;
  if (form.fraction && i < end && text[i] == '.') {
    double scale = 0.1;
    // Fraction digits count toward digits, and so toward maxDigits: "1.25" has three digits.
    for (++i; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++digits, scale /= 10) part += (text[i] - '0') * scale;
  }
  if (digits == 0 || (i != end && !form.prefix) || (form.maxDigits != 0 && digits > form.maxDigits))
    return {0, WholeFault::NoNumber};
  // Half to even: "2.5" gives 2, "3.5" gives 4 and "2.51" gives 3. ".5" has one digit and reads as
  // 0.
  if (part > 0.5 || (part == 0.5 && size % 2 == 1)) ++size;
  // A negative number may reach LLONG_MAX + 1, so "-9223372036854775808" reads as LLONG_MIN. The
  // negation is done on the unsigned size.
  const unsigned long long most = static_cast<unsigned long long>(LLONG_MAX) + (negative ? 1 : 0);
  if (size > most) return {negative ? LLONG_MIN : LLONG_MAX, WholeFault::OutOfRange};
  const long long value = negative ? static_cast<long long>(0 - size) : static_cast<long long>(size);
  if (value < form.lo || value > form.hi) return {value, WholeFault::OutOfRange};
  return {value, WholeFault::None};
}

int wholeNumber(const std::string& text) {
  // Six digits fail before the range test: "123456" is a type mismatch, while "40000" is an
  // overflow.
  const WholeRead read = ReadWhole(text, {.blanks = " \t", .minus = true, .maxDigits = 5, .lo = INT16_MIN, .hi = INT16_MAX});
  if (read.fault == WholeFault::NoNumber) throw platform::RuntimeError(platform::errTypeMismatch, "Type mismatch");
  if (read.fault == WholeFault::OutOfRange) throw platform::RuntimeError(platform::errOverflow, "Overflow");
  return static_cast<int>(read.value);
}

std::optional<long long> RoundedWhole(const std::string& text) {
  const WholeRead read = ReadWhole(text, {.blanks = " \t", .plus = true, .minus = true, .fraction = true});
  // An out-of-range value is still returned, clamped to the long long limits.
  if (read.fault == WholeFault::NoNumber) return std::nullopt;
  return read.value;
}

std::optional<long long> CoordinateWhole(const std::string& text) {
  // No blanks are listed, so " 12" gives nothing.
  const WholeRead read = ReadWhole(text, {.plus = true, .minus = true, .maxDigits = 15});
  if (read.fault != WholeFault::None) return std::nullopt;
  return read.value;
}

long long SignedWhole(const std::string& text) {
  const std::optional<long long> value = CoordinateWhole(text);
  if (!value) throw platform::RuntimeError(platform::errTypeMismatch, "'" + text + "' is not a whole number");
  return *value;
}

std::optional<long long> DigitsWhole(const std::string& text) {
  const WholeRead read = ReadWhole(text, {});
  if (read.fault == WholeFault::NoNumber) return std::nullopt;
  return read.value;
}

std::optional<long> PlainWhole(const std::string& text) {
  const WholeRead read = ReadWhole(text, {.blanks = " \t", .plus = true, .minus = true, .lo = LONG_MIN, .hi = LONG_MAX});
  if (read.fault != WholeFault::None) return std::nullopt;
  return static_cast<long>(read.value);
}

long LeadingWhole(const std::string& text) {
  const WholeRead read =
      ReadWhole(text, {.blanks = " ", .plus = true, .minus = true, .prefix = true, .lo = LONG_MIN, .hi = LONG_MAX});
  // prefix lets the digits stop early: "12abc" gives 12. "abc", "" and a number out of range give
  // 0.
  return read.fault == WholeFault::None ? static_cast<long>(read.value) : 0;
}

std::optional<int> Whole16(const std::string& text) {
  const WholeRead read =
      ReadWhole(text, {.blanks = " ", .plus = true, .minus = true, .maxDigits = 6, .lo = INT16_MIN, .hi = INT16_MAX});
  if (read.fault != WholeFault::None) return std::nullopt;
  return static_cast<int>(read.value);
}

std::optional<long> WrittenWhole(const std::string& text) {
  const std::optional<long> value = PlainWhole(text);
  // The round trip through to_string turns away what PlainWhole accepted: " 7", "+7", "07" and
  // "-0" all differ from their rewrite.
  if (!value || std::to_string(*value) != text) return std::nullopt;
  return value;
}

std::optional<double> DecimalNumber(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::nullopt;
  const std::size_t end = text.find_last_not_of(" \t") + 1;
  double value = 0;
  // from_chars reads the decimal point the same on every machine (strtod follows the locale).
  const auto [stop, error] = std::from_chars(text.data() + begin, text.data() + end, value);
  // from_chars reports an overlong exponent as an error and reads "inf" and "nan" as values, which
  // isfinite then turns away. stop must reach the last character that is not a blank.
  if (error != std::errc() || stop != text.data() + end || !std::isfinite(value)) return std::nullopt;
  return value;
}

int TableIndex(const std::string& text, int first, int last) {
  // No blanks or sign are allowed, and a third digit makes NoNumber rather than out of range:
  // "100" is a type mismatch.
  const WholeRead read = ReadWhole(text, {.maxDigits = 2, .lo = first, .hi = last});
  if (read.fault == WholeFault::NoNumber) throw platform::RuntimeError(platform::errTypeMismatch, "Type mismatch");
  if (read.fault == WholeFault::OutOfRange)
    throw platform::RuntimeError(platform::errSubscript, "Subscript out of range");
  return static_cast<int>(read.value);
}

} // namespace app
