#pragma once
// The user's program folder. The build's program folder holds only what ships; the program runs
// on a folder of the user's own (the platform's place for a user's application data), so that a
// rebuild, a deleted build tree or a fresh checkout loses nothing the user made or changed. Each
// start brings the shipped files into it the way a package manager treats configuration files:
// - a shipped file the user's copy of which was never changed follows what ships now;
// - a copy the program changed stays; a new shipped version goes beside it as "<name>.shipped",
//   and a notice says so (for the rule-set catalogue, which the program builds from its shipped
//   and user halves, the marker that has the program rebuild it at its start instead);
// - a shipped file missing from the user's folder is brought back;
// - a file that no longer ships is removed where the user's copy was never changed;
// - every other file (what the program made: set-ups, rule sets, defaults, last state, staged
//   missions, the game folder's location) is never touched.
// What was brought last is kept in the user's folder ("installed-files.txt"): for each shipped
// file the fingerprint of its content, and the sizes and times by which an unchanged file is
// known without reading it again.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace apps {

// The list of shipped files in the shipped program folder, one path a line, relative to it.
inline constexpr const char* kShippedList = "shipped-files.txt";
// What was brought into the user's program folder, kept there.
inline constexpr const char* kInstalledList = "installed-files.txt";
// Beside a changed file: the new shipped version.
inline constexpr const char* kShippedSuffix = ".shipped";

// The platform's folder for a user's application data followed by "AldevroneFB": on Linux
// $XDG_DATA_HOME/AldevroneFB, by default ~/.local/share/AldevroneFB.
std::filesystem::path UserProgramFolder();

// Brings the shipped files listed in the shipped program folder into the user's program folder
// (made when missing), as described above. Returns the notices for the user, one line each.
// Throws, naming the file, when a file cannot be read or written or the list is damaged.
std::vector<std::string> BringShippedFiles(const std::filesystem::path& shipped, const std::filesystem::path& user);

// The program's start: the user's program folder with the shipped files brought in; the notices
// go to the stream.
std::filesystem::path PrepareUserProgramFolder(const std::filesystem::path& shipped, std::ostream& notices);

} // namespace apps
