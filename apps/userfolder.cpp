#include "apps/userfolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files/resolved.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"
#include "platform/ui/dialogs.h"

namespace apps {

namespace fs = std::filesystem;

namespace {

// A file as it lies on the disk: the same size and time mean the file last looked at. A file
// written moments ago may be written again within the same tick of the file system's clock
// without its time changing; its time is not relied on (its content is read again next time).
struct Stamp {
  static constexpr long long kUnsettled = std::numeric_limits<long long>::min();
  std::uintmax_t size = 0;
  long long time = kUnsettled;
  bool operator==(const Stamp& other) const {
    return time != kUnsettled && size == other.size && time == other.time;
  }
  bool same(const Stamp& other) const { return size == other.size && time == other.time; }
};

// How a fingerprint was taken: by whole words, or, in the record of an earlier release, byte by
// byte. Only fingerprints of one kind are compared.
enum class Print : unsigned char { Words, Bytes };

// A file's content (its fingerprint) as last seen, and the stamp it had then.
struct Seen {
  std::uint64_t hash = 0;
  Stamp stamp;
  Print print = Print::Words;
  bool same(const Seen& other) const { return hash == other.hash && stamp.same(other.stamp) && print == other.print; }
};

// One shipped file brought into the user's folder: the shipped version brought last (whose
// stamp is that of the file in the shipped folder) and the user's copy as last seen.
struct Installed {
  Seen shipped;
  Seen user;
  bool same(const Installed& other) const { return shipped.same(other.shipped) && user.same(other.user); }
};

// By path relative to the program folder, in the order of the names.
using InstalledFiles = std::vector<std::pair<std::string, Installed>>;

std::error_code lastError() { return {errno, std::generic_category()}; }

// The stamps of files, their times counted as the standard library counts a file's time (so
// that a record written by one start reads alike by the next), settled or not at one moment.
class Stamps {
public:
  Stamps() : now_(std::chrono::file_clock::now()) {}
  Stamp of(const struct stat& status) const {
    const auto written = std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
    const bool settled = now_ - written > std::chrono::seconds(2);
    return {static_cast<std::uintmax_t>(status.st_size),
            settled ? static_cast<long long>(std::chrono::nanoseconds(written.time_since_epoch()).count())
                    : Stamp::kUnsettled};
  }

private:
  std::chrono::file_clock::time_point now_;
};

// What stands at a path, as one status call gives it: a plain file (or a link to one) with its
// stamp and permission bits, something else, or nothing.
struct Status {
  enum Kind { Missing, File, Other } kind = Missing;
  Stamp stamp;
  mode_t mode = 0;
  int error = 0;   // why a missing one is not there, as the system said
};

Status missing() { return {Status::Missing, {}, 0, errno}; }

// One status call. A path that cannot be looked at (a folder on the way that may not be
// entered) throws, naming it, where `strict`; else it counts as nothing there.
Status statusOf(const std::string& path, const Stamps& stamps, bool strict) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (strict && errno != ENOENT && errno != ENOTDIR) throw fs::filesystem_error("cannot read", path, lastError());
    return missing();
  }
  if (!S_ISREG(status.st_mode)) return {Status::Other, {}};
  return {Status::File, stamps.of(status), static_cast<mode_t>(status.st_mode & 07777)};
}

// The folders below a folder, each held open the first time a file in it is asked for, so that
// its files are looked at and opened by their own names: the system does not walk the whole path
// again for each file. A folder is reached as its path is, through the links on the way.
class HeldFolders {
public:
  // The folder, with a separator after it.
  explicit HeldFolders(std::string root) : root_(std::move(root)) {}
  ~HeldFolders() {
    for (const auto& [name, folder] : held_)
      if (folder.fd >= 0) ::close(folder.fd);
  }
  HeldFolders(const HeldFolders&) = delete;
  HeldFolders& operator=(const HeldFolders&) = delete;

