#include "platform/files/rewrite.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files/context.h"
#include "platform/files/detail.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"

namespace files {
namespace fs = std::filesystem;

// The permission bits that the system takes away from a new file.
unsigned creationMask() {
  static const mode_t mask = [] {
    const mode_t current = ::umask(0);
    ::umask(current);
    return current;
  }();
  return mask;
}

namespace detail {

namespace {

std::error_code lastError(int fallback = EIO) {
  return std::error_code(errno != 0 ? errno : fallback, std::generic_category());
}

// The system's limit for the folder, or the common one when it does not say.
long limitOf(const fs::path& folder, int name, long common) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), name);
  return limit > 0 ? limit : common;
}

std::uint32_t checkSum(std::string_view text) {
  std::uint32_t sum = 2166136261u;
  for (unsigned char c : text) sum = (sum ^ c) * 16777619u;
  return sum;
}

// A second name for a file's present content; false where the system keeps none.
bool secondName(const fs::path& file, const fs::path& old) {
  if (::link(file.c_str(), old.c_str()) == 0) return true;
  // A name left by a program stopped midway, where nothing recorded it, is no file of anyone's.
  return errno == EEXIST && ::unlink(old.c_str()) == 0 && ::link(file.c_str(), old.c_str()) == 0;
}

// The file's present content kept beside it: a second name for the same bytes, or a copy where
// the system keeps no second names.
fs::path keepOld(const fs::path& file) {
  const fs::path old = besideName(file, ".~old");
  if (secondName(file, old)) return old;
  if (const std::error_code ec = copyToNewFile(file, old)) fail(ec, file);
  return old;
}

void writeAll(int fd, const std::string& bytes, const fs::path& target) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    errno = 0;
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) fail(lastError(ENOSPC), target);
    done += static_cast<std::size_t>(wrote);
  }
}

// The bytes of a file on the disk; error 53 when it is no file.
std::shared_ptr<const std::string> readFromDisk(const fs::path& host) {
  errno = 0;
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) fail(platform::errFileNotFound, host);
    fail(lastError(), host);
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    fail(platform::errFileNotFound, host);
  }
  auto bytes = std::make_shared<std::string>();
  bytes->resize(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t got = 0;
  for (;;) {
    // A file that grows meanwhile is read to its end all the same.
    if (got == bytes->size()) bytes->resize(bytes->size() * 2);
    const ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::error_code error = lastError();
      ::close(fd);
      fail(error, host, platform::errPathFileAccess);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes->resize(got);
  return bytes;
}

} // namespace

fs::path besideName(const fs::path& file, std::string_view suffix) {
  const fs::path folder = file.parent_path();
  const std::string name = file.filename().string();
  // A short name in a short path is within every system's limits; only a long one needs to
  // ask the system.
  if (name.size() + suffix.size() <= 143 && file.native().size() + suffix.size() < 1024)
    return folder / (name + std::string(suffix));
  const std::size_t nameMax = static_cast<std::size_t>(limitOf(folder, _PC_NAME_MAX, 255));
  // The whole path and its terminating NUL within the path limit.
  const std::size_t pathMax = static_cast<std::size_t>(limitOf(folder, _PC_PATH_MAX, 4096));
  const std::size_t used = folder.empty() ? 0 : folder.string().size() + 1;
  const std::size_t room = std::min(nameMax, pathMax > used + 1 ? pathMax - used - 1 : 0);
  if (name.size() + suffix.size() <= room) return folder / (name + std::string(suffix));
  char sum[16];
  std::snprintf(sum, sizeof sum, "~%08x", static_cast<unsigned>(checkSum(name)));
  const std::size_t tail = std::string_view(sum).size() + suffix.size();
  std::size_t keep = std::min(name.size(), room > tail ? room - tail : 0);
  // Whole characters only: a cut UTF-8 sequence is no name the system shows.
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return folder / (name.substr(0, keep) + sum + std::string(suffix));
}

