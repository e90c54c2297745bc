/*
 * Checks a mission file's bytes against a strict reading of its format and gives the first fault
 * as text, or "" when there is none. sectionsOf splits the bytes at \r\n into numbered lines,
 * checks each line's layout and groups the key lines into sections as word lists. Reader indexes
 * the sections the game reads, refusing a second of any. Its read then checks the head, wings,
 * chiefs, stationary objects, objectives, born places and front markers in that order. Each check
 * throws Refused at its first fault, which StrictMissionFault catches.
 */
#include "tests/support/strict_mission.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

namespace testing_support {

namespace {

using Words = std::vector<std::string>;

// ended is false only for the file's last line when the bytes stop without \r\n; the checks below
// count such a line's fields strictly.
struct Line {
  int number;
  Words words;
  bool ended;   // its line end follows it
};

struct Section {
  std::string name;   // without its brackets
  int number;         // of its header line
  std::vector<Line> lines;
};

// A fault of the reader: where and what.
struct Refused {
  std::string text;
};

[[noreturn]] void refuse(int line, const std::string& what) {
  throw Refused{(line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + what};
}

// strtod must read the word to its end, and a word with x, p or n in either case is refused, so
// hexadecimal forms, nan and inf fail while "1e5" and "-0.5" pass.
bool isNumber(const std::string& word) {
  if (word.empty()) return false;
  char* end = nullptr;
  std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && word.find_first_of("xXpPnN") == std::string::npos;
}

// An optional leading '-' and then one digit or more: "-" alone, "" and "+3" are refused.
bool isWhole(const std::string& word) {
  std::size_t from = word.size() > 1 && word[0] == '-' ? 1 : 0;
  if (from == word.size()) return false;
  for (; from < word.size(); ++from)
    if (word[from] < '0' || word[from] > '9') return false;
  return true;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The mission's lines in their sections, after the layout of every line is checked.
std::vector<Section> sectionsOf(const std::string& bytes) {
  if (bytes.empty()) refuse(0, "the file is empty");
  std::vector<Section> sections;
  int number = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    ++number;
    // The last line may have no line end.
    const std::size_t end = std::min(bytes.find("\r\n", start), bytes.size());
    const bool ended = end < bytes.size();
    const std::string line = bytes.substr(start, end - start);
    // After an ended last line start equals the size, so a trailing \r\n makes no empty line;
    // after an unended one it passes the size and the loop stops.
    start = end + 2;
    for (const char c : line)
      if (static_cast<unsigned char>(c) < 32) refuse(number, "a control character or a lone line end");
    if (line.empty()) refuse(number, "an empty line");
    if (line.back() == ' ') refuse(number, "a blank after the line's words");
    if (line[0] == '[') {
      // A name needs one character or more between its brackets and no blank or bracket before the
      // closing one: "[]", "[A B]" and "[A]]" are refused.
      if (line.back() != ']' || line.size() < 3 || line.find_first_of(" []", 1) != line.size() - 1)
        refuse(number, "\"" + line + "\" is no section name");
      sections.push_back({line.substr(1, line.size() - 2), number, {}});
      continue;
    }
    // line[2] is in range here: a line of only two blanks ends with a blank and was refused above.
    // Three blanks of indent are refused too.
    if (line.compare(0, 2, "  ") != 0 || line[2] == ' ') refuse(number, "a key not indented by two blanks");
    if (sections.empty()) refuse(number, "a line before the first section");
    // The words between the blanks (a tab or a line end is refused above).
    Words words;
    for (std::size_t at = 0; at < line.size();) {
      const std::size_t word = line.find_first_not_of(' ', at);
      if (word == std::string::npos) break;
      // Runs of blanks between words are allowed; with the indent and trailing blank checked, each
      // key line has one word at least, which later reads of words[0] rely on.
      at = std::min(line.find(' ', word), line.size());
      words.push_back(line.substr(word, at - word));
    }
    sections.back().lines.push_back({number, words, ended});
  }
  return sections;
}

bool isWingList(const std::string& name) { return name == "Wing" || name == "wing" || name == "WING"; }

// The sections the game reads: those of the format's own names, each listed wing's and the
// routes and roads. It passes by any other (a mod's), however often it stands.
bool readByTheGame(const std::string& name, const std::set<std::string>& wings) {
  static const std::set<std::string> own = {"MAIN",   "SEASON",      "WEATHER",   "RespawnTime",
                                            "Wing",   "Chiefs",      "NStationary", "Buildings",
                                            "Rocket", "Target",      "StaticCamera", "Bridge",
                                            "House",  "FrontMarker"};
  return own.count(name) || wings.count(name) || name.rfind("BornPlace", 0) == 0 || endsWith(name, "_Way") ||
         endsWith(name, "_Road");
}

class Reader {
public:
  Reader(const std::string& bytes, MissionForm form) : sections_(sectionsOf(bytes)), form_(form) {
    // sectionsOf refuses a key line before any header, so a returned list has one section at least
    // and front is in range.
    if (sections_.front().name != "MAIN") refuse(sections_.front().number, "the first section is not [MAIN]");
    std::set<std::string> listed;
    for (const Section& s : sections_)
      if (isWingList(s.name))
        for (const Line& line : s.lines) listed.insert(line.words[0]);
    std::map<std::string, int> seen;
    for (const Section& s : sections_) {
      const std::string key = isWingList(s.name) ? "Wing" : s.name;
      if (!readByTheGame(key, listed)) continue;
      // Only read sections are checked for doubles, so a mod's section may stand twice; [wing]
      // after [Wing] is refused as a second [wing].
      if (const auto [first, fresh] = seen.emplace(key, s.number); !fresh)
        refuse(s.number, "a second [" + s.name + "]; the first is on line " + std::to_string(first->second));
      byName_[key] = &s;
    }
  }

  void read() {
    // head must run before wings: it sets player_, which wings checks in single play.
    head();
    wings();
    chiefs();
    stationary();
    targets();
    bornPlaces();
    frontMarkers();
  }

private:
  const Section* section(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
  }
  const std::vector<Line>& linesOf(const std::string& name) const {
    static const std::vector<Line> none;
    const Section* s = section(name);
    return s ? s->lines : none;
  }

  void head() {
    std::map<std::string, Line> keys;
    for (const Line& line : linesOf("MAIN")) {
      if (!keys.emplace(line.words[0], line).second) refuse(line.number, "a second " + line.words[0] + " line");
    }
    // A key that is absent passes; one that stands needs exactly one value, and when allowed is
    // not empty, one of those: "TIMECONSTANT 2" is refused.
    const auto value = [&](const char* key, std::initializer_list<const char*> allowed) -> void {
      const auto found = keys.find(key);
      if (found == keys.end()) return;
      const Words& w = found->second.words;
      bool ok = w.size() == 2;
      if (ok && allowed.size() > 0) {
        ok = false;
        for (const char* a : allowed) ok = ok || w[1] == a;
      }
      if (!ok) refuse(found->second.number, std::string("a ") + key + " line that is not one of its values");
    };
    if (!keys.count("MAP")) refuse(sections_.front().number, "[MAIN] has no MAP");
    value("MAP", {});
    const bool single = form_ == MissionForm::Single;
    // The player's side in single play; a multiplayer mission's head may name any army.
    if (const auto army = keys.find("army"); army != keys.end()) {
      const Words& w = army->second.words;
      if (w.size() != 2 || !isWhole(w[1])) refuse(army->second.number, "an army line without its whole number");
      if (single && w[1] != "1" && w[1] != "2")
        refuse(army->second.number, "an army line that is not the player's side, 1 or 2");
    }
    value("playerNum", {"0", "1", "2", "3"});
    value("TIMECONSTANT", {"0", "1"});
    value("WEAPONSCONSTANT", {"0", "1"});
    for (const char* number : {"TIME", "CloudType", "CloudHeight"})
      if (const auto found = keys.find(number);
          found != keys.end() && (found->second.words.size() != 2 || !isNumber(found->second.words[1])))
        refuse(found->second.number, std::string("a ") + number + " line without its number");
    // Doubles were refused above, so the count is 0 or 1: single play needs its one player line, a
    // multiplayer mission none.
    if (keys.count("player") != (single ? 1u : 0u))
      refuse(sections_.front().number, single ? "a single-play mission without its player" : "a player line");
    if (single) {
      for (const char* needed : {"army", "playerNum"})
        if (!keys.count(needed)) refuse(sections_.front().number, std::string("a single-play mission without ") + needed);
      player_ = keys.at("player");
    }
  }

  void wings() {
    std::set<std::string> wings;
    for (const Line& line : linesOf("Wing")) {
      if (line.words.size() != 1) refuse(line.number, "a wing line of more than the wing's name");
      const std::string& wing = line.words[0];
      // The game finds a wing's unit by its name: plain ASCII letters and digits, and the few
      // marks unit codes carry.
      for (const char c : wing) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '(' || c == ')';
        if (!plain) refuse(line.number, "a wing name of a letter the game cannot read");
      }
      wings.insert(wing);
      const Section* own = section(wing);
      if (!own) refuse(line.number, "the wing " + wing + " has no section");
      bool planes = false, cls = false;
      for (const Line& key : own->lines) {
        const Words& w = key.words;
        if (w[0] == "Planes") {
          // isWhole comes first so atoi reads the whole word: "Planes 4" passes, "Planes 5" and
          // "Planes 2.0" are refused.
          planes = w.size() == 2 && isWhole(w[1]) && std::atoi(w[1].c_str()) >= 0 && std::atoi(w[1].c_str()) <= 4;
          if (!planes) refuse(key.number, "a Planes line of no 0 to 4 planes");
        }
        if (w[0] == "Class") {
          cls = w.size() == 2 && w[1].rfind("air.", 0) == 0 && w[1].size() > 4;
          if (!cls) refuse(key.number, "a Class line of no aircraft class");
        }
      }
      if (!planes || !cls) refuse(own->number, "the wing " + wing + " lacks its Planes or its Class");
      const Section* route = section(wing + "_Way");
      if (!route || route->lines.empty()) refuse(line.number, "the wing " + wing + " has no route");
      // A route needs one line at least; TRIGGERS lines are passed by, and each other line needs
      // five words or more, the second to fifth of them numbers.
      for (const Line& point : route->lines) {
        const Words& w = point.words;
        if (w[0] == "TRIGGERS") continue;
        bool ok = w.size() >= 5;
        for (std::size_t k = 1; ok && k < 5; ++k) ok = isNumber(w[k]);
        if (!ok) refuse(point.number, "a waypoint without its type, place, height and speed");
      }
    }
    if (form_ == MissionForm::Single) {
      const Words& w = player_.words;
      if (w.size() != 2 || !wings.count(w[1])) refuse(player_.number, "the player flies no wing of the list");
    }
    // A route whose name without "_Way" is no listed wing is refused, wherever it stands.
    for (const Section& s : sections_)
      if (endsWith(s.name, "_Way") && !wings.count(s.name.substr(0, s.name.size() - 4)))
        refuse(s.number, "the route [" + s.name + "] of no listed wing");
  }

  void chiefs() {
    std::set<std::string> chiefs;
    for (const Line& line : linesOf("Chiefs")) {
      const Words& w = line.words;
      // A chief line needs three words or more: the second must hold a '.', and every word from
      // the third on must be a number, the third a whole one.
      if (w.size() < 3) refuse(line.number, "a chief without its class or its army");
      if (w[1].find('.') == std::string::npos) refuse(line.number, "a chief of no class");
      for (std::size_t k = 2; k < w.size(); ++k)
        if (!isNumber(w[k])) refuse(line.number, "a chief's value that is no number");
      if (!isWhole(w[2])) refuse(line.number, "a chief's army that is no whole number");
      chiefs.insert(w[0]);
      const Section* road = section(w[0] + "_Road");
      // Each chief's road needs two points or more, each of three words or more, all numbers.
      if (!road || road->lines.size() < 2) refuse(line.number, "the chief " + w[0] + " has no road of two points");
      for (const Line& point : road->lines) {
        bool ok = point.words.size() >= 3;
        for (const std::string& word : point.words) ok = ok && isNumber(word);
        if (!ok) refuse(point.number, "a road point that is not three numbers or more");
      }
    }
    for (const Section& s : sections_)
      if (endsWith(s.name, "_Road") && !chiefs.count(s.name.substr(0, s.name.size() - 5)))
        refuse(s.number, "the road [" + s.name + "] of no chief");
  }

  void stationary() {
    for (const Line& line : linesOf("NStationary")) {
      const Words& w = line.words;
      // Six words or more, the third to sixth numbers; the first two are not checked as numbers.
      bool ok = w.size() >= 6;
      for (std::size_t k = 2; ok && k < 6; ++k) ok = isNumber(w[k]);
      if (!ok) refuse(line.number, "a stationary object without its army and place");
      // Only an unended last line whose second word holds "Plane$" has its fields counted: 8, or
      // 12 or more; 9 to 11 are refused.
      if (line.ended || w[1].find("Plane$") == std::string::npos) continue;
      if (w.size() != 8 && w.size() < 12) refuse(line.number, "a static aircraft cut short in its fields");
      // A field after the game's twelve is a country code: two letters, and never "null".
      const bool code = w.size() == 13 && w[12].size() == 2 && std::islower(static_cast<unsigned char>(w[12][0])) &&
                        std::islower(static_cast<unsigned char>(w[12][1]));
      // So 12 fields pass, and 13 only with a two-letter lower-case code; 14 or more are always
      // refused.
      if (w.size() > 12 && !code) refuse(line.number, "a static aircraft with a field after its own that is no country code");
    }
  }

  // An objective: its kind and seven more numbers; then the object it names, as a number, the
  // object and the object's place. Destroying, escorting and defending name their object; an
  // area's objective may name one.
  void targets() {
    for (const Line& line : linesOf("Target")) {
      const Words& w = line.words;
      const std::string& kind = w[0];
      const bool onObject = kind == "0" || kind == "2" || kind == "4" || kind == "5" || kind == "7";
      bool ok = w.size() >= 8;
      for (std::size_t k = 0; ok && k < 8; ++k) ok = isNumber(w[k]);
      if (!ok) refuse(line.number, "an objective that is not eight numbers");
      if (onObject && w.size() < 12) refuse(line.number, "an objective of kind " + kind + " without its object");
      // The ninth, eleventh and twelfth words must be numbers where they stand; the tenth, the
      // object, is not checked.
      for (const std::size_t k : {8u, 10u, 11u})
        if (k < w.size() && !isNumber(w[k])) refuse(line.number, "an objective's object without its place");
      // An unended last line must have 8 or 12 words, or 9 for a kind naming no object: kind 3
      // with 9 passes, kind 0 with 9 was refused above.
      if (!line.ended && w.size() != 8 && w.size() != 12 && !(w.size() == 9 && !onObject))
        refuse(line.number, "an objective cut short in its object");
    }
  }

  void bornPlaces() {
    const std::vector<Line>& places = linesOf("BornPlace");
    for (const Line& line : places) {
      const Words& w = line.words;
      bool ok = w.size() >= 4 && isWhole(w[0]);
      for (std::size_t k = 1; ok && k < w.size(); ++k) ok = isNumber(w[k]);
      if (!ok) refuse(line.number, "a born place without its army, its radius and its place");
      // The older releases write four or five numbers, a mod's editor twenty to twenty-two, the
      // later releases twenty-three.
      if (!line.ended && w.size() > 5 && w.size() < 20)
        refuse(line.number, "a born place of " + std::to_string(w.size()) + " numbers");
    }
    for (const Section& s : sections_) {
      // Sections whose name continues after "BornPlace" are checked here; the nine letters are cut
      // off to read the rest.
      if (s.name.rfind("BornPlace", 0) != 0 || s.name == "BornPlace") continue;
      const std::string rest = s.name.substr(9);
      if (!isWhole(rest)) continue;   // [BornPlaceCountriesN] and the like of later releases
      // The number indexes the [BornPlace] lines from 0: with three of them [BornPlace2] passes
      // and [BornPlace3] is refused, as is [BornPlace-0].
      if (std::atoi(rest.c_str()) >= static_cast<int>(places.size()) || rest[0] == '-')
        refuse(s.number, "the aircraft of a born place the mission does not have");
      for (const Line& line : s.lines)
        if (line.words.empty()) refuse(line.number, "an empty aircraft line");
    }
  }

  void frontMarkers() {
    for (const Line& line : linesOf("FrontMarker")) {
      const Words& w = line.words;
      // Four words or more, the second and third numbers and the fourth whole; an unended last
      // line must have exactly four.
      if (w.size() < 4 || (!line.ended && w.size() != 4) || !isNumber(w[1]) || !isNumber(w[2]) || !isWhole(w[3]))
        refuse(line.number, "a front marker that is not a name, its place and its army");
    }
  }

  std::vector<Section> sections_;
  MissionForm form_;
  std::map<std::string, const Section*> byName_;
  Line player_{0, {}, true};
};

} // namespace

std::string StrictMissionFault(const std::string& bytes, MissionForm form) {
  try {
    Reader(bytes, form).read();
  } catch (const Refused& refused) {
    return refused.text;
  }
  return "";
}

::testing::AssertionResult ReadsWhole(const std::string& bytes, MissionForm form) {
  const std::string fault = StrictMissionFault(bytes, form);
  if (fault.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the strict reader refuses the mission: " << fault;
}

} // namespace testing_support
