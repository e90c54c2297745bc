#pragma once
// How often the files of a folder are opened, as the system reports it (inotify): a test or a
// benchmark counts what a user's action reads from the disk.
#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

class FileOpens {
public:
  // Counts from now on the opens of the plain files of the folder (not of its sub-folders).
  explicit FileOpens(const std::filesystem::path& folder);
  ~FileOpens();
  FileOpens(const FileOpens&) = delete;
  FileOpens& operator=(const FileOpens&) = delete;

  // The opens of each file since the last call (since the start for the first), by file name.
  std::map<std::string, int> take();

private:
  int watch_ = -1;
};

} // namespace testing_support
