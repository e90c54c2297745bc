#pragma once
// A folder's mode as a player's program meets it. A process of root's passes by the mode of a
// folder it owns (it lists one it may not read, writes into one it may not write); for as long as
// a FolderModesBind lives, the thread holds none of those rights of root's, so the mode binds it
// as the owner's mode binds any program. A process without those rights is left as it is.
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace testing_support {

class FolderModesBind {
public:
  FolderModesBind() {
    if (::syscall(SYS_capget, &header_, held_) != 0) return;
    __user_cap_data_struct without[2] = {held_[0], held_[1]};
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      without[right / 32].effective &= ~(1u << (right % 32));
    dropped_ = ::syscall(SYS_capset, &header_, without) == 0;
  }
  ~FolderModesBind() {
    if (dropped_) ::syscall(SYS_capset, &header_, held_);
  }
  FolderModesBind(const FolderModesBind&) = delete;
  FolderModesBind& operator=(const FolderModesBind&) = delete;

  // Whether the folder keeps its names from this thread.
  static bool unreadable(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    return static_cast<bool>(ec);
  }
  // Whether the folder refuses a new file to this thread.
  static bool unwritable(const std::filesystem::path& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0;
  }

private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct held_[2]{};
  bool dropped_ = false;
};

// What a test says where the system lets it past a folder's mode and it can show nothing.
inline constexpr const char* kModeDoesNotBind = "the system lets this test past a folder's mode";

// Runs the action with the folder at the mode (0333: written, not listed; 0555: listed, not
// written) and the mode binding, then gives the folder its mode back, also where the action
// fails. False, with nothing run, where the mode does not keep this thread out.
inline bool UnderFolderMode(const std::filesystem::path& folder, std::filesystem::perms mode,
                            const std::function<void()>& action) {
  namespace fs = std::filesystem;
  struct ModeBack {
    fs::path folder;
    fs::perms mode;
    ~ModeBack() { fs::permissions(folder, mode); }
  } back{folder, fs::status(folder).permissions()};
  fs::permissions(folder, mode);
  const FolderModesBind bound;
  const bool binds = (fs::perms::owner_read & mode) == fs::perms::none ? FolderModesBind::unreadable(folder)
                                                                      : FolderModesBind::unwritable(folder);
  if (binds) action();
  return binds;
}

} // namespace testing_support
