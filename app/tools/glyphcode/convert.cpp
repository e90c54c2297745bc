#include "app/tools/glyphcode/convert.h"

#include "platform/files/ansi.h"

namespace glyphcode {

namespace {

void appendEscape(std::string& out, char32_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

} // namespace

std::string ConvertToEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    char32_t c = 0;
    i += files::nextChar(text, i, c);
    if (c < 161) {
      files::appendUtf8(out, c);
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

} // namespace glyphcode
