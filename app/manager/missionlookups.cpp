#include "app/manager/missionlookups.h"

#include <set>
#include <utility>

#include "app/briefing/briefingtext.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/writer/flights/syntax.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// The trimmed line when it opens a section, else "".
std::string sectionOf(const std::string& line) {
  const std::string trimmed = TrimBlanks(line);
  return trimmed.rfind('[', 0) == 0 ? trimmed : std::string();
}

} // namespace

std::vector<std::string> MissionLines(const std::string& misFile) { return files::ReadUserLines(misFile).lines; }

bool IsWingList(const std::string& header) { return header == "[Wing]" || header == "[wing]" || header == "[WING]"; }

std::string MissionFault(const std::string& misFile) {
  const files::UserLines read = files::ReadUserLines(misFile);
  // The game's syntax, checked on the lines as the game reads them whatever ends them.
  std::string text;
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    text += read.lines[i];
    if (i + 1 < read.lines.size() || read.lastLineEnded) text += "\r\n";
  }
  if (std::string fault = MissionSyntaxFault(text); !fault.empty()) return fault;

  std::set<std::string> sections;
  std::vector<std::pair<std::size_t, std::string>> wings;   // line number, wing name
  std::string section;
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const std::string trimmed = TrimBlanks(read.lines[i]);
    if (const std::string opened = sectionOf(read.lines[i]); !opened.empty()) {
      section = opened;
      sections.insert(opened);
    } else if (IsWingList(section)) {
      wings.emplace_back(i + 1, trimmed);
    }
  }
  for (const auto& [line, wing] : wings)
    for (const std::string& needed : {"[" + wing + "]", "[" + wing + "_Way]"})
      if (!sections.count(needed))
        return "line " + std::to_string(line) + ": the wing " + wing + " has no section " + needed;
  return "";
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
  bool refused = IsInString(program.gGameFolder + "Missions\\Net\\dogfight", misFile) ||
                 IsInString("(      Play Aldevrone Mission      )", misFile) ||
                 IsInString("(      Play \xC3\x84ldevrone Mission      )", misFile);
  if (!refused) {
    bool wings = false;
    for (const std::string& line : MissionLines(misFile))
      if (IsInString("[Wing]", line) || IsInString("[wing]", line) || IsInString("[WING]", line)) wings = true;
    refused = !wings;
  }
  if (refused)
    ui::MsgBox(program,
               "You cannot edit this mission.  It is either a DF (Multiplayer Dogfight Arena) mission, or it is a "
               "mission located in the VXMM/VXMG working directory.  Additionally, this mission may have invalid "
               "syntax, or it may be a temporary campaign file that is only used for campaign continuation purposes.",
               ui::Buttons::OK, ui::Icon::Exclamation, "VXMM Error");
  return refused;
}

std::string AirText(Program& program, const std::string& className) {
  const std::string catalogue = program.gDataFolder + "fd_Aircraft.ini";
  // The display name of the first record whose class is the text given, if any.
  auto nameOf = [&](const std::string& wanted, std::string& name) {
    files::TextInput aircraft(catalogue);
    while (!aircraft.atEnd()) {
      name = aircraft.readText();
      const std::string field2 = aircraft.readText();
      for (int f = 3; f <= 7; ++f) aircraft.readText();
      if (field2 == wanted) return true;
    }
    return false;
  };
  std::string name;
  if (nameOf(className, name)) return name;

  // A class that only a combined aircraft carries: that aircraft's record names it by the
  // number of its line in the combination catalogue.
  long line = 0;
  {
    files::TextInput combos(program.gDataFolder + "fd_ComboAircraft.ini");
    bool found = false;
    while (!found && !combos.atEnd()) {
      ++line;
      found = IsInString(className, combos.readLine());
    }
    if (!found) return kNothing;
  }
  return nameOf(std::to_string(line), name) ? name : kNothing;
}

Regiment GetReg(Program& program, const std::string& code) {
  Regiment found{kNothing, kNothing};
  Trapped(program, "Error: Module1->GetReg", [&] {
    files::TextInput units(program.gDataFolder + "fd_Regiments.ini");
    while (!units.atEnd()) {
      const std::string redName = units.readText();
      const std::string redCode = units.readText();
      const std::string blueName = units.readText();
      const std::string blueCode = units.readText();
      units.readText();
      units.readText();
      // When both codes of one record match, the blue one wins.
      if (blueCode == code) {
        found = {blueName, "2"};
        return;
      }
      if (redCode == code) {
        found = {redName, "1"};
        return;
      }
    }
  });
  return found;
}

std::string GetDFPlaneName(Program& program, const std::string& className, bool aiAllowed) {
  long number = 0;
  {
    files::TextInput aircraft(program.gDataFolder + "fd_Aircraft.ini");
    while (!aircraft.atEnd()) {
      ++number;
      if (IsInString("," + className + ",", aircraft.readLine())) break;
    }
  }
  files::TextInput names(program.gDataFolder + (aiAllowed ? "fd_DogfightNames.ini" : "fd_DogfightNamesFly.ini"));
  std::string name;
  for (long n = 1; n <= number; ++n) name = names.readLine();   // a shorter file is error 62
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
