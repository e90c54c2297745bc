#pragma once
// The set-up file writer: the whole set-up, collected from the main window, the flight editor,
// the rockets editor, the briefing window and the artillery and ground editors, as the 154
// lines of a set-up file. The windows are read only; nothing of the set-up changes.
#include <string>
#include <vector>

#include "app/common/mapfolder.h"
#include "app/common/program.h"

namespace app {

// The editors line (the file's last line) from the artillery and ground editors' controls. An
// editor whose choices the line cannot keep is kept in its default mode, and dropped gets a
// sentence that names the line, the value and the editor.
std::string LastSaveLine(Program& program, std::vector<std::string>* dropped = nullptr);

// The 154 lines, in file order; every value is kept but what LastSaveLine drops.
std::vector<std::string> SetupLines(Program& program, std::vector<std::string>* dropped = nullptr);

// Writes the set-up into the file: under a new name beside it first, and in its place only
// once complete, so a failed save leaves the file as it was. A failure shows the "File Write
// Error" box and returns false. No value stops a save: an editor's choices that the file
// cannot keep are saved as its default mode, which one notice after the save tells. Where
// `kept` is given, its map and mission type are saved in place of the windows'.
bool WriteSetupFile(Program& program, const std::string& path, const MapChoice* kept = nullptr);

} // namespace app
