#pragma once
// What a creation's steps read again and again (for every wing, every clone, every line of a
// route), read once and kept with the creation's values for the rest of it, so that a creation
// costs as its wings do. Nothing a creation reads changes while it runs, but the work files it
// writes itself, which their writer forgets here as it writes them. Only what was read whole is
// kept: a reading that failed is not, or keeps its failure, so that a file missing or damaged
// fails every reader where it failed it before, with the same box.
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// A file's lines as one reading from its top gave them, or that reading's failure.
class FileLines {
public:
  explicit FileLines(const std::string& path);
  // Fails as opening the file failed.
  void check() const;
  // Line n, counted from 1; past the last line, the failure of reading past a file's end.
  const std::string& line(long n) const;
  // Every line; fails as opening the file failed.
  const std::vector<std::string>& all() const;

private:
  std::vector<std::string> lines_;
  std::exception_ptr failure_;   // of the opening
  std::exception_ptr pastEnd_;   // of a reading past the last line
};

// The skins of an aircraft class, "Default" first, and their folder when it could be named.
struct AircraftSkins {
  std::optional<std::string> folder;
  std::vector<std::string> names;
};

struct CreationReads {
  // The file's lines, read at the first call.
  const FileLines& lines(const std::string& path);
  // A file the creation writes anew is read anew.
  void forget(const std::string& path) { files_.erase(path); }

  // The number of the mission type in the map's list of them.
  std::optional<int> missionType;
  // Whether the map has the carrier of a flight grid row in its force file.
  std::map<int, bool> carriers;
  // Whether the aircraft (its place in the flight editor's list) of a unit may carry nose art.
  std::map<std::pair<int, std::string>, bool> noseArt;
  // The skins of an aircraft class, where its folder could be read.
  std::map<std::string, AircraftSkins> skins;

private:
  std::map<std::string, FileLines> files_;
};

} // namespace app