  // The folder that a file (its path relative to the folder) lies in, and its name there; the
  // folder is -1, with errno set, where it cannot be reached.
  std::pair<int, const char*> of(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::string_view folder = std::string_view(file).substr(0, slash == std::string::npos ? 0 : slash);
    auto held = held_.find(folder);
    if (held == held_.end()) {
      const int fd = ::open((root_ + std::string(folder)).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      held = held_.emplace(std::string(folder), Held{fd, fd < 0 ? errno : 0}).first;
    }
    errno = held->second.error;
    return {held->second.fd, file.c_str() + (slash == std::string::npos ? 0 : slash + 1)};
  }
  std::string path(const std::string& file) const { return root_ + file; }

private:
  struct Held {
    int fd;
    int error;
  };
  std::string root_;
  std::map<std::string, Held, std::less<>> held_;
};

// statusOf for a file of held folders.
Status statusOf(HeldFolders& folders, const std::string& file, const Stamps& stamps, bool strict) {
  const auto [folder, name] = folders.of(file);
  struct stat status {};
  if (folder < 0 || ::fstatat(folder, name, &status, 0) != 0) {
    if (strict && errno != ENOENT && errno != ENOTDIR)
      throw fs::filesystem_error("cannot read", folders.path(file), lastError());
    return missing();
  }
  if (!S_ISREG(status.st_mode)) return {Status::Other, {}};
  return {Status::File, stamps.of(status), static_cast<mode_t>(status.st_mode & 07777)};
}

// XXH64 (seed 0) over the bytes, eight at a time in four lanes: enough to tell a changed file
// from an unchanged one, at a small part of the cost of reading it.
class Fingerprint {
public:
  void add(const char* bytes, std::size_t count) {
    total_ += count;
    if (held_ + count < kStripe) {
      std::memcpy(tail_ + held_, bytes, count);
      held_ += count;
      return;
    }
    if (held_ > 0) {
      const std::size_t fill = kStripe - held_;
      std::memcpy(tail_ + held_, bytes, fill);
      stripe(tail_);
      bytes += fill;
      count -= fill;
      held_ = 0;
    }
    for (; count >= kStripe; bytes += kStripe, count -= kStripe) stripe(bytes);
    std::memcpy(tail_, bytes, count);
    held_ = count;
  }
  std::uint64_t value() const {
    std::uint64_t hash = kP5;
    if (total_ >= kStripe) {
      hash = std::rotl(lanes_[0], 1) + std::rotl(lanes_[1], 7) + std::rotl(lanes_[2], 12) + std::rotl(lanes_[3], 18);
      for (const std::uint64_t lane : lanes_) hash = (hash ^ round(0, lane)) * kP1 + kP4;
    }
    hash += total_;
    std::size_t at = 0;
    for (; at + 8 <= held_; at += 8) hash = std::rotl(hash ^ round(0, word(tail_ + at)), 27) * kP1 + kP4;
    if (at + 4 <= held_) {
      std::uint32_t half = 0;
      std::memcpy(&half, tail_ + at, 4);
      if constexpr (std::endian::native == std::endian::big) half = __builtin_bswap32(half);
      hash = std::rotl(hash ^ (half * kP1), 23) * kP2 + kP3;
      at += 4;
    }
    for (; at < held_; ++at) hash = std::rotl(hash ^ (static_cast<unsigned char>(tail_[at]) * kP5), 11) * kP1;
    hash ^= hash >> 33;
    hash *= kP2;
    hash ^= hash >> 29;
    hash *= kP3;
    return hash ^ (hash >> 32);
  }

private:
  static constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull, kP2 = 0xC2B2AE3D27D4EB4Full,
                                 kP3 = 0x165667B19E3779F9ull, kP4 = 0x85EBCA77C2B2AE63ull,
                                 kP5 = 0x27D4EB2F165667C5ull;
  static constexpr std::size_t kStripe = 32;
  static std::uint64_t round(std::uint64_t lane, std::uint64_t input) {
    return std::rotl(lane + input * kP2, 31) * kP1;
  }
  static std::uint64_t word(const char* bytes) {
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, 8);
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
    return value;
  }
  void stripe(const char* bytes) {
    for (int lane = 0; lane < 4; ++lane) lanes_[lane] = round(lanes_[lane], word(bytes + 8 * lane));
  }
  std::uint64_t lanes_[4] = {kP1 + kP2, kP2, 0, 0 - kP1};
  char tail_[kStripe] = {};
  std::size_t held_ = 0;
  std::uint64_t total_ = 0;
};

// The fingerprints of an earlier release's record: FNV-1a over each byte.
class ByteFingerprint {
public:
  void add(const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) hash_ = (hash_ ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
  }
  std::uint64_t value() const { return hash_; }

private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// A file open for reading, closed with its owner.
class Reading {
public:
  explicit Reading(const std::string& path) : Reading(AT_FDCWD, path.c_str(), path) {}
  // The file `name` in the folder held open as `folder`; `path` names it where it cannot be read.
  Reading(int folder, const char* name, const std::string& path)
      : path_(path), fd_(::openat(folder, name, O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) throw fs::filesystem_error("cannot read", path, lastError());
  }
  ~Reading() { ::close(fd_); }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  int fd() const { return fd_; }
  // The next bytes into the buffer; 0 at the end.
  std::size_t read(char* buffer, std::size_t size) const {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) throw fs::filesystem_error("cannot read", path_, lastError());
    }
  }

private:
  std::string path_;
  int fd_;
};

constexpr std::size_t kChunk = 1 << 16;

// A buffer for reading, left as it is made: every byte used is read into it first.
std::unique_ptr<char[]> chunk() { return std::make_unique_for_overwrite<char[]>(kChunk); }

template <class Print>
std::uint64_t hashOf(const std::string& file) {
  const Reading in(file);
  Print print;
  const std::unique_ptr<char[]> buffer = chunk();
  while (const std::size_t got = in.read(buffer.get(), kChunk)) print.add(buffer.get(), got);
  return print.value();
}

std::uint64_t hashOf(const std::string& file, Print print) {
  return print == Print::Words ? hashOf<Fingerprint>(file) : hashOf<ByteFingerprint>(file);
}

// The file as it is now; its content is read again only when its stamp is not the one last seen,
// and fingerprinted as it was then.
Seen look(const std::string& file, const Stamp& stamp, const Seen* last) {
  if (last && last->stamp == stamp) return *last;
  const Print print = last ? last->print : Print::Words;
  return {hashOf(file, print), stamp, print};
}

// A file made new for a copy, with the permission bits `mode` exactly, whatever the process's mask
// takes away: its descriptor, or -1 with errno set. Where the file must be new (O_EXCL), whatever
// stood at the name (a part left by a start broken off) is removed first, as files::createNewFile
// does.
int createFor(int folder, const char* name, int flags, mode_t mode) {
  flags |= O_WRONLY | O_CREAT | O_CLOEXEC;
  int out = ::openat(folder, name, flags, mode);
  if (out < 0 && errno == EEXIST && (flags & O_EXCL) && ::unlinkat(folder, name, 0) == 0)
    out = ::openat(folder, name, flags, mode);
  if (out >= 0 && (mode & files::creationMask()) != 0 && ::fchmod(out, mode) != 0) {
    const int error = errno;
    ::close(out);
    errno = error;
    return -1;
  }
  return out;
}

// Pours what a file holds into a new one, fingerprinting it on the way: the bytes and their
// fingerprint, or the system's reason where writing fails (reading throws). The file is read up to
// the size its status gave (`expected`) and no further: it is copied as it was when looked at,
// and the system is not asked once more only to say that nothing follows.
std::error_code pour(const Reading& in, std::uintmax_t expected, int out, Fingerprint& print, std::uintmax_t& size) {
  const std::unique_ptr<char[]> buffer = chunk();
  while (size < expected) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uintmax_t>(kChunk, expected - size));
    const std::size_t got = in.read(buffer.get(), want);
    if (got == 0) return {};
    print.add(buffer.get(), got);
    size += got;
    for (std::size_t done = 0; done < got;) {
      errno = 0;
      const ssize_t wrote = ::write(out, buffer.get() + done, got - done);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return std::error_code(errno != 0 ? errno : ENOSPC, std::generic_category());
      done += static_cast<std::size_t>(wrote);
    }
  }
  return {};
}

