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
// of the player's takes it (another disk). A folder that a link changed since is left alone.
// What the record names without such a line (a record of the first form) must lie below the
// folders the program writes as the disk resolves them now, reached without a link
// (files::ResolvedFolders).
//
// A folder of a change that is not there at all (a disk unplugged), or that another folder stands
// in place of (an empty one, a copy), says nothing against the record: the change is finished or
// undone in the folders that are there, and its part in the others waits for those very folders
// in a second record of the same form beside the first (".pending"), each such change once with
// the folder lines of its part and its "!" or "<". Each start and each change before it begins
// reads it, and finishes or undoes a part once its folders are those very folders again; while
// another folder stands at the place of one, the part waits on. Its last line holds what the
// start last told the player of it, so that a start tells it again only when that changes:
//   " <what the player was told>
// A record goes only once what it says is kept elsewhere: its copy set aside, or what of it
// waits written whole. Where that fails, it stays at its name as it was, and the player is told.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <iostream>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/files/detail.h"
#include "platform/files/resolved.h"
#include "platform/files/rewrite.h"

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

// A folder as the disk resolved it when a change began; not there, or a folder of its own.
struct FolderThen {
  bool there = false;
  std::string resolved;
  unsigned long long device = 0, number = 0;
};

std::string folderLine(int change, const std::string& folder, const FolderThen& then) {
  std::string line = "@\t" + std::to_string(change) + "\t" + escaped(folder) + "\t";
  if (!then.there) return line + "-\n";
  return line + escaped(then.resolved) + "\t" + std::to_string(then.device) + ":" + std::to_string(then.number) + "\n";
}

// The record of a folder that a change's files lie in, as the disk resolves it now.
std::string folderRecord(int change, const fs::path& folder) {
  FolderThen now;
  if (const std::optional<files::FolderSeen> seen = files::seeFolder(folder))
    now = {true, seen->resolved.string(), seen->device, seen->number};
  return folderLine(change, folder.string(), now);
}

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

std::string contentLine(int change, const fs::path& written, const fs::path& target, bool adopted, bool existed) {
  return "+\t" + std::to_string(change) + "\t" + escaped(written.string()) + "\t" + escaped(target.string()) + "\t" +
         (adopted ? "a" : "") + (existed ? "o" : "") + "\n";
}

std::string newRecord(int change, const NewFile& file) {
  return contentLine(change, file.path(), file.target(), file.adopted(), file.targetExisted());
}

// A line of one path: a file to remove ('-') or a work copy ('~').
std::string fileLine(char kind, int change, const fs::path& file) {
  return std::string(1, kind) + "\t" + std::to_string(change) + "\t" + escaped(file.string()) + "\n";
}

std::string removalRecord(int change, const fs::path& file) { return fileLine('-', change, file); }

// The lines of a change as a record holds them, under its number there.
std::string linesOf(int number, const Recorded& change) {
  std::string lines;
  for (const auto& [folder, then] : change.folders) lines += folderLine(number, folder, then);
  for (const Recorded::Content& content : change.contents)
    lines += contentLine(number, content.written, content.target, content.adopted, content.existed);
  for (const fs::path& file : change.removals) lines += fileLine('-', number, file);
  for (const fs::path& file : change.scratch) lines += fileLine('~', number, file);
  if (change.decided) lines += "!\t" + std::to_string(number) + "\n";
  if (change.back) lines += "<\t" + std::to_string(number) + "\n";
  return lines;
}

// A record as read: its form (nothing for one this program cannot tell), each change in the
// order of its first line, and what the player was told of it (a record of parts that wait).
struct Record {
  std::optional<int> form = 1;
  std::vector<int> order;
  std::map<int, Recorded> changes;
  std::string told;
};

constexpr std::string_view kToldKind = "\"";

// The record of the changes under way, or that of the parts of changes that wait for their folders.
enum class RecordOf { Changes, Waiting };

