#include "app/common/missionlines.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace app {

namespace {

using enum WordKind;

template <std::size_t N>
constexpr LineKind kindOf(const char* what, const LineWord (&words)[N], Beyond beyond = Beyond::Anything) {
  return LineKind{what, words, static_cast<int>(N), nullptr, 0, beyond};
}

template <std::size_t N, std::size_t M>
constexpr LineKind kindOf(const char* what, const LineWord (&words)[N], const int (&shorter)[M],
                          Beyond beyond = Beyond::Anything, int least = 0) {
  return LineKind{what, words, static_cast<int>(N), shorter, static_cast<int>(M), beyond, least};
}

// The lines of the sections the game reads by position, as the game's editor writes them and
// the game's own missions hold them.
constexpr LineWord kListedWing[] = {{"name", Word}};
constexpr LineWord kWaypoint[] = {{"type", Word}, {"x", Number}, {"y", Number}, {"height", Number}, {"speed", Number}};
constexpr LineWord kChief[] = {{"name", Word}, {"class", Word}, {"army", Whole}};
constexpr LineWord kRoadPoint[] = {{"x", Number}, {"y", Number}, {"height", Number}};
constexpr LineWord kObject[] = {{"name", Word}, {"class", Word}, {"army", Whole},
                                {"x", Number},  {"y", Number},    {"heading", Number}};
constexpr LineWord kRocket[] = {{"name", Word},       {"class", Word},      {"army", Whole},
                                {"x", Number},        {"y", Number},        {"heading", Number},
                                {"delay", Number},    {"count", Whole},     {"interval", Number},
                                {"target x", Number}, {"target y", Number}};
constexpr int kWithoutTarget[] = {9};
// A static plane: the place of a stationary object and six fields of the plane's own, as the
// game's editor writes them; then its country, where the mission gives it one. A mod's editor
// writes two of the plane's own fields; the game needs the place alone.
constexpr LineWord kStaticPlane[] = {{"name", Word},    {"class", Word},     {"army", Whole},  {"x", Number},
                                     {"y", Number},     {"heading", Number}, {nullptr, Word},  {nullptr, Word},
                                     {nullptr, Word},   {nullptr, Word},     {nullptr, Word},  {nullptr, Word},
                                     {"country", Country}};
constexpr int kWithoutCountry[] = {8, 12};
constexpr int kStationaryPlace = 6;
// An objective: eight numbers, then the object it names, as a number, the object and its place.
// A mod's editor writes an area's objective with the number and no object.
constexpr LineWord kObjective[] = {{nullptr, Number}, {nullptr, Number}, {nullptr, Number}, {nullptr, Number},
                                   {nullptr, Number}, {nullptr, Number}, {nullptr, Number}, {nullptr, Number},
                                   {nullptr, Number}, {"object", Word},  {"object's x", Number},
                                   {"object's y", Number}};
constexpr int kWithoutObject[] = {8, 9};
// A born place: its side, radius and place; one number more in the older releases, sixteen to
// eighteen in a mod's editor, nineteen in the later releases.
constexpr LineWord kBornPlace[] = {{"army", Whole}, {"radius", Number}, {"x", Number},      {"y", Number},
                                   {nullptr, Number}, {nullptr, Number},  {nullptr, Number}, {nullptr, Number},
                                   {nullptr, Number}, {nullptr, Number},  {nullptr, Number}, {nullptr, Number},
                                   {nullptr, Number}, {nullptr, Number},  {nullptr, Number}, {nullptr, Number},
                                   {nullptr, Number}, {nullptr, Number},  {nullptr, Number}, {nullptr, Number},
                                   {nullptr, Number}, {nullptr, Number},  {nullptr, Number}};
constexpr int kOlderBornPlaces[] = {4, 5, 20, 21, 22};
constexpr LineWord kBornAircraft[] = {{"aircraft", Word}};
constexpr LineWord kCountry[] = {{"code", Country}};
constexpr LineWord kCamera[] = {{"x", Number}, {"y", Number}, {"height", Number}, {"army", Whole}};
constexpr LineWord kFrontMarker[] = {{"name", Word}, {"x", Number}, {"y", Number}, {"army", Whole}};

constexpr LineKind kListedWingLine = kindOf("a wing of the wing list", kListedWing, Beyond::Nothing);
constexpr LineKind kWaypointLine = kindOf("a waypoint", kWaypoint);
constexpr LineKind kChiefLine = kindOf("a chief", kChief, Beyond::Numbers);
constexpr LineKind kRoadPointLine = kindOf("a road point", kRoadPoint, Beyond::Numbers);
constexpr LineKind kStationaryLine = kindOf("a stationary object", kObject);
constexpr LineKind kBuildingLine = kindOf("a building", kObject);
constexpr LineKind kRocketLine = kindOf("a rocket site", kRocket, kWithoutTarget);
constexpr LineKind kStaticPlaneLine =
    kindOf("a static plane", kStaticPlane, kWithoutCountry, Beyond::NothingYet, kStationaryPlace);
// The objectives of an area may name an object; those that destroy, escort or defend one must.
constexpr LineKind kObjectiveLine = kindOf("an objective", kObjective, kWithoutObject);
constexpr LineKind kObjectiveOfObjectLine = kindOf("an objective that names its object", kObjective);
constexpr LineKind kBornPlaceLine = kindOf("a born place", kBornPlace, kOlderBornPlaces, Beyond::Numbers);
constexpr LineKind kBornAircraftLine = kindOf("a born place's aircraft", kBornAircraft);
constexpr LineKind kCountryLine = kindOf("a born place's country", kCountry, Beyond::NothingYet);
constexpr LineKind kCameraLine = kindOf("a camera", kCamera);
constexpr LineKind kFrontMarkerLine = kindOf("a front marker", kFrontMarker, Beyond::NothingYet);

// The sections of keys: a key the game reads and its value.
constexpr LineWord kKeyNumber[] = {{"key", Word}, {"value", Number}};
constexpr LineWord kKeyWhole[] = {{"key", Word}, {"value", Whole}};
constexpr LineWord kMap[] = {{"key", Word}, {"map", Word}};
constexpr LineWord kTime[] = {{"key", Word}, {"time", Number}};
constexpr LineWord kCloudType[] = {{"key", Word}, {"cloud type", Number}};
constexpr LineWord kCloudHeight[] = {{"key", Word}, {"cloud height", Number}};
constexpr LineWord kPlayer[] = {{"key", Word}, {"wing", Word}};
constexpr LineWord kArmy[] = {{"key", Word}, {"army", Whole}};
constexpr LineWord kPlace[] = {{"key", Word}, {"position", Whole}};
constexpr LineWord kSwitch[] = {{"key", Word}, {"switch", Whole}};
constexpr LineWord kPlanes[] = {{"key", Word}, {"number of planes", Whole}};
constexpr LineWord kSkill[] = {{"key", Word}, {"skill", Whole}};
constexpr LineWord kClass[] = {{"key", Word}, {"aircraft class", Word}};
constexpr LineWord kFuel[] = {{"key", Word}, {"fuel", Number}};
constexpr LineWord kLoadout[] = {{"key", Word}, {"loadout", Word}};
constexpr LineWord kStart[] = {{"key", Word}, {"start time", Number}};

constexpr LineKey kMainKeys[] = {
    {"MAP", false, kindOf(nullptr, kMap, Beyond::Nothing)},
    {"TIME", false, kindOf(nullptr, kTime, Beyond::Nothing)},
    {"CloudType", false, kindOf(nullptr, kCloudType, Beyond::Nothing)},
    {"CloudHeight", false, kindOf(nullptr, kCloudHeight, Beyond::Nothing)},
    {"player", false, kindOf(nullptr, kPlayer, Beyond::Nothing)},
    {"army", false, kindOf(nullptr, kArmy, Beyond::Nothing)},
    {"playerNum", false, kindOf(nullptr, kPlace, Beyond::Nothing)},
    {"TIMECONSTANT", false, kindOf(nullptr, kSwitch, Beyond::Nothing)},
    {"WEAPONSCONSTANT", false, kindOf(nullptr, kSwitch, Beyond::Nothing)},
};
constexpr LineKey kSeasonKeys[] = {
    {"Year", false, kindOf(nullptr, kKeyWhole)},
    {"Month", false, kindOf(nullptr, kKeyWhole)},
    {"Day", false, kindOf(nullptr, kKeyWhole)},
};
constexpr LineKey kWeatherKeys[] = {
    {"WindDirection", false, kindOf(nullptr, kKeyNumber)},
    {"WindSpeed", false, kindOf(nullptr, kKeyNumber)},
    {"Gust", false, kindOf(nullptr, kKeyNumber)},
    {"Turbulence", false, kindOf(nullptr, kKeyNumber)},
};
constexpr LineKey kWingKeys[] = {
    {"Planes", false, kindOf(nullptr, kPlanes, Beyond::Nothing)},
    {"Skill", false, kindOf(nullptr, kSkill)},
    {"Skill", true, kindOf(nullptr, kSkill)},
    {"Class", false, kindOf(nullptr, kClass, Beyond::Nothing)},
    {"Fuel", false, kindOf(nullptr, kFuel)},
    {"weapons", false, kindOf(nullptr, kLoadout)},
    {"StartTime", false, kindOf(nullptr, kStart)},
    {"OnlyAI", false, kindOf(nullptr, kKeyWhole)},
    {"Parachute", false, kindOf(nullptr, kKeyWhole)},
    {"numberOn", true, kindOf(nullptr, kKeyWhole)},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A number as the game reads one: a sign, digits with or without a point, an exponent.
bool isNumber(std::string_view word) {
  std::size_t i = 0, digits = 0;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
  for (; i < word.size() && isDigit(word[i]); ++i) ++digits;
  if (i < word.size() && word[i] == '.')
    for (++i; i < word.size() && isDigit(word[i]); ++i) ++digits;
  if (digits == 0) return false;
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    ++i;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
    if (i == word.size() || !isDigit(word[i])) return false;
    while (i < word.size() && isDigit(word[i])) ++i;
  }
  return i == word.size();
}

bool isWhole(std::string_view word) {
  if (!word.empty() && word[0] == '-') word.remove_prefix(1);
  return !word.empty() && std::all_of(word.begin(), word.end(), isDigit);
}

bool isKind(std::string_view word, WordKind kind) {
  switch (kind) {
    case Word: return true;
    case Number: return isNumber(word);
    case Whole: return isWhole(word);
    case Country: return word.size() == 2 && word[0] >= 'a' && word[0] <= 'z' && word[1] >= 'a' && word[1] <= 'z';
  }
  return false;
}

const char* whatKind(WordKind kind) {
  switch (kind) {
    case Word: return "a word";
    case Number: return "a number";
    case Whole: return "a whole number";
    case Country: return "a country code of two small letters";
  }
  return "";
}

// The blank-separated words of a line, one after the other.
class WordsOf {
public:
  explicit WordsOf(std::string_view line) : rest_(line) {}
  bool next(std::string_view& word) {
    std::size_t i = 0;
    while (i < rest_.size() && isBlank(rest_[i])) ++i;
    if (i == rest_.size()) return false;
    std::size_t end = i;
    while (end < rest_.size() && !isBlank(rest_[end])) ++end;
    word = rest_.substr(i, end - i);
    rest_.remove_prefix(end);
    return true;
  }

private:
  std::string_view rest_;
};

// "a, b and c".
std::string listed(const LineWord* words, int from, int to) {
  std::string text;
  for (int k = from; k < to; ++k) {
    if (k > from) text += k + 1 == to ? " and " : ", ";
    text += words[k].name;
  }
  return text;
}

bool allNamed(const LineWord* words, int from, int to) {
  return std::all_of(words + from, words + to, [](const LineWord& w) { return w.name != nullptr; });
}

bool startsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// "[BornPlace" + digits + "]" without its brackets, and the like.
bool numberedAfter(std::string_view name, std::string_view head) {
  return startsWith(name, head) && name.size() > head.size() &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(head.size()), name.end(), isDigit);
}

