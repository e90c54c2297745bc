/*
 * String helpers for mission and briefing lines: searching, replacing, splitting into words or at
 * a separator, trimming spaces, and cutting or quoting text by character rather than by byte.
 */
#include "app/common/text.h"

#include <algorithm>

#include "platform/files/ansi.h"

namespace app {

bool IsInString(std::string_view find, std::string_view text) {
  // An empty find counts as absent, although std::string_view::find would report it at position 0.
  if (find.empty()) return false;
  return text.find(find) != std::string_view::npos;
}

bool ContainsAny(const std::string& text, std::initializer_list<const char*> words) {
  for (const char* word : words)
    if (IsInString(word, text)) return true;
  return false;
}

std::string ReplaceAll(std::string text, const std::string& find, const std::string& with) {
  if (find.empty()) return text;
  // The search resumes past the inserted text, so a replacement that holds find is not replaced
  // again: "aa" with "a" replaced by "aa" gives "aaaa".
  for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + with.size()))
    text.replace(at, find.size(), with);
  return text;
}

std::vector<std::string> Words(std::string_view text) {
  // The blanks a stream's word reading skips in the C locale.
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::vector<std::string> words;
  for (std::size_t at = text.find_first_not_of(kBlanks); at != std::string_view::npos;) {
    // find_first_of gives npos for the last word, and min turns that into the text's end.
    const std::size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
    words.emplace_back(text.substr(at, end - at));
    at = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::string WordAt(std::string_view text, std::size_t n) {
  const std::vector<std::string> words = Words(text);
  return n < words.size() ? words[n] : std::string();
}

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // Only spaces are trimmed, so a tab stays. An all-space text returns "" before find_last_not_of
  // is used.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < text.size(); ++n) {
    char32_t c = 0;
    // nextChar gives the byte length of the character at i, so the cut falls between characters as
    // the file layer reads them.
    i += files::nextChar(text, i, c);
  }
  return text.substr(0, i);
}

std::string QuotedValue(const std::string& text, std::size_t longest) {
  static const char* const digits = "0123456789ABCDEF";
  std::string shown = "\"";
  std::size_t i = 0;
  for (std::size_t count = 0; i < text.size() && count < longest; ++count) {
    char32_t c = 0;
    const std::size_t length = files::nextChar(text, i, c);
    // A code below 0xA0 fits in two hex digits, so a tab shows as \x09; count limits characters,
    // not bytes.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
      shown += "\\x";
      shown += digits[(c >> 4) & 0xF];
      shown += digits[c & 0xF];
    } else {
      shown.append(text, i, length);
    }
    i += length;
  }
  return shown + (i < text.size() ? "...\"" : "\"");
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
  const std::vector<std::string_view> pieces = SplitViewsAt(text, separator);
  return std::vector<std::string>(pieces.begin(), pieces.end());
}

std::vector<std::string_view> SplitViewsAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    // A trailing separator yields a final empty piece: "a,,b," splits into "a", "", "b" and "".
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

} // namespace app
