/*
 * Holds folders open by descriptor and acts on names inside them, so that the check of where a
 * file lies and the rename or removal that follows go through the same open folder.
 * ResolvedFolders opens each absolute root once. For a file it resolves the file's folder, matches
 * it by whole names against a root with partBelow, and walks down from that root's descriptor one
 * name at a time without following links. Each folder reached is cached by its resolved path, and
 * each folder by its spelling. Place pairs a held folder with a name and uses only the system's
 * *at calls.
 */
#include "platform/files/resolved.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <system_error>
#include <utility>

namespace files {

namespace fs = std::filesystem;

namespace {

// O_PATH gives a handle used only by the *at calls and fstat, without reading the folder's
// entries; O_DIRECTORY makes the open fail when the path is not a folder.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

} // namespace

// Compares whole parts, skipping empty ones: path "/a/b/c" below folder "/a/" gives "c", below
// "/a/b/c" an empty path, and below "/a/x" nothing.
std::optional<fs::path> partBelow(const fs::path& path, const fs::path& folder) {
  auto at = path.begin();
  for (const fs::path& part : folder) {
    if (part.empty()) continue;   // the empty last part of a folder spelt with a final "/"
    if (at == path.end() || *at != part) return std::nullopt;
    ++at;
  }
  fs::path rest;
  for (; at != path.end(); ++at)
    if (!at->empty()) rest /= *at;
  return rest;
}

bool spelledBelow(const fs::path& path, const fs::path& folder) { return partBelow(path, folder).has_value(); }

// Copying is deleted, so the descriptor is closed once, when the last shared owner lets go.
HeldFolder::~HeldFolder() { ::close(fd); }

std::shared_ptr<const HeldFolder> HeldFolder::open(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), kFolderFlags);
  if (fd < 0) return nullptr;
  std::error_code ec;
  fs::path resolved = fs::weakly_canonical(folder, ec);
  // Where the path cannot be resolved, its spelling stands in as the resolved path.
  return std::make_shared<const HeldFolder>(fd, ec ? folder : std::move(resolved));
}

bool HeldFolder::is(unsigned long long device, unsigned long long number) const {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && status.st_dev == device && status.st_ino == number;
}

std::optional<FolderSeen> seeFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), kFolderFlags);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  std::optional<FolderSeen> seen;
  if (::fstat(fd, &status) == 0) {
    seen.emplace();
    seen->device = status.st_dev;
    seen->number = status.st_ino;
    // Where the folder opened lies, as the system names it; without /proc, from its path.
    char resolved[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(self.c_str(), resolved, sizeof resolved);
    // The link's text is used only when readlink left room in the buffer (so it was not cut) and
    // it is absolute.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof resolved && resolved[0] == '/') {
      seen->resolved.assign(resolved, resolved + length);
    } else {
      std::error_code ec;
      seen->resolved = fs::weakly_canonical(folder, ec);
      if (ec) seen->resolved = folder;
    }
  }
  ::close(fd);
  return seen;
}

fs::path Place::path() const { return folder ? folder->resolved / name : fs::path(); }

bool Place::present() const {
  struct stat status {};
  return folder && ::fstatat(folder->fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

bool Place::isFile() const {
  struct stat status {};
  return folder && ::fstatat(folder->fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

bool Place::sameFileAs(const Place& other) const {
  struct stat mine {}, theirs {};
  return folder && other.folder && ::fstatat(folder->fd, name.c_str(), &mine, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstatat(other.folder->fd, other.name.c_str(), &theirs, AT_SYMLINK_NOFOLLOW) == 0 &&
         mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

bool Place::renameTo(const Place& to) const {
  if (!folder || !to.folder) {
    errno = ENOENT;
    return false;
  }
  // Both names are taken from their held folders, so a link put on either folder's path afterwards
  // does not move the rename elsewhere.
  return ::renameat(folder->fd, name.c_str(), to.folder->fd, to.name.c_str()) == 0;
}

bool Place::remove() const {
  if (!folder) {
    errno = ENOENT;
    return false;
  }
  return ::unlinkat(folder->fd, name.c_str(), 0) == 0;
}

ResolvedFolders::ResolvedFolders(const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    if (!folder.is_absolute()) continue;
    std::error_code ec;
    fs::path resolved = fs::canonical(folder, ec);
    if (ec) continue;
    const int fd = ::open(resolved.c_str(), kFolderFlags);
    if (fd < 0) continue;
    auto held = std::make_shared<const HeldFolder>(fd, resolved);
    // A root is also a folder reached, so a walk that passes through another root reuses that
    // root's descriptor.
    reached_[resolved.native()] = held;
    roots_.push_back({std::move(resolved), std::move(held)});
  }
}

std::optional<Place> ResolvedFolders::place(const fs::path& file) {
  if (!file.is_absolute() || !file.has_filename()) return std::nullopt;
  for (const fs::path& part : file)
    if (part == "." || part == "..") return std::nullopt;
  const fs::path folder = file.parent_path();
  auto known = folders_.find(folder.native());
  // The answer for a spelling is cached whatever it is, a missing folder or a refusal too, so
  // later changes on the disk are not seen for that spelling.
  if (known == folders_.end()) known = folders_.emplace(folder.native(), reach(folder)).first;
  if (!known->second) return std::nullopt;
  return Place{*known->second, file.filename().string()};
}

std::optional<std::shared_ptr<const HeldFolder>> ResolvedFolders::reach(const fs::path& folder) {
  std::error_code ec;
  const fs::path resolved = fs::weakly_canonical(folder, ec);
  if (ec) return std::nullopt;
  // The first root, in the order given, that holds the folder is the one walked from.
  for (const Root& root : roots_) {
    const std::optional<fs::path> below = partBelow(resolved, root.resolved);
    if (!below) continue;
    // From the folder down, one folder at a time, each a folder of its own and no link: what
    // was resolved is what is reached, or nothing is.
    std::shared_ptr<const HeldFolder> at = root.held;
    fs::path walked = root.resolved;
    for (const fs::path& part : *below) {
      walked /= part;
      // A folder reached before is taken as it was then held, with no new open.
      if (const auto found = reached_.find(walked.native()); found != reached_.end()) {
        at = found->second;
        continue;
      }
      const int fd = ::openat(at->fd, part.c_str(), kFolderFlags | O_NOFOLLOW);
      if (fd < 0) {
        // Not there: nor is anything below it.
        if (errno == ENOENT) return std::shared_ptr<const HeldFolder>();
        return std::nullopt;
      }
      struct stat status {};
      // Checked on the opened descriptor itself: only a folder is walked into.
      if (::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
      }
      at = std::make_shared<const HeldFolder>(fd, walked);
      reached_[walked.native()] = at;
    }
    return at;
  }
  return std::nullopt;
}

std::string described(const DanglingLink& link) {
  return "\"" + link.link.string() + "\" is a link to \"" + link.target.string() + "\", " +
         (link.circle ? "which leads round in a circle" : "a place that is not there");
}

std::optional<DanglingLink> danglingLinkAt(const fs::path& path, int error) {
  if (error != ENOENT && error != ELOOP) return std::nullopt;
  std::error_code noLink;
  const fs::path target = fs::read_symlink(path, noLink);
  if (noLink) return std::nullopt;
  // A relative target is taken from the link's folder; an absolute one stands alone. A link
  // "/g/save" to "../d" gives "/d".
  return DanglingLink{path, (path.parent_path() / target).lexically_normal(), error == ELOOP};
}

} // namespace files
