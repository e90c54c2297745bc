#pragma once
// Pairs of files found to hold the same bytes, remembered for a program's run, so that a pair
// compared again (the menus get the same shipped files on every creation) is known without
// reading either file while both are still the files compared. A file is taken as the same one
// while its device, inode, size, last-write and last-change times all are: a file written in
// place, replaced, renamed over or touched differs in one of them.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace files::detail {

class SameFiles {
public:
  struct Stamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0, written = 0, changed = 0;   // times in nanoseconds
    bool operator==(const Stamp&) const = default;
  };
  // What two files are at one moment.
  struct Look {
    Stamp a, b;
    bool operator==(const Look&) const = default;
  };

  // What two plain files are now; nothing when either is not one or cannot be looked at.
  static std::optional<Look> look(const std::filesystem::path& a, const std::filesystem::path& b);

  // Whether the pair was found the same and both files are still as they were then.
  bool known(const std::filesystem::path& a, const std::filesystem::path& b, const Look& now);
  // The pair, looked at before its bytes were compared, holds the same bytes. It is kept only
  // when neither file changed during the compare and neither was written so lately that a
  // change still to come could leave its times as they are (a file system keeps times in steps
  // of up to two seconds).
  void note(const std::filesystem::path& a, const std::filesystem::path& b, const Look& before);

private:
  std::mutex lock_;
  std::map<std::pair<std::string, std::string>, Look> pairs_;
};

} // namespace files::detail
