#include "platform/files/escapes.h"

#include <set>

#include "platform/files/ansi.h"

namespace files {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void appendEscape(std::string& out, char32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code of the escape that starts at i, or -1.
long escapeAt(std::string_view text, std::size_t i) {
  if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') return -1;
  long code = 0;
  for (std::size_t k = i + 2; k < i + 6; ++k) {
    const int digit = hexValue(text[k]);
    if (digit < 0) return -1;
    code = code * 16 + digit;
  }
  return code;
}

// The codes of every escape in the text above a bound.
void collectCodes(std::string_view text, long above, std::set<long>& codes) {
  for (std::size_t i = text.find("\\u"); i != std::string_view::npos; i = text.find("\\u", i + 1)) {
    const long code = escapeAt(text, i);
    if (code > above) codes.insert(code);
  }
}

// A UTF-16 half is kept as its three-byte form until the halves are paired at the end.
void appendUnit(std::string& out, char32_t c) {
  if (c >= 0xD800 && c <= 0xDFFF) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    appendUtf8(out, c);
  }
}

// The half that starts at i in its three-byte form, or 0.
char32_t halfAt(const std::string& text, std::size_t i) {
  if (i + 3 > text.size() || static_cast<unsigned char>(text[i]) != 0xED) return 0;
  const auto b1 = static_cast<unsigned char>(text[i + 1]);
  const auto b2 = static_cast<unsigned char>(text[i + 2]);
  if (b1 < 0xA0 || b1 > 0xBF || (b2 & 0xC0) != 0x80) return 0;
  return 0xD000 | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
}

std::string pairHalves(const std::string& text) {
  if (text.find('\xED') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t high = halfAt(text, i);
    if (high == 0) {
      out += text[i++];
      continue;
    }
    const char32_t low = halfAt(text, i + 3);
    if (high < 0xDC00 && low >= 0xDC00) {
      appendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
      i += 6;
    } else {
      appendEscape(out, high);
      i += 3;
    }
  }
  return out;
}

} // namespace

std::string EncodeUnicodeEscapes(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    char32_t c = 0;
    i += nextChar(text, i, c);
    if (c < 161) {
      appendUtf8(out, c);
    } else if (c <= 0xFFFF) {
      appendEscape(out, c);
    } else {
      c -= 0x10000;
      appendEscape(out, 0xD800 + (c >> 10));
      appendEscape(out, 0xDC00 + (c & 0x3FF));
    }
  }
  return out;
}

std::string DecodeUnicodeEscapes(std::string_view text) {
  std::set<long> codes;
  collectCodes(text, -1, codes);
  std::string current(text);
  if (codes.empty()) return current;
  // Only the codes that occur are visited, in ascending order; a decoded backslash, "u" or
  // hexadecimal digit can form a new escape, whose code is visited later when it is higher.
  while (!codes.empty()) {
    const long code = *codes.begin();
    codes.erase(codes.begin());
    std::string next;
    next.reserve(current.size());
    bool formsEscapes = false;
    for (std::size_t i = 0; i < current.size();) {
      if (current[i] == '\\' && escapeAt(current, i) == code) {
        appendUnit(next, static_cast<char32_t>(code));
        formsEscapes = true;
        i += 6;
      } else {
        next += current[i++];
      }
    }
    current = std::move(next);
    const bool escapeChar = code == '\\' || code == 'u' || hexValue(static_cast<char>(code)) >= 0;
    if (formsEscapes && code < 128 && escapeChar) collectCodes(current, code, codes);
  }
  return pairHalves(current);
}

} // namespace files
