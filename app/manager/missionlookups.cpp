#include "app/manager/missionlookups.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "app/common/catalogues.h"
#include "app/common/datafiles.h"
#include "app/common/missionlines.h"
#include "app/common/missionsections.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/writer/flights/syntax.h"
#include "platform/files/ansi.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// The trimmed line when it opens a section, else "".
std::string sectionOf(const std::string& line) {
  const std::string trimmed = TrimBlanks(line);
  return trimmed.rfind('[', 0) == 0 ? trimmed : std::string();
}

// A mission's lines as the game reads them, past the UTF-8 byte-order mark that an editor of the
// platform may put at its head.
files::UserLines readMission(const std::string& misFile) {
  files::UserLines read = files::ReadUserLines(misFile);
  if (!read.lines.empty() && read.lines.front().starts_with(files::kByteOrderMarkAsRead))
    read.lines.front().erase(0, files::kByteOrderMarkAsRead.size());
  return read;
}

} // namespace

std::vector<std::string> MissionLines(const std::string& misFile) { return readMission(misFile).lines; }

std::string GameLine(const std::string& line) {
  std::string words = line;
  std::replace(words.begin(), words.end(), '\t', ' ');
  words = TrimBlanks(words);
  return words.empty() || words[0] == '[' ? words : "  " + words;
}

namespace {

// A section that stands again after the first of its name (the wing list of any spelling is
// one): the game reads the first only.
struct Repeat {
  std::size_t head, end;   // the index of its head in the mission's lines, and past its last line
  std::size_t first;       // the index of the first one's head
  bool read;               // by the game
  bool same;               // the same lines as the first one
};

// The section a line of a mission opens, as the game reads its name; "" for another line.
std::string headingOf(const std::string& line) {
  const std::size_t at = line.find_first_not_of(" \t");
  return at != std::string::npos && line[at] == '[' ? TrimBlanks(GameLine(line)) : std::string();
}

// The repeated sections of a mission's lines, in their order.
std::vector<Repeat> repeatsOf(const std::vector<std::string>& lines) {
  std::vector<std::size_t> heads;
  std::vector<std::string> headings;
  std::set<std::string, std::less<>> wings;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::string heading = headingOf(lines[i]); !heading.empty()) {
      heads.push_back(i);
      headings.push_back(std::move(heading));
    } else if (!headings.empty() && IsWingList(headings.back())) {
      wings.insert(WordAt(lines[i], 0));
    }
  }
  const auto bodyOf = [&](std::size_t k) {
    const std::size_t end = k + 1 < heads.size() ? heads[k + 1] : lines.size();
    return std::vector<std::string_view>(lines.begin() + static_cast<std::ptrdiff_t>(heads[k] + 1),
                                         lines.begin() + static_cast<std::ptrdiff_t>(end));
  };
  std::vector<Repeat> repeats;
  std::map<std::string, std::size_t> firsts;   // the place in heads of the first of each name
  for (std::size_t k = 0; k < heads.size(); ++k) {
    const std::string& heading = headings[k];
    const auto [first, fresh] = firsts.emplace(IsWingList(heading) ? "[Wing]" : heading, k);
    if (fresh) continue;
    const std::string_view name = SectionName(heading);
    repeats.push_back({heads[k], k + 1 < heads.size() ? heads[k + 1] : lines.size(), heads[first->second],
                       GameReadsSection(name, wings.count(name) != 0),
                       SameSectionLines(bodyOf(first->second), bodyOf(k))});
  }
  return repeats;
}

