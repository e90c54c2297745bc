#include "app/writer/flights/syntax.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/common/datafiles.h"
#include "app/common/missionlines.h"
#include "app/common/missionsections.h"
#include "app/common/wholenumber.h"

namespace app {

namespace {

// Blanks and tabs around a line's words mean nothing to the game.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view line) {
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

std::string inQuotes(std::string_view name) { return "\"" + std::string(name) + "\""; }

// A waypoint's number counted from 1, from the index a mission counts from 0; the largest index
// a mission can hold stays itself.
std::string countedFromOne(long long index) {
  return std::to_string(index < std::numeric_limits<long long>::max() ? index + 1 : index);
}

// The first character of a line that the game cannot read (a tab is a blank to it), in words.
std::optional<std::string> unreadableCharacter(std::string_view line) {
  if (!HoldsUnreadableBytes(line)) return std::nullopt;
  int character = 0;
  for (std::size_t i = 0; i < line.size();) {
    // One character of the UTF-8 text: its lead byte gives its length.
    const auto lead = static_cast<unsigned char>(line[i]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view one = line.substr(i, length);
    ++character;
    i += length;
    if (one == "\t" || !HoldsUnreadableBytes(one)) continue;
    const std::string at = "character " + std::to_string(character) + " of the line is ";
    if (one.size() == 1) return at + "a control character (code " + std::to_string(lead) + ")";
    static const char* const hex = "0123456789ABCDEF";
    const auto code = static_cast<unsigned char>(one[1]);   // U+0080 to U+009F: the byte itself
    return at + "the byte 0x" + hex[code >> 4] + hex[code & 15] + ", which Windows-1252 does not define";
  }
  return std::nullopt;
}

// What keeps the game from reading one line, if anything: an empty line, a character it cannot
// read, or a section name that is not "[Name]". Blanks and tabs before and after the words, and
// the indentation of a key, are the game's to pass by.
std::optional<std::string> lineFault(std::string_view line) {
  if (line.empty()) return "the line is empty";
  if (std::optional<std::string> unreadable = unreadableCharacter(line)) return unreadable;
  const std::string_view text = trimmed(line);
  if (text.empty()) return "the line holds nothing but blanks";
  if (text[0] != '[') return std::nullopt;
  const std::size_t close = text.find(']');
  if (close == std::string_view::npos) return "the section name " + inQuotes(text) + " has no closing bracket";
  if (close + 1 != text.size()) return inQuotes(text) + " has text after the bracket that closes its section name";
  if (close == 1) return "the section name \"[]\" is empty";
  if (text.find_first_of(" \t") != std::string_view::npos)
    return "the section name " + inQuotes(text) + " holds a blank";
  return std::nullopt;
}

using Words = std::vector<std::string_view>;

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// A bridge of the map: objectives name it, the mission file does not hold it.
bool mapBridge(std::string_view name) {
  return name.substr(0, 6) == "Bridge" && DigitsWhole(std::string(name.substr(6)));
}

Fault atLine(int number, std::string reason) { return Fault{"", "line " + std::to_string(number), std::move(reason)}; }

std::string firstWordOf(std::string_view text) { return std::string(text.substr(0, text.find_first_of(" \t"))); }

// The lines of a section, from the start of the line after its head up to the next head.
std::vector<std::string_view> sectionBody(std::string_view text, std::size_t from) {
  std::vector<std::string_view> lines;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find("\r\n", from), text.size());
    const std::string_view line = text.substr(from, end - from);
    if (const std::string_view words = trimmed(line); !words.empty() && words[0] == '[') break;
    lines.push_back(line);
    from = end + 2;
  }
  return lines;
}

// The game's syntax: each line readable and whole, of the kind its section holds; every key
// inside a section and the mission's head [MAIN] there, once; the wing list once, and each wing's
// section and route once, since the game reads only one of a section named twice. A second copy
// of the same lines is the first one again.
std::optional<Fault> syntaxFaultOf(std::string_view text) {
  if (text.empty()) return atLine(1, "the file is empty");
  struct Head {
    std::string_view name;
    int number;
    std::size_t body;   // where the line after it starts
  };
  const auto sameLines = [&](const Head& first, const Head& second) {
    return SameSectionLines(sectionBody(text, first.body), sectionBody(text, second.body));
  };
  std::vector<Head> heads;
  std::optional<Head> head, wingList;
  std::unordered_set<std::string> wings;
  std::string_view section;
  std::optional<SectionLines> kinds;   // of the section's lines
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    ++number;
    // The last line need not end.
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    const bool ended = end < text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 2;
    if (std::optional<std::string> fault = lineFault(line)) return atLine(number, std::move(*fault));
    const std::string_view words = trimmed(line);
    if (words[0] == '[') {
      section = words;
      const Head opened{words, number, start};
      std::optional<Head>* once = words == "[MAIN]" ? &head : IsWingList(words) ? &wingList : nullptr;
      if (once && *once && !sameLines(**once, opened)) {
        const Head& first = **once;
        const std::string what = once == &head ? "a second [MAIN] section" : "a second wing list " + std::string(words);
        const std::string spelt = first.name == words ? "" : ", " + std::string(first.name) + ",";
        return atLine(number, what + "; the first" + spelt + " is on line " + std::to_string(first.number) +
                                  ", and the game reads only one");
      }
      if (once && !*once) *once = opened;
      heads.push_back(opened);
      const std::string_view name = words.substr(1, words.size() - 2);
      kinds = SectionLines::Of(name, wings.count(std::string(name)) != 0);
      continue;
    }
    if (section.empty())
      return atLine(number,
                    inQuotes(words) + " stands before the first section: the mission does not begin with [MAIN]");
    if (kinds)
      if (std::optional<std::string> fault = kinds->fault(words, ended)) return atLine(number, std::move(*fault));
    if (IsWingList(section)) wings.insert(firstWordOf(words));
  }
  if (!head) return Fault{"", "", "the mission has no [MAIN] section"};
  // A wing's section and its route, each once.
  std::unordered_map<std::string_view, Head> seen;
  for (const Head& h : heads) {
    const std::string_view inner = h.name.substr(1, h.name.size() - 2);
    const bool route = endsWith(inner, "_Way");
    const std::string wing(route ? inner.substr(0, inner.size() - 4) : inner);
    if (!wings.count(wing)) continue;
    const auto [first, fresh] = seen.emplace(h.name, h);
    if (!fresh && !sameLines(first->second, h))
      return atLine(h.number, std::string(route ? "a second route " : "a second section ") + std::string(h.name) +
                                  " of the wing " + wing + "; the first is on line " +
                                  std::to_string(first->second.number) + ", and the game reads only one");
  }
  return std::nullopt;
}

