#pragma once
// What the user folder's tests share: environment variables set for one test, and a folder's
// listing as the disk has it, to tell that a start changed nothing.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace userfolder_test {

// Environment variables set (or, with nothing, unset) for one test, then restored.
class Environment {
public:
  Environment(std::initializer_list<std::pair<const char*, std::optional<std::string>>> values) {
    for (const auto& [name, value] : values) {
      const char* before = std::getenv(name);
      before_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
      set(name, value);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : before_) set(name, value);
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

private:
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> before_;
};

// What a folder holds as the disk has it, links as links: every entry below it with its kind,
// size, time of change and file number. Any change to the folder changes it.
using Listing = std::map<std::string, std::tuple<unsigned, long long, long long, ino_t>>;

inline Listing listingOf(const std::filesystem::path& folder) {
  Listing listing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    struct stat status {};
    if (::lstat(entry.path().c_str(), &status) != 0) continue;
    listing[std::filesystem::relative(entry.path(), folder).generic_string()] = {
        status.st_mode, S_ISDIR(status.st_mode) ? 0 : static_cast<long long>(status.st_size),
        static_cast<long long>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec, status.st_ino};
  }
  return listing;
}

} // namespace userfolder_test