// MissionFault of a mission's lines as read.
std::optional<Fault> faultOf(const files::UserLines& read) {
  // The game's syntax, checked on the lines as the game reads them whatever ends them.
  std::string text;
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    text += read.lines[i];
    if (i + 1 < read.lines.size() || read.lastLineEnded) text += "\r\n";
  }
  if (std::optional<Fault> fault = MissionSyntaxFault(text)) return fault;

  const auto atLine = [](std::size_t line, std::string reason) {
    return Fault{"", "line " + std::to_string(line), std::move(reason)};
  };
  // The game reads the first section of a name and passes by a second one: what the mission's
  // maker put there would be lost, unless it holds the same lines. A section the game does not
  // read is no concern of it.
  for (const Repeat& repeat : repeatsOf(read.lines))
    if (repeat.read && !repeat.same)
      return atLine(repeat.head + 1, "a second " + headingOf(read.lines[repeat.head]) +
                                         " section; the first is on line " + std::to_string(repeat.first + 1) +
                                         ", and the game reads only one");
  std::map<std::string, std::size_t> sections;   // each section's first line
  std::vector<std::pair<std::size_t, std::string>> wings, chiefs;   // line number, name
  std::string section;
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const std::string line = TrimBlanks(GameLine(read.lines[i]));
    if (line[0] == '[') {
      section = line;
      sections.emplace(line, i + 1);
    } else if (IsWingList(section)) {
      wings.emplace_back(i + 1, line.substr(0, line.find(' ')));
    } else if (section == kChiefsSection) {
      chiefs.emplace_back(i + 1, WordAt(line, 0));
    }
  }
  for (const auto& [line, wing] : wings)
    for (const std::string& needed : {"[" + wing + "]", "[" + wing + "_Way]"})
      if (!sections.count(needed)) return atLine(line, "the wing " + wing + " has no section " + needed);
  // A chief moves along its road: a mission cut in its chiefs has lost their roads.
  for (const auto& [line, chief] : chiefs)
    if (!sections.count("[" + chief + "_Road]"))
      return atLine(line, "the chief " + chief + " has no road [" + chief + "_Road]");
  return std::nullopt;
}

} // namespace

std::optional<Fault> MissionFault(const std::string& misFile) { return faultOf(readMission(misFile)); }

std::vector<std::string> StagedMissionLines(const std::string& misFile) {
  std::vector<std::string> lines = MissionLines(misFile);
  const std::vector<Repeat> repeats = repeatsOf(lines);
  if (std::none_of(repeats.begin(), repeats.end(), [](const Repeat& r) { return r.read && r.same; })) return lines;
  std::vector<std::string> kept;
  kept.reserve(lines.size());
  std::size_t from = 0;
  for (const Repeat& repeat : repeats) {
    if (!repeat.read || !repeat.same) continue;
    std::move(lines.begin() + static_cast<std::ptrdiff_t>(from),
              lines.begin() + static_cast<std::ptrdiff_t>(repeat.head), std::back_inserter(kept));
    from = repeat.end;
  }
  std::move(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), std::back_inserter(kept));
  return kept;
}

void PrepareMissionDialog(ui::CommonDialog& dialog, const std::string& folder) {
  dialog.FileName.clear();
  dialog.Filter = "Il-2 FB Mission (*.mis)|*.mis";
  dialog.FilterIndex = 1;
  dialog.DialogTitle = "Select IL-2/FB/AEP Mission";
  dialog.InitDir = folder;
  dialog.CancelError = false;
}

bool PlayerTest(Program& program, const std::string& misFile) {
  bool found = false;
  Trapped(program, "Error: Module1->PlayerTest", [&] {
    std::string section = "[MAIN]";
    for (const std::string& line : MissionLines(misFile)) {
      if (section != "[MAIN]") break;
      if (const std::string opened = sectionOf(line); !opened.empty()) {
        section = opened;
        continue;
      }
      if (IsInString("player ", line)) {
        found = true;
        return;
      }
    }
  });
  return found;
}

namespace {

// The sections of a mission that follow its wing list: a file that has none of them, nor a wing
// list, ends before it.
constexpr const char* kAfterWingList[] = {kChiefsSection, kStationarySection, kBuildingsSection, "[Rocket]",
                                          "[Target]",     "[BornPlace]",      "[StaticCamera]",  "[Bridge]",
                                          "[House]",      "[FrontMarker]"};

// Why the manager cannot take the mission from its lines, "" when it can.
std::string refusalOf(const std::string& misFile) {
  const files::UserLines read = readMission(misFile);
  const std::vector<std::string>& lines = read.lines;
  bool wings = false, text = false, after = false;
  std::size_t unreadable = 0;   // the first line of bytes that no mission's text holds
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsInString("[Wing]", line) || IsInString("[wing]", line) || IsInString("[WING]", line)) wings = true;
    const std::string trimmed = TrimBlanks(line);
    if (!trimmed.empty()) text = true;
    for (const char* section : kAfterWingList) after = after || trimmed == section;
    if (unreadable == 0 && HoldsUnreadableBytes(line)) {
      std::string blanks = line;   // a tab is a blank
      std::replace(blanks.begin(), blanks.end(), '\t', ' ');
      if (HoldsUnreadableBytes(blanks)) unreadable = i + 1;
    }
  }
  if (!text) return "the file is empty";
  if (!wings) {
    if (unreadable > 0)
      return "the file is not a whole mission: line " + std::to_string(unreadable) +
             " holds bytes that no mission's text holds";
    if (!after)
      return "the file is not a whole mission: it has no wing list (a [Wing] section), nor any of the sections "
             "that follow one";
    return "it has no wing list (a [Wing] section), as a dogfight arena or a campaign's continuation file has none";
  }
  if (const std::optional<Fault> fault = faultOf(read)) return fault->phrase();
  return "";
}

} // namespace

