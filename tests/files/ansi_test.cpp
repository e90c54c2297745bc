/*
 * Checks that Windows-1252 bytes and UTF-8 text convert both ways: every byte survives a round
 * trip, and a character with no byte becomes a question mark.
 */
#include <gtest/gtest.h>

#include "platform/files/ansi.h"

namespace {

TEST(Ansi, EveryByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, char(b));
    EXPECT_EQ(files::toAnsi(files::fromAnsi(byte)), byte) << b;
  }
}

TEST(Ansi, Conversions) {
  struct Case {
    std::string ansi, utf8;
  };
  const Case cases[] = {
      {"abc", "abc"},
      {"\x80", "\u20ac"},
      {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},   // undefined in 1252
      {"\x9F\xA0\xC4\xFF", "\u0178\u00A0\u00C4\u00FF"},
      {"\x93q\x94", "\u201Cq\u201D"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files::fromAnsi(c.ansi), c.utf8);
    EXPECT_EQ(files::toAnsi(c.utf8), c.ansi);
  }
  // A character outside 1252 gives one question mark, even when it takes four UTF-8 bytes.
  EXPECT_EQ(files::toAnsi("\u0430\U0001F600x"), "??x");             // no byte for these
  // Input that is not valid UTF-8 is passed through byte for byte.
  EXPECT_EQ(files::toAnsi("\xC4\xFF\xE2\x82"), "\xC4\xFF\xE2\x82");  // not UTF-8: bytes stay
}

} // namespace
