// The line-by-line rewrites of the mission manager.
#include "app/manager/conversions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>

#include "app/common/boxes.h"
#include "app/common/dogfightlists.h"
#include "app/common/missionsections.h"
#include "app/common/staging.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/manager/frmVXMM.h"
#include "app/manager/missionlookups.h"
#include "app/writer/flights/targetside.h"
#include "platform/files/ansi.h"
#include "platform/files/escapes.h"
#include "platform/files/folders.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"
#include "platform/ui/dialogs.h"

namespace app {

namespace {

constexpr const char* kCopy = ".copy";

std::string trim(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  const std::size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

bool startsWith(std::string_view text, std::string_view head) { return text.starts_with(head); }

// Whether the text holds the word in any case: its lower-case form holds the lower-case word
// (of letters and blanks). Only a letter's own two cases lower to it, so a place where neither
// stands is passed at once.
bool holdsInAnyCase(std::string_view text, std::string_view lowerWord) {
  const char first = lowerWord.front();
  const char firstUpper = static_cast<char>(std::toupper(static_cast<unsigned char>(first)));
  for (std::size_t at = 0; at + lowerWord.size() <= text.size(); ++at) {
    if (text[at] != first && text[at] != firstUpper) continue;
    std::size_t k = 0;
    while (k < lowerWord.size() && std::tolower(static_cast<unsigned char>(text[at + k])) == lowerWord[k]) ++k;
    if (k == lowerWord.size()) return true;
  }
  return false;
}

// The integer part of a coordinate as the mission writes it ("43387.88" gives "43387").
std::string wholePart(const std::string& number) { return number.substr(0, number.find('.')); }

// Runs a conversion of a file: done, or the fault that names the file and why it was not
// converted.
template <class Body>
Done conversion(const std::string& file, Body&& body) {
  std::optional<Fault> fault;
  TrappedWith(std::forward<Body>(body),
              [&](const std::exception& error) { fault = Fault{file, "", files::FailureReason(error)}; });
  if (fault) return *fault;
  return Succeeded();
}

// Runs a step of the manager's run: done, or the fault that names the file that failed (none
// where no file did) and the cause as the user reads it.
template <class Body>
Done managerStep(Body&& body) {
  std::optional<Fault> fault;
  TrappedWith(std::forward<Body>(body), [&](const std::exception& error) {
    std::string file;
    if (const auto* failed = dynamic_cast<const platform::FileError*>(&error))
      file = failed->File().string();
    else if (const auto* host = dynamic_cast<const std::filesystem::filesystem_error*>(&error))
      file = host->path1().string();
    else if (const auto* damage = dynamic_cast<const DamagedData*>(&error))
      file = damage->file();
    fault = Fault{file, "", FailureCause(error)};
  });
  if (fault) return *fault;
  return Succeeded();
}

// The time and load constants that follow a time line, as the options ask.
void writeConstants(files::TextOutput& out, const ConversionOptions& options) {
  if (options.freezeTime) out.writeLine("  TIMECONSTANT 1");
  if (options.noLoad) out.writeLine("  WEAPONSCONSTANT 1");
}

// A line of the mission's own time or load constant, switched on or off: it gives way to the
// options, whose lines follow the time line. Kept, it would stand beside theirs, and the game
// reads the first.
bool isConstantLine(std::string_view line) {
  return IsInString("TIMECONSTANT", line) || IsInString("WEAPONSCONSTANT", line);
}

std::vector<std::string> readAllLines(const std::string& path) { return files::ReadUserLines(path).lines; }

// A user's file read once, its lines (whatever ended them) as views into its text: a mission of
// many thousand wings is hundreds of thousands of lines, each a piece of memory of its own
// otherwise.
struct UserFileLines {
  files::TextInput input;
  std::vector<std::string_view> lines;
  explicit UserFileLines(const std::string& path) : input(path, files::LineEnds::Any) { readLines(input, lines); }
  static void readLines(files::TextInput& in, std::vector<std::string_view>& lines) {
    while (!in.atEnd()) lines.push_back(in.readLineView());
  }
};

bool isPlayerLine(std::string_view line) {
  const std::string trimmed = trim(line);
  return trimmed == "player" || startsWith(trimmed, "player ");
}

// The head's army line, as the single-play conversion finds it.
bool isArmyLine(std::string_view line) {
  return !IsInString("playerNum", line) && !isPlayerLine(line) && IsInString("army", line);
}

// The army line of a cooperative or dogfight form: a head without one gets the side given, at
// its end, as the single form gets the side its player flies for. Sees every line before it is
// written, and the end of the file.
class ArmyLine {
public:
  explicit ArmyLine(std::string army) : army_(std::move(army)) {}
  void before(std::string_view line, files::TextOutput& out) {
    const std::string trimmed = trim(line);
    if (startsWith(trimmed, "[")) {
      atEnd(out);
      section_ = trimmed;
    } else if (section_ == "[MAIN]" && isArmyLine(line)) {
      has_ = true;
    }
  }
  void atEnd(files::TextOutput& out) {
    if (section_ != "[MAIN]" || has_ || army_.empty()) return;
    out.writeLine("  army " + army_);
    has_ = true;
  }

private:
  std::string army_;   // "": the head is left as it is
  std::string section_;
  bool has_ = false;
};

// A line of a mission as the cooperative form has it: no player, position 0, the time and load
// constants as the options say.
void writeCoopLine(std::string_view line, files::TextOutput& out, const ConversionOptions& options) {
  enum Kind { None, Player, PlayerNum, OnlyAI, Time, Constant };
  // A later test overrides an earlier one.
  Kind kind = None;
  if (IsInString("player ", line)) kind = Player;
  if (IsInString("playerNum", line)) kind = PlayerNum;
  if (IsInString("OnlyAI 1", line)) kind = OnlyAI;
  if (IsInString("TIME", line) || IsInString("Time", line) || IsInString("time", line)) kind = Time;
  if (isConstantLine(line)) kind = Constant;
  switch (kind) {
    case OnlyAI:
      if (!options.removeAIOnly) out.writeLine(line);
      break;
    case Time:
      out.writeLine(line);
      writeConstants(out, options);
      break;
    case Constant:
    case Player:
      break;
    case PlayerNum:
      out.writeLine("  playerNum 0");
      break;
    case None:
      out.writeLine(line);
      break;
  }
}

// The new form of a file is about as long as the file, with CR LF where it may have had LF and a
// few lines more.
void reserveForCopy(const files::TextInput& in, files::TextOutput& out) {
  out.reserve(in.textSize() + in.textSize() / 4 + 4096);
}

// Rewrites a staged copy of a user's file in place: its lines are read whatever ends them and
// written with the game's CR LF, so the form delivered has one kind of line end. The file is read
// once, and its new content takes its place whole.
void rewriteUserFile(const std::string& file, const std::function<void(files::TextInput&, files::TextOutput&)>& body) {
  files::TextInput in(file, files::LineEnds::Any);
  files::rewriteWhole(file, [&](files::TextOutput& out) {
    reserveForCopy(in, out);
    body(in, out);
  });
}

// A section of the born places: the places ("[BornPlace]"), the aircraft and the countries of
// each ("[BornPlace0]", "[BornPlaceCountries0]") and any other kind a later game version adds.
bool isBornPlaceSection(const std::string& trimmed) { return startsWith(trimmed, "[BornPlace"); }

// The dogfight form: the cooperative one with what an arena adds, in one rewrite through the
// copy, so the mission is whole or as it was.
struct ArenaChanges {
  ConversionOptions options;         // of the cooperative form
  std::string army;                  // of a head without its army line
  std::vector<std::string> ships;    // stationary carriers, at the head of [NStationary]
  bool hasStationary = false;        // else [NStationary] is made before [Buildings]
  bool dropOwnBornPlaces = false;    // a set of the mission's own without places goes
  std::vector<std::string> places;   // at the end of the mission's [BornPlace]
  std::vector<std::string> tail;     // at the end of the file
};

void writeArena(const std::string& misFile, const UserFileLines& mission, const ArenaChanges& changes) {
  files::rewriteWhole(misFile, [&](files::TextOutput& out) {
    reserveForCopy(mission.input, out);
    ArmyLine army(changes.army);
    std::string section;
    bool placed = false;
    auto endOfSection = [&] {
      if (section != "[BornPlace]" || placed) return;
      for (const std::string& place : changes.places) out.writeLine(place);
      placed = true;
    };
    for (const std::string_view line : mission.lines) {
      army.before(line, out);
      const std::string trimmed = trim(line);
      if (startsWith(trimmed, "[")) {
        endOfSection();
        section = trimmed;
        if (trimmed == kBuildingsSection && !changes.hasStationary && !changes.ships.empty()) {
          out.writeLine(kStationarySection);
          for (const std::string& ship : changes.ships) out.writeLine(ship);
        }
      }
      if (changes.dropOwnBornPlaces && isBornPlaceSection(section)) continue;
      writeCoopLine(line, out, changes.options);
      if (trimmed == kStationarySection)
        for (const std::string& ship : changes.ships) out.writeLine(ship);
    }
    army.atEnd(out);
    endOfSection();
    for (const std::string& line : changes.tail) out.writeLine(line);
  });
}

// A carrier of the mission's [Chiefs]: its six fields and the start of its road.
struct Carrier {
  std::vector<std::string> fields;
  std::string x, y;
};

// The born place on a carrier: its army, the radius 3000 and the carrier's place. One that
// offers no aircraft belongs to no side (army 0), as the born-place clean-up leaves the others.
std::string carrierPlace(const Carrier& carrier, bool offersAircraft = true) {
  return "  " + (offersAircraft ? carrier.fields[2] : std::string("0")) + " 3000 " + wholePart(carrier.x) + " " +
         wholePart(carrier.y);
}

// The names of the carrier list ("=" between them). Every name of the list counts, the last one
// too; empty or blank entries (a blank line of the list) name nothing: a blank would match
// every line.
std::vector<std::string> carrierNamesOf(const std::string& list) {
  std::vector<std::string> names;
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t to = std::min(list.find('=', from), list.size());
    if (std::string name = trim(list.substr(from, to - from)); !name.empty()) names.push_back(std::move(name));
    from = to + 1;
  }
  return names;
}

// What the dogfight form needs of the mission: its carriers, whether it has stationary
// objects, and the born places it has of its own.
struct ArenaSource {
  std::vector<Carrier> carriers;   // those whose road was found
  std::vector<std::string> ships;  // the lines of the stationary ships they become
  bool hasStationary = false;
  std::vector<std::string> ownPlaces;   // the lines of its [BornPlace] section
};

// A born place stands on a carrier when it lies this near the carrier's place, in metres: a
// mission's maker puts it on the deck, and no carrier is longer.
constexpr double kOnBoard = 500;

// Whether one of the born places (lines of [BornPlace]: army, radius, x, y ...) is a home base
// of the carrier's side on the carrier: the arena gives it no second one.
bool hasHomeBase(const Carrier& carrier, const std::vector<std::string>& places) {
  const std::optional<double> x = DecimalNumber(carrier.x), y = DecimalNumber(carrier.y);
  if (!x || !y) return false;
  for (const std::string& line : places) {
    const std::vector<std::string> fields = Words(line);
    if (fields.size() < 4 || fields[0] != carrier.fields[2]) continue;
    const std::optional<double> px = DecimalNumber(fields[2]), py = DecimalNumber(fields[3]);
    if (px && py && std::hypot(*px - *x, *py - *y) <= kOnBoard) return true;
  }
  return false;
}

// A carrier of a [Chiefs] line: its fields, the sleep, skill and slow-fire values of a line
// that lacks them the game's defaults.
Carrier carrierOf(const std::string& line) {
  Carrier carrier;
  carrier.fields = Words(line);
  if (carrier.fields.size() < 3) throw platform::RuntimeError(platform::errSubscript, "a carrier without its army");
  static const char* const defaults[] = {"0", "2", "1.0"};
  for (std::size_t k = carrier.fields.size(); k < 6; ++k) carrier.fields.push_back(defaults[k - 3]);
  return carrier;
}

// The carrier as a stationary ship of the arena, at the first point of its road.
std::string stationaryShip(const Carrier& carrier) {
  std::string shipClass = carrier.fields[1];
  if (const std::size_t at = shipClass.find("Ships."); at != std::string::npos) shipClass.replace(at, 6, "ships.Ship$");
  return "  " + carrier.fields[0] + "_df " + shipClass + " " + carrier.fields[2] + " " + carrier.x + " " + carrier.y +
         " 360.0 0.0 " + carrier.fields[3] + " " + carrier.fields[4] + " " + carrier.fields[5];
}

// The mission's [Chiefs] lines that name a carrier, and the first point of each one's road; the
// carriers as stationary ships, written into shipsFile too.
ArenaSource readArenaSource(const std::vector<std::string_view>& lines, const std::vector<std::string>& names,
                            const std::string& shipsFile) {
  ArenaSource source;
  std::vector<Carrier>& carriers = source.carriers;
  files::TextOutput ships(shipsFile);
  std::vector<std::string> collected;
  bool tableBuilt = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string trimmed = trim(lines[i]);
    if (trimmed == kStationarySection) source.hasStationary = true;
    if (trimmed == "[BornPlace]")
      for (std::size_t k = i + 1; k < lines.size() && !startsWith(trim(lines[k]), "["); ++k)
        if (!trim(lines[k]).empty()) source.ownPlaces.emplace_back(lines[k]);
    if (trimmed == kChiefsSection) {
      while (i + 1 < lines.size() && !startsWith(trim(lines[i + 1]), "[")) {
        ++i;
        for (const std::string& name : names)
          if (IsInString(name, lines[i])) collected.push_back(trim(lines[i]));
      }
      continue;
    }
    if (!startsWith(trimmed, "[")) continue;
    if (!tableBuilt && !collected.empty()) {
      tableBuilt = true;
      for (const std::string& line : collected) carriers.push_back(carrierOf(line));
    }
    for (Carrier& carrier : carriers) {
      if (trimmed != "[" + carrier.fields[0] + "_Road]" || i + 1 >= lines.size()) continue;
      const std::vector<std::string> point = Words(lines[i + 1]);
      if (point.size() < 2) throw platform::RuntimeError(platform::errSubscript, "a carrier's road without a point");
      carrier.x = point[0];
      carrier.y = point[1];
      source.ships.push_back(stationaryShip(carrier));
      ships.writeLine(source.ships.back());
    }
  }
  ships.close();
  // Only the carriers whose road was found stand in the arena.
  std::erase_if(carriers, [](const Carrier& c) { return c.x.empty(); });
  return source;
}

// The mission's own born places kept, the carriers' joining them: a place on each carrier
// without a home base of its side at the end of its [BornPlace], and its aircraft (the
// selector's list of its side) at the end of the file.
void joinCarrierPlaces(const ArenaSource& source, const std::string& placesFile, ArenaChanges& changes) {
  std::vector<std::string> red, blue;
  enum { Other, Red, Blue } list = Other;
  if (!source.carriers.empty())
    for (const std::string& line : readAllLines(placesFile)) {
      const std::string trimmed = trim(line);
      if (startsWith(trimmed, "["))
        list = trimmed == "[RED]" ? Red : trimmed == "[BLUE]" ? Blue : Other;
      else if (list != Other)
        (list == Red ? red : blue).push_back(line);
    }
  int number = static_cast<int>(source.ownPlaces.size());
  for (const Carrier& carrier : source.carriers) {
    if (hasHomeBase(carrier, source.ownPlaces)) continue;
    // Its aircraft stand apart from the mission's own, where the clean-up does not look.
    const std::vector<std::string>& aircraft = carrier.fields[2] == "1" ? red : blue;
    changes.places.push_back(carrierPlace(carrier, !aircraft.empty()));
    changes.tail.push_back("[BornPlace" + std::to_string(number++) + "]");
    for (const std::string& name : aircraft) changes.tail.push_back(name);
  }
}

// The selector's born places without carriers: its file up to the sides' aircraft lists.
void selectorPlaces(const std::string& placesFile, ArenaChanges& changes) {
  for (const std::string& line : readAllLines(placesFile)) {
    const std::string trimmed = trim(line);
    if (trimmed == "[RED]" || trimmed == "[BLUE]") break;
    changes.tail.push_back(line);
  }
}

// The selector's born places with a place on each carrier that has no home base of its side
// among them after its own, and the carrier's aircraft (the list of its side) in a section after
// the selector's; the result kept in the staging folder as mm_DFTemp2.mis too.
void selectorPlacesWithCarriers(std::vector<Carrier> carriers, const std::string& staging, const std::string& temp,
                                ArenaChanges& changes) {
  files::copyFile(temp, temp + kCopy);
  files::deleteFile(temp);
  const std::vector<std::string> lines = readAllLines(temp + kCopy);
  std::vector<std::string>& rebuilt = changes.tail;
  std::vector<std::string> red, blue;
  std::size_t i = 0;
  if (i < lines.size()) rebuilt.push_back(lines[i++]);
  int count = 0;
  const std::size_t firstPlace = i;
  for (; i < lines.size() && !startsWith(trim(lines[i]), "["); ++i, ++count) rebuilt.push_back(lines[i]);
  const std::vector<std::string> places(lines.begin() + static_cast<std::ptrdiff_t>(firstPlace),
                                        lines.begin() + static_cast<std::ptrdiff_t>(i));
  std::erase_if(carriers, [&](const Carrier& carrier) { return hasHomeBase(carrier, places); });
  for (const Carrier& carrier : carriers) rebuilt.push_back(carrierPlace(carrier));
  enum { Kept, Red, Blue } list = Kept;
  for (; i < lines.size(); ++i) {
    const std::string trimmed = trim(lines[i]);
    if (trimmed == "[RED]" || trimmed == "[BLUE]") {
      list = trimmed == "[RED]" ? Red : Blue;
      continue;
    }
    if (startsWith(trimmed, "[")) list = Kept;
    if (list == Red)
      red.push_back(lines[i]);
    else if (list == Blue)
      blue.push_back(lines[i]);
    else
      rebuilt.push_back(lines[i]);
  }
  int number = count;
  for (const Carrier& carrier : carriers) {
    rebuilt.push_back("[BornPlace" + std::to_string(number++) + "]");
    for (const std::string& name : carrier.fields[2] == "1" ? red : blue) rebuilt.push_back(name);
  }
  files::deleteFile(temp + kCopy);
  files::rewriteWhole(staging + "mm_DFTemp2.mis", [&](files::TextOutput& out) {
    for (const std::string& line : rebuilt) out.writeLine(line);
  });
}

} // namespace