// A copy as written just now: its fingerprint, and its size. Its time is too fresh to be relied
// on; the next start that needs to know the copy reads it.
Seen writtenNow(const Fingerprint& print, std::uintmax_t size) { return {print.value(), {size, Stamp::kUnsettled}}; }

// Pours a shipped file into a file just made for it (`out`, which this closes) and gives the
// copy as written; the error that kept it from the disk, if any, goes to `error`.
Seen pourAndClose(const Reading& in, const Status& source, int out, std::error_code& error) {
  Fingerprint print;
  std::uintmax_t size = 0;
  try {
    error = pour(in, source.stamp.size, out, print, size);
  } catch (...) {
    ::close(out);
    throw;
  }
  if (::close(out) != 0 && !error) error = lastError();
  return writtenNow(print, size);
}

// Copies a file whole (the shipped file `from`, as its status was taken), reading it once, with
// its permission bits: a start broken off leaves the former file or the new one, never part of
// one, and a copy that fails leaves nothing beside it. Returns the copy as seen.
Seen copyWhole(const std::string& from, const Status& source, const fs::path& to) {
  fs::path part = to;
  part += ".part";
  const Reading in(from);
  errno = 0;
  int out = createFor(AT_FDCWD, part.c_str(), O_EXCL, source.mode);
  if (out < 0 && errno == ENOENT) {
    // The first file of its folder.
    fs::create_directories(to.parent_path());
    errno = 0;
    out = createFor(AT_FDCWD, part.c_str(), O_EXCL, source.mode);
  }
  if (out < 0) throw fs::filesystem_error("cannot write", to, lastError());
  std::error_code error;
  Seen copy;
  try {
    copy = pourAndClose(in, source, out, error);
  } catch (...) {
    ::unlink(part.c_str());
    throw;
  }
  if (!error && ::rename(part.c_str(), to.c_str()) != 0) error = lastError();
  if (error) {
    ::unlink(part.c_str());
    throw fs::filesystem_error("cannot write", to, error);
  }
  return copy;
}

// A folder of the user's that is not there yet, with the shipped files below it (paths relative
// to it, and their status): the folder is made whole beside its name, as "<folder>.part", each
// file written there under its own name, and takes its name in one step, so that a start broken
// off leaves no folder or the whole one (and a part left by one is made anew). A file at a time
// through a part of its own would cost the system a second name and a rename for each.
class NewFolder {
public:
  explicit NewFolder(std::string folder) : folder_(std::move(folder)) {}

  void add(std::string name, const Status& source) { files_.push_back({std::move(name), source}); }

  // Makes the folder, in the user's folder `user` (with a separator after it), from the shipped
  // folder's; each file's copy as seen, in the order added. Throws naming the file that cannot be
  // read or written; nothing is left of the folder then.
  std::vector<Seen> make(HeldFolders& shipped, const std::string& user) {
    const std::string part = user + folder_ + ".part";
    std::error_code ignored;
    fs::remove_all(part, ignored);
    Folders folders;
    try {
      std::vector<Seen> copies;
      copies.reserve(files_.size());
      errno = 0;
      if (::mkdir(part.c_str(), 0777) != 0) throw fs::filesystem_error("cannot write", user + folder_, lastError());
      folders.top = ::open(part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (folders.top < 0) throw fs::filesystem_error("cannot write", user + folder_, lastError());
      for (const auto& [name, source] : files_) {
        const std::string to = user + folder_ + "/" + name;
        const std::size_t slash = name.rfind('/');
        const int folder = slash == std::string::npos ? folders.top : folders.of(name.substr(0, slash), to);
        const std::string from = folder_ + "/" + name;
        const auto [held, file] = shipped.of(from);
        const Reading in(held, file, shipped.path(from));
        errno = 0;
        const int out = createFor(folder, name.c_str() + (slash == std::string::npos ? 0 : slash + 1), O_TRUNC,
                                  source.mode);
        if (out < 0) throw fs::filesystem_error("cannot write", to, lastError());
        std::error_code error;
        const Seen copy = pourAndClose(in, source, out, error);
        if (error) throw fs::filesystem_error("cannot write", to, error);
        copies.push_back(copy);
      }
      if (::rename(part.c_str(), (user + folder_).c_str()) != 0)
        throw fs::filesystem_error("cannot write", user + folder_, lastError());
      return copies;
    } catch (...) {
      folders.close();
      fs::remove_all(part, ignored);
      throw;
    }
  }

  const std::vector<std::pair<std::string, Status>>& files() const { return files_; }
  const std::string& folder() const { return folder_; }

private:
  // The part and the folders made in it, held open: each file is made in its folder by its name
  // alone.
  struct Folders {
    int top = -1;
    std::map<std::string, int, std::less<>> below;   // by path relative to the part
    ~Folders() { close(); }
    void close() {
      for (const auto& [name, fd] : below) ::close(fd);
      below.clear();
      if (top >= 0) ::close(top);
      top = -1;
    }
    // The folder below the part, made where it is not yet.
    int of(const std::string& path, const std::string& file) {
      if (const auto it = below.find(path); it != below.end()) return it->second;
      const std::size_t slash = path.rfind('/');
      const int parent = slash == std::string::npos ? top : of(path.substr(0, slash), file);
      const char* name = path.c_str() + (slash == std::string::npos ? 0 : slash + 1);
      errno = 0;
      if (::mkdirat(parent, name, 0777) != 0 && errno != EEXIST)
        throw fs::filesystem_error("cannot write", file, lastError());
      const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) throw fs::filesystem_error("cannot write", file, lastError());
      below.emplace(path, fd);
      return fd;
    }
  };