// Blanks between words, as a stream reads words.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The words of a line, into `words`: its room serves line after line.
void splitWords(std::string_view line, Words& words) {
  words.clear();
  for (std::size_t i = 0; i < line.size();) {
    while (i < line.size() && isSpace(line[i])) ++i;
    const std::size_t from = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    if (i > from) words.push_back(line.substr(from, i - from));
  }
}

std::string_view firstWordIn(std::string_view line) {
  std::size_t from = 0;
  while (from < line.size() && isSpace(line[from])) ++from;
  std::size_t to = from;
  while (to < line.size() && !isSpace(line[to])) ++to;
  return line.substr(from, to - from);
}

} // namespace

// The mission's lines by section, and the names its sections hold. A line is its place in the
// text it was split from, which is kept while the lines are; its words are split from there when
// a check asks for them. A mission of tens of thousands of wings has a million lines: their
// words kept beside them would take several times the text, and the lines' list is made once at
// its full size, so that it is never moved as it fills.
struct MissionText::Read {
  struct Line {
    std::string_view section;   // the section the line opens ("[X]" gives "X"), or the one it is in
    std::size_t start;          // where the line starts in the source
    std::uint32_t length;       // of the line without its end
    int number;                 // in the text as it stands
    int sourceNumber;           // in the source
    bool head;
  };

  std::string source;                   // the text the lines were split from
  std::optional<std::string> changed;   // the text as it stands, when sections were left out
  std::vector<std::pair<std::size_t, std::size_t>> left;   // the parts of the source left out
  std::vector<Line> lines;              // every line with a word, and every section head
  std::unordered_map<std::string_view, int> entries;   // the lines of each section
  std::unordered_set<std::string_view> wings, chiefs, objects;

  explicit Read(std::string text) : source(std::move(text)) {
    const std::string_view all = source;
    lines.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
    std::string_view section;
    int number = 0;
    for (std::size_t start = 0; start < all.size();) {
      std::size_t end = all.find('\n', start);
      if (end == std::string_view::npos) end = all.size();
      std::string_view line = all.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const std::size_t lineStart = start;
      start = end + 1;
      ++number;
      const auto length = static_cast<std::uint32_t>(line.size());
      if (!line.empty() && line[0] == '[') {
        const std::size_t close = line.find(']');
        section = line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        lines.push_back({section, lineStart, length, number, number, true});
        continue;
      }
      if (std::all_of(line.begin(), line.end(), isSpace)) continue;
      lines.push_back({section, lineStart, length, number, number, false});
    }
    index();
  }

