#pragma once
// What a folder holds, read for tests that compare it before and after: every folder and file
// below it by its name relative to the folder ("/" between names), with the files' bytes. A
// folder read again and again (after each of many kills) is read through a FolderReader, which
// reads again only the files that changed since it last read them.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

namespace folder_walk {

// The bytes of a file of an open folder; empty when it cannot be read.
inline std::string readAt(int folder, const char* name, std::size_t sizeHint) {
  std::string bytes;
  const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  bytes.resize(sizeHint + 1);
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);
    const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    have += static_cast<std::size_t>(got);
  }
  ::close(fd);
  bytes.resize(have);
  return bytes;
}

// Each entry of an open folder and of the folders below it, a folder before what it holds: its
// name below the top (`name` holds the names of the folders on the way down, each with "/"
// after it: asking the system to relate each path to the top costs more than the walk), the
// folder it lies in, its own name there, and what the system says of it, or of what it leads
// to where it is a link (null for a link that leads nowhere). A link to a folder is not
// followed down, as std::filesystem's walk does not.
template <class Visit>
void below(int folder, std::string& name, Visit& visit) {
  DIR* listing = ::fdopendir(folder);
  if (!listing) {
    ::close(folder);
    throw std::runtime_error("cannot list the folder " + name);
  }
  const std::unique_ptr<DIR, int (*)(DIR*)> closing(listing, ::closedir);
  const std::size_t prefix = name.size();
  while (const dirent* entry = ::readdir(listing)) {
    const char* own = entry->d_name;
    if (std::strcmp(own, ".") == 0 || std::strcmp(own, "..") == 0) continue;
    name.resize(prefix);
    name += own;
    unsigned char type = entry->d_type;
    struct stat status {};
    if (type == DT_UNKNOWN) {
      if (::fstatat(folder, own, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
      type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISLNK(status.st_mode) ? DT_LNK : DT_REG;
    }
    if (type == DT_DIR) {
      visit(std::as_const(name), folder, own, nullptr, true);
      const int inner = ::openat(folder, own, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (inner < 0) throw std::runtime_error("cannot open the folder " + name);
      name += '/';
      below(inner, name, visit);
      continue;
    }
    const bool leads = ::fstatat(folder, own, &status, 0) == 0;
    visit(std::as_const(name), folder, own, leads ? &status : nullptr, leads && S_ISDIR(status.st_mode));
  }
  name.resize(prefix);
}

// Walks the folder `root` as below() does.
template <class Visit>
void walk(const std::filesystem::path& root, Visit&& visit) {
  const int top = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (top < 0) throw std::runtime_error("cannot open the folder " + root.string());
  std::string name;
  name.reserve(256);
  below(top, name, visit);
}

} // namespace folder_walk

// Two snapshots are equal only when no file was made, changed, removed or left beside the
// others, and each file may be written or not as before. A small disk's filling (see
// small_disk.h) is left out.
inline std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& root) {
  std::map<std::string, std::string> found;
  folder_walk::walk(root, [&](const std::string& name, int folder, const char* own, const struct stat* status,
                              bool isFolder) {
    if (name == ".filling") return;
    if (isFolder) {
      found[name + "/"] = "";
      return;
    }
    const bool writable = !status || (status->st_mode & S_IWUSR) != 0;
    found[name] = (writable ? "" : "(read-only) ") +
                  folder_walk::readAt(folder, own, status ? static_cast<std::size_t>(status->st_size) : 0);
  });
  return found;
}

// A file's bytes, shared by every snapshot that found the file unchanged: two snapshots are
// compared at the cost of what differs between them.
class FileBytes {
public:
  FileBytes() : FileBytes(std::string()) {}
  explicit FileBytes(std::string bytes) : bytes_(std::make_shared<const std::string>(std::move(bytes))) {}
  operator const std::string&() const { return *bytes_; }
  const std::string& str() const { return *bytes_; }
  std::size_t size() const { return bytes_->size(); }

  friend bool operator==(const FileBytes& a, const FileBytes& b) { return a.bytes_ == b.bytes_ || *a.bytes_ == *b.bytes_; }
  friend bool operator==(const FileBytes& a, std::string_view b) { return *a.bytes_ == b; }
  // A file may be megabytes: a failure shows its size and how it starts.
  friend std::ostream& operator<<(std::ostream& out, const FileBytes& bytes) {
    const std::string& all = *bytes.bytes_;
    out << all.size() << " bytes \"";
    for (const char c : all.substr(0, 48)) {
      if (c == '\r') out << "\\r";
      else if (c == '\n') out << "\\n";
      else if (static_cast<unsigned char>(c) < 32) out << '?';
      else out << c;
    }
    return out << (all.size() > 48 ? "\"..." : "\"");
  }

private:
  std::shared_ptr<const std::string> bytes_;
};

// A folder read after each of many changes, every file below it (a link to a file read as the
// file it leads to) with its bytes. A file is read again only where the system's account of it
// changed since it was read: the same file (device and number), the same size, the same times of
// writing and of change. The time of change cannot be set back, and every write, rename or link
// sets it to the moment, as the system's clock stamps files (a tick late at most, or to the
// second on a file system that keeps whole seconds). So a file read when its time of change lay
// further back than that, that shows the same account later, holds the bytes read; one written
// just before it was read is read again each time until it has lain still that long.
class FolderReader {
public:
  using Files = std::map<std::string, FileBytes>;

  explicit FolderReader(std::filesystem::path root) : root_(std::move(root)) {}

  // What the folder holds now; it stays so until the next call (copy it to keep it). What was
  // read before is brought up to date in place, not built anew: where the change ran in a
  // process forked from this one, every page this one writes afterwards costs a fault.
  const Files& files() {
    const timespec start = now();
    // Which of the files known were found, marked apart from them: one found unchanged costs
    // no write.
    std::vector<bool> found(slots_);
    std::size_t foundCount = 0;
    folder_walk::walk(root_, [&](const std::string& name, int folder, const char* own, const struct stat* status,
                                 bool isFolder) {
      if (isFolder || !status || !S_ISREG(status->st_mode)) return;
      const Account account = accountOf(*status);
      const auto known = known_.find(name);
      ++foundCount;
      if (known != known_.end() && known->second.still && known->second.account == account) {
        found[known->second.slot] = true;
        return;
      }
      FileBytes bytes(folder_walk::readAt(folder, own, static_cast<std::size_t>(status->st_size)));
      const bool still = lainStill(status->st_ctim, start);
      if (known != known_.end()) {
        found[known->second.slot] = true;
        known->second.account = account;
        known->second.still = still;
        // The same bytes keep being shared with the snapshots that hold them.
        if (!(known->second.file->second == bytes)) known->second.file->second = std::move(bytes);
        return;
      }
      std::size_t slot = slots_;
      if (freeSlots_.empty()) ++slots_;
      else slot = freeSlots_.back(), freeSlots_.pop_back();
      if (slot >= found.size()) found.resize(slot + 1);
      found[slot] = true;
      known_.emplace(name, Known{account, still, slot, files_.emplace(name, std::move(bytes)).first});
    });
    if (foundCount < known_.size())
      for (auto known = known_.begin(); known != known_.end();) {
        if (found[known->second.slot]) {
          ++known;
          continue;
        }
        freeSlots_.push_back(known->second.slot);
        files_.erase(known->second.file);
        known = known_.erase(known);
      }
    return files_;
  }

private:
  struct Account {
    dev_t device;
    ino_t number;
    off_t size;
    timespec written, changed;
    bool operator==(const Account& other) const {
      return device == other.device && number == other.number && size == other.size &&
             same(written, other.written) && same(changed, other.changed);
    }
  };
  struct Known {
    Account account;
    bool still;            // its time of change lay far enough back when it was read
    std::size_t slot;      // where a reading marks it found
    Files::iterator file;  // its bytes
  };

  static bool same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
  static Account accountOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
  }
  static timespec now() {
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return time;
  }
  // Whether a change after `start` gets a later time of change than `changed`: the margin holds
  // the stamping clock's tick many times over, or two seconds where the file system (by the
  // look of this time) keeps whole seconds.
  static bool lainStill(const timespec& changed, const timespec& start) {
    const long long margin = changed.tv_nsec == 0 ? 2'000'000'000LL : 50'000'000LL;
    const long long gap = (static_cast<long long>(start.tv_sec) - changed.tv_sec) * 1'000'000'000LL +
                          (static_cast<long long>(start.tv_nsec) - changed.tv_nsec);
    return gap > margin;
  }

  std::filesystem::path root_;
  Files files_;
  std::map<std::string, Known> known_;
  std::size_t slots_ = 0;
  std::vector<std::size_t> freeSlots_;
};

} // namespace testing_support
