#pragma once
// The set-up file reader: a set-up file put back into the main window and the editors, line by
// line, as the user would set them (each choice runs its control's handler). The whole file is
// read and checked first, so a damaged or short file changes nothing; what follows its last line
// is not read.
#include <string>

#include "app/common/program.h"
#include "platform/error.h"

namespace app {

// A line that its place does not allow. what() names the line, quotes what it holds and says
// what it must hold.
class DamagedSetupLine : public platform::RuntimeError {
public:
  DamagedSetupLine(int line, const std::string& text);
  int line() const { return line_; }

private:
  int line_;
};

// Reads the set-up file into the windows: the version question, the check, then every line.
// Shows the reader's boxes; returns whether the set-up was read (false: refused or damaged,
// and nothing changed).
bool ReadSetupFile(Program& program, const std::string& path);

} // namespace app