// The word of a line at a place (0: the first), or "".
std::string_view wordAt(std::string_view line, int place) {
  WordsOf words(line);
  std::string_view word;
  for (int k = 0; k <= place; ++k)
    if (!words.next(word)) return {};
  return word;
}

bool isStaticPlane(std::string_view line) { return wordAt(line, 1).find("Plane$") != std::string_view::npos; }

// An objective that destroys, escorts or defends something: of kind 0, 2, 4, 5 or 7.
bool namesItsObject(std::string_view line) {
  const std::string_view kind = wordAt(line, 0);
  return kind == "0" || kind == "2" || kind == "4" || kind == "5" || kind == "7";
}

struct Named {
  std::string_view name;
  const LineKind* kind;
  SectionLines::Other other{};
};

constexpr Named kSections[] = {
    {"Chiefs", &kChiefLine},
    {"NStationary", &kStationaryLine, {&kStaticPlaneLine, isStaticPlane}},
    {"Buildings", &kBuildingLine},
    {"Rocket", &kRocketLine},
    {"Target", &kObjectiveLine, {&kObjectiveOfObjectLine, namesItsObject}},
    {"BornPlace", &kBornPlaceLine},
    {"StaticCamera", &kCameraLine},
    {"FrontMarker", &kFrontMarkerLine},
};