  std::string folder_;
  std::vector<std::pair<std::string, Status>> files_;
};

// A relative path that stays inside the folder it is taken from: no part of it "..", "." or
// empty (a doubled separator counts as one).
bool inside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  for (std::size_t at = 0; at <= name.size();) {
    const std::size_t end = std::min(name.find('/', at), name.size());
    const std::string_view part = name.substr(at, end - at);
    if (part == "." || part == "..") return false;
    at = end + 1;
  }
  return true;
}

// The whole file or nothing: its bytes, or nothing where it cannot be read.
std::optional<std::string> readWhole(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && status.st_size > 0) bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
  char buffer[1 << 14];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

// The lines of a text, each without its line end, with its number.
template <class Each>
void eachLine(std::string_view text, Each&& each) {
  int number = 1;
  for (std::size_t at = 0; at < text.size(); ++number) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    each(number, text.substr(at, end - at));
    at = end + 1;
  }
}

// What a whole list of shipped files says: the names it lists and, where the build stamped it,
// when the build assembled the folder. A list that does not end with the number of its files, as
// the build writes it, is cut short or damaged, and nothing is done on it.
struct ShippedList {
  std::vector<std::string> names;
  std::string built;   // "" where the list bears no stamp
};

ShippedList readShippedList(const fs::path& shipped) {
  const fs::path file = shipped / kShippedList;
  errno = 0;
  const std::optional<std::string> text = readWhole(file);
  if (!text) throw fs::filesystem_error("cannot read the list of shipped files", file, lastError());
  std::vector<std::pair<int, std::string_view>> lines;   // line number, text
  eachLine(*text, [&](int number, std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.emplace_back(number, line);
  });
  const std::string damaged = "The list of shipped files \"" + file.string() + "\" is damaged: ";
  const std::string remedy = " Nothing was brought into the folder of your files or removed from it; build the program again.";
  if (lines.empty() || lines.back().second.rfind("# ", 0) != 0)
    throw std::runtime_error(damaged + "it does not end with the number of files it lists." + remedy);
  const std::string end(lines.back().second);
  lines.pop_back();
  ShippedList list;
  if (!lines.empty() && lines.front().second.rfind(kShippedListBuilt, 0) == 0) {
    list.built = lines.front().second.substr(kShippedListBuilt.size());
    lines.erase(lines.begin());
  }
  if (end != ShippedListEnd(lines.size()))
    throw std::runtime_error(damaged + "it lists " + std::to_string(lines.size()) +
                             (lines.size() == 1 ? " file" : " files") + ", but ends with \"" + end + "\"." + remedy);
  list.names.reserve(lines.size());
  for (const auto& [number, name] : lines) {
    if (!inside(name))
      throw std::runtime_error("\"" + file.string() + "\", line " + std::to_string(number) +
                               ": names no file inside the program folder: \"" + std::string(name) + "\"");
    list.names.emplace_back(name);
  }
  return list;
}

// The record's first line names the kind of its fingerprints; the fields of its lines are those
// an earlier release wrote, whose record began with a line of its own and fingerprinted bytes.
constexpr std::string_view kInstalledHead = "# The shipped files last brought into this folder, fingerprinted by "
                                            "words (XXH64): the shipped version, the copy here, the path.";

// In the order of the names; of a name given twice, the last stands.
void sortByName(InstalledFiles& files) {
  std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  InstalledFiles last;
  last.reserve(files.size());
  for (auto& file : files) {
    if (!last.empty() && last.back().first == file.first)
      last.back() = std::move(file);
    else
      last.push_back(std::move(file));
  }
  files = std::move(last);
}

// The next field of a record line and the blank after it.
template <class Number>
bool field(std::string_view& line, Number& value, int base) {
  const char* end = line.data() + line.size();
  const auto [stop, error] = std::from_chars(line.data(), end, value, base);
  if (error != std::errc() || stop == end || *stop != ' ') return false;
  line.remove_prefix(static_cast<std::size_t>(stop - line.data()) + 1);
  return true;
}

// After the record's entries, what the start which wrote it told of and found still so, so that
// the next start tells of it again only where that changed: the shipped files behind a link
// leading out of the folder, then the links that lead nowhere, one a line each in the order of
// the names. A release that knows no such line skips it, as it skips every line that begins with
// "#", and writes its record without it.
constexpr std::string_view kBehindALink = "# behind a link, told: ";
constexpr std::string_view kLeadsNowhere = "# a link that leads nowhere, told: ";

// What a start told of: by path relative to the user's folder.
struct Told {
  std::set<std::string> behindLinks, nowhere;
  bool operator==(const Told&) const = default;
};

// The record of what was brought, in the order of the names (a name recorded twice counts with
// its last line), and what it says was told (`told`). A line that cannot be read counts as a file
// never brought: the user's copy, where it differs, is then kept. `asWritten`: the text is the
// one the record's entries and what was told give.
InstalledFiles readInstalled(const std::string& text, bool& asWritten, Told& told) {
  InstalledFiles files;
  const bool byWords = text.rfind(kInstalledHead, 0) == 0 && text.size() > kInstalledHead.size() &&
                      text[kInstalledHead.size()] == '\n';
  const Print print = byWords ? Print::Words : Print::Bytes;
  asWritten = byWords && text.back() == '\n';
  eachLine(text, [&](int number, std::string_view line) {
    if (number == 1 && asWritten) return;
    const bool behind = line.rfind(kBehindALink, 0) == 0;
    if (behind || line.rfind(kLeadsNowhere, 0) == 0) {
      const std::string_view name = line.substr((behind ? kBehindALink : kLeadsNowhere).size());
      std::set<std::string>& names = behind ? told.behindLinks : told.nowhere;
      if (!inside(name) || (!names.empty() && !(*names.rbegin() < name)) || (behind && !told.nowhere.empty()))
        asWritten = false;
      if (inside(name)) names.emplace(name);
      return;
    }
    if (line.empty() || line[0] == '#') {
      asWritten = false;
      return;
    }
    if (!told.behindLinks.empty() || !told.nowhere.empty()) asWritten = false;   // an entry after them
    Installed entry;
    if (!field(line, entry.shipped.hash, 16) || !field(line, entry.shipped.stamp.size, 10) ||
        !field(line, entry.shipped.stamp.time, 10) || !field(line, entry.user.hash, 16) ||
        !field(line, entry.user.stamp.size, 10) || !field(line, entry.user.stamp.time, 10) || !inside(line)) {
      asWritten = false;
      return;
    }
    if (!files.empty() && !(files.back().first < line)) asWritten = false;
    entry.shipped.print = entry.user.print = print;
    files.emplace_back(std::string(line), entry);
  });
  if (!asWritten) sortByName(files);
  return files;
}

