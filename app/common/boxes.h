#pragma once
// The file error boxes and the shutdown for a missing data file.
#include <exception>
#include <string>

#include "app/common/program.h"

namespace app {

// The cause of a failure as the user reads it: "Error 61: Disk full: " and the file, with the
// system's reason where the file layer gives one.
std::string FailureCause(const std::exception& error);

enum FileErrorKind { kFileWrite = 0, kFileRead = 1, kFileHandling = 2 };
void FileErrorBox(Program& program, int kind, const std::string& where);
void FileNotFoundShutdown(Program& program, const std::string& fileName);
// The windows that a missing data file leaves without their lists: hidden and unloaded.
void CloseForMissingFile(Program& program);

} // namespace app
