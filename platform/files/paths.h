#pragma once
// Paths are built the Windows way ("C:\Games\IL2\", folder values ending in "\"); this is the
// one place that turns them into host paths.
#include <array>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// How a program's Windows paths reach the host: its drive letters and the folders below which
// names are found regardless of case. Each program's file context (context.h) holds its map;
// the file layer's functions go through the map of the context in use.
class PathMap {
public:
  PathMap() = default;
  PathMap(const PathMap&) = delete;
  PathMap& operator=(const PathMap&) = delete;

  // "\" becomes "/"; a leading drive letter ("C:") goes through the drive mapping when one is
  // set for that letter. Under a case-insensitive root (the game folder) each existing name is
  // found regardless of case; a name that does not exist yet is kept as written.
  std::filesystem::path hostPath(std::string_view winPath) const;

  // The path as a Windows program run through Wine names it: a path with a drive letter, or a
  // relative one, stays as it is; a host path (as the file dialog gives one, "/games/il2\x")
  // takes the letter of the mapped drive whose folder holds it (the deepest such folder) and
  // "\" between its names. A path that no mapped drive holds stays as it is.
  std::string windowsPath(std::string_view path) const;

  void setDriveMapping(char letter, const std::filesystem::path& hostFolder);
  void clearDriveMappings();
  // Names below this folder are found regardless of case, as on Windows.
  void addCaseInsensitiveRoot(std::string_view winPath);
  void clearCaseInsensitiveRoots();

private:
  mutable std::mutex lock_;
  std::array<std::optional<std::filesystem::path>, 26> drives_;
  // A host folder, split into names, and its names folded to compare regardless of case.
  struct Root {
    std::vector<std::string> names, folded;
  };
  std::vector<Root> roots_;
};

// The path through the map of the context in use; with none, no drive is mapped and names are
// exact.
std::filesystem::path hostPath(std::string_view winPath);
// The Windows path of a path through the map of the context in use (PathMap::windowsPath); with
// no context in use the path stays as it is.
std::string windowsPath(std::string_view path);

// A path as a box shows it to the user: the way the platform writes it, whether the program
// built it the Windows way or took it from the host (a file dialog, a failed file's error).
std::string shownPath(std::string_view path);

// The folder part of a path, with its final "\" ("C:\a\b.exe" gives "C:\a\"), and the name part.
std::string folderOf(std::string_view winPath);
std::string nameOf(std::string_view winPath);
// The folder with one final "\" ("" stays ""), so that a relative name can follow it directly.
std::string withFinalSeparator(std::string folder);

// True when a name taken from a data or set-up file can become one part of a path: not empty,
// no "\" or "/", no drive, not "." or "..".
bool isPlainName(std::string_view name);

// Whether a host path lies in a folder, both as the disk resolves them (every link that is there
// followed, "." and ".." taken away): the folder itself or anything below it, by whole names, so
// that "/x/ab" does not lie in "/x/a". What is not there yet is taken as it is named.
bool liesIn(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace files