  const std::string& text() const { return changed ? *changed : source; }
  std::string_view lineText(const Line& line) const { return std::string_view(source).substr(line.start, line.length); }

  // The names the sections hold, from the lines as they stand. A section's lines follow its
  // head, so its count is looked up once for them all. The game reads the first section of a
  // name: the lines of a second copy are not counted again.
  void index() {
    entries.clear();
    wings.clear();
    chiefs.clear();
    objects.clear();
    const std::string_view chiefsSection = SectionName(kChiefsSection);
    const std::string_view stationarySection = SectionName(kStationarySection);
    int* count = nullptr;   // an element of the map stays where it is as the map grows
    int again = 0;          // the count of a second copy
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      if (i == 0 || line.head) {
        const auto [at, fresh] = entries.emplace(line.section, 0);
        count = fresh ? &at->second : &again;
      }
      if (line.head) continue;
      ++*count;
      const bool wing = line.section == "Wing", chief = line.section == chiefsSection;
      if (!wing && !chief && line.section != stationarySection) continue;
      const std::string_view name = firstWordIn(lineText(line));
      if (wing) wings.insert(name);
      if (chief) chiefs.insert(name);
      if (!wing) objects.insert(name);
    }
  }

  bool wing(std::string_view name) const { return wings.count(name) != 0; }
  bool chief(std::string_view name) const { return chiefs.count(name) != 0; }
  bool object(std::string_view name) const { return objects.count(name) != 0; }
  bool hasSection(std::string_view name) const { return entries.count(name) != 0; }
  int entriesOf(std::string_view name) const {
    const auto it = entries.find(name);
    return it == entries.end() ? 0 : it->second;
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
  // silence mark. `words` holds the line's words, and then the target.
  void target(const Line& line, Words& words) const {
    splitWords(lineText(line), words);
    words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, words.size())));
    if (!words.empty() && words.back() == "&1") words.pop_back();
  }
  // The object an objective names, when it names one.
  std::optional<std::string_view> objective(const Line& line, Words& words) const {
    if (line.head || line.section != "Target") return std::nullopt;
    splitWords(lineText(line), words);
    if (words.size() < 10) return std::nullopt;
    return words[9];
  }

  // What is wrong with the names of one line, if anything. `words` is room for its words.
  std::optional<std::string> referenceFault(const Line& line, Words& words) const {
    if (line.head) {
      if (!endsWith(line.section, "_Road") && !endsWith(line.section, "_Way")) return std::nullopt;
      const std::string section(line.section);
      if (chieflessRoute(line))
        return "the route [" + section + "] belongs to the chief " + inQuotes(section.substr(0, section.size() - 5)) +
               ", which [Chiefs] does not hold";
      if (endsWith(section, "_Way") && !wing(line.section.substr(0, section.size() - 4)))
        return "the route [" + section + "] belongs to the wing " + inQuotes(section.substr(0, section.size() - 4)) +
               ", which [Wing] does not list";
      return std::nullopt;
    }
    const std::string_view section = line.section;
    if (section == "MAIN") {
      splitWords(lineText(line), words);
      if (words[0] == "player" && words.size() >= 2 && !wing(words[1]))
        return "the player flies the wing " + inQuotes(words[1]) + ", which [Wing] does not list";
      return std::nullopt;
    }
    if (section == "Wing") {
      const std::string name(firstWordIn(lineText(line)));
      if (!hasSection(name)) return "the wing " + inQuotes(name) + " has no section [" + name + "]";
      if (entriesOf(name + "_Way") == 0) return "the wing " + inQuotes(name) + " has no route [" + name + "_Way]";
      return std::nullopt;
    }
    if (waypoint(line)) {
      target(line, words);
      const Words& aim = words;
      if (aim.empty()) return std::nullopt;
      const std::optional<long long> number = aim.size() == 2 ? DigitsWhole(std::string(aim[1])) : std::nullopt;
      if (!number)
        return "the waypoint of [" + std::string(section) + "] aims at something that is not a name and a waypoint number";
      if (wing(aim[0])) {
        const int waypoints = entriesOf(std::string(aim[0]) + "_Way");
        if (*number >= waypoints)
          // Counted from 1 as the route's length is; the file's own number, counted from 0, beside it.
          return "the waypoint of [" + std::string(section) + "] names waypoint " + countedFromOne(*number) +
                 " (index " + std::string(aim[1]) + ") of the wing " + inQuotes(aim[0]) + ", whose route has " +
                 std::to_string(waypoints) + (waypoints == 1 ? " waypoint" : " waypoints");
        return std::nullopt;
      }
      if (!object(aim[0]))
        return "the waypoint of [" + std::string(section) + "] names " + inQuotes(aim[0]) +
               ", which is no wing or object of the file";
      return std::nullopt;
    }
    if (const std::optional<std::string_view> name = objective(line, words)) {
      if (!wing(*name) && !object(*name) && !mapBridge(*name))
        return "the objective names " + inQuotes(*name) + ", which is no wing or object of the file";
    }
    return std::nullopt;
  }
};

