// The record of the changes of files under way, and what the next start does with a change that
// a stopped program left half-made.
//
// Its first line says what it is and the form of what follows ("..., form 2"); a record without
// it is of the first form, which had no folder lines ("@"). Then one line a record, the change's
// number first; paths with "\" before a tab, a line end or a "\" of their own:
//   @ n <folder> <the folder as the disk resolved it> <device>:<file number>
//                  each folder that the change's files lie in, as it was when the change began
//                  ("-" in place of the last two where there was no folder)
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
// What a record names is acted on through the folder it lies in, held open, so that the check
// that a file is the change's own and the rename or removal are one, and no link put on the way
// meanwhile is followed. That folder is the one the change began in: a folder spelt below the
// folders the program writes that is still the very folder its "@" line names, wherever a link
// of the player's takes it (another disk). A folder that a link changed since, or another folder
// that stands at its place now, is left alone. What the record names without such a line (a
// record of the first form) must lie below the folders the program writes as the disk resolves
// them now, reached without a link (files::ResolvedFolders).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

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

// A number written in decimal digits alone; nothing for anything else, or one too large.
std::optional<unsigned long long> digits(std::string_view text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  unsigned long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned long long>(c - '0');
  }
  return value;
}

// The form of record this program writes, and the line it starts with (the form's number after it).
constexpr int kForm = 2;
constexpr std::string_view kHead = "# AldevroneFB: the changes of files under way, form ";

// The form a record's first line gives: 1 for a record without that line, which the first form
// had not; nothing for a line that gives none this program can tell.
std::optional<int> formOf(std::string_view first) {
  if (first.empty() || first.front() != '#') return 1;
  const std::size_t space = first.find_last_of(' ');
  if (space == std::string_view::npos || space + 1 == first.size() || first.size() - space > 6) return std::nullopt;
  const std::optional<unsigned long long> form = digits(first.substr(space + 1));
  if (!form) return std::nullopt;
  return static_cast<int>(*form);
}

// The record of a folder that a change's files lie in, as the disk resolves it now.
std::string folderRecord(int change, const fs::path& folder) {
  std::string line = "@\t" + std::to_string(change) + "\t" + escaped(folder.string()) + "\t";
  const std::optional<files::FolderSeen> seen = files::seeFolder(folder);
  if (!seen) return line + "-\n";
  return line + escaped(seen->resolved.string()) + "\t" + std::to_string(seen->device) + ":" +
         std::to_string(seen->number) + "\n";
}

// A folder as the disk resolved it when a change began; not there, or a folder of its own.
struct FolderThen {
  bool there = false;
  std::string resolved;
  unsigned long long device = 0, number = 0;
};

// What an "@" record's fields after the folder give; nothing for a line that is not one.
std::optional<FolderThen> folderThen(const std::vector<std::string>& fields) {
  if (fields.size() < 4) return std::nullopt;
  if (fields[3] == "-") return FolderThen{};
  if (fields.size() < 5) return std::nullopt;
  const std::string& identity = fields[4];
  const std::size_t colon = identity.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == identity.size()) return std::nullopt;
  FolderThen then{true, fields[3]};
  const std::optional<unsigned long long> device = digits(std::string_view(identity).substr(0, colon));
  const std::optional<unsigned long long> number = digits(std::string_view(identity).substr(colon + 1));
  if (!device || !number) return std::nullopt;
  then.device = *device;
  then.number = *number;
  return then;
}

// One change as its records tell it.
struct Recorded {
  // By the folder as the change spelt it.
  std::map<std::string, FolderThen> folders;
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

std::string newRecord(int change, const NewFile& file) {
  return "+\t" + std::to_string(change) + "\t" + escaped(file.path().string()) + "\t" +
         escaped(file.target().string()) + "\t" + (file.adopted() ? "a" : "") + (file.targetExisted() ? "o" : "") +
         "\n";
}

std::string removalRecord(int change, const fs::path& file) {
  return "-\t" + std::to_string(change) + "\t" + escaped(file.string()) + "\n";
}

} // namespace

Journal::~Journal() {
  if (fd_ >= 0) ::close(fd_);
}