void NewFile::checkTarget() {
  struct stat status {};
  errno = 0;
  bool found = ::lstat(target_.c_str(), &status) == 0;
  // A name that points elsewhere: the file it points to is the one written.
  if (found && S_ISLNK(status.st_mode)) {
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(target_, ec);
    if (!ec) target_ = resolved;
    found = ::stat(target_.c_str(), &status) == 0;
  }
  if (!found) {
    if (errno == ENOTDIR) fail(platform::errPathNotFound, target_);
    requireParentFolder(target_);
    return;
  }
  if (S_ISDIR(status.st_mode)) fail(std::make_error_code(std::errc::is_a_directory), target_);
  // Only a plain file is replaced: a device or a pipe under the name is no file of the program's.
  if (!S_ISREG(status.st_mode)) fail(platform::errPathFileAccess, target_);
  present_ = true;
  permissions_ = status.st_mode & 07777;
  // A read-only file is refused, as writing it in place would be.
  if ((permissions_ & 0222) == 0) fail(platform::errPermissionDenied, target_);
}

NewFile::NewFile(const fs::path& target, bool work) : target_(target), work_(work) {
  checkTarget();
  path_ = besideName(target_, ".~new");
}

NewFile::NewFile(const fs::path& target, const fs::path& written, bool work)
    : target_(target), path_(written), closed_(true), adopted_(true), work_(work) {
  struct stat status {};
  if (::stat(written.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) fail(platform::errFileNotFound, written);
  checkTarget();
}

NewFile::~NewFile() { giveUp(); }

void NewFile::giveUp() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (written_ && !placed_ && !adopted_) ::unlink(path_.c_str());
  written_ = false;
}

void NewFile::write(std::string_view bytes) {
  if (closed_) throw platform::RuntimeError(platform::errBadFileName, describe(platform::errBadFileName));
  bytes_->append(bytes);
}

void NewFile::reserve(std::size_t bytes) {
  if (!closed_) bytes_->reserve(bytes);
}

void NewFile::append(const fs::path& source) {
  if (closed_) throw platform::RuntimeError(platform::errBadFileName, describe(platform::errBadFileName));
  bytes_->append(*readBytes(source));
}

std::shared_ptr<const std::string> NewFile::bytes() const {
  if (adopted_) return readFromDisk(path_);
  return bytes_;
}

void NewFile::start() {
  if (finished_ || fd_ >= 0) return;
  closed_ = true;
  if (adopted_) {
    // A file written before (a work file that now takes a kept file's place) goes to the disk
    // as well: the system flushes the file itself, whichever descriptor asks.
    if (work_) return;
    errno = 0;
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 && errno == EACCES) fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) fail(lastError(), target_);
  } else {
    const mode_t mode = present_ ? static_cast<mode_t>(permissions_) : 0666;
    errno = 0;
    fd_ = createNewFile(path_, mode);
    if (fd_ < 0) fail(lastError(), target_, platform::errPathNotFound);
    written_ = true;
    try {
      // A copy is the program's own file: the mode of the file it replaces, with every bit the
      // system's mask would take away.
      if (present_ && (mode & creationMask()) != 0 && ::fchmod(fd_, mode) != 0) fail(lastError(), target_);
      writeAll(fd_, *bytes_, target_);
    } catch (...) {
      giveUp();
      throw;
    }
    if (work_) return;
  }
  // Only begun here: whether it reached the disk is what finish() learns.
  ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void NewFile::finish() {
  if (finished_) return;
  start();
  std::error_code error;
  if (fd_ >= 0) {
    // On the disk before it takes the file's place, so that the place never holds a cut file.
    if (!work_ && ::fsync(fd_) != 0) error = lastError();
    if (::close(fd_) != 0 && !error) error = lastError();
    fd_ = -1;
  }
  if (error) {
    giveUp();
    fail(error, target_);
  }
  finished_ = true;
}

