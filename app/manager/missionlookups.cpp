#include "app/manager/missionlookups.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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

// The copies of sections that a mission writes again with the same lines as the first, which
// its staged forms leave out: each from its head up to the next head. The check finds them and
// keeps them beside the mission's text while reads are kept, so that each of the three stagings
// of a play takes them from there.
struct AlikeCopies {
  bool found = false;
  std::vector<std::pair<std::size_t, std::size_t>> lines;   // from, past, in the mission's lines
};

// A mission's lines as the game reads them, past the UTF-8 byte-order mark that an editor of the
// platform may put at its head; and, where asked and the text is kept, the copies alike kept
// beside it (found or still to be found).
struct MissionRead {
  files::UserLines lines;
  std::shared_ptr<AlikeCopies> alike;   // nullptr where not asked or not kept
};

MissionRead readMission(const std::string& misFile, bool withAlike = false) {
  files::TextInput in(misFile, files::LineEnds::Any);
  MissionRead read{files::ReadUserLines(in), nullptr};
  std::vector<std::string>& lines = read.lines.lines;
  if (!lines.empty() && lines.front().starts_with(files::kByteOrderMarkAsRead))
    lines.front().erase(0, files::kByteOrderMarkAsRead.size());
  if (withAlike && in.kept()) {
    read.alike = std::static_pointer_cast<AlikeCopies>(in.keptWork());
    if (!read.alike) in.keepWork(read.alike = std::make_shared<AlikeCopies>());
  }
  return read;
}

} // namespace

std::vector<std::string> MissionLines(const std::string& misFile) { return readMission(misFile).lines.lines; }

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

// The sections of a mission's lines, named as the lines hold them: a mission of thousands of
// wings has tens of thousands of sections, and none of their names is copied.
struct Sections {
  std::unordered_map<std::string_view, std::size_t> firsts;   // the index of each name's first head
  std::vector<Repeat> repeats;                                 // in their order
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The section a line of a mission opens, as the game reads its name: the line without the
// blanks and tabs around it. Empty for another line.
std::string_view headingOf(std::string_view line) {
  std::size_t from = 0, to = line.size();
  while (from < to && isBlank(line[from])) ++from;
  if (from == to || line[from] != '[') return {};
  while (isBlank(line[to - 1])) --to;
  return line.substr(from, to - from);
}

Sections sectionsOf(const std::vector<std::string>& lines) {
  Sections sections;
  std::vector<std::size_t> heads;       // every head's index
  std::vector<std::size_t> again;       // the places in heads of those that stand again
  std::vector<std::size_t> wingLists;   // the same of the wing lists
  std::optional<std::size_t> wingList;  // the place in heads of the first wing list
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view heading = headingOf(lines[i]);
    if (heading.empty()) continue;
    const bool fresh = sections.firsts.emplace(heading, i).second;
    if (IsWingList(heading)) {
      if (wingList) again.push_back(heads.size());
      wingList = wingList.value_or(heads.size());
      wingLists.push_back(heads.size());
    } else if (!fresh) {
      again.push_back(heads.size());
    }
    heads.push_back(i);
  }
  if (again.empty()) return sections;
  const auto endOf = [&](std::size_t k) { return k + 1 < heads.size() ? heads[k + 1] : lines.size(); };
  const auto bodyOf = [&](std::size_t k) {
    return std::vector<std::string_view>(lines.begin() + static_cast<std::ptrdiff_t>(heads[k] + 1),
                                         lines.begin() + static_cast<std::ptrdiff_t>(endOf(k)));
  };
  std::unordered_set<std::string_view> wings;   // as the wing lists list them
  for (const std::size_t k : wingLists)
    for (std::size_t i = heads[k] + 1; i < endOf(k); ++i) wings.insert(FirstWord(lines[i]));
  // The place in heads of the first head of a name, which stands at its index there.
  const auto firstOf = [&](std::string_view heading) {
    if (IsWingList(heading)) return *wingList;
    const auto at = std::lower_bound(heads.begin(), heads.end(), sections.firsts.at(heading));
    return static_cast<std::size_t>(at - heads.begin());
  };
  for (const std::size_t k : again) {
    const std::string_view heading = headingOf(lines[heads[k]]);
    const std::size_t first = firstOf(heading);
    const std::string_view name = SectionName(heading);
    sections.repeats.push_back({heads[k], endOf(k), heads[first], GameReadsSection(name, wings.count(name) != 0),
                                SameSectionLines(bodyOf(first), bodyOf(k))});
  }
  return sections;
}