ConversionOptions ManagerConversionOptions(Program& program) {
  const frmVXMM& manager = program.form<frmVXMM>();
  return {manager.chkFreezeTime.Value() == 1, manager.chkNoLoad.Value() == 1, manager.chkAI.Value() == 1};
}

void ConversionFailedBox(Program& program, Conversion conversion, const Fault& fault) {
  std::string text;
  switch (conversion) {
    case Conversion::SinglePlay: text = "Error:  Module1->convert2SPFile"; break;
    case Conversion::Cooperative:
      text = "Error:  Module1->convert2CoopFile\r\n\r\nA common error is not creating a mission with the 'Create "
             "Mission Now' button.  Make sure you have a mission to edit.";
      break;
    case Conversion::BriefingHeader: text = "Error:  Module1->addVXMMHeader"; break;
  }
  ui::MsgBox(program, text + "\r\n\r\n'" + files::shownPath(fault.file) + "' was not converted: " + fault.reason + ".");
}

void ManagerStepBox(Program& program, const Fault& fault) {
  // The cause names the file itself.
  ui::MsgBox(program, "Error: VXMM->MyMC2S" + (fault.file.empty() ? "" : "\r\n\r\n" + fault.reason));
}

Done StageMissionCopy(const std::string& mission, const std::string& staged) {
  return managerStep([&] {
    const std::vector<std::string> lines = StagedMissionLines(mission);
    files::rewriteWhole(staged, [&](files::TextOutput& out) {
      for (const std::string& line : lines) out.writeLine(GameLine(line));
    });
  });
}

