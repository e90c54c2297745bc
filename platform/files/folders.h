#pragma once
// File-system operations on Windows-style paths. Failures throw platform::RuntimeError with
// the run time's numbers (53 file not found, 76 path not found, 75 access error, 70 denied).
#include <string>
#include <string_view>
#include <vector>

namespace files {

bool exists(std::string_view winPath);        // a file or a folder; any error gives false
bool isFolder(std::string_view winPath);
// Replaces the target in one step (see rewrite.h); a missing source is error 53.
void copyFile(std::string_view from, std::string_view to);
// Whether two names lead to the same folder of the host, as the file layer maps them (drive
// letters, case below the game's folder, a final separator or none). Two folders that are there
// are the same when they are one on the disk, through a link too; a folder that is not there
// (yet) is the one its name leads to, so it is the same as another name only when both lead to
// the same host path.
bool sameFolder(std::string_view a, std::string_view b);
// Whether two files hold the same bytes; any error gives false.
bool sameBytes(std::string_view a, std::string_view b);
void deleteFile(std::string_view winPath);    // a missing file is error 53
void makeFolder(std::string_view winPath);    // an existing one is error 75
void removeFolder(std::string_view winPath);  // must be empty
long long fileLength(std::string_view winPath);

// Names (not paths) of the entries that match a pattern "folder\mask", mask with * and ?
// matched regardless of case, in name order. Plain files only unless folders are asked for. A
// folder that is not there gives none; one whose names cannot be read (error 70 for a folder that
// may be written but not listed) is an error naming it.
std::vector<std::string> listNames(std::string_view pattern, bool withFolders = false);

} // namespace files