void NewFile::place() {
  finish();
  errno = 0;
  if (::rename(path_.c_str(), target_.c_str()) != 0) fail(lastError(), target_, platform::errPathNotFound);
  placed_ = true;
  dropKeptRead(target_);
  // A file written before and moved into the place is no longer where it was read.
  if (adopted_) dropKeptRead(path_);
}

void NewFile::swapIn() {
  finish();
  errno = 0;
  if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) != 0) {
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) return place();
    fail(lastError(), target_, platform::errPathNotFound);
  }
  placed_ = true;
  ::unlink(path_.c_str());
  dropKeptRead(target_);
}

namespace {

// A new content written but never placed: gone at once, so that nothing is left beside the
// file when the record of its change is gone.
void discard(NewFile& file) { file.giveUp(); }

// Every new content written and on the disk. The system is asked to take each to the disk
// before the first is waited for, a few dozen at a time (each holds a descriptor meanwhile):
// the disk then takes them together, and a folder that gets several new files is written once,
// not once for each.
void finishAll(const std::vector<NewFile*>& files) {
  constexpr std::size_t kAtOnce = 64;
  for (std::size_t from = 0; from < files.size(); from += kAtOnce) {
    const std::size_t to = std::min(files.size(), from + kAtOnce);
    for (std::size_t i = from; i < to; ++i) files[i]->start();
    for (std::size_t i = from; i < to; ++i) files[i]->finish();
  }
}

} // namespace

void placeTogether(const std::vector<NewFile*>& files, const std::vector<fs::path>& removals) {
  Journal* journal = journalInUse();
  const int change = journal ? journal->begin() : 0;
  struct End {
    Journal* journal;
    int change;
    ~End() {
      if (journal) journal->end(change);
    }
  } end{journal, change};
  // The change is recorded before anything of it reaches the disk.
  if (journal) journal->note(change, files, removals);
  try {
    finishAll(files);
  } catch (...) {
    for (NewFile* file : files) discard(*file);
    throw;
  }
  // One file changes by one rename: what a stop leaves is the old file or the new one. Several
  // change from the moment the record says that every new content is on the disk.
  const bool several = files.size() + removals.size() > 1;
  if (several && journal) {
    try {
      journal->decide(change);
    } catch (...) {
      for (NewFile* file : files) discard(*file);
      throw;
    }
  }
  if (!several && files.empty()) {
    for (const fs::path& file : removals) {
      errno = 0;
      if (::unlink(file.c_str()) != 0 && errno != ENOENT) fail(lastError(), file);
      dropKeptRead(file);
    }
    return;
  }
  // The files that were not there first (undone by removing them), then the files to remove,
  // then the files replaced, the last without its old content at hand: nothing can fail after
  // it. So a folder whose file goes and whose new file comes (a game menu's mission) holds one
  // or the other at every moment.
  //
  // A work file too is there at every moment, the old or the new one (a stopped program leaves
  // it whole for the next run), but its new content changes places with the old one rather than
  // being renamed over it, which would send it to the disk on some file systems (ext4): a work
  // file does not need that. Among several files its old content gets a second name first, by
  // which the record of the change knows it while it waits where the new one did.
  std::vector<NewFile*> made, replaced;
  for (NewFile* file : files)
    (file->targetExisted() ? replaced : made).push_back(file);
  struct Placed {
    NewFile* file;
    std::optional<fs::path> old;   // where its former content waits; none: there was no file
  };
  std::vector<Placed> placed;
  std::vector<std::pair<fs::path, fs::path>> removed;   // a removed file and where it waits
  auto placeEach = [&](const std::vector<NewFile*>& group, bool last) {
    for (std::size_t i = 0; i < group.size(); ++i) {
      NewFile& file = *group[i];
      std::optional<fs::path> old;
      bool swap = false;
      if (file.targetExisted() && file.work() && !file.adopted()) {
        const fs::path aside = besideName(file.target(), ".~old");
        swap = !several || secondName(file.target(), aside);
        if (swap && several) old = aside;
      }
      if (!swap && file.targetExisted() && !(last && i + 1 == group.size())) old = keepOld(file.target());
      try {
        if (swap)
          file.swapIn();
        else
          file.place();
      } catch (...) {
        if (old) ::unlink(old->c_str());
        throw;
      }
      placed.push_back({&file, old});
    }
  };
  try {
    placeEach(made, false);
    for (const fs::path& file : removals) {
      const fs::path waiting = besideName(file, ".~old");
      errno = 0;
      if (::rename(file.c_str(), waiting.c_str()) == 0) {
        removed.emplace_back(file, waiting);
      } else if (errno != ENOENT) {
        fail(lastError(), file);
      }
    }
    placeEach(replaced, true);
  } catch (...) {
    if (journal) journal->back(change);
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) ::rename(it->second.c_str(), it->first.c_str());
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
      if (it->old)
        ::rename(it->old->c_str(), it->file->target().c_str());
      else
        ::unlink(it->file->target().c_str());
    }
    for (NewFile* file : files) discard(*file);
    dropKeptReads();
    throw;
  }
  for (const Placed& file : placed)
    if (file.old) ::unlink(file.old->c_str());
  for (const auto& [file, waiting] : removed) {
    ::unlink(waiting.c_str());
    dropKeptRead(file);
  }
}