struct KeyedSection {
  std::string_view name;
  const LineKey* keys;
  int count;
};

constexpr KeyedSection kKeyedSections[] = {
    {"MAIN", kMainKeys, static_cast<int>(std::size(kMainKeys))},
    {"SEASON", kSeasonKeys, static_cast<int>(std::size(kSeasonKeys))},
    {"WEATHER", kWeatherKeys, static_cast<int>(std::size(kWeatherKeys))},
};

} // namespace

std::optional<SectionLines> SectionLines::Of(std::string_view section, bool listedWing) {
  const auto byKind = [&](const LineKind* kind, Other other = {}) {
    return SectionLines(section, kind, nullptr, 0, other);
  };
  if (section == "Wing" || section == "wing" || section == "WING") return byKind(&kListedWingLine);
  for (const Named& named : kSections)
    if (section == named.name) return byKind(named.kind, named.other);
  for (const KeyedSection& keyed : kKeyedSections)
    if (section == keyed.name) return SectionLines(section, nullptr, keyed.keys, keyed.count, {});
  if (numberedAfter(section, "BornPlaceCountries")) return byKind(&kCountryLine);
  if (numberedAfter(section, "BornPlace")) return byKind(&kBornAircraftLine);
  if (endsWith(section, "_Road")) return byKind(&kRoadPointLine);
  if (listedWing) return SectionLines(section, nullptr, kWingKeys, static_cast<int>(std::size(kWingKeys)), {});
  if (endsWith(section, "_Way")) return byKind(&kWaypointLine);
  return std::nullopt;
}

