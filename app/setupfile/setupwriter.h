#pragma once
// The set-up file writer: the whole set-up, collected from the main window, the flight editor,
// the rockets editor, the briefing window and the artillery and ground editors, as the 154
// lines of a set-up file. The windows are read only; nothing of the set-up changes.
#include <string>
#include <vector>

#include "app/common/program.h"

namespace app {

// The editors line (the file's last line) from the artillery and ground editors' controls.
std::string LastSaveLine(Program& program);

// The 154 lines, in file order. A value that its line cannot keep is UnwritableValue.
std::vector<std::string> SetupLines(Program& program);

// Writes the set-up into the file: under a new name beside it first, and in its place only
// once complete, so a failed save leaves the file as it was. A failure shows the "File Write
// Error" box (naming the value, when a value was refused) and returns false.
bool WriteSetupFile(Program& program, const std::string& path);

} // namespace app