Journal* journalInUse() {
  FileContext* context = contextInUse();
  return context ? context->journal() : nullptr;
}

} // namespace detail

int createNewFile(const fs::path& file, unsigned mode) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  int fd = ::open(file.c_str(), kFlags, static_cast<mode_t>(mode));
  if (fd < 0 && errno == EEXIST && ::unlink(file.c_str()) == 0) fd = ::open(file.c_str(), kFlags, static_cast<mode_t>(mode));
  return fd;
}

std::error_code writeWholeThrough(const fs::path& file, const std::string& text, const fs::path& beside) {
  errno = 0;
  const int fd = createNewFile(beside, 0666);
  if (fd < 0) return detail::lastError();
  std::error_code error;
  for (std::size_t done = 0; done < text.size() && !error;) {
    errno = 0;
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) error = detail::lastError(ENOSPC);
    else done += static_cast<std::size_t>(wrote);
  }
  if (!error && ::fdatasync(fd) != 0) error = detail::lastError();
  if (::close(fd) != 0 && !error) error = detail::lastError();
  if (!error && ::rename(beside.c_str(), file.c_str()) != 0) error = detail::lastError();
  if (error) ::unlink(beside.c_str());
  return error;
}

std::error_code copyToNewFile(const fs::path& from, const fs::path& to) {
  auto failure = [] { return std::error_code(errno != 0 ? errno : EIO, std::generic_category()); };
  errno = 0;
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return failure();
  struct stat status {};
  if (::fstat(in, &status) != 0) {
    const std::error_code error = failure();
    ::close(in);
    return error;
  }
  const mode_t mode = status.st_mode & 07777;
  const int out = createNewFile(to, mode);
  if (out < 0) {
    const std::error_code error = failure();
    ::close(in);
    return error;
  }
  std::error_code error;
  // The mode exactly, whatever the process's mask takes away.
  if ((mode & creationMask()) != 0 && ::fchmod(out, mode) != 0) error = failure();
  // The system copies the bytes itself where it can; else they pass through here.
  bool byTheSystem = !error;
  for (off_t left = status.st_size; byTheSystem && !error && left > 0;) {
    errno = 0;
    const ssize_t sent = ::sendfile(out, in, nullptr, static_cast<std::size_t>(left));
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EINVAL || errno == ENOSYS) && left == status.st_size) byTheSystem = false;
    else if (sent < 0) error = failure();
    else if (sent == 0) break;   // the file was shorter than it said: what is left is read below
    else left -= sent;
  }
  char block[1 << 16];
  while (!error) {
    errno = 0;
    const ssize_t got = ::read(in, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = failure();
    if (got <= 0) break;
    for (ssize_t done = 0; done < got && !error;) {
      errno = 0;
      const ssize_t wrote = ::write(out, block + done, static_cast<std::size_t>(got - done));
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) {
        if (errno == 0) errno = ENOSPC;
        error = failure();
      } else {
        done += wrote;
      }
    }
  }
  ::close(in);
  if (::close(out) != 0 && !error) error = failure();
  if (error) ::unlink(to.c_str());
  return error;
}