bool GameReadsSection(std::string_view section, bool listedWing) {
  return SectionLines::Of(section, listedWing) || section == "RespawnTime" || section == "Bridge" ||
         section == "House";
}

bool SameSectionLines(const std::vector<std::string_view>& first, const std::vector<std::string_view>& second) {
  // The game reads a line's words: the blanks and tabs around and between them mean nothing.
  const auto sameWords = [](std::string_view one, std::string_view other) {
    WordsOf words(one), otherWords(other);
    std::string_view word, otherWord;
    for (;;) {
      const bool more = words.next(word);
      if (more != otherWords.next(otherWord)) return false;
      if (!more) return true;
      if (word != otherWord) return false;
    }
  };
  return std::equal(first.begin(), first.end(), second.begin(), second.end(), sameWords);
}

std::string_view FirstWord(std::string_view line) {
  std::string_view word;
  WordsOf(line).next(word);
  return word;
}

std::optional<std::string> SectionLines::fault(std::string_view line, bool ended) const {
  WordsOf words(line);
  std::string_view word;
  const bool any = words.next(word);
  const LineKind* kind = other_.kind && other_.holds(line) ? other_.kind : kind_;
  if (!kind) {
    // The key, the first word, picks the kind of the line; a key the game does not read is
    // passed by.
    for (int k = 0; any && k < keyCount_ && !kind; ++k) {
      const LineKey& key = keys_[k];
      if (key.numbered ? numberedAfter(word, key.key) : word == key.key) kind = &key.kind;
    }
    if (!kind) return std::nullopt;
  }
  // A line of keys is named by its key and value, another by its kind; named only for a fault.
  const auto what = [&] {
    return kind_ ? std::string(kind->what) : "its key and its " + listed(kind->words, 1, kind->wordCount);
  };
  const auto inLine = [&] { return "\"" + std::string(line) + "\" of [" + std::string(section_) + "]"; };
  // A line of `held` words that lacks the words up to `to`: a cut last line is cut short, a line
  // the file goes on after lacks what the game needs.
  const auto lacking = [&](int held, int to) {
    const std::string why = inLine() + (ended ? " is incomplete: it " : " is cut short: it ");
    if (!kind_) return why + "lacks its " + listed(kind->words, held, to);
    if (allNamed(kind->words, held, to)) return why + "lacks the " + listed(kind->words, held, to) + " of " + what();
    return why + "holds " + std::to_string(held) + " of the " + std::to_string(to) + " words of " + what();
  };
  const auto wrongWord = [&](int at) {
    const LineWord& expected = kind->words[at];
    const std::string which = expected.name ? std::string(kind_ ? "the " : "its ") + expected.name +
                                                  (kind_ ? " of " + what() : std::string())
                                            : "word " + std::to_string(at + 1) + " of " + what();
    return inLine() + " holds \"" + std::string(word) + "\" as " + which + ", where the game reads " +
           whatKind(expected.kind);
  };
  const int least = kind->leastWords();
  for (int at = 0; at < kind->wordCount; ++at) {
    if (at == 0 ? !any : !words.next(word)) {
      if (ended) return at < least ? std::optional(lacking(at, least)) : std::nullopt;
      if (std::binary_search(kind->shorter, kind->shorter + kind->shorterCount, at)) return std::nullopt;
      const int* form = std::upper_bound(kind->shorter, kind->shorter + kind->shorterCount, at);
      return lacking(at, form == kind->shorter + kind->shorterCount ? kind->wordCount : *form);
    }
    // Past its least words, a line the file goes on after is held only to the numbers the game
    // reads there: what else a release writes there the table need not know.
    const WordKind expected = kind->words[at].kind;
    if (ended && at >= least && expected != Number && expected != Whole) continue;
    if (!isKind(word, expected)) return wrongWord(at);
  }
  if (!words.next(word)) return std::nullopt;
  switch (kind->beyond) {
    case Beyond::Anything: return std::nullopt;
    case Beyond::NothingYet:
      if (ended) return std::nullopt;
      [[fallthrough]];
    case Beyond::Nothing: return inLine() + " holds more than " + what() + ": \"" + std::string(word) + "\" follows";
    case Beyond::Numbers:
      do {
        if (!isNumber(word))
          return inLine() + " holds \"" + std::string(word) + "\" after the words of " + what() +
                 ", where the game reads only numbers";
      } while (words.next(word));
      return std::nullopt;
  }
  return std::nullopt;
}

} // namespace app
