// The record of the changes of files under way, and what the next start does with a change that
// a stopped program left half-made.
//
// One line a record, the change's number first; paths with "\" before a tab, a line end or a
// "\" of their own:
//   + n <new content> <file> <o: the file was there | a: a file written before, not removed>
//   - n <file to remove>
//   ~ n <work copy>
//   ! n            every new content of the change is on the disk: it is finished from here
//   < n            it could not be finished: it is undone
//   . n            it is over
// A change goes through its records first (nothing is on the disk yet), then its new contents
// are written beside their files, then "!" is made durable, then the files change. Removed
// files and the old contents of the files replaced wait under the name ".~old" beside them until
// the change is over, so that a change that fails midway can be undone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <map>
#include <optional>
#include <system_error>

#include "platform/files/detail.h"

namespace files::detail {

namespace fs = std::filesystem;

namespace {

std::string escaped(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

// The fields of a line, tab between them.
std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c == '\\' && i + 1 < line.size()) {
      const char next = line[++i];
      fields.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

bool present(const fs::path& file) {
  struct stat status {};
  return ::lstat(file.c_str(), &status) == 0;
}

// Whether a path lies below one of the folders the record may act in: an absolute path without
// "." or ".." whose folder, or a folder above it, is one of them (the same folder on the disk,
// however it is spelt).
class Below {
public:
  explicit Below(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
      struct stat status {};
      if (folder.is_absolute() && ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        folders_.emplace_back(status.st_dev, status.st_ino);
    }
  }

  bool operator()(const fs::path& file) {
    if (!file.is_absolute() || !file.has_filename()) return false;
    for (const fs::path& part : file)
      if (part == "." || part == "..") return false;
    // The folders on the way up, each below one of them or not, as the first one found is.
    std::vector<std::string> walked;
    bool found = false;
    for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
      const auto known = seen_.find(folder.native());
      if (known != seen_.end()) {
        found = known->second;
        break;
      }
      walked.push_back(folder.native());
      struct stat status {};
      if (::stat(folder.c_str(), &status) == 0 &&
          std::find(folders_.begin(), folders_.end(), std::pair(status.st_dev, status.st_ino)) != folders_.end()) {
        found = true;
        break;
      }
    }
    for (const std::string& folder : walked) seen_[folder] = found;
    return found;
  }

private:
  std::vector<std::pair<dev_t, ino_t>> folders_;
  std::map<std::string, bool> seen_;   // by folder: whether it or a folder above it is one of them
};

// One change as its records tell it.
struct Recorded {
  struct Content {
    fs::path written, target;
    bool existed = false, adopted = false;
  };
  std::vector<Content> contents;
  std::vector<fs::path> removals;
  std::vector<fs::path> scratch;
  bool decided = false, back = false, over = false;
};

void finish(const Recorded& change) {
  for (const Recorded::Content& content : change.contents)
    if (present(content.written)) ::rename(content.written.c_str(), content.target.c_str());
  for (const fs::path& file : change.removals) ::unlink(file.c_str());
  for (const Recorded::Content& content : change.contents) ::unlink(besideName(content.target, ".~old").c_str());
  for (const fs::path& file : change.removals) ::unlink(besideName(file, ".~old").c_str());
}

void undo(const Recorded& change) {
  // The removed files come back before the new ones go: a folder holds the one or the other.
  for (const fs::path& file : change.removals) {
    const fs::path old = besideName(file, ".~old");
    if (present(old)) ::rename(old.c_str(), file.c_str());
  }
  for (const Recorded::Content& content : change.contents) {
    const fs::path old = besideName(content.target, ".~old");
    const bool waiting = present(content.written);
    if (present(old)) {
      ::rename(old.c_str(), content.target.c_str());
    } else if (change.decided && !waiting && !content.existed) {
      // Put in place by the change where there was no file: there is none again.
      ::unlink(content.target.c_str());
    }
    if (waiting && !content.adopted) ::unlink(content.written.c_str());
  }
}

} // namespace

Journal::~Journal() {
  if (fd_ >= 0) ::close(fd_);
}

std::string Journal::newRecord(int change, const NewFile& file) {
  return "+\t" + std::to_string(change) + "\t" + escaped(file.path().string()) + "\t" +
         escaped(file.target().string()) + "\t" + (file.adopted() ? "a" : "") + (file.targetExisted() ? "o" : "") +
         "\n";
}

std::string Journal::removalRecord(int change, const fs::path& file) {
  return "-\t" + std::to_string(change) + "\t" + escaped(file.string()) + "\n";
}

int Journal::begin() {
  if (open_.empty()) {
    for (int attempt = 0; fd_ < 0 && attempt < 2; ++attempt) {
      fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
      // A record that a stopped program left: its changes are finished or undone first.
      if (fd_ < 0 && errno == EEXIST) recover();
      else if (fd_ < 0) break;
    }
    // No record can be kept (the folder went, it may not be written): the change is made
    // without, as each file's own change stays whole.
    if (fd_ < 0) return 0;
  }
  open_.push_back(next_);
  return next_++;
}

void Journal::put(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd_, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) fail(std::error_code(wrote < 0 ? errno : EIO, std::generic_category()), file_);
    done += static_cast<std::size_t>(wrote);
  }
}

