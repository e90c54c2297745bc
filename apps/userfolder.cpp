#include "apps/userfolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/files/rewrite.h"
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
};

// A file's content (its fingerprint) as last seen, and the stamp it had then.
struct Seen {
  std::uint64_t hash = 0;
  Stamp stamp;
};

// One shipped file brought into the user's folder: the shipped version brought last (whose
// stamp is that of the file in the shipped folder) and the user's copy as last seen.
struct Installed {
  Seen shipped;
  Seen user;
};

// By path relative to the program folder.
using InstalledFiles = std::map<std::string, Installed>;

Stamp stampOf(const fs::path& file) {
  const fs::file_time_type time = fs::last_write_time(file);
  const bool settled = fs::file_time_type::clock::now() - time > std::chrono::seconds(2);
  return {fs::file_size(file), settled ? static_cast<long long>(time.time_since_epoch().count()) : Stamp::kUnsettled};
}

std::error_code lastError() { return {errno, std::generic_category()}; }

// FNV-1a over the bytes: enough to tell a changed file from an unchanged one.
std::uint64_t hashOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw fs::filesystem_error("cannot read", file, lastError());
  std::uint64_t hash = 14695981039346656037ull;
  std::array<char, 1 << 16> buffer;
  while (in) {
    in.read(buffer.data(), buffer.size());
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      hash ^= static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)]);
      hash *= 1099511628211ull;
    }
  }
  if (in.bad()) throw fs::filesystem_error("cannot read", file, lastError());
  return hash;
}

// The file as it is now; its content is read again only when its stamp is not the one last seen.
Seen look(const fs::path& file, const Seen* last) {
  const Stamp stamp = stampOf(file);
  if (last && last->stamp == stamp) return *last;
  return {hashOf(file), stamp};
}

// Copies a file whole: a start broken off leaves the former file or the new one, never part of one,
// and a copy that fails leaves nothing beside it.
void copyWhole(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::path part = to;
  part += ".part";
  if (const std::error_code error = files::copyToNewFile(from, part))
    throw fs::filesystem_error("cannot copy", from, to, error);
  if (::rename(part.c_str(), to.c_str()) != 0) {
    const std::error_code error = lastError();
    ::unlink(part.c_str());
    throw fs::filesystem_error("cannot write", to, error);
  }
}

// Whether a plain file (or a link to one) is at the path.
bool isFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// A relative path that stays inside the folder it is taken from.
bool inside(const fs::path& name) {
  return !name.empty() && name.is_relative() && std::none_of(name.begin(), name.end(), [](const fs::path& part) {
           return part == ".." || part == "." || part.empty();
         });
}

// The names a whole list of shipped files lists: a list that does not end with the number of
// its files, as the build writes it, is cut short or damaged, and nothing is done on it.
std::vector<std::string> readShippedList(const fs::path& shipped) {
  const fs::path file = shipped / kShippedList;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw fs::filesystem_error("cannot read the list of shipped files", file, lastError());
  std::vector<std::pair<int, std::string>> lines;   // line number, text
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.emplace_back(number, line);
  }
  if (in.bad()) throw fs::filesystem_error("cannot read the list of shipped files", file, lastError());
  const std::string damaged = "The list of shipped files \"" + file.string() + "\" is damaged: ";
  const std::string remedy = " Nothing was brought into the folder of your files or removed from it; build the program again.";
  if (lines.empty() || lines.back().second.rfind("# ", 0) != 0)
    throw std::runtime_error(damaged + "it does not end with the number of files it lists." + remedy);
  const std::string end = lines.back().second;
  lines.pop_back();
  if (end != ShippedListEnd(lines.size()))
    throw std::runtime_error(damaged + "it lists " + std::to_string(lines.size()) + " files, but ends with \"" + end +
                             "\"." + remedy);
  std::vector<std::string> names;
  for (const auto& [number, name] : lines) {
    if (!inside(name))
      throw std::runtime_error("\"" + file.string() + "\", line " + std::to_string(number) +
                               ": names no file inside the program folder: \"" + name + "\"");
    names.push_back(name);
  }
  return names;
}

// A line that cannot be read counts as a file never brought: the user's copy, where it differs,
// is then kept.
InstalledFiles readInstalled(const std::string& text) {
  InstalledFiles files;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Installed entry;
    fields >> std::hex >> entry.shipped.hash >> std::dec >> entry.shipped.stamp.size >> entry.shipped.stamp.time >>
        std::hex >> entry.user.hash >> std::dec >> entry.user.stamp.size >> entry.user.stamp.time;
    std::string name;
    if (!fields || fields.get() != ' ' || !std::getline(fields, name) || !inside(name)) continue;
    files[name] = entry;
  }
  return files;
}

std::string installedText(const InstalledFiles& files) {
  std::ostringstream out;
  out << "# The shipped files last brought into this folder: the shipped version, the copy here, the path.\n";
  for (const auto& [name, entry] : files) {
    out << std::hex << entry.shipped.hash << std::dec << ' ' << entry.shipped.stamp.size << ' '
        << entry.shipped.stamp.time << ' ' << std::hex << entry.user.hash << std::dec << ' ' << entry.user.stamp.size
        << ' ' << entry.user.stamp.time << ' ' << name << '\n';
  }
  return out.str();
}