// The record of a name. The names are mostly asked for in their order: the one after the last
// found is tried first.
class Finder {
public:
  explicit Finder(const InstalledFiles& files) : files_(files) {}
  const Installed* find(const std::string& name) {
    auto it = next_ < files_.end() && next_->first == name
                  ? next_
                  : std::lower_bound(files_.begin(), files_.end(), name,
                                     [](const auto& file, const std::string& n) { return file.first < n; });
    if (it == files_.end() || it->first != name) return nullptr;
    next_ = it + 1;
    return &it->second;
  }

private:
  const InstalledFiles& files_;
  InstalledFiles::const_iterator next_ = files_.begin();
};

std::string installedText(const InstalledFiles& files, const Told& told) {
  std::string out(kInstalledHead);
  out += '\n';
  char number[24];
  auto put = [&](auto value, int base) {
    const auto [end, error] = std::to_chars(number, number + sizeof number, value, base);
    out.append(number, end);
    out += ' ';
  };
  for (const auto& [name, entry] : files) {
    put(entry.shipped.hash, 16);
    put(entry.shipped.stamp.size, 10);
    put(entry.shipped.stamp.time, 10);
    put(entry.user.hash, 16);
    put(entry.user.stamp.size, 10);
    put(entry.user.stamp.time, 10);
    out += name;
    out += '\n';
  }
  for (const auto& [head, names] : {std::pair{kBehindALink, &told.behindLinks}, std::pair{kLeadsNowhere, &told.nowhere}})
    for (const std::string& name : *names) {
      out += head;
      out += name;
      out += '\n';
    }
  return out;
}

bool byWords(const InstalledFiles& files) {
  return std::all_of(files.begin(), files.end(), [](const auto& file) {
    return file.second.shipped.print == Print::Words && file.second.user.print == Print::Words;
  });
}

// Takes the fingerprints of a record of an earlier release anew, by words, from the files as they
// are now: the shipped version and the copy of each. A file listed but not made by this build
// keeps its record where the copy is the version brought, unchanged since; any other entry whose
// files are not both there is dropped (a copy it named then counts as the user's own).
void fingerprintByWords(InstalledFiles& files, const std::string& shippedFolder, const std::string& userFolder,
                        const Stamps& stamps) {
  InstalledFiles taken;
  taken.reserve(files.size());
  for (auto& [name, entry] : files) {
    const std::string from = shippedFolder + name, to = userFolder + name;
    const Status copy = statusOf(to, stamps, false);
    if (copy.kind != Status::File) continue;
    Installed now;
    now.user = {hashOf(to, Print::Words), copy.stamp};
    if (const Status source = statusOf(from, stamps, false); source.kind == Status::File) {
      now.shipped = {hashOf(from, Print::Words), source.stamp};
    } else if (entry.user.stamp == copy.stamp && entry.user.hash == entry.shipped.hash) {
      now.shipped = {now.user.hash, entry.shipped.stamp};
    } else {
      continue;
    }
    taken.emplace_back(name, now);
  }
  files = std::move(taken);
}

// The rule-set catalogue's merged files: the program builds them from a shipped and a user half.
bool isMergedCatalogue(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::string_view folder = name.substr(0, slash == std::string_view::npos ? 0 : slash);
  const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const bool inRandomSets = folder == "RandomSets" || (folder.size() > 11 && folder.substr(folder.size() - 11) == "/RandomSets");
  return inRandomSets && (file == "rnd_titles.ini" || file == "trans_Set.ini" || file == "rnd_descriptions.ini");
}

// A folder's path with a separator after it, to put a relative name after.
std::string withSeparator(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

} // namespace

std::string ShippedListEnd(std::size_t count) { return "# " + std::to_string(count) + " files listed"; }

fs::path UserProgramFolder() {
  // A relative or empty XDG_DATA_HOME is to be ignored: the default stands.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "AldevroneFB";
  const char* home = std::getenv("HOME");
  const std::string where = "so the folder of your files ($XDG_DATA_HOME/AldevroneFB, by default "
                            "~/.local/share/AldevroneFB) is not known.";
  if (!home || !*home) throw std::runtime_error("The environment variable HOME is not set, " + where);
  if (!fs::path(home).is_absolute())
    throw std::runtime_error("The environment variable HOME is not an absolute path (\"" + std::string(home) + "\"), " +
                             where);
  return fs::path(home) / ".local" / "share" / "AldevroneFB";
}