MissionText::MissionText(std::string text) : read_(std::make_unique<Read>(std::move(text))) {}
MissionText::~MissionText() = default;
MissionText::MissionText(MissionText&&) noexcept = default;
MissionText& MissionText::operator=(MissionText&&) noexcept = default;

const std::string& MissionText::text() const { return read_->text(); }

std::optional<Fault> MissionText::syntaxFault() const { return syntaxFaultOf(read_->text()); }

std::optional<Fault> MissionText::referenceFault() const {
  Words words;
  for (const Read::Line& line : read_->lines)
    if (std::optional<std::string> fault = read_->referenceFault(line, words))
      return atLine(line.number, std::move(*fault));
  return std::nullopt;
}

std::set<std::string> MissionText::namesReferredTo() const {
  std::set<std::string> names;
  Words words;
  for (const Read::Line& line : read_->lines) {
    if (read_->waypoint(line)) {
      read_->target(line, words);
      if (!words.empty()) names.emplace(words[0]);
    }
    if (const std::optional<std::string_view> name = read_->objective(line, words)) names.emplace(*name);
  }
  return names;
}

std::set<std::string> MissionText::routesWithoutChief() const {
  std::set<std::string> routes;
  for (const Read::Line& line : read_->lines)
    if (read_->chieflessRoute(line)) routes.emplace(line.section);
  return routes;
}

void MissionText::leaveOut(const std::set<std::string>& sections) {
  Read& r = *read_;
  // Each section left out spans the source from its head to the next head that is still there.
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    const Read::Line& head = r.lines[i];
    if (!head.head || sections.count(std::string(head.section)) == 0) continue;
    std::size_t next = i + 1;
    while (next < r.lines.size() && !r.lines[next].head) ++next;
    r.left.emplace_back(head.start, next < r.lines.size() ? r.lines[next].start : r.source.size());
  }
  std::sort(r.left.begin(), r.left.end());
  // The text without them, and the lines numbered in it: the parts in the source's order, each
  // past the ones before it (a part can hold a part left out before).
  std::string kept;
  kept.reserve(r.source.size());
  std::size_t from = 0;
  struct Gap {
    std::size_t start, end;
    int linesBefore;   // left out up to its end
  };
  std::vector<Gap> gaps;
  int linesLeft = 0;
  for (const auto& [start, end] : r.left) {
    if (end <= from) continue;
    const std::size_t begin = std::max(start, from);
    kept.append(r.source, from, begin - from);
    linesLeft += static_cast<int>(std::count(r.source.begin() + static_cast<std::ptrdiff_t>(begin),
                                             r.source.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    gaps.push_back({begin, end, linesLeft});
    from = end;
  }
  kept.append(r.source, from, std::string::npos);
  // The lines stand in the source's order, as the gaps do.
  auto gap = gaps.begin();
  int before = 0;
  std::size_t still = 0;
  for (Read::Line& line : r.lines) {
    for (; gap != gaps.end() && gap->end <= line.start; ++gap) before = gap->linesBefore;
    if (gap != gaps.end() && line.start >= gap->start) continue;
    line.number = line.sourceNumber - before;
    r.lines[still++] = line;
  }
  r.lines.resize(still);
  r.changed = std::move(kept);
  r.index();
}

bool IsWingList(std::string_view header) { return header == "[Wing]" || header == "[wing]" || header == "[WING]"; }

std::optional<Fault> MissionSyntaxFault(const std::string& text) { return syntaxFaultOf(text); }

std::optional<Fault> MissionReferenceFault(const std::string& text) { return MissionText(text).referenceFault(); }

std::set<std::string> NamesReferredTo(const std::string& text) { return MissionText(text).namesReferredTo(); }

std::set<std::string> RoutesWithoutChief(const std::string& text) { return MissionText(text).routesWithoutChief(); }

} // namespace app
