#include "platform/files/rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files/detail.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"

namespace files {
namespace fs = std::filesystem;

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

// The file's present content kept beside it: a second name for the same bytes, or a copy where
// the system keeps no second names.
fs::path keepOld(const fs::path& file) {
  const fs::path old = besideName(file, ".~old");
  ::unlink(old.c_str());
  if (::link(file.c_str(), old.c_str()) == 0) return old;
  std::error_code ec;
  fs::copy_file(file, old, fs::copy_options::overwrite_existing, ec);
  if (ec) fail(ec, file);
  return old;
}

} // namespace

fs::path besideName(const fs::path& file, std::string_view suffix) {
  const fs::path folder = file.parent_path();
  const std::string name = file.filename().string();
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

void NewFile::checkTarget(bool* present, fs::perms* permissions) {
  std::error_code ec;
  // A name that points elsewhere: the file it points to is the one written.
  if (fs::is_symlink(target_, ec)) {
    const fs::path resolved = fs::weakly_canonical(target_, ec);
    if (!ec) target_ = resolved;
  }
  requireParentFolder(target_);
  const fs::file_status status = fs::status(target_, ec);
  if (fs::is_directory(status)) fail(platform::errPathFileAccess, target_);
  // Only a plain file is replaced: a device or a pipe under the name is no file of the program's.
  if (fs::exists(status) && !fs::is_regular_file(status)) fail(platform::errPathFileAccess, target_);
  *present = fs::is_regular_file(status);
  *permissions = status.permissions();
  constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // A read-only file is refused, as writing it in place would be.
  if (*present && (*permissions & kWrite) == fs::perms::none) fail(platform::errPermissionDenied, target_);
}

NewFile::NewFile(const fs::path& target, bool work) : target_(target), work_(work) {
  bool present = false;
  fs::perms permissions{};
  checkTarget(&present, &permissions);
  path_ = besideName(target_, ".~new");
  // A new content left by a program stopped midway is no file of anyone's.
  ::unlink(path_.c_str());
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) fail(lastError(), target_, platform::errPathNotFound);
  if (present) (void)::fchmod(fd, static_cast<mode_t>(permissions & fs::perms::mask));
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    const std::error_code error = lastError();
    ::close(fd);
    ::unlink(path_.c_str());
    fail(error, target_);
  }
}

NewFile::NewFile(const fs::path& target, const fs::path& written, bool work)
    : target_(target), path_(written), adopted_(true), work_(work) {
  std::error_code ec;
  if (!fs::is_regular_file(written, ec)) fail(platform::errFileNotFound, written);
  bool present = false;
  fs::perms permissions{};
  checkTarget(&present, &permissions);
}

NewFile::~NewFile() {
  if (file_) std::fclose(file_);
  if (!placed_ && !adopted_) ::unlink(path_.c_str());
}

void NewFile::write(std::string_view bytes) {
  if (!file_) throw platform::RuntimeError(platform::errBadFileName, describe(platform::errBadFileName));
  if (bytes.empty()) return;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail(lastError(), target_);
}

void NewFile::append(const fs::path& source) {
  if (!file_) throw platform::RuntimeError(platform::errBadFileName, describe(platform::errBadFileName));
  std::FILE* in = std::fopen(source.c_str(), "rb");
  if (!in) {
    const std::error_code error = lastError(ENOENT);
    fail(error, source, platform::errFileNotFound);
  }
  char block[65536];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, in)) > 0) {
    errno = 0;
    if (std::fwrite(block, 1, got, file_) != got) {
      const std::error_code error = lastError();
      std::fclose(in);
      fail(error, target_);
    }
  }
  const bool bad = std::ferror(in) != 0;
  std::fclose(in);
  if (bad) fail(platform::errPathFileAccess, source);
}

void NewFile::finish() {
  if (!file_) return;
  std::FILE* file = file_;
  file_ = nullptr;
  errno = 0;
  std::error_code error;
  if (std::fflush(file) != 0 || std::ferror(file)) error = lastError();
  // On the disk before it takes the file's place, so that the place never holds a cut file.
  if (!error && !work_ && ::fsync(::fileno(file)) != 0) error = lastError();
  if (std::fclose(file) != 0 && !error) error = lastError();
  if (error) fail(error, target_);
  synced_ = !work_;
}

std::error_code NewFile::sync() {
  // A file written before (a work file that now takes a kept file's place) goes to the disk
  // first as well: the system flushes the file itself, whichever descriptor asks.
  if (work_ || synced_ || file_) return {};
  errno = 0;
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return lastError();
  std::error_code error;
  if (::fsync(fd) != 0) error = lastError();
  ::close(fd);
  synced_ = !error;
  return error;
}

void NewFile::place() {
  finish();
  if (const std::error_code error = sync()) fail(error, target_);
  if (::rename(path_.c_str(), target_.c_str()) != 0) fail(lastError(), target_, platform::errPathNotFound);
  placed_ = true;
  dropKeptRead(target_);
  // A file written before and moved into the place is no longer where it was read.
  if (adopted_) dropKeptRead(path_);
}

