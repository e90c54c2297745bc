#include "app/writer/flights/syntax.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "app/common/datafiles.h"
#include "app/common/wholenumber.h"

namespace app {

namespace {

std::string lineFault(const std::string& line) {
  if (line.empty()) return "an empty line";
  if (HoldsUnreadableBytes(line)) return "a control character or an undefined byte";
  if (line[0] == '[') {
    if (line.back() != ']' || line.find(' ') != std::string::npos) return "a section name that is not \"[Name]\"";
    return "";
  }
  if (line.size() < 3 || line.rfind("  ", 0) != 0 || line[2] == ' ') return "a line not indented by two blanks";
  if (line.back() == ' ') return "a trailing blank";
  return "";
}

using Words = std::vector<std::string>;

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A bridge of the map: objectives name it, the mission file does not hold it.
bool mapBridge(const std::string& name) { return name.rfind("Bridge", 0) == 0 && DigitsWhole(name.substr(6)); }

// A mission read for its names: its lines by section, as words.
class MissionNames {
public:
  struct Line {
    int number;
    std::string section;   // the section the line opens ("[X]" gives "X"), or the one it is in
    bool head;
    Words words;
  };

  explicit MissionNames(const std::string& text) {
    std::string section;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      start = end + 1;
      ++number;
      if (!line.empty() && line[0] == '[') {
        const std::size_t close = line.find(']');
        section = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        entries_[section];
        lines_.push_back({number, section, true, {}});
        continue;
      }
      Words words;
      std::istringstream split(line);
      for (std::string word; split >> word;) words.push_back(word);
      if (words.empty()) continue;
      ++entries_[section];
      if (section == "Wing") wings_.insert(words[0]);
      if (section == "Chiefs") chiefs_.insert(words[0]);
      if (section == "Chiefs" || section == "NStationary") objects_.insert(words[0]);
      lines_.push_back({number, section, false, std::move(words)});
    }
  }

  const std::vector<Line>& lines() const { return lines_; }
  bool wing(const std::string& name) const { return wings_.count(name) != 0; }
  bool chief(const std::string& name) const { return chiefs_.count(name) != 0; }
  bool object(const std::string& name) const { return objects_.count(name) != 0; }
  bool section(const std::string& name) const { return entries_.count(name) != 0; }
  int entries(const std::string& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? 0 : it->second;
  }
  // The head of a route "[X_Road]" whose chief X is not in [Chiefs].
  bool chieflessRoute(const Line& line) const {
    return line.head && endsWith(line.section, "_Road") && !chief(line.section.substr(0, line.section.size() - 5));
  }
  // A line of a listed wing's route.
  bool waypoint(const Line& line) const {
    return !line.head && endsWith(line.section, "_Way") && wing(line.section.substr(0, line.section.size() - 4));
  }
  // What a waypoint aims at: the words after its place, height and speed, less the radio
  // silence mark.
  static Words target(const Line& line) {
    Words target(line.words.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, line.words.size())),
                 line.words.end());
    if (!target.empty() && target.back() == "&1") target.pop_back();
    return target;
  }
  // The object an objective names, when it names one.
  static const std::string* objective(const Line& line) {
    return !line.head && line.section == "Target" && line.words.size() >= 10 ? &line.words[9] : nullptr;
  }

private:
  std::vector<Line> lines_;
  std::map<std::string, int> entries_;   // the lines of each section
  std::set<std::string> wings_, chiefs_, objects_;
};

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// What is wrong with the names of one line, or nothing.
std::string lineReferenceFault(const MissionNames& m, const MissionNames::Line& line) {
  const std::string& section = line.section;
  if (line.head) {
    if (m.chieflessRoute(line))
      return "the route [" + section + "] belongs to the chief " + quoted(section.substr(0, section.size() - 5)) +
             ", which [Chiefs] does not hold";
    if (endsWith(section, "_Way") && !m.wing(section.substr(0, section.size() - 4)))
      return "the route [" + section + "] belongs to the wing " + quoted(section.substr(0, section.size() - 4)) +
             ", which [Wing] does not list";
    return "";
  }
  const Words& w = line.words;
  if (section == "MAIN" && w[0] == "player" && w.size() >= 2 && !m.wing(w[1]))
    return "the player flies the wing " + quoted(w[1]) + ", which [Wing] does not list";
  if (section == "Wing") {
    if (!m.section(w[0])) return "the wing " + quoted(w[0]) + " has no section [" + w[0] + "]";
    if (m.entries(w[0] + "_Way") == 0) return "the wing " + quoted(w[0]) + " has no route [" + w[0] + "_Way]";
    return "";
  }
  if (m.waypoint(line)) {
    const Words target = MissionNames::target(line);
    if (target.empty()) return "";
    const std::optional<long long> number = target.size() == 2 ? DigitsWhole(target[1]) : std::nullopt;
    if (!number)
      return "the waypoint of [" + section + "] aims at something that is not a name and a waypoint number";
    if (m.wing(target[0])) {
      const int waypoints = m.entries(target[0] + "_Way");
      if (*number >= waypoints)
        return "the waypoint of [" + section + "] names waypoint " + target[1] + " of the wing " +
               quoted(target[0]) + ", whose route has " + std::to_string(waypoints);
      return "";
    }
    if (!m.object(target[0]))
      return "the waypoint of [" + section + "] names " + quoted(target[0]) + ", which is no wing or object of the file";
    return "";
  }
  if (const std::string* name = MissionNames::objective(line)) {
    if (!m.wing(*name) && !m.object(*name) && !mapBridge(*name))
      return "the objective names " + quoted(*name) + ", which is no wing or object of the file";
  }
  return "";
}

} // namespace

std::string MissionSyntaxFault(const std::string& text) {
  if (text.empty()) return "line 1: the file is empty";
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    ++number;
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) return "line " + std::to_string(number) + ": no line end";
    const std::string fault = lineFault(text.substr(start, end - start));
    if (!fault.empty()) return "line " + std::to_string(number) + ": " + fault;
    start = end + 2;
  }
  return "";
}

std::string MissionReferenceFault(const std::string& text) {
  const MissionNames mission(text);
  for (const MissionNames::Line& line : mission.lines()) {
    const std::string fault = lineReferenceFault(mission, line);
    if (!fault.empty()) return "line " + std::to_string(line.number) + ": " + fault;
  }
  return "";
}

std::set<std::string> NamesReferredTo(const std::string& text) {
  const MissionNames mission(text);
  std::set<std::string> names;
  for (const MissionNames::Line& line : mission.lines()) {
    if (mission.waypoint(line)) {
      const Words target = MissionNames::target(line);
      if (!target.empty()) names.insert(target[0]);
    }
    if (const std::string* name = MissionNames::objective(line)) names.insert(*name);
  }
  return names;
}

std::set<std::string> RoutesWithoutChief(const std::string& text) {
  const MissionNames mission(text);
  std::set<std::string> routes;
  for (const MissionNames::Line& line : mission.lines()) {
    if (mission.chieflessRoute(line)) routes.insert(line.section);
  }
  return routes;
}

} // namespace app
