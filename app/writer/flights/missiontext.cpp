/*
 * Small text helpers for the mission writers; each takes its text by value and returns the changed
 * copy.
 */
#include "app/writer/flights/missiontext.h"

namespace app {

std::string ReplaceFirst(std::string text, const std::string& find, const std::string& with) {
  // An empty pattern would match at the very start, so the text comes back unchanged.
  if (find.empty()) return text;
  const std::size_t at = text.find(find);
  if (at != std::string::npos) text.replace(at, find.size(), with);
  return text;
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace app