namespace {

// Where the head lines of the single form stand in a mission's lines: the player line, the
// cloud height, the last line of [MAIN], the army line, and whether it has the position line.
// An army line that names no side (the game reads any whole number there) is no player's.
struct SinglePlayHead {
  std::ptrdiff_t player = -1, cloudHeight = -1, end = -1, army = -1;
  bool hasPlace = false, armyIsSide = false;
  // The line after which a head without a player line gets one: the cloud height, or its end.
  std::ptrdiff_t playerAfter() const { return player >= 0 ? -1 : cloudHeight >= 0 ? cloudHeight : end; }
};

SinglePlayHead singlePlayHead(const std::vector<std::string_view>& lines) {
  SinglePlayHead head;
  std::string section;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (startsWith(trim(lines[i]), "[")) section = trim(lines[i]);
    if (section != "[MAIN]") continue;
    const auto at = static_cast<std::ptrdiff_t>(i);
    head.end = at;
    if (head.player < 0 && isPlayerLine(lines[i])) head.player = at;
    if (head.cloudHeight < 0 && IsInString("CloudHeight", lines[i])) head.cloudHeight = at;
    if (IsInString("playerNum", lines[i]))
      head.hasPlace = true;
    else if (head.army < 0 && isArmyLine(lines[i])) {
      head.army = at;
      const std::string side = WordAt(lines[i], 1);
      head.armyIsSide = side == "1" || side == "2";
    }
  }
  if (head.end < 0) throw platform::RuntimeError(platform::errInvalidCall, "the mission has no [MAIN] section");
  return head;
}

