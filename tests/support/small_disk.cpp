#include "small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace testing_support {
namespace fs = std::filesystem;

namespace {

const char* const kFilling = ".filling";

// One mount namespace for the process, whose mounts reach no other process.
bool ownMountNamespace() {
  static const bool own = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return own;
}

void limitFileSize(rlim_t bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

SmallDisk::SmallDisk(const fs::path& folder, std::size_t bytes) : folder_(folder) {
  fs::create_directories(folder_);
  if (ownMountNamespace()) {
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
}

SmallDisk::SmallDisk(const fs::path& folder, std::size_t bytes, KeepFiles) : folder_(folder) {
  if (!ownMountNamespace()) return;
  // The files are copied aside, the disk is mounted over the folder and they are copied onto it.
  const fs::path held = folder_.string() + ".held";
  fs::remove_all(held);
  fs::copy(folder_, held, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const std::string options = "size=" + std::to_string(bytes);
  mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  if (mounted_) fs::copy(held, folder_, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  fs::remove_all(held);
}

SmallDisk::~SmallDisk() {
  clear();
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::leave(std::size_t room) {
  if (!mounted_) {
    // A write past the limit fails with "File too large" instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(room);
    limited_ = true;
    return;
  }
  std::error_code ec;
  fs::remove(folder_ / kFilling, ec);
  // Filled to the last byte, then as much given back as the room asks.
  std::vector<char> block(4096, 'f');
  {
    std::ofstream filling(folder_ / kFilling, std::ios::binary);
    while (filling.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }
  const auto size = fs::file_size(folder_ / kFilling, ec);
  if (!ec) fs::resize_file(folder_ / kFilling, size > room ? size - room : 0, ec);
}

void SmallDisk::clear() {
  if (limited_) {
    limitFileSize(RLIM_INFINITY);
    std::signal(SIGXFSZ, SIG_DFL);
    limited_ = false;
  }
  std::error_code ec;
  if (mounted_) fs::remove(folder_ / kFilling, ec);
}

} // namespace testing_support