// ---- FileSet

struct FileSet::Impl {
  struct Entry {
    std::unique_ptr<detail::NewFile> file;
    std::unique_ptr<TextOutput> out;   // destroyed before its file
  };
  std::vector<Entry> entries;
  std::vector<fs::path> removals;
  std::vector<fs::path> same;   // left as they are, for they hold their new bytes already
  bool committed = false;
  bool work = false;
  FileContext* gathers = nullptr;   // the context whose changes it gathers

  Entry* find(const fs::path& target) {
    for (Entry& entry : entries)
      if (entry.file->target() == target) return &entry;
    return nullptr;
  }

  // A new content; while the set gathers, it takes the place of the one the file had in it.
  detail::NewFile& add(std::unique_ptr<detail::NewFile> file, std::unique_ptr<TextOutput> out = nullptr) {
    if (committed) throw std::logic_error("a file set is committed once");
    const fs::path& target = file->target();
    if (Entry* earlier = find(target)) {
      if (!gathers) throw std::logic_error("two new contents for " + target.string());
      // A work file's content that took a kept file's place stays kept.
      if (!earlier->file->work()) file->keep();
      entries.erase(entries.begin() + (earlier - entries.data()));
    }
    std::erase(removals, target);
    std::erase(same, target);
    entries.push_back({std::move(file), std::move(out)});
    return *entries.back().file;
  }

  bool kept(const fs::path& file) const { return std::find(same.begin(), same.end(), file) != same.end(); }

  void remove(const fs::path& file) {
    if (Entry* written = find(file)) {
      if (!gathers) return;   // a file that gets a new content is not removed
      entries.erase(entries.begin() + (written - entries.data()));
    }
    if (kept(file)) {
      if (!gathers) return;
      std::erase(same, file);
    }
    if (std::find(removals.begin(), removals.end(), file) == removals.end()) removals.push_back(file);
  }

  void copy(const fs::path& source, const fs::path& target) {
    const std::shared_ptr<const std::string> bytes = detail::readBytes(source);
    auto file = std::make_unique<detail::NewFile>(target, work);
    file->write(*bytes);
    file->close();
    add(std::move(file));
  }

  // A file left as it is: it holds its new content already.
  void keep(const fs::path& file) {
    std::erase(removals, file);
    if (!find(file) && !kept(file)) same.push_back(file);
  }

  // What a set committed while this one gathers brings to it.
  void take(Impl& other) {
    for (const fs::path& file : other.removals)
      if (!other.find(file) && !other.kept(file)) remove(file);
    for (Entry& entry : other.entries) add(std::move(entry.file), std::move(entry.out));
    other.entries.clear();
    other.removals.clear();
  }

  void stopGathering() {
    if (gathers && gathers->gathering && gathers->gathering->impl_.get() == this) gathers->gathering = nullptr;
    gathers = nullptr;
  }
};

namespace detail {

// What FileSet keeps to itself, for the file layer's own use.
struct SetAccess {
  static FileSet::Impl* gatherer() {
    FileContext* context = contextInUse();
    return context && context->gathering ? context->gathering->impl_.get() : nullptr;
  }
  static void take(std::unique_ptr<NewFile> file) { gatherer()->add(std::move(file)); }