// The army and the position follow the player line where the head has no line of them; the
// position follows the army line where the head has that alone.
void writeArmyAndPlace(files::TextOutput& out, const SinglePlayHead& head, const std::string& army,
                       const std::string& placeLine) {
  if (head.army >= 0) return;
  out.writeLine("  army " + army);
  if (!head.hasPlace) out.writeLine(placeLine);
}

void checkPlayer(const std::string& army, const std::string& playerNum) {
  // A flight whose regiment the catalogue lacks has no army to fly for.
  if (army != "1" && army != "2") throw platform::RuntimeError(platform::errInvalidCall, "no army for the player");
  // A flight holds at most four planes; a flight of none gives the player no place in it.
  if (playerNum.size() != 1 || playerNum[0] < '0' || playerNum[0] > '3') {
    const std::optional<long> place = PlainWhole(playerNum);
    throw platform::RuntimeError(platform::errInvalidCall, "no place in the flight for the player (position " +
                                                               (place ? std::to_string(*place + 1) : playerNum) + ")");
  }
}

} // namespace

Done convert2SPFile(const std::string& misFile, const std::string& player, const std::string& army,
                    const std::string& oldArmy, const std::string& playerNum, const ConversionOptions& options,
                    const std::string& shownAs) {
  return conversion(shownAs.empty() ? misFile : shownAs, [&] {
    checkPlayer(army, playerNum);
    const bool swapSides = army != oldArmy;
    rewriteUserFile(misFile, [&](files::TextInput& copy, files::TextOutput& out) {
      std::vector<std::string_view> lines;
      UserFileLines::readLines(copy, lines);
      // The player belongs to the mission's head: its own line there is replaced where it
      // stands (and any second one dropped); a head without one gets it after the cloud height,
      // or at its end. The army and the position follow it where the head has no line of them.
      const SinglePlayHead head = singlePlayHead(lines);
      const std::string placeLine = "  playerNum " + playerNum;
      auto writePlayer = [&](files::TextOutput& file) {
        file.writeLine("  player " + player);
        writeArmyAndPlace(file, head, army, placeLine);
      };

      std::string section;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line(lines[i]);
        const auto at = static_cast<std::ptrdiff_t>(i);
        const std::string trimmed = trim(line);
        if (startsWith(trimmed, "[")) section = trimmed;
        const bool inHead = section == "[MAIN]";
        if (holdsInAnyCase(line, "time ")) {
          out.writeLine(line);
          writeConstants(out, options);
        } else if (isConstantLine(line)) {
          // The mission's own constants give way to the options.
        } else if (inHead && isPlayerLine(line)) {
          if (at == head.player) writePlayer(out);
        } else {
          if (inHead && IsInString("playerNum", line))
            line = placeLine;
          else if (inHead && IsInString("army", line))
            line = "  army " + army;
          if (swapSides && section == "[Target]" && !startsWith(trimmed, "[")) {
            if (startsWith(trimmed, "0 ")) {
              std::string escort = line;
              escort.replace(escort.find("0 "), 2, "4 ");
              out.writeLine(escort);
            }
            line = SwapTargetSide(line);
          }
          if (line != kNothing) out.writeLine(line);
          if (at == head.army && !head.hasPlace) out.writeLine(placeLine);
        }
        if (at == head.playerAfter()) writePlayer(out);
      }
    });
  });
}

