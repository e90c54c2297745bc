#pragma once
// Shared inside platform/files: the run time's error numbers for host failures, and the
// case folding by which names are compared regardless of case.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/error.h"

namespace files::detail {

// Lower case for ASCII and the Latin-1 letters (UTF-8), as far as Windows folds the names
// this program meets.
std::string fold(std::string_view name);

// The run time's own description of an error number.
std::string describe(int number);

[[noreturn]] void fail(int number, const std::filesystem::path& host);

// The number for a failed host call: denied access is 70, a missing folder on the way is 76,
// a missing file `missing`, anything else 75.
int numberFor(const std::error_code& ec, int missing = platform::errFileNotFound);

// Forgets the reads kept by KeptReads: called by everything that changes files or folders.
void dropKeptReads();

// Error 76 when the folder that would hold `host` is not there.
void requireParentFolder(const std::filesystem::path& host);

} // namespace files::detail
