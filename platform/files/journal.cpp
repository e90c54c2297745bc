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
//
// What a record names is acted on through the folder it lies in, reached from the folders the
// program writes without a link and held open (files::ResolvedFolders): the check that a file is
// theirs and the rename or removal are one, so no link put on the way meanwhile is followed.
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
#include "platform/files/resolved.h"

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

// The same change where the disk holds its files, each reached as ResolvedFolders reaches it.
struct Placed {
  struct Content {
    files::Place written, target, old;
    bool existed = false, adopted = false;
  };
  struct Removal {
    files::Place file, old;
  };
  std::vector<Content> contents;
  std::vector<Removal> removals;
  std::vector<files::Place> scratch;
  bool decided = false;
};

// Where a file's old content waits: the name beside it as the change named it, in its folder.
files::Place oldOf(const files::Place& file, const fs::path& named) {
  return file.beside(besideName(named, ".~old").filename().string());
}

void finish(const Placed& change) {
  // A new content that changed places with the old one left the old one where it waited, known
  // by its second name beside the file.
  for (const Placed::Content& content : change.contents)
    if (content.written.sameFileAs(content.old))
      content.written.remove();
    else if (content.written.present())
      content.written.renameTo(content.target);
  for (const Placed::Removal& removal : change.removals) removal.file.remove();
  for (const Placed::Content& content : change.contents) content.old.remove();
  for (const Placed::Removal& removal : change.removals) removal.old.remove();
}

void undo(const Placed& change) {
  // The removed files come back before the new ones go: a folder holds the one or the other.
  for (const Placed::Removal& removal : change.removals)
    if (removal.old.present()) removal.old.renameTo(removal.file);
  for (const Placed::Content& content : change.contents) {
    const bool waiting = content.written.present();
    if (content.old.present()) {
      content.old.renameTo(content.target);
    } else if (change.decided && !waiting && !content.existed) {
      // Put in place by the change where there was no file: there is none again.
      content.target.remove();
    }
    if (waiting && !content.adopted) content.written.remove();
  }
}

// A change of one file alone that was never put in place: its new content beside the file,
// under the name the program gives it there. What a stop leaves of a file saved where the user
// chose, which may be any folder.
bool oneNewContentBeside(const Recorded& change) {
  if (change.contents.size() != 1 || !change.removals.empty() || !change.scratch.empty() || change.decided) return false;
  const Recorded::Content& content = change.contents.front();
  if (content.adopted || !content.target.is_absolute() || !content.target.has_filename()) return false;
  for (const fs::path& part : content.target)
    if (part == "." || part == "..") return false;
  return content.written == besideName(content.target, ".~new");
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
  files::ResolvedFolders below(folders_);
  std::optional<fs::path> outside;   // the first file named that the record may not touch
  auto placeOf = [&](const fs::path& file) {
    std::optional<files::Place> place = below.place(file);
    if (!place && !outside) outside = file;
    return place;
  };
  // A file that lies in none of the folders, however it is spelt: not below them as the disk
  // resolves them, nor spelt as below them (then a link inside leads out of them).
  auto elsewhere = [&](const fs::path& file) {
    if (below.place(file)) return false;
    for (const fs::path& folder : folders_) {
      std::error_code ec;
      const fs::path resolved = fs::weakly_canonical(folder, ec);
      if (files::spelledBelow(file, folder) || (!ec && files::spelledBelow(file, resolved))) return false;
    }
    return true;
  };
  for (int number : order) {
    const Recorded& change = changes[number];
    if (change.over) continue;
    Placed placed;
    placed.decided = change.decided;
    if (oneNewContentBeside(change) && elsewhere(change.contents.front().target)) {
      // Saved outside the folders: only its new content beside it goes, never a link.
      const Recorded::Content& content = change.contents.front();
      const files::Place written{files::HeldFolder::open(content.target.parent_path()),
                                 content.written.filename().string()};
      if (written.isFile()) written.remove();
      continue;
    }
    for (const Recorded::Content& content : change.contents) {
      std::optional<files::Place> written = placeOf(content.written), target = placeOf(content.target);
      if (written && target)
        placed.contents.push_back({*written, *target, oldOf(*target, content.target), content.existed, content.adopted});
    }
    for (const fs::path& file : change.removals)
      if (std::optional<files::Place> place = placeOf(file)) placed.removals.push_back({*place, oldOf(*place, file)});
    for (const fs::path& file : change.scratch)
      if (std::optional<files::Place> place = placeOf(file)) placed.scratch.push_back(*place);
    if (change.decided && !change.back)
      finish(placed);
    else
      undo(placed);
    for (const files::Place& file : placed.scratch) file.remove();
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