int Journal::begin() {
  if (open_.empty()) {
    bool made = false;
    for (int attempt = 0; fd_ < 0 && attempt < 2; ++attempt) {
      fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
      made = fd_ >= 0;
      // A record that a stopped program left: its changes are finished or undone first.
      if (fd_ < 0 && errno == EEXIST) recover();
      else if (fd_ < 0) break;
    }
    if (made) {
      try {
        put(std::string(kHead) + std::to_string(kForm) + "\n");
      } catch (const platform::FileError&) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(file_.c_str());
      }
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

void Journal::note(int change, const std::vector<NewFile*>& files, const std::vector<fs::path>& removals) {
  if (change == 0 || (files.empty() && removals.empty())) return;
  // The folders first, each once, as they are now: nothing of the change is on the disk yet.
  std::vector<fs::path> folders;
  auto in = [&](const fs::path& file) {
    fs::path folder = file.parent_path();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
  };
  for (const NewFile* file : files) {
    in(file->path());
    in(file->target());
  }
  for (const fs::path& file : removals) in(file);
  std::string records;
  for (const fs::path& folder : folders) records += folderRecord(change, folder);
  for (const NewFile* file : files) records += newRecord(change, *file);
  for (const fs::path& file : removals) records += removalRecord(change, file);
  put(records);
}

void Journal::scratch(int change, const fs::path& file) {
  if (change != 0)
    put(folderRecord(change, file.parent_path()) + "~\t" + std::to_string(change) + "\t" + escaped(file.string()) +
        "\n");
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
  std::optional<int> form = 1;
  // A line that the stop cut short is no record.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string_view line = std::string_view(text).substr(at, end - at);
    if (at == 0) form = formOf(line);
    const std::vector<std::string> fields = fieldsOf(line);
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
      case '@':
        if (const std::optional<FolderThen> then = folderThen(fields)) change.folders.emplace(fields[2], *then);
        break;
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
  const fs::path aside = setAside();
  // Set aside, said why: on the error output, and kept for the player to be told.
  auto putAside = [&](const std::string& why) {
    ::rename(file_.c_str(), aside.c_str());
    std::string notice = "The record of unfinished changes \"" + file_.string() + "\" " + why +
                         ", and the record is set aside as \"" + aside.string() + "\".";
    std::cerr << notice << '\n';
    notices_.push_back(std::move(notice));
  };
  if (!form || *form > kForm) {
    // Written by a later program, which may say more than this one reads: nothing is done by
    // half an understanding.
    putAside("is of a later form than this AldevroneFB reads: the files it names are left as they are");
    return;
  }

  files::ResolvedFolders below(folders_);
  // The folders the program writes, as spelt and as the disk resolves them.
  std::vector<fs::path> written = folders_;
  for (const fs::path& folder : folders_) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(folder, ec);
    if (!ec) written.push_back(std::move(resolved));
  }
  auto spelledInside = [&](const fs::path& file) {
    return std::any_of(written.begin(), written.end(),
                       [&](const fs::path& folder) { return files::spelledBelow(file, folder); });
  };
  // The folders as their spelling leads to them now, links followed.
  std::map<std::string, std::shared_ptr<const files::HeldFolder>> now;
  auto reachedNow = [&](const fs::path& folder) {
    auto known = now.find(folder.native());
    if (known == now.end()) known = now.emplace(folder.native(), files::HeldFolder::open(folder)).first;
    return known->second;
  };
  std::optional<std::string> leftAlone;   // why the first file named that the record may not touch is left
  auto placeOf = [&](const Recorded& change, const fs::path& file) -> std::optional<files::Place> {
    const fs::path folder = file.parent_path();
    const auto then = change.folders.find(folder.native());
    bool plain = file.is_absolute() && file.has_filename();
    for (const fs::path& part : file) plain = plain && part != "." && part != "..";
    if (then == change.folders.end() || !plain || !spelledInside(folder)) {
      std::optional<files::Place> place = below.place(file);
      if (!place && !leftAlone)
        leftAlone = "names \"" + file.string() + "\", outside the folders it may change: such files are left as they are";
      return place;
    }
    // The folder the change began in, wherever it lies, as long as it is that very folder.
    const std::shared_ptr<const files::HeldFolder> held = reachedNow(folder);
    const FolderThen& was = then->second;
    if (was.there ? held && held->is(was.device, was.number) : !held)
      return files::Place{held, file.filename().string()};
    if (leftAlone) return std::nullopt;
    // The same path and another folder there (one put in its place): that is what changed.
    if (was.there && held && held->resolved.string() == was.resolved)
      leftAlone = "names \"" + file.string() + "\" in the folder \"" + was.resolved +
                  "\", where another folder stands now than when the change began: the files there are left as they are";
    else
      leftAlone = "names \"" + file.string() + "\" in a folder that was " +
                  (was.there ? "\"" + was.resolved + "\"" : std::string("not there")) + " when the change began and " +
                  (held ? "is \"" + held->resolved.string() + "\"" : std::string("is not there")) +
                  " now, changed by a link since: the files there are left as they are";
    return std::nullopt;
  };
  // A file that lies in none of the folders, however it is spelt: not below them as the disk
  // resolves them, nor spelt as below them (then a link inside leads out of them).
  auto elsewhere = [&](const fs::path& file) { return !below.place(file) && !spelledInside(file); };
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
      // The file first, so that what is said of it names the file rather than its new content.
      const std::optional<files::Place> target = placeOf(change, content.target);
      const std::optional<files::Place> written = placeOf(change, content.written);
      if (written && target)
        placed.contents.push_back({*written, *target, oldOf(*target, content.target), content.existed, content.adopted});
    }
    for (const fs::path& file : change.removals)
      if (std::optional<files::Place> place = placeOf(change, file))
        placed.removals.push_back({*place, oldOf(*place, file)});
    for (const fs::path& file : change.scratch)
      if (std::optional<files::Place> place = placeOf(change, file)) placed.scratch.push_back(*place);
    if (change.decided && !change.back)
      finish(placed);
    else
      undo(placed);
    for (const files::Place& file : placed.scratch) file.remove();
  }
  if (!leftAlone) {
    ::unlink(file_.c_str());
    return;
  }
  // Not a record of the program's own files as they are now (one moved with its folder, written
  // by hand, or one whose folders a link moved since): what it names there stays as it is, and
  // the record is kept for a look.
  putAside(*leftAlone);
}

std::vector<std::string> Journal::takeNotices() { return std::exchange(notices_, {}); }

} // namespace files::detail