// The copies that the staged forms leave out, of the repeats of a mission.
void keepAlike(const std::vector<Repeat>& repeats, AlikeCopies& alike) {
  alike.lines.clear();
  for (const Repeat& repeat : repeats)
    if (repeat.read && repeat.same) alike.lines.emplace_back(repeat.head, repeat.end);
  alike.found = true;
}

// MissionFault of a mission as read.
std::optional<Fault> faultOf(const MissionRead& mission) {
  const files::UserLines& read = mission.lines;
  // The game's syntax, checked on the lines as the game reads them whatever ends them. The text
  // is made at its size: a mission of thousands of wings is megabytes.
  {
    std::size_t size = 2 * read.lines.size();
    for (const std::string& line : read.lines) size += line.size();
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < read.lines.size(); ++i) {
      text += read.lines[i];
      if (i + 1 < read.lines.size() || read.lastLineEnded) text += "\r\n";
    }
    if (std::optional<Fault> fault = MissionSyntaxFault(text)) return fault;
  }

  const auto atLine = [](std::size_t line, std::string reason) {
    return Fault{"", "line " + std::to_string(line), std::move(reason)};
  };
  // The game reads the first section of a name and passes by a second one: what the mission's
  // maker put there would be lost, unless it holds the same lines. A section the game does not
  // read is no concern of it.
  const Sections sections = sectionsOf(read.lines);
  if (mission.alike) keepAlike(sections.repeats, *mission.alike);
  for (const Repeat& repeat : sections.repeats)
    if (repeat.read && !repeat.same)
      return atLine(repeat.head + 1, "a second " + std::string(headingOf(read.lines[repeat.head])) +
                                         " section; the first is on line " + std::to_string(repeat.first + 1) +
                                         ", and the game reads only one");
  const auto has = [&](const std::string& heading) { return sections.firsts.count(heading) != 0; };
  std::optional<Fault> chiefFault;   // a wing's fault goes first
  std::string_view section;
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const std::string_view line = read.lines[i];
    if (const std::string_view heading = headingOf(line); !heading.empty()) {
      section = heading;
    } else if (IsWingList(section)) {
      const std::string wing(FirstWord(line));
      for (const std::string& needed : {"[" + wing + "]", "[" + wing + "_Way]"})
        if (!has(needed)) return atLine(i + 1, "the wing " + wing + " has no section " + needed);
    } else if (section == kChiefsSection && !chiefFault) {
      // A chief moves along its road: a mission cut in its chiefs has lost their roads.
      const std::string chief(FirstWord(line));
      if (!has("[" + chief + "_Road]"))
        chiefFault = atLine(i + 1, "the chief " + chief + " has no road [" + chief + "_Road]");
    }
  }
  return chiefFault;
}

} // namespace

std::optional<Fault> MissionFault(const std::string& misFile) { return faultOf(readMission(misFile, true)); }

std::vector<std::string> StagedMissionLines(const std::string& misFile) {
  MissionRead read = readMission(misFile, true);
  std::vector<std::string>& lines = read.lines.lines;
  // What the check found in this very text, or else found here.
  AlikeCopies found;
  if (!read.alike || !read.alike->found) keepAlike(sectionsOf(lines).repeats, found);
  const AlikeCopies& alike = read.alike && read.alike->found ? *read.alike : found;
  if (alike.lines.empty()) return std::move(lines);
  std::vector<std::string> kept;
  kept.reserve(lines.size());
  std::size_t from = 0;
  for (const auto& [head, end] : alike.lines) {
    std::move(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.begin() + static_cast<std::ptrdiff_t>(head),
              std::back_inserter(kept));
    from = end;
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
  const MissionRead read = readMission(misFile, true);
  const std::vector<std::string>& lines = read.lines.lines;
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
