// The whole-number readers: each text through every reader, so that a reader's rule (blanks,
// sign, digits, fraction, range) is seen beside the others'.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/common/wholenumber.h"
#include "platform/error.h"

namespace {

// What a reader makes of a text: the number, "none", or "error N".
template <class Read>
std::string outcome(Read&& read) {
  // Only a platform::RuntimeError becomes "error N", from its number; any other exception escapes
  // and fails the test.
  try {
    const auto value = read();
    // The requires-expression picks the branch at compile time: a reader returning an optional
    // prints its value or "none", and a reader returning a plain number prints that number. So
    // "none" in the table can only come from the optional readers.
    if constexpr (requires { value.has_value(); })
      return value ? std::to_string(*value) : "none";
    else
      return std::to_string(value);
  } catch (const platform::RuntimeError& error) {
    return "error " + std::to_string(error.Number());
  }
}

// One row per text: the text, then each reader's expected outcome string. Because every column
// holds the string that outcome produces, readers that return an optional, return a number or
// throw can sit in one table.
struct Case {
  std::string text;
  const char* data;      // wholeNumber: a data file's value
  const char* rounded;   // RoundedWhole
  const char* coordinate;// SignedWhole
  const char* plain;     // PlainWhole
  const char* leading;   // LeadingWhole
  const char* cell16;    // Whole16
  // The bounds 0 to 6 come from the call in the loop. For example, "7" lies above 6 and gives
  // "error 9", while "06" gives 6.
  const char* index;     // TableIndex, 0 to 6
  const char* written;   // WrittenWhole
  const char* digits;    // DigitsWhole
};

// Each row runs through all nine readers. A row such as "3.5" then shows the readers side by side:
// RoundedWhole gives 4, LeadingWhole gives 3, and most of the others give "none" or an error.
TEST(WholeNumbers, EachReaderKeepsItsRule) {
  const Case cases[] = {
      {"5", "5", "5", "5", "5", "5", "5", "5", "5", "5"},
      {" 5\t", "5", "5", "error 13", "5", "5", "none", "error 13", "none", "none"},
      {"  5  ", "5", "5", "error 13", "5", "5", "5", "error 13", "none", "none"},
      {"-7", "-7", "-7", "-7", "-7", "-7", "-7", "error 13", "-7", "none"},
      {"+7", "error 13", "7", "7", "7", "7", "7", "error 13", "none", "none"},
      {"", "error 13", "none", "error 13", "none", "0", "none", "error 13", "none", "none"},
      {"   ", "error 13", "none", "error 13", "none", "0", "none", "error 13", "none", "none"},
      {"-", "error 13", "none", "error 13", "none", "0", "none", "error 13", "none", "none"},
      {"- 5", "error 13", "none", "error 13", "none", "0", "none", "error 13", "none", "none"},
      {"2.5", "error 13", "2", "error 13", "none", "2", "none", "error 13", "none", "none"},
      {"3.5", "error 13", "4", "error 13", "none", "3", "none", "error 13", "none", "none"},
      {"-3.51", "error 13", "-4", "error 13", "none", "-3", "none", "error 13", "none", "none"},
      {"12abc", "error 13", "none", "error 13", "none", "12", "none", "error 13", "none", "none"},
      {"7", "7", "7", "7", "7", "7", "7", "error 9", "7", "7"},
      {"06", "6", "6", "6", "6", "6", "6", "6", "none", "6"},
      {"32767", "32767", "32767", "32767", "32767", "32767", "32767", "error 13", "32767", "32767"},
      {"-32768", "-32768", "-32768", "-32768", "-32768", "-32768", "-32768", "error 13", "-32768", "none"},
      {"32768", "error 6", "32768", "32768", "32768", "32768", "none", "error 13", "32768", "32768"},
      {"123456", "error 13", "123456", "123456", "123456", "123456", "none", "error 13", "123456", "123456"},
      {"0000001", "error 13", "1", "1", "1", "1", "none", "error 13", "none", "1"},
      {"123456789012345", "error 13", "123456789012345", "123456789012345", "123456789012345", "123456789012345",
       "none", "error 13", "123456789012345", "123456789012345"},
      {"1234567890123456", "error 13", "1234567890123456", "error 13", "1234567890123456", "1234567890123456", "none",
       "error 13", "1234567890123456", "1234567890123456"},
      {"-9223372036854775808", "error 13", "-9223372036854775808", "error 13", "-9223372036854775808",
       "-9223372036854775808", "none", "error 13", "-9223372036854775808", "none"},
      {"99999999999999999999", "error 13", "9223372036854775807", "error 13", "none", "0", "none", "error 13", "none", "9223372036854775807"},
      // Two signs make no number.
      {"+-5", "error 13", "none", "error 13", "none", "0", "none", "error 13", "none", "none"},
  };
  // SCOPED_TRACE adds the row's text to every failure message inside this iteration.
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    // The lambda captures c by reference, so outcome calls the reader inside its own try block and
    // can catch what it throws.
    EXPECT_EQ(outcome([&] { return app::wholeNumber(c.text); }), c.data);
    EXPECT_EQ(outcome([&] { return app::RoundedWhole(c.text); }), c.rounded);
    EXPECT_EQ(outcome([&] { return app::SignedWhole(c.text); }), c.coordinate);
    EXPECT_EQ(outcome([&] { return app::PlainWhole(c.text); }), c.plain);
    EXPECT_EQ(outcome([&] { return app::LeadingWhole(c.text); }), c.leading);
    EXPECT_EQ(outcome([&] { return app::Whole16(c.text); }), c.cell16);
    EXPECT_EQ(outcome([&] { return app::TableIndex(c.text, 0, 6); }), c.index);
    EXPECT_EQ(outcome([&] { return app::WrittenWhole(c.text); }), c.written);
    EXPECT_EQ(outcome([&] { return app::DigitsWhole(c.text); }), c.digits);
    // The coordinate reader is the same rule as SignedWhole without the error.
    const std::optional<long long> coordinate = app::CoordinateWhole(c.text);
    EXPECT_EQ(coordinate ? std::to_string(*coordinate) : "error 13", c.coordinate);
  }
}

// The number a player types or a one-line file holds: a decimal, blanks around it.
TEST(WholeNumbers, DecimalNumbers) {
  // An empty value means DecimalNumber must reject the text. The rejected texts cover a leading
  // plus, blanks only, an inner blank or comma, words, inf, nan, and 1e999, which lies beyond the
  // range of a double.
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"100", 100},        {" 12.5\t", 12.5}, {"-5", -5},          {"1e2", 100},         {"0.0", 0},
      {"+5", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt}, {"12 5", std::nullopt}, {"12,5", std::nullopt},
      {"abc", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt},
  };
  // Optionals compare equal when both are empty or both hold equal doubles. The comparison is
  // exact, so every expected value here (100, 12.5, -5, 0) is exactly representable as a double.
  // Streaming c.text names the failing case in the message.
  for (const auto& c : cases) EXPECT_EQ(app::DecimalNumber(c.text), c.value) << c.text;
}

} // namespace
