#include "app/common/text.h"
#include "app/writer/flights/targetside.h"

#include <map>

#include "app/writer/flights/missiontext.h"

namespace app {

namespace {

// Attacks made into defences, by the first eleven characters of the line: type, class, and
// the fields that a defence sets ("1 40" for ground objects and bridges, the size swapped).
const std::map<std::string, std::string>& longForms() {
  static const std::map<std::string, std::string> forms = [] {
    std::map<std::string, std::string> m;
    for (const char* c : {"0", "1", "2"}) {
      const std::string k = c;
      m["0 " + k + " 0 0 250"] = "5 " + k + " 0 0 750";
      m["0 " + k + " 0 0 500"] = "5 " + k + " 0 0 500";
      m["0 " + k + " 0 0 750"] = "5 " + k + " 0 0 250";
      m["0 " + k + " 0 0 100"] = "5 " + k + " 0 0 25";
      m["1 " + k + " 0 0 250"] = "6 " + k + " 1 40 750";
      m["1 " + k + " 0 0 500"] = "6 " + k + " 1 40 500";
      m["1 " + k + " 0 0 750"] = "6 " + k + " 1 40 250";
      m["1 " + k + " 0 0 100"] = "6 " + k + " 1 40 25";
      m["2 " + k + " 0 0 500"] = "7 " + k + " 1 40 500";
    }
    return m;
  }();
  return forms;
}

// The other forms, by their first five characters: only type, class and the third field change.
const std::map<std::string, std::string>& shortForms() {
  static const std::map<std::string, std::string> forms = [] {
    std::map<std::string, std::string> m;
    for (const char* c : {"0", "1", "2"}) {
      const std::string k = c;
      m["0 " + k + " 0"] = "5 " + k + " 0";
      m["0 " + k + " 1"] = "5 " + k + " 1";
      m["1 " + k + " 0"] = m["1 " + k + " 1"] = "6 " + k + " 1";
      m["2 " + k + " 0"] = m["2 " + k + " 1"] = "7 " + k + " 1";
      m["4 " + k + " 1"] = "0 " + k + " 0";
      m["5 " + k + " 0"] = "0 " + k + " 0";
      m["5 " + k + " 1"] = "0 " + k + " 1";
      m["6 " + k + " 1"] = "1 " + k + " 0";
      m["7 " + k + " 1"] = "2 " + k + " 0";
    }
    return m;
  }();
  return forms;
}

} // namespace

std::string SwapTargetSide(const std::string& line) {
  const std::string trimmed = TrimBlanks(line);
  const auto whole = longForms().find(trimmed.substr(0, 11));
  if (trimmed.size() >= 11 && whole != longForms().end()) return ReplaceAll(line, whole->first, whole->second);
  const auto part = shortForms().find(trimmed.substr(0, 5));
  if (trimmed.size() >= 5 && part != shortForms().end()) return ReplaceFirst(line, part->first, part->second);
  return kNothing;
}

} // namespace app