// The whole file or nothing: its bytes, or empty where it cannot be read.
std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return in ? bytes.str() : std::string();
}

// Writes a file whole through a new file beside it; a failure leaves the former file and
// nothing beside it, and gives the system's reason.
std::error_code writeWhole(const fs::path& file, const std::string& text) {
  fs::path part = file;
  part += ".part";
  errno = 0;
  const int fd = files::createNewFile(part, 0666);
  if (fd < 0) return lastError();
  std::error_code error;
  for (std::size_t done = 0; done < text.size();) {
    errno = 0;
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      error = std::error_code(errno != 0 ? errno : ENOSPC, std::generic_category());
      break;
    }
    done += static_cast<std::size_t>(wrote);
  }
  if (::close(fd) != 0 && !error) error = lastError();
  if (!error && ::rename(part.c_str(), file.c_str()) != 0) error = lastError();
  if (error) ::unlink(part.c_str());
  return error;
}

// The rule-set catalogue's merged files: the program builds them from a shipped and a user half.
bool isMergedCatalogue(const fs::path& name) {
  static const std::set<std::string> merged{"rnd_titles.ini", "trans_Set.ini", "rnd_descriptions.ini"};
  return name.parent_path().filename() == "RandomSets" && merged.count(name.filename().string());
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

std::vector<std::string> BringShippedFiles(const fs::path& shipped, const fs::path& user) {
  const std::vector<std::string> names = readShippedList(shipped);
  fs::create_directories(user);
  const fs::path installed = user / kInstalledList;
  const std::string recorded = readWhole(installed);
  const InstalledFiles before = readInstalled(recorded);
  InstalledFiles after;
  std::vector<std::string> notices;
  bool rebuildCatalogue = false;
  for (const std::string& name : names) {
    const fs::path from = shipped / name;
    const fs::path to = user / name;
    const auto known = before.find(name);
    const Installed* last = known == before.end() ? nullptr : &known->second;
    if (!fs::exists(from)) {
      // Listed but not made by this build (a converter that failed to build): left as it was.
      if (last) after[name] = *last;
      continue;
    }
    Installed now;
    now.shipped = look(from, last ? &last->shipped : nullptr);
    // Whatever else stands at the name (a folder) is no copy: copying fails, naming it.
    const bool there = isFile(to);
    if (there) now.user = look(to, last ? &last->user : nullptr);
    if (!there || (last && now.user.hash == last->shipped.hash && now.user.hash != now.shipped.hash)) {
      // Missing, or the copy brought last and never changed: what ships now.
      copyWhole(from, to);
      now.user = {now.shipped.hash, stampOf(to)};
    } else if (now.user.hash != now.shipped.hash && (!last || last->shipped.hash != now.shipped.hash)) {
      // The user's own copy, and a shipped version not offered before.
      if (isMergedCatalogue(name)) {
        rebuildCatalogue = true;
      } else {
        fs::path beside = to;
        beside += kShippedSuffix;
        copyWhole(from, beside);
        notices.push_back("AldevroneFB: kept your changed \"" + to.string() +
                          "\"; the new shipped version is beside it as \"" + beside.filename().string() + "\".");
      }
    }
    after[name] = now;
  }
  for (const auto& [name, last] : before) {
    if (after.count(name)) continue;
    // No longer shipped: gone where the user never changed it. A line naming no file (a folder)
    // is of no use: dropped.
    const fs::path to = user / name;
    if (!isFile(to)) continue;
    if (look(to, &last.user).hash == last.shipped.hash)
      fs::remove(to);
    else
      notices.push_back("AldevroneFB: \"" + to.string() + "\" is no longer shipped; your changed copy is kept.");
  }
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
  const std::string text = installedText(after);
  if (text != recorded) {
    if (const std::error_code error = writeWhole(installed, text))
      notices.push_back("AldevroneFB: could not write \"" + installed.string() + "\" (" + error.message() +
                        "); your files are in place, and the next start looks at them again.");
  }
  return notices;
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
                                                   std::ostream& notices) {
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
    return refuse(cannot + error.what());
  }
  std::optional<UserFolderLock> lock;
  try {
    lock.emplace(user);
  } catch (const std::exception& error) {
    return refuse(cannot + error.what());
  }
  if (lock->outcome() == UserFolderLock::Outcome::HeldElsewhere)
    return refuse("AldevroneFB is running already on the folder of your files, \"" + user.string() +
                  "\".\n\nOnly one AldevroneFB runs on it at a time: use the one that runs, or close it and start "
                  "AldevroneFB again.");
  if (lock->outcome() == UserFolderLock::Outcome::NoLocks)
    notices << "AldevroneFB: the file system of \"" << user.string()
            << "\" keeps no locks; start no second AldevroneFB while this one runs.\n";
  try {
    for (const std::string& notice : BringShippedFiles(shipped, user)) notices << notice << '\n';
  } catch (const std::exception& error) {
    return refuse(cannot + error.what());
  }
  return UserFolder{user, std::move(*lock)};
}

} // namespace apps
