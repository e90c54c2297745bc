#include "platform/files/escapes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "platform/files/ansi.h"

namespace files {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void appendEscape(std::string& out, char32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

int hexValue(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// The code of the escape that starts at byte i of the text, or -1.
long escapeAt(std::string_view text, std::size_t i) {
  if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') return -1;
  long code = 0;
  for (std::size_t k = i + 2; k < i + 6; ++k) {
    const int digit = hexValue(static_cast<unsigned char>(text[k]));
    if (digit < 0) return -1;
    code = code * 16 + digit;
  }
  return code;
}

// Whether a decoded character can be part of an escape: a backslash, a "u" or a digit.
bool formsEscapes(long code) { return code == '\\' || code == 'u' || hexValue(static_cast<char32_t>(code)) >= 0; }

bool isHigh(long code) { return code >= 0xD800 && code <= 0xDBFF; }
bool isLow(long code) { return code >= 0xDC00 && code <= 0xDFFF; }

// Appends a decoded character; a UTF-16 half joins the low half that follows it into one
// character, and a half alone is given back as its escape. Tells whether `low` was taken.
bool appendDecoded(std::string& out, long code, long low) {
  if (isHigh(code) && isLow(low)) {
    appendUtf8(out, static_cast<char32_t>(0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00)));
    return true;
  }
  if (isHigh(code) || isLow(code))
    appendEscape(out, static_cast<char32_t>(code));
  else
    appendUtf8(out, static_cast<char32_t>(code));
  return false;
}

// The decoding of a text in which a decoded backslash, "u" or digit may complete an escape with
// its neighbours. Every escape of the text is decoded first, each on its own (escapes never
// overlap: each begins at a backslash, which none holds further on); the text is then a list
// of units, bytes and decoded characters. An escape completed by decoded characters came into
// being when the last of them was decoded, at its code; the code-after-code rule decodes it
// only when its own code comes later. A queue takes them by code, and each decoded one may
// complete others in turn.
std::string decodeInOrder(std::string_view text) {
  constexpr std::uint32_t kDecoded = 0x80000000u, kNone = 0xFFFFFFFFu;
  std::vector<std::uint32_t> units;
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const long code = escapeAt(text, i); code >= 0) {
      units.push_back(static_cast<std::uint32_t>(code) | kDecoded);
      i += 6;
    } else {
      units.push_back(static_cast<unsigned char>(text[i++]));
    }
  }
  const auto count = static_cast<std::uint32_t>(units.size());
  std::vector<std::uint32_t> next(count), prev(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    next[i] = i + 1 < count ? i + 1 : kNone;
    prev[i] = i > 0 ? i - 1 : kNone;
  }
  auto value = [&](std::uint32_t i) { return static_cast<long>(units[i] & ~kDecoded); };
  auto isDecoded = [&](std::uint32_t i) { return (units[i] & kDecoded) != 0; };
  // The escape that starts at unit i: its code and when it came into being (the code of its
  // last decoded unit); code -1 for none.
  auto escapeFrom = [&](std::uint32_t i, long& since) -> long {
    if (i == kNone || value(i) != '\\') return -1;
    since = isDecoded(i) ? value(i) : -1;
    std::uint32_t k = next[i];
    if (k == kNone || value(k) != 'u') return -1;
    long code = 0;
    for (int digit = 0; digit <= 4; ++digit) {
      if (isDecoded(k)) since = std::max(since, value(k));
      if (digit == 4) break;
      k = next[k];
      const int v = k == kNone ? -1 : hexValue(static_cast<char32_t>(value(k)));
      if (v < 0) return -1;
      code = code * 16 + v;
    }
    return code;
  };
  using Pending = std::pair<long, std::uint32_t>;   // code, unit of the backslash
  std::priority_queue<Pending, std::vector<Pending>, std::greater<>> queue;
  std::vector<bool> queued(count, false);
  // The escapes that hold unit i (it and the five units before it may begin one), queued when
  // their code comes after they came into being.
  auto lookAround = [&](std::uint32_t i) {
    std::uint32_t start = i;
    for (int k = 0; k < 6 && start != kNone; ++k, start = prev[start]) {
      long since = -1;
      const long code = escapeFrom(start, since);
      if (code > since && !queued[start]) {
        queued[start] = true;
        queue.emplace(code, start);
      }
    }
  };
  for (std::uint32_t i = 0; i < count; ++i)
    if (isDecoded(i) && formsEscapes(value(i))) lookAround(i);
  while (!queue.empty()) {
    const auto [code, at] = queue.top();
    queue.pop();
    queued[at] = false;
    std::uint32_t after = at;
    for (int k = 0; k < 6; ++k) after = next[after];
    units[at] = static_cast<std::uint32_t>(code) | kDecoded;
    next[at] = after;
    if (after != kNone) prev[after] = at;
    if (formsEscapes(code)) lookAround(at);
  }

  std::string out;
  out.reserve(text.size());
  for (std::uint32_t i = count > 0 ? 0 : kNone; i != kNone; i = next[i]) {
    if (!isDecoded(i)) {
      out += static_cast<char>(value(i));
      continue;
    }
    const std::uint32_t j = next[i];
    if (appendDecoded(out, value(i), j != kNone && isDecoded(j) ? value(j) : -1)) i = j;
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

// One pass: the escapes of a text decode each on its own, unless a decoded backslash, "u" or
// digit can complete a new one, which the code-after-code rule may decode too (decodeInOrder).
std::string DecodeUnicodeEscapes(std::string_view text) {
  if (text.find("\\u") == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const long code = escapeAt(text, i);
    if (code < 0) {
      out += text[i++];
      continue;
    }
    if (formsEscapes(code)) return decodeInOrder(text);
    i += 6;
    const long low = escapeAt(text, i);
    if (appendDecoded(out, code, formsEscapes(low) ? -1 : low)) i += 6;
  }
  return out;
}

} // namespace files