namespace {

// Whether bringing the shipped files in goes on once the places away are known; false: nothing is
// brought or changed.
using GoOn = std::function<bool(const std::vector<app::PlaceAway>& away)>;

// One status call on each shipped file and on each copy (none on a copy whose folder is known not
// to be there); a file's content is read only where its size or time is not the one recorded, and
// a copy reads what it copies once. The record is written only where it changed. Nothing where
// `goOn` stopped it.
std::optional<Brought> bringShipped(const ShippedList& list, const fs::path& shipped, const fs::path& user,
                                    const GoOn& goOn = {}) {
  const std::vector<std::string>& names = list.names;
  fs::create_directories(user);
  const fs::path installed = user / kInstalledList;
  const std::optional<std::string> recorded = readWhole(installed);
  bool asWritten = false;
  Told toldLast;   // by the start before
  const InstalledFiles before = recorded ? readInstalled(*recorded, asWritten, toldLast) : InstalledFiles();
  // The program that was started, which may be older than the one that brought the files last.
  const std::string thisProgram = "this AldevroneFB" + (list.built.empty() ? "" : " (built " + list.built + ")");
  const Stamps stamps;
  const std::string shippedFolder = withSeparator(shipped), userFolder = withSeparator(user);
  HeldFolders shippedFolders(shippedFolder), userFolders(userFolder);
  Finder recordOf(before);
  InstalledFiles after;
  after.reserve(names.size());
  Brought brought;
  std::vector<Notice>& notices = brought.notices;
  bool rebuildCatalogue = false;
  // A file named in the record is replaced or removed only where it lies below the folder as the
  // disk resolves it; the folder is looked at only when one is.
  std::optional<files::ResolvedFolders> userOnly;
  // What this start tells of and the next need not tell again: the shipped files found behind a
  // link that leads out of the user's folder, left as they are (one left out of the record is met
  // again as no longer shipped), and the links that lead nowhere.
  Told told;
  std::set<std::string>& behindLinks = told.behindLinks;
  auto belowUser = [&](const std::string& file) -> std::optional<files::Place> {
    if (!userOnly) userOnly.emplace(std::vector<fs::path>{user});
    std::optional<files::Place> at = userOnly->place(file);
    if (at && !at->folder) return std::nullopt;
    return at;
  };
  // The links in the user's folder that lead nowhere (to a disk that is away, or round in a
  // circle), met on the way to a missing copy or at its name, by path relative to the folder,
  // and where each leads. A name that stands as a link is the player's, whether it leads
  // anywhere or not: nothing is brought through it or put in its place, and what was brought
  // there last stays on record for when it leads somewhere again.
  std::map<std::string, files::DanglingLink> nowhere;
  // Whether a link stands at `way`, which a status call that follows links found not there or
  // found links round in a circle (`error`): noted, with where it leads.
  auto leadsNowhere = [&](const std::string& way, int error) {
    std::optional<files::DanglingLink> link = files::danglingLinkAt(user / way, error);
    if (!link) return false;
    nowhere.emplace(way, std::move(*link));
    return true;
  };
  // Where a missing copy's folder stands: there, below a folder that is not there yet (the one of
  // `newFolders` it comes with), or below a link that leads nowhere.
  struct Way {
    std::optional<std::size_t> newFolder;
    bool nowhere = false;
    bool there() const { return !newFolder && !nowhere; }
  };
  // The folders that missing copies lie in and that are not there yet, each made whole once every
  // file of it is known; by a copy's folder (relative to the user's folder), where it stands.
  std::vector<NewFolder> newFolders;
  std::map<std::string, Way, std::less<>> madeIn;
  auto wayOf = [&](const std::string& name) -> Way {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return {};
    const std::string folder = name.substr(0, slash);
    if (const auto known = madeIn.find(folder); known != madeIn.end()) return known->second;
    // The first folder on the way that is not there. One that cannot be looked at, or a file at a
    // folder's name, is left to the copy, which fails naming its file.
    Way in;
    for (std::size_t at = name.find('/'); at <= slash; at = name.find('/', at + 1)) {
      const std::string way = name.substr(0, at);
      if (const auto known = madeIn.find(way); known != madeIn.end()) {
        if (!(in = known->second).there()) break;
        continue;
      }
      struct stat status {};
      if (::stat((userFolder + way).c_str(), &status) == 0) {
        madeIn.emplace(way, Way{});
        continue;
      }
      const int error = errno;
      if (leadsNowhere(way, error)) {
        in.nowhere = true;
        madeIn.emplace(way, in);
      } else if (error == ENOENT) {
        newFolders.emplace_back(way);
        in.newFolder = newFolders.size() - 1;
        madeIn.emplace(way, in);
      }
      break;
    }
    madeIn.emplace(folder, in);
    return in;
  };
  // Where a copy's folder stands where that is known.
  auto knownWayOf = [&](const std::string& name) -> Way {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return {};
    const auto known = madeIn.find(std::string_view(name).substr(0, slash));
    return known != madeIn.end() ? known->second : Way{};
  };
  // First a look at every shipped file and its copy, which changes nothing: what is away is
  // known before anything is brought or removed. The copies to bring or to compare, each with
  // its record and the status of both files.
  struct Looked {
    const std::string* name;
    const Installed* last;
    Status source, copy;
  };
  std::vector<Looked> looked;
  looked.reserve(names.size());
  for (const std::string& name : names) {
    const Installed* last = recordOf.find(name);
    // The copy left as it was, on record as it was brought last.
    auto leave = [&] {
      if (last) after.emplace_back(name, *last);
    };
    const Status source = statusOf(shippedFolders, name, stamps, true);
    if (source.kind == Status::Missing) {
      // Listed but not made by this build (a converter that failed to build).
      leave();
      continue;
    }
    if (source.kind != Status::File)
      throw fs::filesystem_error("cannot read", shippedFolder + name, std::make_error_code(std::errc::is_a_directory));
    // A copy whose folder is not there is missing too: it comes with its folder. One below a link
    // that leads nowhere is left as it was.
    auto withItsFolder = [&](const Way& in) {
      if (in.nowhere) leave();
      if (in.newFolder) newFolders[*in.newFolder].add(name.substr(newFolders[*in.newFolder].folder().size() + 1), source);
      return !in.there();
    };
    if (withItsFolder(knownWayOf(name))) continue;
    const Status copy = statusOf(userFolders, name, stamps, false);
    if (copy.kind == Status::Missing) {
      if (withItsFolder(wayOf(name))) continue;
      if (leadsNowhere(name, copy.error)) {
        leave();
        continue;
      }
    }
    looked.push_back({&name, last, source, copy});
  }
  for (const auto& [way, link] : nowhere) brought.away.push_back({link, toldLast.nowhere.count(way) != 0});
  if (goOn && !goOn(brought.away)) return std::nullopt;
  for (const Looked& file : looked) {
    const std::string& name = *file.name;
    const Installed* last = file.last;
    const Status &source = file.source, &copy = file.copy;
    const std::string from = shippedFolder + name;
    const std::string to = userFolder + name;
    Installed now;
    if (copy.kind != Status::File) {
      // Missing: what ships now, read once for the copy and its fingerprint. Whatever else stands
      // at the name (a folder) is no copy: copying fails, naming it.
      now.user = copyWhole(from, source, to);
      now.shipped = {now.user.hash, source.stamp};
      after.emplace_back(name, now);
      continue;
    }
    now.shipped = look(from, source.stamp, last ? &last->shipped : nullptr);
    if (last && now.shipped.hash == last->shipped.hash) {
      // What ships is the version brought last: nothing is done whatever the copy holds, so the
      // copy is read only once a new version ships, not at every start while its time is too
      // fresh to be relied on. Its record stays the one of the moment it was read.
      now.user = last->user;
      after.emplace_back(name, now);
      continue;
    }
    now.user = look(to, copy.stamp, last ? &last->user : nullptr);
    if (last && now.user.hash == last->shipped.hash && now.user.hash != now.shipped.hash) {
      // The copy brought last and never changed: what ships now, where it lies in the folder.
      const std::optional<files::Place> at = belowUser(to);
      if (!at) {
        behindLinks.insert(name);
        continue;
      }
      now.user = copyWhole(from, source, at->path());
    } else if (now.user.hash != now.shipped.hash && (!last || last->shipped.hash != now.shipped.hash)) {
      // The user's own copy, and a shipped version not offered before.
      if (isMergedCatalogue(name)) {
        rebuildCatalogue = true;
      } else {
        // Beside the copy, where it lies in the folder; one that lies elsewhere, reached through a
        // link, is no file of the folder's: dropped, and nothing is written beside it.
        const std::optional<files::Place> at = belowUser(to);
        if (!at) {
          behindLinks.insert(name);
          continue;
        }
        fs::path beside = at->path();
        beside += kShippedSuffix;
        copyWhole(from, source, beside);
        notices.push_back({"AldevroneFB: kept your changed \"" + (user / name).string() +
                               "\"; the version shipped with " + thisProgram + " is beside it as \"" +
                               beside.filename().string() + "\".",
                           true});
      }
    }
    after.emplace_back(name, now);
  }
  for (NewFolder& folder : newFolders) {
    const std::vector<Seen> copies = folder.make(shippedFolders, userFolder);
    for (std::size_t i = 0; i < copies.size(); ++i) {
      const auto& [name, source] = folder.files()[i];
      after.emplace_back(folder.folder() + "/" + name, Installed{{copies[i].hash, source.stamp}, copies[i]});
    }
  }
  sortByName(after);
  Finder shippedNow(after);
  for (const auto& [name, last] : before) {
    if (shippedNow.find(name)) continue;
    // No longer shipped: gone where the user never changed it. A line naming no file (a folder)
    // is of no use: dropped.
    const std::string to = userFolder + name;
    const Status copy = statusOf(to, stamps, false);
    if (copy.kind != Status::File) continue;
    // One that lies elsewhere, reached through a link, is no file of the folder's: dropped.
    const std::optional<files::Place> at = belowUser(to);
    if (!at) {
      behindLinks.insert(name);
      continue;
    }
    if (look(to, copy.stamp, &last.user).hash == last.shipped.hash) {
      if (!at->remove() && errno != ENOENT) throw fs::filesystem_error("cannot remove", at->path(), lastError());
    } else
      notices.push_back({"AldevroneFB: \"" + (user / name).string() + "\" is not shipped with " + thisProgram +
                         "; your changed copy is kept."});
  }
  // The player learns what the start left as it was, or an update behind a link goes unseen; what
  // the start before told of them, and holds still, is not told again at every start.
  auto tell = [&](std::string text, bool toldAlready) {
    if (toldAlready)
      brought.toldBefore.push_back(std::move(text));
    else
      notices.push_back({std::move(text)});
  };
  if (!behindLinks.empty()) {
    const std::size_t others = behindLinks.size() - 1;
    const bool toldAll = std::includes(toldLast.behindLinks.begin(), toldLast.behindLinks.end(),
                                       behindLinks.begin(), behindLinks.end());
    std::string text = "AldevroneFB: \"" + (user / *behindLinks.begin()).string() + "\"" +
                       (others == 0   ? " lies"
                        : others == 1 ? " and 1 other shipped file lie"
                                      : " and " + std::to_string(others) + " other shipped files lie") +
                       " behind a link that leads out of \"" + user.string() +
                       "\": the start changes nothing there, and " +
                       (others ? "they stay as they were." : "it stays as it was.");
    tell(std::move(text), toldAll);
  }
  for (const auto& [way, link] : nowhere) {
    told.nowhere.insert(way);
    tell("AldevroneFB: " + files::described(link) +
             ": the start leaves the link as it is and brings nothing through it.",
         toldLast.nowhere.count(way) != 0);
  }
  if (recorded && !byWords(before)) fingerprintByWords(after, shippedFolder, userFolder, stamps);
  if (rebuildCatalogue) {
    // Only the marker's existence counts; the start-up rebuilds the catalogue and deletes it.
    const fs::path marker = user / "ini" / "RuleSetRebuild.ini";
    errno = 0;
    const int fd = files::createNewFile(marker, 0666);
    if (fd < 0) throw fs::filesystem_error("cannot write", marker, lastError());
    ::close(fd);
  }
  // The files are in place: a record that cannot be written only costs the next start a look at
  // them (a copy it does not know is taken for the user's own, and kept).
  const bool unchanged = asWritten && toldLast == told && before.size() == after.size() &&
                         std::equal(before.begin(), before.end(), after.begin(), [](const auto& a, const auto& b) {
                           return a.first == b.first && a.second.same(b.second);
                         });
  if (!unchanged) {
    fs::path part = installed;
    part += ".part";
    if (const std::error_code error = files::writeWholeThrough(installed, installedText(after, told), part))
      notices.push_back({"AldevroneFB: could not write \"" + installed.string() + "\" (" + error.message() +
                         "); your files are in place, and the next start looks at them again."});
  }
  return brought;
}

// The box of a start that cannot work without what is away.
std::string cannotWorkWithout(const std::vector<app::PlaceAway>& away) {
  std::string text;
  for (const app::PlaceAway& place : away) text += files::described(place.link) + ".\n\n";
  return text + "AldevroneFB cannot work until " + (away.size() == 1 ? "the place is" : "the places are") +
         " back: the start ends here and has changed nothing, and your links and files stay as they are.";
}

} // namespace

