#pragma once
// The set-up file reader: a set-up file put back into the main window and the editors, line by
// line, as the user would set them (each choice runs its control's handler). The whole file is
// read and checked first, so a damaged or short file changes nothing; what follows its last line
// is not read.
#include <functional>
#include <optional>
#include <string>

#include "app/common/mapfolder.h"
#include "app/common/program.h"
#include "platform/error.h"

namespace app {

// The set-up files of the data folder that the program reads and writes by itself: the last
// state (kept at exit while it is there), the user's defaults and the shipped defaults.
inline constexpr const char* kLastStateFile = "LoadLastData.ini";
inline constexpr const char* kMyDefaultsFile = "MyMainDefaults.ini";
inline constexpr const char* kSystemDefaultsFile = "SystemMainDefaults.ini";

// A line that its place does not allow. what() names the line, quotes what it holds and says
// what it must hold.
class DamagedSetupLine : public platform::RuntimeError {
public:
  DamagedSetupLine(int line, const std::string& text);
  int line() const { return line_; }

private:
  int line_;
};

// How a reading ended.
enum class SetupRead {
  Read,        // the set-up is in the windows
  Cancelled,   // the player kept his set-up at the version question: nothing changed
  Failed,      // the file could not be read or was refused, in a box: nothing changed
};

// Reads the set-up file into the windows: the check, the version question, then every line,
// beforeApplying first. Shows the reader's boxes. Where the file names a map that is away and
// was read with another, `awayNamed` takes the map and mission type as the file names them.
SetupRead ReadSetupFile(Program& program, const std::string& path, const std::function<void()>& beforeApplying = {},
                        std::optional<MapChoice>* awayNamed = nullptr);

} // namespace app