Record parse(const std::string& text) {
  Record record;
  // A line that the stop cut short is no record.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string_view line = std::string_view(text).substr(at, end - at);
    if (at == 0) record.form = formOf(line);
    const std::vector<std::string> fields = fieldsOf(line);
    if (fields[0] == kToldKind && fields.size() >= 2) {
      record.told = fields[1];
      continue;
    }
    if (fields.size() < 2 || fields[0].size() != 1) continue;
    int number = 0;
    try {
      number = std::stoi(fields[1]);
    } catch (const std::invalid_argument&) {
      continue;
    } catch (const std::out_of_range&) {
      continue;
    }
    if (!record.changes.count(number)) record.order.push_back(number);
    Recorded& change = record.changes[number];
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
  return record;
}

// The text of the record at a name; nothing where there is none. Only a file of its own is a
// record: a link or anything else at the name is no record and goes (what a link points to is
// not touched).
std::optional<std::string> readRecord(const fs::path& file) {
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  struct stat status {};
  if (in < 0 || ::fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (in >= 0 || errno == ELOOP) ::unlink(file.c_str());
    if (in >= 0) ::close(in);
    return std::nullopt;
  }
  std::string text;
  char block[65536];
  for (ssize_t got; (got = ::read(in, block, sizeof block)) > 0;) text.append(block, static_cast<std::size_t>(got));
  ::close(in);
  return text;
}

// A record written whole in one step, beside its name and then renamed over it (a link there
// is replaced, not followed).
std::error_code writeRecord(const fs::path& file, const std::string& text) {
  return files::writeWholeThrough(file, text, besideName(file, ".~new"));
}

// What is said of a record that stays where it is, for what it says could not be kept otherwise.
constexpr char kStays[] = "the record is kept as it is, and is read again at the next start.";

// What is said of a record read but not acted on, for it is of a later form.
constexpr std::string_view kLaterForm =
    "is of a later form than this AldevroneFB reads: the files it names are left as they are";

// The end of what is said of the parts of changes that wait for their folders.
constexpr char kLeftTillThen[] = ", and the files there are left as they are till then.";

// Finishes or undoes the changes of records (see the head of this file); the folders are looked
// at once for all of them.
class Recovery {
public:
  explicit Recovery(const std::vector<fs::path>& folders) : below_(folders), written_(folders) {
    for (const fs::path& folder : folders) {
      std::error_code ec;
      fs::path resolved = fs::weakly_canonical(folder, ec);
      if (!ec) written_.push_back(std::move(resolved));
    }
  }

  // Each change of the record that is not over, finished or undone as far as its folders are
  // there; the part of a change in folders that are not there, or that have another standing at
  // their place, goes to `waiting`: it waits for those very folders. So does, in the record of
  // what waits, one whose folder a link changed since. Why the first file named that the record
  // may not touch is left alone, where one is.
  std::optional<std::string> act(const Record& record, std::vector<Recorded>& waiting, RecordOf kind) {
    std::optional<std::string> leftAlone;
    for (int number : record.order) {
      const Recorded& change = record.changes.at(number);
      if (change.over) continue;
      if (oneNewContentBeside(change) && elsewhere(change.contents.front().target)) {
        // Saved outside the folders: only its new content beside it goes, never a link.
        const Recorded::Content& content = change.contents.front();
        const files::Place written{files::HeldFolder::open(content.target.parent_path()),
                                   content.written.filename().string()};
        if (written.isFile()) written.remove();
        continue;
      }
      auto reach = [&](const fs::path& file) {
        Reached reached = placeOf(change, file, kind);
        if (reached.how == Reach::LeftAlone && !leftAlone) leftAlone = std::move(reached.why);
        return reached;
      };
      Placed placed;
      placed.decided = change.decided;
      Recorded later;
      later.decided = change.decided;
      later.back = change.back;
      // What waits for a folder keeps the records of its folders.
      auto wait = [&](std::initializer_list<const fs::path*> files) {
        for (const fs::path* file : files)
          if (const auto then = change.folders.find(file->parent_path().native()); then != change.folders.end())
            later.folders.insert(*then);
      };
      for (const Recorded::Content& content : change.contents) {
        // The file first, so that what is said of it names the file rather than its new content.
        const Reached target = reach(content.target);
        const Reached written = reach(content.written);
        if (target.how == Reach::LeftAlone || written.how == Reach::LeftAlone) continue;
        if (target.how == Reach::Away || written.how == Reach::Away) {
          later.contents.push_back(content);
          wait({&content.target, &content.written});
          continue;
        }
        placed.contents.push_back(
            {written.place, target.place, oldOf(target.place, content.target), content.existed, content.adopted});
      }
      for (const fs::path& file : change.removals) {
        const Reached place = reach(file);
        if (place.how == Reach::Here) placed.removals.push_back({place.place, oldOf(place.place, file)});
        if (place.how == Reach::Away) {
          later.removals.push_back(file);
          wait({&file});
        }
      }
      for (const fs::path& file : change.scratch) {
        const Reached place = reach(file);
        if (place.how == Reach::Here) placed.scratch.push_back(place.place);
        if (place.how == Reach::Away) {
          later.scratch.push_back(file);
          wait({&file});
        }
      }
      if (change.decided && !change.back)
        finish(placed);
      else
        undo(placed);
      for (const files::Place& file : placed.scratch) file.remove();
      if (!later.contents.empty() || !later.removals.empty() || !later.scratch.empty())
        waiting.push_back(std::move(later));
    }
    return leftAlone;
  }

