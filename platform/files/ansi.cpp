#include "platform/files/ansi.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace files {
namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined five keep their own code.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codeOf(unsigned char b) {
  return (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char32_t(b);
}

} // namespace

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

namespace {

// The byte for a code point, or '?' when Windows-1252 has none.
char byteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c < 0x100)) return char(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return char(0x80 + i);
  return '?';
}

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when it is not valid UTF-8.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len;
  char32_t min;
  if (b0 >= 0xC2 && b0 <= 0xDF) { len = 2; c = b0 & 0x1F; min = 0x80; }
  else if (b0 >= 0xE0 && b0 <= 0xEF) { len = 3; c = b0 & 0x0F; min = 0x800; }
  else if (b0 >= 0xF0 && b0 <= 0xF4) { len = 4; c = b0 & 0x07; min = 0x10000; }
  else return 0;
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return len;
}

} // namespace

bool holdsInAnsi(char32_t c) { return c == U'?' || byteOf(c) != '?'; }

bool holdsTextInAnsi(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    i += nextChar(utf8, i, c);
    if (!holdsInAnsi(c)) return false;
  }
  return true;
}

std::size_t nextChar(std::string_view utf8, std::size_t i, char32_t& c) {
  if (std::size_t len = decodeUtf8(utf8, i, c)) return len;
  c = codeOf(static_cast<unsigned char>(utf8[i]));
  return 1;
}

namespace {

// The length of the run of ASCII bytes at s[i], which both encodings write alike.
std::size_t asciiRun(std::string_view s, std::size_t i) {
  std::size_t j = i;
  // Eight bytes at a time while none has its high bit set.
  for (std::uint64_t word = 0; j + sizeof word <= s.size(); j += sizeof word) {
    std::memcpy(&word, s.data() + j, sizeof word);
    if (word & 0x8080808080808080ULL) break;
  }
  while (j < s.size() && static_cast<unsigned char>(s[j]) < 0x80) ++j;
  return j - i;
}

// The length of a character in UTF-8.
std::size_t utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// The length of Windows-1252 bytes in UTF-8.
std::size_t decodedSize(std::string_view bytes) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t run = asciiRun(bytes, i);
    size += run;
    i += run;
    if (i < bytes.size()) size += utf8Length(codeOf(static_cast<unsigned char>(bytes[i++])));
  }
  return size;
}

} // namespace

bool isAscii(std::string_view text) { return asciiRun(text, 0) == text.size(); }

std::string fromAnsi(std::string_view bytes) {
  // Sized first, so that a long text is not copied as it grows.
  std::string out;
  out.reserve(decodedSize(bytes));
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t run = asciiRun(bytes, i);
    out.append(bytes, i, run);
    i += run;
    if (i < bytes.size()) appendUtf8(out, codeOf(static_cast<unsigned char>(bytes[i++])));
  }
  return out;
}

void decodeAnsi(std::string& text) {
  const std::size_t size = decodedSize(text);
  if (size == text.size()) return;
  // From the end backwards, each character to its place: a byte is read before its place is
  // written, and once both meet, what lies before is ASCII and stays.
  std::size_t in = text.size(), out = size;
  text.resize(size);
  char* const data = text.data();
  while (in < out) {
    // The ASCII run before `in` moves as a whole.
    std::size_t start = in;
    for (std::uint64_t word = 0; start >= sizeof word; start -= sizeof word) {
      std::memcpy(&word, data + start - sizeof word, sizeof word);
      if (word & 0x8080808080808080ULL) break;
    }
    while (start > 0 && static_cast<unsigned char>(data[start - 1]) < 0x80) --start;
    out -= in - start;
    std::memmove(data + out, data + start, in - start);
    in = start;
    if (in == out) break;
    std::string encoded;
    appendUtf8(encoded, codeOf(static_cast<unsigned char>(data[--in])));
    out -= encoded.size();
    std::memcpy(data + out, encoded.data(), encoded.size());
  }
}

std::string toAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t run = asciiRun(utf8, i);
    out.append(utf8, i, run);
    i += run;
    if (i == utf8.size()) break;
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t c = 0;
    if (std::size_t len = decodeUtf8(utf8, i, c)) {
      out += byteOf(c);
      i += len;
    } else {
      out += char(b);
      ++i;
    }
  }
  return out;
}

std::string utf8OfAnsiRead(std::string_view read) {
  const std::string bytes = toAnsi(read);
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t c = 0;
    i += nextChar(bytes, i, c);
    appendUtf8(text, c);
  }
  return text;
}

} // namespace files
