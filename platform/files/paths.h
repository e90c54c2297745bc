#pragma once
// Paths are built the Windows way ("C:\Games\IL2\", folder values ending in "\"); this is the
// one place that turns them into host paths.
#include <filesystem>
#include <string>
#include <string_view>

namespace files {

// "\" becomes "/"; a leading drive letter ("C:") goes through the drive mapping when one is
// set for that letter. Under a case-insensitive root (the game folder) each existing name is
// found regardless of case; a name that does not exist yet is kept as written.
std::filesystem::path hostPath(std::string_view winPath);

void setDriveMapping(char letter, const std::filesystem::path& hostFolder);
void clearDriveMappings();

// Names below this folder are found regardless of case, as on Windows.
void addCaseInsensitiveRoot(std::string_view winPath);
void clearCaseInsensitiveRoots();

// The folder part of a path, with its final "\" ("C:\a\b.exe" gives "C:\a\"), and the name part.
std::string folderOf(std::string_view winPath);
std::string nameOf(std::string_view winPath);

// True when a name taken from a data or set-up file can become one part of a path: not empty,
// no "\" or "/", no drive, not "." or "..".
bool isPlainName(std::string_view name);

} // namespace files