  static Pending pendingOf(const fs::path& host) {
    FileSet::Impl* set = gatherer();
    if (!set) return {};
    if (FileSet::Impl::Entry* entry = set->find(host)) return {Pending::New, entry->file->bytes()};
    if (std::find(set->removals.begin(), set->removals.end(), host) != set->removals.end())
      return {Pending::Removed, nullptr};
    return {};
  }

  static std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // "/a/b/" is the folder "/a/b".
    const fs::path plain = folder.has_filename() ? folder : folder.parent_path();
    if (FileSet::Impl* set = gatherer())
      for (const FileSet::Impl::Entry& entry : set->entries)
        if (entry.file->target().parent_path() == plain) names.push_back(entry.file->target().filename().string());
    return names;
  }
};

bool gathering() { return SetAccess::gatherer() != nullptr; }

Pending pendingOf(const fs::path& host) { return SetAccess::pendingOf(host); }

std::vector<std::string> pendingNamesIn(const fs::path& folder) { return SetAccess::namesIn(folder); }

std::shared_ptr<const std::string> readBytes(const fs::path& host) {
  const Pending pending = pendingOf(host);
  if (pending.kind == Pending::New) return pending.bytes;
  if (pending.kind == Pending::Removed) fail(platform::errFileNotFound, host);
  return readFromDisk(host);
}

void placeAlone(std::unique_ptr<NewFile> file) {
  file->close();
  if (gathering()) {
    SetAccess::take(std::move(file));
    return;
  }
  placeTogether({file.get()}, {});
}

} // namespace detail

FileSet::FileSet(Durability durability) : impl_(std::make_unique<Impl>()) {
  impl_->work = durability == Durability::Work;
}

FileSet::~FileSet() {
  if (impl_) impl_->stopGathering();
}

void FileSet::gather() {
  FileContext* context = detail::contextInUse();
  if (!context) return;
  if (context->gathering && context->gathering != this) throw std::logic_error("one change gathers the others");
  // What earlier changes left waiting for a folder that is back is done before this change
  // reads anything.
  if (!context->gathering && context->journal()) context->journal()->settle();
  context->gathering = this;
  impl_->gathers = context;
}

void FileSet::abandon() {
  impl_->stopGathering();
  impl_->committed = true;
  impl_->entries.clear();
  impl_->removals.clear();
  impl_->same.clear();
}

TextOutput& FileSet::write(std::string_view winPath, TextOutput::Mode mode) {
  auto file = std::make_unique<detail::NewFile>(hostPath(winPath), impl_->work);
  if (mode == TextOutput::Mode::Append) {
    const detail::Pending pending = detail::pendingOf(file->target());
    if (pending.kind == detail::Pending::New)
      file->write(*pending.bytes);
    else if (pending.kind == detail::Pending::None && file->targetExisted())
      file->append(file->target());
  }
  detail::NewFile& added = impl_->add(std::move(file));
  impl_->entries.back().out.reset(new TextOutput(added));
  return *impl_->entries.back().out;
}

void FileSet::copy(std::string_view from, std::string_view to) { impl_->copy(hostPath(from), hostPath(to)); }

bool FileSet::copyUnlessSame(std::string_view from, std::string_view to) {
  const fs::path source = hostPath(from), target = hostPath(to);
  if (detail::sameBytes(source, target)) {
    impl_->keep(target);
    return false;
  }
  impl_->copy(source, target);
  return true;
}

void FileSet::remove(std::string_view winPath) { impl_->remove(hostPath(winPath)); }

void FileSet::move(std::string_view from, std::string_view to) {
  impl_->add(std::make_unique<detail::NewFile>(hostPath(to), hostPath(from), impl_->work));
}

