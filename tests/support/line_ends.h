#pragma once
// Players' files come with CR LF, LF or CR line ends: a test makes the copies of a real file
// in the other forms from the one it has.
#include <string>

namespace testing_support {

// The text with every line end (CR LF, LF or a lone CR) replaced by lineEnd.
inline std::string withLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += lineEnd;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Whether every line of the text ends in CR LF (the last one may have none): no lone CR or LF.
inline bool onlyCrLf(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') return false;
    if (text[i] == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') return false;
      ++i;
    }
  }
  return true;
}

} // namespace testing_support