  // What the player is told of the parts of changes that wait for their folders, kept in the
  // record `kept`: the first folder that is not the one the changes began in (and where a link
  // took it then, the folder it was), with the count of the others; each is not there, or another
  // stands at its place. In words right for one change or folder and for several.
  std::string waitingNotice(const std::vector<Recorded>& waiting, const fs::path& kept) {
    struct Away {
      std::string folder, then;   // as spelt, and as the change found it
      bool replaced;
    };
    std::vector<Away> away;
    bool finishes = false, undoes = false;
    for (const Recorded& change : waiting) {
      (change.decided && !change.back ? finishes : undoes) = true;
      for (const auto& [folder, then] : change.folders) {
        if (!then.there || std::any_of(away.begin(), away.end(), [&](const Away& seen) { return seen.folder == folder; }))
          continue;
        const std::shared_ptr<const files::HeldFolder> held = reachedNow(folder);
        if (!held || !held->is(then.device, then.number)) away.push_back({folder, then.resolved, held != nullptr});
      }
    }
    if (away.empty()) away.push_back({});
    const bool several = waiting.size() > 1;
    const std::string done = std::string(several ? "the changes are " : "the change is ") +
                             (finishes && undoes ? "finished or undone, each as its record says,"
                              : finishes         ? "finished"
                                                 : "undone");
    const Away& first = away[0];
    std::string notice = "The record of unfinished changes \"" + kept.string() + "\" keeps what " +
                         (several ? std::to_string(waiting.size()) + " changes" : std::string("a change")) +
                         " left in \"" + first.folder + "\"";
    if (first.then != first.folder)
      notice += std::string(" (the folder \"") + first.then + "\" when the change" + (several ? "s" : "") + " began)";
    notice += first.replaced ? ", where another folder stands now" : ", which is not there now";
    const std::size_t others = away.size() - 1;
    if (others == 0) return notice + ": " + done + " there once that very folder is back" + kLeftTillThen;
    const auto replaced = std::count_if(away.begin() + 1, away.end(), [](const Away& each) { return each.replaced; });
    notice += ", and in " + std::to_string(others) + (others == 1 ? " other folder" : " other folders");
    if (replaced == 0)
      notice += std::string(others == 1 ? ", which is not there" : ", which are not there") +
                (first.replaced ? " now" : " either");
    else if (static_cast<std::size_t>(replaced) == others)
      notice += std::string(others == 1 ? ", where another folder stands" : ", where other folders stand") +
                (first.replaced ? " too" : " now");
    else
      notice += ", which are not there now or where other folders stand now";
    return notice + ": " + done + " in each once that very folder is back" + kLeftTillThen;
  }

private:
  // Where a file named is acted on: here, once its folder is back, or nowhere.
  enum class Reach { Here, Away, LeftAlone };
  struct Reached {
    Reach how;
    files::Place place;
    std::string why;   // of one left alone
  };