Done CompleteSinglePlayHead(const std::string& misFile, const std::string& army, const std::string& playerNum,
                            const std::string& shownAs) {
  return conversion(shownAs.empty() ? misFile : shownAs, [&] {
    const UserFileLines file(misFile);
    const std::vector<std::string_view>& lines = file.lines;
    const SinglePlayHead head = singlePlayHead(lines);
    const bool sideless = head.army >= 0 && !head.armyIsSide;
    if (head.army >= 0 && head.hasPlace && !sideless) return;
    checkPlayer(army, playerNum);
    const std::string placeLine = "  playerNum " + playerNum;
    files::rewriteWhole(misFile, [&](files::TextOutput& out) {
      reserveForCopy(file.input, out);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto at = static_cast<std::ptrdiff_t>(i);
        if (at == head.army && sideless)
          out.writeLine("  army " + army);
        else
          out.writeLine(lines[i]);
        if (at == head.player) writeArmyAndPlace(out, head, army, placeLine);
        if (at == head.army && !head.hasPlace) out.writeLine(placeLine);
      }
    });
  });
}

Done convert2CoopFile(const std::string& misFile, const ConversionOptions& options, const std::string& shownAs,
                      const std::string& army) {
  return conversion(shownAs.empty() ? misFile : shownAs, [&] {
    rewriteUserFile(misFile, [&](files::TextInput& copy, files::TextOutput& out) {
      ArmyLine armyLine(army);
      while (!copy.atEnd()) {
        const std::string_view line = copy.readLineView();
        armyLine.before(line, out);
        writeCoopLine(line, out, options);
      }
      armyLine.atEnd(out);
    });
  });
}