bool MyDFCode(Program& program, const std::string& misFile) {
  std::string why;
  if (files::liesIn(files::hostPath(misFile), files::hostPath(program.gGameFolder + "Missions\\Net\\dogfight")))
    why = "it is a dogfight arena of the game (Missions\\Net\\dogfight)";
  else if (IsInString("(      Play Aldevrone Mission      )", misFile) ||
           IsInString("(      Play \xC3\x84ldevrone Mission      )", misFile))
    why = "it lies in a play folder of this program's own missions, which every mission it delivers replaces";
  else
    why = refusalOf(misFile);
  if (why.empty()) return false;
  // The warning the player knows, then which file it is and what of it applies.
  ui::MsgBox(program,
             "You cannot edit this mission.  It is either a DF (Multiplayer Dogfight Arena) mission, or it is a mission "
             "located in the VXMM/VXMG working directory.  Additionally, this mission may have invalid syntax, or it "
             "may be a temporary campaign file that is only used for campaign continuation purposes.\r\n\r\n'" +
                 files::shownPath(misFile) + "': " + why + ".",
             ui::Buttons::OK, ui::Icon::Exclamation, "VXMM Error");
  return true;
}

std::string AirText(const DataReaders& readers, const std::string& className) {
  Catalogue<AircraftRecord> aircraft(readers);
  // The display name of the first aircraft record whose class is the text given, if any.
  auto nameOf = [&](const std::string& wanted) -> std::optional<std::string> {
    for (std::size_t i = 0; aircraft->has(i); ++i)
      if (aircraft->at(i).className == wanted) return aircraft->at(i).name;
    return std::nullopt;
  };
  if (std::optional<std::string> name = nameOf(className)) return *name;

  // A class that only a combined aircraft carries: that aircraft's record names the combination
  // by its number.
  Catalogue<CombinationRecord> combinations(readers);
  for (std::size_t i = 0; combinations->has(i); ++i) {
    const CombinationRecord& combination = combinations->at(i);
    if (combination.firstClass == className || combination.secondClass == className)
      return nameOf(std::to_string(combination.place.record)).value_or(kNothing);
  }
  return kNothing;
}

Regiment GetReg(Program& program, const std::string& code) {
  Regiment found{kNothing, kNothing};
  Trapped(program, "Error: Module1->GetReg", [&] {
    Catalogue<RegimentRecord> units(program);
    for (std::size_t i = 0; units->has(i); ++i) {
      const RegimentRecord& record = units->at(i);
      // When both codes of one record match, the blue one wins.
      if (record.blueCode == code) {
        found = {record.blueName, "2"};
        return;
      }
      if (record.redCode == code) {
        found = {record.redName, "1"};
        return;
      }
    }
  });
  return found;
}

std::string GetDFPlaneName(const DataReaders& readers, const std::string& className, bool aiAllowed) {
  // The line of the class's first record, else the last line.
  std::size_t number = 0;
  {
    Catalogue<AircraftRecord> aircraft(readers);
    while (aircraft->has(number))
      if (aircraft->at(number++).className == className) break;
  }
  files::TextInput names(DogfightNamesFile(readers, aiAllowed));
  std::string name;
  for (std::size_t n = 1; n <= number; ++n) name = names.readLine();   // a shorter file is error 62
  return name;
}

std::string PrepareSplit(Program& program, const std::string& file) {
  std::string joined;
  const bool read = Trapped(program, "Error:  Module1->PrepareSplit", [&] {
    files::TextInput in(file);
    while (!in.atEnd()) joined += in.readLine() + "=";
    if (!joined.empty()) joined.pop_back();
  });
  return read ? joined : std::string();
}

} // namespace app
