// Escaped text: the encoder and the decoder as tables, the decoding order, and what the briefing
// file writer adds for the characters that an 8-bit file cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "app/briefing/briefingfile.h"
#include "platform/files/escapes.h"

namespace {

using files::DecodeUnicodeEscapes;
using files::EncodeUnicodeEscapes;

struct Case {
  const char* text;
  const char* escaped;
};

TEST(EscapedText, Encoding) {
  const Case cases[] = {
      {"Caf\u00E9", "Caf\\u00E9"},
      {"\u20AC", "\\u20AC"},                         // in Windows-1252, but above 160
      {"\u00A0", "\u00A0"},                          // the no-break space stays
      {"\u00A1", "\\u00A1"},
      {"\u044F\u0416", "\\u044F\\u0416"},            // Cyrillic: no 8-bit byte at all
      {"\uFFFF", "\\uFFFF"},
      {"\U0001F600", "\\uD83D\\uDE00"},              // beyond 16 bits: its two halves
      {"plain ASCII\r\nline two", "plain ASCII\r\nline two"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EncodeUnicodeEscapes(c.text), c.escaped);
    // Nothing is left to escape.
    EXPECT_EQ(EncodeUnicodeEscapes(c.escaped), c.escaped);
  }
}

TEST(EscapedText, Decoding) {
  const Case cases[] = {
      {"Caf\\u00E9", "Caf\u00E9"},
      {"\\u20AC and \\u044F", "\u20AC and \u044F"},
      {"\\u0041", "A"},                              // codes the encoder never writes decode too
      {"\\u00e9", "\\u00e9"},                        // lower-case digits are no escape
      {"\\u00E", "\\u00E"},                          // fewer than four digits
      {"\\u", "\\u"},
      {"\\U00E9", "\\U00E9"},
      {"no escapes at all", "no escapes at all"},
      // The decoding runs code after code: the backslash of \u005C forms a new escape with
      // what follows, decoded when its code comes later.
      {"\\u005Cu00E9", "\u00E9"},
      {"\\u005Cu0041", "\\u0041"},
      // "0", "9" and "E" come first, then the backslash, then "u": the escape they form
      // at last is decoded too.
      {"\\u005C\\u0075\\u0030\\u0030\\u0045\\u0039", "\u00E9"},
      {"\\uD83D\\uDE00", "\U0001F600"},              // two halves make one character
      {"\\uDE00", "\\uDE00"},                        // a half alone stays as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecodeUnicodeEscapes(c.text), c.escaped);
  }
  EXPECT_EQ(DecodeUnicodeEscapes("\\u0000x"), std::string("\0x", 2));
}

TEST(EscapedText, EncodedTextDecodesBack) {
  const std::string texts[] = {"Caf\u00E9 \u20AC \u044F\u0416 \U0001F600", "a backslash \\ and \\n stay",
                               "\u00A0\u00A1\u00FF\u0100"};
  for (const std::string& text : texts) EXPECT_EQ(DecodeUnicodeEscapes(EncodeUnicodeEscapes(text)), text);
  // A typed escape is read as its character.
  EXPECT_EQ(DecodeUnicodeEscapes(EncodeUnicodeEscapes("\\u0041")), "A");
}

TEST(EscapedText, EveryCodeOfTheBasicPlaneGoesBothWays) {
  for (char32_t c = 1; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string one;
    if (c < 0x80) one += char(c);
    else if (c < 0x800) one += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    else one += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    const std::string escaped = EncodeUnicodeEscapes(one);
    ASSERT_EQ(escaped.size() == 6, c >= 161) << static_cast<unsigned>(c);
    ASSERT_EQ(DecodeUnicodeEscapes(escaped), one) << static_cast<unsigned>(c);
  }
}

// The briefing file's values: line breaks as "\n", and every character an 8-bit file cannot
// hold as it stands as its escape.
TEST(EscapedText, BriefingValues) {
  const Case cases[] = {
      {"one\r\ntwo", "one\\ntwo"},
      {"lone\nfeed and lone\rreturn", "lone\\nfeed and lone\\nreturn"},
      {"Caf\u00E9", "Caf\\u00E9"},
      {"\u0080\u0085\u009F", "\\u0080\\u0085\\u009F"},   // C1 controls that Windows-1252 lacks
      {"\u0081\u008D\u00A0", "\u0081\u008D\u00A0"},       // these have their byte
      {"typed \\n and \\u00e9", "typed \\n and \\u00e9"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::BriefingValue(c.text), c.escaped) << c.text;
}

} // namespace
