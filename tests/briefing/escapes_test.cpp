// Escaped text: the encoder and the decoder as tables, the decoding order, and what the briefing
// file writer adds for the characters that an 8-bit file cannot hold.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/briefing/briefingfile.h"
#include "platform/files/ansi.h"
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
      {"\\u005Cu005C", "\\u005C"},                  // nor when it has the same code
      // A backslash completes the escape of "u", whose "u" completes the escape of "é".
      {"\\u005C\\u005Cu007500E9", "\u00E9"},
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

// The decoding rule as it is written: for each code from 0 up, every escape of that code in the
// text as it then stands becomes its character, left to right. Only the codes that occur are
// visited, which changes nothing. Characters are kept as UTF-16 units until the end.
std::string decodedCodeAfterCode(const std::string& text) {
  std::vector<char32_t> units(text.begin(), text.end());
  std::vector<bool> decoded(units.size(), false);
  for (char32_t& u : units) u = static_cast<unsigned char>(u);
  auto escapeAt = [&](std::size_t i) -> long {
    if (i + 6 > units.size() || units[i] != '\\' || units[i + 1] != 'u') return -1;
    long code = 0;
    for (std::size_t k = i + 2; k < i + 6; ++k) {
      const char32_t c = units[k];
      const int digit = c >= '0' && c <= '9' ? int(c - '0') : c >= 'A' && c <= 'F' ? int(c - 'A' + 10) : -1;
      if (digit < 0) return -1;
      code = code * 16 + digit;
    }
    return code;
  };
  for (long code = -1;;) {
    long next = 0x10000;
    for (std::size_t i = 0; i < units.size(); ++i)
      if (const long c = escapeAt(i); c > code && c < next) next = c;
    if (next == 0x10000) break;
    code = next;
    std::vector<char32_t> out;
    std::vector<bool> outDecoded;
    for (std::size_t i = 0; i < units.size();) {
      if (escapeAt(i) == code) {
        out.push_back(static_cast<char32_t>(code));
        outDecoded.push_back(true);
        i += 6;
      } else {
        out.push_back(units[i]);
        outDecoded.push_back(decoded[i]);
        ++i;
      }
    }
    units = std::move(out);
    decoded = std::move(outDecoded);
  }
  std::string result;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t c = units[i];
    if (!decoded[i]) {
      result += static_cast<char>(c);
    } else if (c < 0xD800 || c > 0xDFFF) {
      files::appendUtf8(result, c);
    } else if (c < 0xDC00 && i + 1 < units.size() && decoded[i + 1] && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      files::appendUtf8(result, 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      result += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) result += kHex[(c >> shift) & 0xF];
    }
  }
  return result;
}

TEST(EscapedText, TheOnePassDecoderFollowsTheCodeAfterCodeRule) {
  // Pieces that chain: escapes of the backslash, of "u" and of digits, whole escapes, halves.
  const std::vector<std::string> pieces = {"\\", "u", "0", "0", "5", "C", "E", "9", "A", "4", "1", "7", "x", " ",
                                           "\\u", "\\u00", "\\u005C", "\\u0075", "\\u0030", "\\u0045",
                                           "\\u0039", "\\u0041", "\\u00E9", "\\u0043", "\\uD83D", "\\uDE00",
                                           "\\u00e9", "\u00E9", "u005C", "u0075", "u00E9", "005C", "75", "00E9"};
  std::mt19937 random(43);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1), length(1, 14);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    for (std::size_t k = length(random); k > 0; --k) text += pieces[piece(random)];
    ASSERT_EQ(DecodeUnicodeEscapes(text), decodedCodeAfterCode(text)) << text;
  }
}

// A damaged or hostile briefing of many distinct escapes decodes as fast as any other text.
TEST(EscapedText, ManyDistinctCodesDecodeInOnePass) {
  std::string text, expected;
  for (char32_t c = 0x100; c < 0xD800; ++c) {
    text += "\\u";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(c >> shift) & 0xF];
    files::appendUtf8(expected, c);
  }
  EXPECT_EQ(DecodeUnicodeEscapes(text), expected);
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