void FileSet::commit() {
  Impl& set = *impl_;
  if (set.committed) throw std::logic_error("a file set is committed once");
  set.committed = true;
  const bool gathered = set.gathers != nullptr;
  set.stopGathering();
  try {
    for (Impl::Entry& entry : set.entries)
      if (entry.out) entry.out->close();
    // A set committed while another gathers the changes becomes part of that change.
    if (Impl* gatherer = detail::SetAccess::gatherer(); gatherer && !gathered) {
      gatherer->take(set);
      return;
    }
    std::vector<detail::NewFile*> files;
    for (Impl::Entry& entry : set.entries) files.push_back(entry.file.get());
    // A file that gets a new content is not removed.
    std::vector<fs::path> removals;
    for (const fs::path& file : set.removals)
      if (!set.find(file) && !set.kept(file)) removals.push_back(file);
    detail::placeTogether(files, removals);
  } catch (...) {
    // Nothing of the set stays behind.
    set.entries.clear();
    throw;
  }
}

// ---- The two forms of a rewrite

namespace {

// The copy a rewrite reads from: a new file (one left by a program stopped midway goes first).
// It is not flushed to the disk, for the file itself stays as it was until its new content is.
void workCopy(const fs::path& source, const fs::path& copy) {
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) detail::fail(platform::errFileNotFound, source);
  detail::requireParentFolder(copy);
  if (fs::is_directory(copy, ec)) detail::fail(std::make_error_code(std::errc::is_a_directory), copy);
  detail::dropKeptReads();
  // A copy cut short by a full disk is no copy: nothing stays.
  if (const std::error_code failed = copyToNewFile(source, copy)) detail::fail(failed, copy, platform::errPathNotFound);
}

// The journal's record of a work copy while it is there.
class Scratch {
public:
  explicit Scratch(const fs::path& copy) : journal_(detail::journalInUse()) {
    if (!journal_) return;
    change_ = journal_->begin();
    try {
      journal_->scratch(change_, copy);
    } catch (...) {
      journal_->end(change_);
      throw;
    }
  }
  ~Scratch() {
    if (journal_) journal_->end(change_);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

private:
  detail::Journal* journal_;
  int change_ = 0;
};

} // namespace

void rewriteWhole(std::string_view winPath, const std::function<void(TextOutput& out)>& write) {
  FileSet set;
  write(set.write(winPath));
  set.commit();
}

void rewriteThroughCopy(std::string_view winPath, std::string_view copySuffix,
                        const std::function<void(TextInput& copy, TextOutput& out)>& write) {
  FileSet set;
  rewriteThroughCopy(set, winPath, copySuffix, write);
  set.commit();
}

void rewriteThroughCopy(FileSet& set, std::string_view winPath, std::string_view copySuffix,
                        const std::function<void(TextInput& copy, TextOutput& out)>& write) {
  const std::string original(winPath);
  const fs::path host = hostPath(original);
  // A file that the change under way has given a new content is read as it is there: it is
  // not on the disk yet, and its file is not touched until then.
  const detail::Pending pending = detail::pendingOf(host);
  if (pending.kind == detail::Pending::Removed) detail::fail(platform::errFileNotFound, host);
  if (pending.kind == detail::Pending::New) {
    // Read before the new content takes the place of the one read.
    TextInput in(original);
    TextOutput& out = set.write(original);
    write(in, out);
    out.close();
    return;
  }
  const std::string copy = original + std::string(copySuffix);
  const fs::path copyHost = hostPath(copy);
  const Scratch scratch(copyHost);
  workCopy(host, copyHost);
  try {
    TextOutput& out = set.write(original);
    {
      TextInput in(copy);
      write(in, out);
    }
    out.close();
  } catch (...) {
    // The file itself was never touched; the copy is not needed.
    ::unlink(copyHost.c_str());
    throw;
  }
  // The copy was never part of a change: it goes at once.
  errno = 0;
  if (::unlink(copyHost.c_str()) != 0) detail::fail(detail::numberFor(std::error_code(errno, std::generic_category())), copyHost);
  detail::dropKeptRead(copyHost);
}

} // namespace files
