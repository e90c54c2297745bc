#include "app/manager/missionlookups.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "app/common/catalogues.h"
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

std::optional<Fault> MissionFault(const std::string& misFile) {
  const files::UserLines read = readMission(misFile);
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
  std::map<std::string, std::size_t> sections;   // each section's first line
  std::vector<std::pair<std::size_t, std::string>> wings, chiefs;   // line number, name
  std::string section;
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const std::string line = TrimBlanks(GameLine(read.lines[i]));
    if (line[0] == '[') {
      section = line;
      // The game reads the first section of a name and passes by a second one: what the
      // mission's maker put there would be lost.
      if (const auto [first, fresh] = sections.emplace(line, i + 1); !fresh)
        return atLine(i + 1, "a second " + line + " section; the first is on line " + std::to_string(first->second) +
                                 ", and the game reads only one");
    } else if (IsWingList(section)) {
      wings.emplace_back(i + 1, line.substr(0, line.find(' ')));
    } else if (section == kChiefsSection) {
      // A chief is its name, its class and its army, then what its kind adds.
      const std::vector<std::string> words = Words(line);
      if (words.size() < 3)
        return atLine(i + 1, "the chief \"" + line + "\" lacks its " + (words.size() < 2 ? "class and its " : "") +
                                 "army");
      chiefs.emplace_back(i + 1, words[0]);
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

bool MyDFCode(Program& program, const std::string& misFile) {
  std::string why;
  if (IsInString(program.gGameFolder + "Missions\\Net\\dogfight", misFile)) {
    why = "it is a dogfight arena of the game (Missions\\Net\\dogfight)";
  } else if (IsInString("(      Play Aldevrone Mission      )", misFile) ||
             IsInString("(      Play \xC3\x84ldevrone Mission      )", misFile)) {
    why = "it lies in a play folder of this program's own missions, which every mission it delivers replaces";
  } else {
    const std::vector<std::string> lines = MissionLines(misFile);
    bool wings = false, text = false;
    for (const std::string& line : lines) {
      if (IsInString("[Wing]", line) || IsInString("[wing]", line) || IsInString("[WING]", line)) wings = true;
      if (!TrimBlanks(line).empty()) text = true;
    }
    if (!text)
      why = "the file is empty";
    else if (!wings)
      why = "it has no wing list (a [Wing] section), as a dogfight arena or a campaign's continuation file has none";
  }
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
