#pragma once
// Read-only look-ups in a mission file and in the aircraft and unit catalogues, shared by the
// mission briefer and the mission manager. None of them writes a file.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/outcome.h"
#include "app/common/program.h"
#include "platform/ui/controls.h"

namespace app {

// The lines of a mission file, which may end in CR LF, LF or CR: the game reads all three. A
// byte-order mark at its head is read past.
std::vector<std::string> MissionLines(const std::string& misFile);

// A line of a mission as the game reads it: the blanks and tabs around its words mean nothing,
// so a section name stands alone and a key is indented by two blanks, its words apart by blanks.
std::string GameLine(const std::string& line);

// The first fault that keeps the game from loading the mission, with its line ("line N") as the
// record and the file left for the caller to name: a line against the game's syntax or not of a
// kind its section holds (a line cut short names its section and what it lacks), a mission
// without its head [MAIN] or with a section the game reads named twice with other lines than
// the first (the game reads the first only), a wing of the wing list without its section or its
// route, or a chief of [Chiefs] without its road. A section the game does not read (a mod's) may
// stand any number of times. None for a sound mission. Reads any line end.
std::optional<Fault> MissionFault(const std::string& misFile);

// The lines of a mission as the manager stages its forms: MissionLines without a second copy of
// a section the game reads that holds the same lines as the first, so that each form holds such
// a section once, as the game reads it. A section the game does not read stays as it stands.
std::vector<std::string> StagedMissionLines(const std::string& misFile);

// True when the mission's [MAIN] section (the lines before the first section count as [MAIN])
// holds a player line. Traps its errors ("Error: Module1->PlayerTest") and then gives False.
bool PlayerTest(Program& program, const std::string& misFile);

// True when the manager must refuse the mission: a dogfight mission of the game, a mission in
// the play folders of this program's own missions, an empty file, one without a wing list (a
// file of bytes that no mission holds, or one that ends before its wing list, is no whole
// mission), or one that the game would not load (MissionFault). A refusal shows its box first,
// which names the file and which of these it is, with the line and its section where a line is
// at fault. Traps nothing.
bool MyDFCode(Program& program, const std::string& misFile);

// The display name of an aircraft class ("(F) Bf-109 E-4 (1940)"), also of a class that only a
// combined aircraft carries; "VXNOTHING" when neither catalogue knows it. Traps nothing.
std::string AirText(const DataReaders& readers, const std::string& className);

// A unit's display name and its army ("1" red, "2" blue); both "VXNOTHING" when no record has
// the code. Traps its errors ("Error: Module1->GetReg"; a damaged catalogue names its record).
struct Regiment {
  std::string name;
  std::string army;
};
Regiment GetReg(Program& program, const std::string& code);

// The dogfight name of an aircraft class, from the list for arenas with AI flights when
// aiAllowed, else from the one without: the line of its first record in the aircraft catalogue,
// the catalogue's last when none has the class. Traps nothing.
std::string GetDFPlaneName(const DataReaders& readers, const std::string& className, bool aiAllowed);

// Readies the shared file dialog for opening a mission of the game, starting in folder; a cancel
// leaves its file name empty.
void PrepareMissionDialog(ui::CommonDialog& dialog, const std::string& folder);

// All lines of the file joined with "=". Traps its errors ("Error:  Module1->PrepareSplit") and
// then gives "".
std::string PrepareSplit(Program& program, const std::string& file);

} // namespace app