  files::ResolvedFolders below_;
  std::vector<fs::path> written_;   // the folders the program writes, as spelt and as the disk resolves them
  // The folders as their spelling leads to them now, links followed.
  std::map<std::string, std::shared_ptr<const files::HeldFolder>> now_;

  std::shared_ptr<const files::HeldFolder> reachedNow(const fs::path& folder) {
    auto known = now_.find(folder.native());
    if (known == now_.end()) known = now_.emplace(folder.native(), files::HeldFolder::open(folder)).first;
    return known->second;
  }

  bool spelledInside(const fs::path& file) const {
    return std::any_of(written_.begin(), written_.end(),
                       [&](const fs::path& folder) { return files::spelledBelow(file, folder); });
  }

  // A file that lies in none of the folders, however it is spelt: not below them as the disk
  // resolves them, nor spelt as below them (then a link inside leads out of them).
  bool elsewhere(const fs::path& file) { return !below_.place(file) && !spelledInside(file); }

  Reached placeOf(const Recorded& change, const fs::path& file, RecordOf kind) {
    const fs::path folder = file.parent_path();
    const auto then = change.folders.find(folder.native());
    bool plain = file.is_absolute() && file.has_filename();
    for (const fs::path& part : file) plain = plain && part != "." && part != "..";
    if (then == change.folders.end() || !plain || !spelledInside(folder)) {
      std::optional<files::Place> place = below_.place(file);
      if (place) return {Reach::Here, std::move(*place), {}};
      return {Reach::LeftAlone, {},
              "names \"" + file.string() + "\", outside the folders it may change: such files are left as they are"};
    }
    // The folder the change began in, wherever it lies, as long as it is that very folder.
    const std::shared_ptr<const files::HeldFolder> held = reachedNow(folder);
    const FolderThen& was = then->second;
    if (was.there ? held && held->is(was.device, was.number) : !held)
      return {Reach::Here, {held, file.filename().string()}, {}};
    // Gone (a disk unplugged, the folder moved away), or another folder at its place (an empty
    // one, a copy): no sign against the record, and the file waits for that very folder - in the
    // record of changes as in that of what waits, whichever the player did first. What the
    // player was told waits for it goes on waiting wherever a link leads meanwhile.
    if (!held || (was.there && (kind == RecordOf::Waiting || held->resolved.string() == was.resolved)))
      return {Reach::Away, {}, {}};
    return {Reach::LeftAlone, {},
            "names \"" + file.string() + "\" in a folder that was " +
                (was.there ? "\"" + was.resolved + "\"" : std::string("not there")) + " when the change began and is \"" +
                held->resolved.string() + "\" now, changed by a link since: the files there are left as they are"};
  }
};

} // namespace

Journal::~Journal() {
  if (fd_ >= 0) ::close(fd_);
}

