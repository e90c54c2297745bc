#include "app/common/text.h"

namespace app {

bool IsInString(const std::string& find, const std::string& text) {
  if (find.empty()) return false;
  return text.find(find) != std::string::npos;
}

bool ContainsAny(const std::string& text, std::initializer_list<const char*> words) {
  for (const char* word : words)
    if (IsInString(word, text)) return true;
  return false;
}

std::string ReplaceAll(std::string text, const std::string& find, const std::string& with) {
  if (find.empty()) return text;
  for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + with.size()))
    text.replace(at, find.size(), with);
  return text;
}

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace app