Brought BringShippedFiles(const fs::path& shipped, const fs::path& user) {
  return *bringShipped(readShippedList(shipped), shipped, user);
}

// ---- One program on a folder

UserFolderLock::UserFolderLock(const fs::path& folder) {
  // The folder itself is held (read-only, it can still be): no file is made for it.
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) throw fs::filesystem_error("cannot open", folder, lastError());
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    outcome_ = Outcome::Held;
    return;
  }
  outcome_ = errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::NoLocks;
  ::close(fd_);
  fd_ = -1;
}

UserFolderLock::~UserFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

UserFolderLock::UserFolderLock(UserFolderLock&& other) noexcept : fd_(other.fd_), outcome_(other.outcome_) {
  other.fd_ = -1;
}

UserFolderLock& UserFolderLock::operator=(UserFolderLock&& other) noexcept {
  std::swap(fd_, other.fd_);
  std::swap(outcome_, other.outcome_);
  return *this;
}

std::optional<UserFolder> PrepareUserProgramFolder(const fs::path& shipped, ui::Dialogs& dialogs,
                                                   std::ostream& notices, const AwayJudge& worksWithout) {
  auto refuse = [&](const std::string& text) -> std::optional<UserFolder> {
    notices << text << '\n';
    dialogs.message({text, "AldevroneFB", ui::Buttons::OK, ui::Icon::Critical});
    return std::nullopt;
  };
  const std::string cannot = "AldevroneFB cannot prepare the folder of your files.\n\n";
  fs::path user;
  try {
    user = UserProgramFolder();
    fs::create_directories(user);
  } catch (const std::exception& error) {
    return refuse(cannot + files::FailureNamingFile(error));
  }
  std::optional<UserFolderLock> lock;
  try {
    lock.emplace(user);
  } catch (const std::exception& error) {
    return refuse(cannot + files::FailureNamingFile(error));
  }
  if (lock->outcome() == UserFolderLock::Outcome::HeldElsewhere)
    return refuse("AldevroneFB is running already on the folder of your files, \"" + user.string() +
                  "\".\n\nOnly one AldevroneFB runs on it at a time: use the one that runs, or close it and start "
                  "AldevroneFB again.");
  if (lock->outcome() == UserFolderLock::Outcome::NoLocks)
    notices << "AldevroneFB: the file system of \"" << user.string()
            << "\" keeps no locks; start no second AldevroneFB while this one runs.\n";
  std::optional<Brought> brought;
  std::vector<app::PlaceAway> cannotWorkOn;
  try {
    // Where the program cannot work without what is away, it ends before anything is brought.
    brought = bringShipped(readShippedList(shipped), shipped, user, [&](const std::vector<app::PlaceAway>& away) {
      if (away.empty() || !worksWithout || worksWithout(user, away)) return true;
      cannotWorkOn = away;
      return false;
    });
  } catch (const std::exception& error) {
    return refuse(cannot + files::FailureNamingFile(error));
  }
  if (!brought) return refuse(cannotWorkWithout(cannotWorkOn));
  // The error output keeps every line; the player is told what a start before did not tell.
  for (const Notice& notice : brought->notices) notices << notice.text << '\n';
  for (const std::string& notice : brought->toldBefore) notices << notice << '\n';
  return UserFolder{user, std::move(*lock), std::move(brought->notices), std::move(brought->away)};
}