namespace {

// The dogfight form written over the staged copy; what stops it passes to the caller.
void dogfightForm(Program& program, const std::string& misFile, const std::string& carrierNames,
                  const ConversionOptions& options, const std::string& army) {
  const std::string staging = StagingFolder(program);
  // The mission is read once, for what the arena takes from it and for its new form.
  const UserFileLines mission(misFile);
  const ArenaSource source = readArenaSource(mission.lines, carrierNamesOf(carrierNames), staging + "mm_DFCarrier.mis");

  // The cooperative form; the carriers become stationary ships.
  ArenaChanges changes;
  changes.options = options;
  changes.army = army;
  changes.hasStationary = source.hasStationary;
  changes.ships = source.ships;

  // The born places. A mission that has its own keeps them: its maker placed them with their
  // aircraft, numbers, loadouts and countries, and the game reads only the first [BornPlace]
  // of a file. The carriers' born places join them. Any other mission gets the born places that
  // the flight selector built from its flights, the carriers' among them.
  const std::string temp = staging + kDogfightListsFile;
  if (!source.ownPlaces.empty()) {
    joinCarrierPlaces(source, temp, changes);
  } else {
    changes.dropOwnBornPlaces = true;
    if (source.carriers.empty())
      selectorPlaces(temp, changes);
    else
      selectorPlacesWithCarriers(source.carriers, staging, temp, changes);
  }
  writeArena(misFile, mission, changes);
}

} // namespace