int Journal::begin() {
  if (open_.empty()) {
    settle();
    bool made = false;
    for (int attempt = 0; fd_ < 0 && attempt < 2; ++attempt) {
      fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
      made = fd_ >= 0;
      // A record that a stopped program left: its changes are finished or undone first.
      if (fd_ < 0 && errno == EEXIST) recoverNow(false);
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

fs::path Journal::pending() const {
  fs::path kept = file_;
  kept += ".pending";
  return kept;
}

void Journal::recover() { recoverNow(true); }

void Journal::settle() {
  if (!open_.empty()) return;
  struct stat status {};
  if (::lstat(pending().c_str(), &status) != 0) return;
  recoverNow(false);
  // What the program read may have changed.
  dropKeptReads();
}

void Journal::recoverNow(bool atStart) {
  if (!open_.empty()) return;   // changes of this program are under way: none is left over
  const fs::path kept = pending();
  const std::optional<std::string> keptText = readRecord(kept);
  const std::optional<std::string> journalText = readRecord(file_);
  if (!keptText && !journalText) return;
  // Said on the error output, and kept for the player to be told; once till it is told, as a
  // record that stays is met again by each change.
  auto tell = [&](std::string notice) {
    std::vector<std::string>& notices = told_.notices;
    if (std::find(notices.begin(), notices.end(), notice) != notices.end()) return;
    std::cerr << notice << '\n';
    notices.push_back(std::move(notice));
  };
  // A record set aside, or kept at its name where that failed (`failed`).
  auto setAsideSaid = [&](const fs::path& record, const fs::path& aside, const std::string& why,
                          const std::error_code& failed) {
    std::string notice = "The record of unfinished changes \"" + record.string() + "\" " + why;
    if (failed)
      notice += ", and it could not be set aside as \"" + aside.string() + "\" (" + failed.message() + "): " + kStays;
    else
      notice += ", and the record is set aside as \"" + aside.string() + "\".";
    tell(std::move(notice));
    // Something done on the player's behalf, not only found.
    if (!failed) told_.recordSetAside = true;
  };

  // The parts that waited for their folders first: their changes are older than any in the
  // record of changes. A record of a later form, which may say more than this program reads, is
  // acted on in nothing.
  Recovery recovery(folders_);
  std::vector<Recorded> waiting;
  std::optional<std::string> keptAlone, journalAlone;
  std::string told;
  if (keptText) {
    const Record record = parse(*keptText);
    if (!record.form || *record.form > kForm) {
      keptAlone = kLaterForm;
    } else {
      keptAlone = recovery.act(record, waiting, RecordOf::Waiting);
      told = record.told;
    }
  }
  const std::size_t waitedBefore = waiting.size();
  if (journalText) {
    const Record record = parse(*journalText);
    if (!record.form || *record.form > kForm)
      journalAlone = kLaterForm;
    else
      journalAlone = recovery.act(record, waiting, RecordOf::Changes);
  }
  const bool journalWaits = waiting.size() > waitedBefore;

  // What waits now is kept before the record it came from goes. Only a start tells the player
  // of it, and only what it has not told yet.
  std::string notice, text;
  if (!waiting.empty()) {
    notice = recovery.waitingNotice(waiting, kept);
    const std::string& said = atStart ? notice : told;
    text = std::string(kHead) + std::to_string(kForm) + "\n";
    for (std::size_t i = 0; i < waiting.size(); ++i) text += linesOf(static_cast<int>(i) + 1, waiting[i]);
    if (!said.empty()) text += std::string(kToldKind) + "\t" + escaped(said) + "\n";
  }
  // Each record goes only once what it says is kept: a copy of it, or what of it waits. Where
  // that write fails, the record stays as it is.
  std::error_code unkept;
  std::string unkeptWhy;
  if (keptAlone) {
    // A copy for a look: the record's own name holds what still waits.
    fs::path aside = kept;
    aside += ".set-aside";
    unkept = writeRecord(aside, *keptText);
    setAsideSaid(kept, aside, *keptAlone, unkept);
    if (unkept) unkeptWhy = "that record could not be set aside: " + unkept.message();
  }
  if (!unkept && !waiting.empty()) {
    if (!keptText || text != *keptText) unkept = writeRecord(kept, text);
    if (unkept) unkeptWhy = unkept.message();
    if (unkept && keptText && !journalWaits)
      tell("The record of unfinished changes \"" + kept.string() + "\" could not be written anew (" + unkeptWhy +
           "): " + kStays);
  } else if (!unkept && keptText) {
    ::unlink(kept.c_str());
  }
  if (journalText) {
    if (unkept && journalWaits) {
      tell("The record of unfinished changes \"" + file_.string() +
           "\" names files in folders that are not there now, and what it says of them could not be kept for when "
           "they are back in \"" + kept.string() + "\" (" + unkeptWhy + "): " + kStays);
    } else if (journalAlone) {
      // Not a record of the program's own files as they are now (one moved with its folder,
      // written by hand, or one whose folders a link moved since): what it names there stays
      // as it is, and the record is kept for a look.
      const fs::path aside = setAside();
      std::error_code failed;
      if (::rename(file_.c_str(), aside.c_str()) != 0) failed = std::error_code(errno, std::generic_category());
      setAsideSaid(file_, aside, *journalAlone, failed);
    } else {
      ::unlink(file_.c_str());
    }
  }
  if (atStart && !unkept && !waiting.empty() && notice != told) tell(notice);
}

RecoveryNotices Journal::takeNotices() { return std::exchange(told_, {}); }

} // namespace files::detail
