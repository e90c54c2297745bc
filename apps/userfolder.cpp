#include "apps/userfolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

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

// Copies a file whole: a start broken off leaves the former file or the new one, never part of one.
void copyWhole(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::path part = to;
  part += ".part";
  fs::copy_file(from, part, fs::copy_options::overwrite_existing);
  fs::permissions(part, fs::status(from).permissions());
  fs::rename(part, to);
}

// A relative path that stays inside the folder it is taken from.
bool inside(const fs::path& name) {
  return !name.empty() && name.is_relative() && std::none_of(name.begin(), name.end(), [](const fs::path& part) {
           return part == ".." || part == "." || part.empty();
         });
}

std::vector<std::string> readShippedList(const fs::path& shipped) {
  const fs::path file = shipped / kShippedList;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw fs::filesystem_error("cannot read the list of shipped files", file, lastError());
  std::vector<std::string> names;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (!inside(line))
      throw std::runtime_error("\"" + file.string() + "\", line " + std::to_string(number) +
                               ": names no file inside the program folder: \"" + line + "\"");
    names.push_back(line);
  }
  if (in.bad()) throw fs::filesystem_error("cannot read the list of shipped files", file, lastError());
  return names;
}

// A line that cannot be read counts as a file never brought: the user's copy, where it differs,
// is then kept.
InstalledFiles readInstalled(const fs::path& file) {
  InstalledFiles files;
  std::ifstream in(file, std::ios::binary);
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

void writeInstalled(const fs::path& file, const InstalledFiles& files) {
  fs::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << "# The shipped files last brought into this folder: the shipped version, the copy here, the path.\n";
    for (const auto& [name, entry] : files) {
      out << std::hex << entry.shipped.hash << std::dec << ' ' << entry.shipped.stamp.size << ' '
          << entry.shipped.stamp.time << ' ' << std::hex << entry.user.hash << std::dec << ' '
          << entry.user.stamp.size << ' ' << entry.user.stamp.time << ' ' << name << '\n';
    }
    out.flush();
    if (!out) throw fs::filesystem_error("cannot write", part, lastError());
  }
  fs::rename(part, file);
}

// The rule-set catalogue's merged files: the program builds them from a shipped and a user half.
bool isMergedCatalogue(const fs::path& name) {
  static const std::set<std::string> merged{"rnd_titles.ini", "trans_Set.ini", "rnd_descriptions.ini"};
  return name.parent_path().filename() == "RandomSets" && merged.count(name.filename().string());
}

} // namespace

fs::path UserProgramFolder() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // A relative XDG_DATA_HOME is to be ignored, which not every Qt does.
  if (QDir::isRelativePath(base)) base = QDir::homePath() + "/.local/share";
  if (base.isEmpty()) throw std::runtime_error("no folder for a user's application data is known (is HOME set?)");
  return fs::path(base.toStdString()) / "AldevroneFB";
}

std::vector<std::string> BringShippedFiles(const fs::path& shipped, const fs::path& user) {
  const std::vector<std::string> names = readShippedList(shipped);
  fs::create_directories(user);
  const InstalledFiles before = readInstalled(user / kInstalledList);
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
    const bool there = fs::exists(to);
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
    // No longer shipped: gone where the user never changed it.
    const fs::path to = user / name;
    if (!fs::exists(to)) continue;
    if (look(to, &last.user).hash == last.shipped.hash)
      fs::remove(to);
    else
      notices.push_back("AldevroneFB: \"" + to.string() + "\" is no longer shipped; your changed copy is kept.");
  }
  if (rebuildCatalogue) {
    // Only the marker's existence counts; the start-up rebuilds the catalogue and deletes it.
    const fs::path marker = user / "ini" / "RuleSetRebuild.ini";
    std::ofstream out(marker, std::ios::binary | std::ios::app);
    if (!out) throw fs::filesystem_error("cannot write", marker, lastError());
  }
  writeInstalled(user / kInstalledList, after);
  return notices;
}

fs::path PrepareUserProgramFolder(const fs::path& shipped, std::ostream& notices) {
  const fs::path user = UserProgramFolder();
  for (const std::string& notice : BringShippedFiles(shipped, user)) notices << notice << '\n';
  return user;
}

} // namespace apps