void TellWhatTheStartDid(ui::Dialogs& dialogs, const std::vector<Notice>& notices,
                         const files::RecoveryNotices& recovered) {
  std::vector<std::string_view> lines;
  // Of a box that only tells what the start found and left as it was, the heading says no more.
  bool changed = recovered.recordSetAside;
  for (const Notice& notice : notices) {
    lines.push_back(notice.text);
    changed = changed || notice.changed;
  }
  lines.insert(lines.end(), recovered.notices.begin(), recovered.notices.end());
  if (lines.empty()) return;
  const bool one = lines.size() == 1;
  std::string text = changed ? one ? "While it started, AldevroneFB did this for you:"
                                   : "While it started, AldevroneFB did these things for you:"
                     : one   ? "While it started, AldevroneFB found this:"
                             : "While it started, AldevroneFB found these things:";
  // The error output's lines, without the program's name before them: the box is the program's.
  constexpr std::string_view kOwn = "AldevroneFB: ";
  for (const std::string_view notice : lines) {
    std::string line(notice.rfind(kOwn, 0) == 0 ? notice.substr(kOwn.size()) : notice);
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') line[0] = static_cast<char>(line[0] - 'a' + 'A');
    text += "\n\n" + line;
  }
  dialogs.message({text, "AldevroneFB - What the Start Did", ui::Buttons::OK, ui::Icon::Information});
}

std::function<void(const std::vector<std::string>& lines)> StartTeller(ui::Dialogs& dialogs, std::vector<Notice> notices,
                                                                       files::RecoveryNotices recovered) {
  return [&dialogs, notices = std::move(notices), recovered = std::move(recovered)](const std::vector<std::string>& lines) {
    std::vector<Notice> all = notices;
    for (const std::string& line : lines) all.push_back({line});
    TellWhatTheStartDid(dialogs, all, recovered);
  };
}

} // namespace apps