void Journal::note(int change, const std::string& records) {
  if (change != 0 && !records.empty()) put(records);
}

void Journal::scratch(int change, const fs::path& file) {
  if (change != 0) put("~\t" + std::to_string(change) + "\t" + escaped(file.string()) + "\n");
}

void Journal::decide(int change) {
  if (change == 0) return;
  put("!\t" + std::to_string(change) + "\n");
  if (::fdatasync(fd_) != 0) fail(std::error_code(errno, std::generic_category()), file_);
}

void Journal::back(int change) {
  if (change == 0) return;
  try {
    put("<\t" + std::to_string(change) + "\n");
  } catch (const platform::FileError&) {
    // The change is undone all the same; only a stop in the middle of it would finish it.
  }
}

void Journal::end(int change) {
  if (change == 0) return;
  open_.erase(std::remove(open_.begin(), open_.end(), change), open_.end());
  if (!open_.empty()) {
    try {
      put(".\t" + std::to_string(change) + "\n");
    } catch (const platform::FileError&) {
      // The next start finishes or undoes the change again, as its record says.
    }
    return;
  }
  ::close(fd_);
  fd_ = -1;
  ::unlink(file_.c_str());
}

fs::path Journal::setAside() const {
  fs::path aside = file_;
  aside += ".set-aside";
  return aside;
}

void Journal::recover() {
  if (!open_.empty()) return;   // changes of this program are under way: none is left over
  // Only a file of its own is a record: a link or anything else at its name is no record and
  // goes (what a link points to is not touched).
  const int in = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  struct stat status {};
  if (in < 0 || ::fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (in >= 0 || errno == ELOOP) ::unlink(file_.c_str());
    if (in >= 0) ::close(in);
    return;
  }
  std::string text;
  char block[65536];
  for (ssize_t got; (got = ::read(in, block, sizeof block)) > 0;) text.append(block, static_cast<std::size_t>(got));
  ::close(in);

  std::vector<int> order;
  std::map<int, Recorded> changes;
  // A line that the stop cut short is no record.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::vector<std::string> fields = fieldsOf(std::string_view(text).substr(at, end - at));
    if (fields.size() < 2 || fields[0].size() != 1) continue;
    int number = 0;
    try {
      number = std::stoi(fields[1]);
    } catch (const std::invalid_argument&) {
      continue;
    } catch (const std::out_of_range&) {
      continue;
    }
    if (!changes.count(number)) order.push_back(number);
    Recorded& change = changes[number];
    switch (fields[0][0]) {
      case '+':
        if (fields.size() >= 5)
          change.contents.push_back({fields[2], fields[3], fields[4].find('o') != std::string::npos,
                                     fields[4].find('a') != std::string::npos});
        break;
      case '-':
        if (fields.size() >= 3) change.removals.emplace_back(fields[2]);
        break;
      case '~':
        if (fields.size() >= 3) change.scratch.emplace_back(fields[2]);
        break;
      case '!': change.decided = true; break;
      case '<': change.back = true; break;
      case '.': change.over = true; break;
      default: break;
    }
  }
  Below below(folders_);
  std::optional<fs::path> outside;   // the first file named that the record may not touch
  auto mayTouch = [&](const fs::path& file) {
    if (below(file)) return true;
    if (!outside) outside = file;
    return false;
  };
  for (int number : order) {
    Recorded& change = changes[number];
    if (change.over) continue;
    std::erase_if(change.contents, [&](const Recorded::Content& content) {
      return !mayTouch(content.written) || !mayTouch(content.target);
    });
    std::erase_if(change.removals, [&](const fs::path& file) { return !mayTouch(file); });
    std::erase_if(change.scratch, [&](const fs::path& file) { return !mayTouch(file); });
    if (change.decided && !change.back)
      finish(change);
    else
      undo(change);
    for (const fs::path& file : change.scratch) ::unlink(file.c_str());
  }
  if (!outside) {
    ::unlink(file_.c_str());
    return;
  }
  // Not a record this program made of its own files (one moved with its folder, or written by
  // hand): what it names elsewhere stays as it is, and the record is kept for a look.
  const fs::path aside = setAside();
  ::rename(file_.c_str(), aside.c_str());
  std::cerr << "The record of unfinished changes \"" << file_.string() << "\" names \"" << outside->string()
            << "\", outside the folders it may change: such files are left as they are, and the record is set aside "
               "as \""
            << aside.string() << "\".\n";
}

} // namespace files::detail