void placeTogether(const std::vector<NewFile*>& files, const std::vector<fs::path>& removals) {
  for (NewFile* file : files) file->finish();
  for (NewFile* file : files)
    if (const std::error_code error = file->sync()) fail(error, file->target());
  struct Placed {
    fs::path target;
    std::optional<fs::path> old;   // where its former content waits; none: there was no file
  };
  std::vector<Placed> placed;
  std::vector<std::pair<fs::path, fs::path>> removed;   // a removed file and where it waits
  try {
    for (std::size_t i = 0; i < files.size(); ++i) {
      NewFile& file = *files[i];
      // Only a step that may still fail after this one needs the former content at hand.
      const bool undoable = i + 1 < files.size() || !removals.empty();
      std::error_code ec;
      std::optional<fs::path> old;
      if (undoable && fs::is_regular_file(file.target(), ec)) old = keepOld(file.target());
      try {
        file.place();
      } catch (...) {
        if (old) ::unlink(old->c_str());
        throw;
      }
      placed.push_back({file.target(), old});
    }
    for (const fs::path& file : removals) {
      std::error_code ec;
      if (!fs::exists(fs::symlink_status(file, ec))) continue;
      const fs::path waiting = besideName(file, ".~old");
      ::unlink(waiting.c_str());
      if (::rename(file.c_str(), waiting.c_str()) != 0) fail(lastError(), file);
      removed.emplace_back(file, waiting);
    }
  } catch (...) {
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) ::rename(it->second.c_str(), it->first.c_str());
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
      if (it->old)
        ::rename(it->old->c_str(), it->target.c_str());
      else
        ::unlink(it->target.c_str());
    }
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

} // namespace detail

// ---- FileSet

struct FileSet::Impl {
  struct Entry {
    std::unique_ptr<detail::NewFile> file;
    std::unique_ptr<TextOutput> out;   // destroyed before its file
  };
  std::vector<Entry> entries;
  std::vector<fs::path> removals;
  bool committed = false;
  bool work = false;

  detail::NewFile& add(std::unique_ptr<detail::NewFile> file) {
    if (committed) throw std::logic_error("a file set is committed once");
    for (const Entry& entry : entries)
      if (entry.file->target() == file->target())
        throw std::logic_error("two new contents for " + file->target().string());
    entries.push_back({std::move(file), nullptr});
    return *entries.back().file;
  }
};

FileSet::FileSet(Durability durability) : impl_(std::make_unique<Impl>()) {
  impl_->work = durability == Durability::Work;
}

FileSet::~FileSet() = default;

TextOutput& FileSet::write(std::string_view winPath, TextOutput::Mode mode) {
  detail::NewFile& file = impl_->add(std::make_unique<detail::NewFile>(hostPath(winPath), impl_->work));
  std::error_code ec;
  if (mode == TextOutput::Mode::Append && fs::is_regular_file(file.target(), ec)) file.append(file.target());
  impl_->entries.back().out.reset(new TextOutput(file));
  return *impl_->entries.back().out;
}

void FileSet::copy(std::string_view from, std::string_view to) {
  const fs::path source = hostPath(from);
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) detail::fail(platform::errFileNotFound, source);
  detail::NewFile& file = impl_->add(std::make_unique<detail::NewFile>(hostPath(to), impl_->work));
  file.append(source);
  // Closed at once: a delivery copies many files.
  file.finish();
}

void FileSet::remove(std::string_view winPath) { impl_->removals.push_back(hostPath(winPath)); }

void FileSet::move(std::string_view from, std::string_view to) {
  impl_->add(std::make_unique<detail::NewFile>(hostPath(to), hostPath(from), impl_->work));
}

void FileSet::commit() {
  Impl& set = *impl_;
  if (set.committed) throw std::logic_error("a file set is committed once");
  set.committed = true;
  try {
    for (Impl::Entry& entry : set.entries)
      if (entry.out) entry.out->close();
    std::vector<detail::NewFile*> files;
    for (Impl::Entry& entry : set.entries) files.push_back(entry.file.get());
    // A file that gets a new content is not removed.
    std::vector<fs::path> removals;
    for (const fs::path& file : set.removals) {
      bool written = false;
      for (const detail::NewFile* newFile : files) written = written || newFile->target() == file;
      if (!written) removals.push_back(file);
    }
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
void workCopy(std::string_view from, std::string_view to) {
  const fs::path source = hostPath(from), copy = hostPath(to);
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) detail::fail(platform::errFileNotFound, source);
  detail::requireParentFolder(copy);
  if (fs::is_directory(copy, ec)) detail::fail(platform::errPathFileAccess, copy);
  detail::dropKeptReads();
  fs::remove(copy, ec);
  fs::copy_file(source, copy, ec);
  if (ec) {
    // A copy cut short by a full disk is no copy.
    std::error_code gone;
    fs::remove(copy, gone);
    detail::fail(ec, copy, platform::errPathNotFound);
  }
}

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
  const std::string copy = original + std::string(copySuffix);
  workCopy(original, copy);
  try {
    TextOutput& out = set.write(original);
    {
      TextInput in(copy);
      write(in, out);
    }
    out.close();
  } catch (...) {
    // The file itself was never touched; the copy is not needed.
    try {
      deleteFile(copy);
    } catch (...) {
    }
    throw;
  }
  deleteFile(copy);
}

} // namespace files