Done convert2DF(Program& program, const std::string& misFile, const std::string& carrierNames,
                const ConversionOptions& options, const std::string& army) {
  return managerStep([&] { dogfightForm(program, misFile, carrierNames, options, army); });
}

Done addVXMMHeader(const std::string& propFile) {
  return conversion(propFile, [&] {
    rewriteUserFile(propFile, [&](files::TextInput& copy, files::TextOutput& out) {
      // A briefing saved as UTF-8 with the byte-order mark goes to the game past its mark, as
      // the game's 8-bit text, every character beyond that as its escape.
      bool utf8 = false;
      auto readLine = [&] {
        const std::string line = copy.readLine();
        return utf8 ? files::EncodeUnicodeEscapes(files::utf8OfAnsiRead(line)) : line;
      };
      std::string line = copy.readLine();
      if (line.starts_with(files::kByteOrderMarkAsRead)) {
        utf8 = true;
        line = files::EncodeUnicodeEscapes(files::utf8OfAnsiRead(line.substr(files::kByteOrderMarkAsRead.size())));
      }
      out.writeLine("Name (    PLAY VXMM Edited Mission NOW   )");
      if (startsWith(line, "Name ")) {
        // A briefing of a Name line alone ends here.
        if (copy.atEnd()) return;
        line = readLine();
      }
      if (!startsWith(line, "Short ")) out.writeLine("Short Click ''Brief'' Below to play VXMM Edited Mission.");
      out.writeLine(line);
      while (!copy.atEnd()) out.writeLine(readLine());
    });
  });
}

} // namespace app
