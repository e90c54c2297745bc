#pragma once
// The program folder that a test starts from: what the source tree ships (ini folder, data
// version, data folder) and the two converter programs the build made, never what a run of
// the assembled program left in it (staged missions, set-up files, the game folder's name).
#include <filesystem>

namespace testing_support {

// Lays the shipped program folder out below programDir.
void CopyShippedProgramFolder(const std::filesystem::path& programDir);

} // namespace testing_support
