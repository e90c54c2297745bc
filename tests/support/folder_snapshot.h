#pragma once
// What a folder holds: every folder and file below it, with the files' bytes and whether each
// may be written. A small disk's filling (see small_disk.h) is left out. Two snapshots are
// equal only when no file was made, changed, removed or left beside the others.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace testing_support {

inline std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).generic_string();
    if (name == ".filling") continue;
    if (entry.is_directory()) {
      found[name + "/"] = "";
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    const bool writable = (entry.status().permissions() & fs::perms::owner_write) != fs::perms::none;
    found[name] = (writable ? "" : "(read-only) ") + std::string(std::istreambuf_iterator<char>(in), {});
  }
  return found;
}

} // namespace testing_support
