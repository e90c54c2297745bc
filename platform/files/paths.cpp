#include "platform/files/paths.h"

#include "platform/files/context.h"
#include "platform/files/detail.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

namespace files {
namespace fs = std::filesystem;
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

int driveIndex(char c) { return (c >= 'a' ? c - 'a' : c - 'A'); }

} // namespace

// ASCII and the Latin-1 letters (UTF-8 C3 80..9E but for the multiplication sign).
std::string detail::fold(std::string_view s) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); ++i) {
    char& c = out[i];
    if (c >= 'A' && c <= 'Z') {
      c = char(c - 'A' + 'a');
    } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < out.size()) {
      auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) next = static_cast<unsigned char>(next + 0x20);
      ++i;
    }
  }
  return out;
}

namespace {
using detail::fold;

std::vector<std::string_view> splitNames(std::string_view s) {
  std::vector<std::string_view> names;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isSeparator(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !isSeparator(s[j])) ++j;
    if (j > i && s.substr(i, j - i) != ".") names.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return names;
}

// The entry of `folder` whose name equals `name` regardless of case; the first in byte
// order when several do, so the choice does not depend on the listing's order.
std::optional<std::string> findFolded(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  const std::string want = fold(name);
  std::optional<std::string> best;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    std::string entry = it->path().filename().string();
    if (fold(entry) == want && (!best || entry < *best)) best = std::move(entry);
  }
  return best;
}

// A name put after a path, with a separator between them where the path does not end in one,
// as a path's "/" puts it.
void append(std::string& path, std::string_view name) {
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
}

// Whether anything is at the path, a link too (which is not followed).
bool exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// Whether a name equals one folded already, regardless of case.
bool sameFolded(std::string_view name, const std::string& folded) {
  return name.size() == folded.size() && fold(name) == folded;
}

} // namespace

std::string shownPath(std::string_view path) {
  if (path.empty()) return {};
  const fs::path host = hostPath(path);
  // A drive that no folder stands for is shown as the program names it.
  if (host.string().rfind("/dev/null/", 0) == 0) return std::string(path);
  return fs::path(host).make_preferred().string();
}

fs::path hostPath(std::string_view winPath) {
  if (const FileContext* context = detail::contextInUse()) return context->paths().hostPath(winPath);
  static const PathMap none;
  return none.hostPath(winPath);
}

fs::path PathMap::hostPath(std::string_view winPath) const {
  if (winPath.empty()) return {};
  const bool folderPath = isSeparator(winPath.back());

  // Built as text and made a path once: each name added to a path costs it a parse of itself.
  std::string result;
  std::string_view rest = winPath;
  bool anyCase = false;
  if (winPath.size() >= 2 && isDriveLetter(winPath[0]) && winPath[1] == ':') {
    rest = winPath.substr(2);
    std::lock_guard guard(lock_);
    if (const std::optional<fs::path>& drive = drives_[driveIndex(winPath[0])]) {
      // A mapped drive is a Wine drive, where every name is found regardless of case.
      result = drive->string();
      anyCase = true;
    } else {
      // A drive that is not there: below a file, so nothing can be found or made.
      result = "/dev/null/";
      result += char('a' + driveIndex(winPath[0]));
    }
  } else if (isSeparator(winPath.front())) {
    result = "/";
  }

  const std::vector<std::string_view> names = splitNames(rest);
  std::size_t next = 0;   // the first name not yet in the result
  if (!anyCase && result == "/") {
    std::lock_guard guard(lock_);
    const Root* found = nullptr;
    for (const Root& root : roots_) {
      const std::size_t size = root.folded.size();
      if (size > names.size() || (found && found->folded.size() >= size)) continue;
      bool same = true;
      for (std::size_t i = 0; same && i < size; ++i) same = sameFolded(names[i], root.folded[i]);
      if (same) found = &root;
    }
    if (found) {
      for (const std::string& name : found->names) append(result, name);
      next = found->names.size();
      anyCase = true;
    }
  }

  if (anyCase) {
    // Names are mostly written as the disk has them: one look at the whole path, or at its
    // folder for a file still to be made, spares a look at every name on the way.
    std::string whole = result;
    std::size_t folderEnd = whole.size();
    for (std::size_t i = next; i < names.size(); ++i) {
      folderEnd = whole.size();
      append(whole, names[i]);
    }
    if (exists(whole)) {
      result = std::move(whole);
      next = names.size();
    } else if (names.size() - next > 1 && exists(whole.substr(0, folderEnd))) {
      whole.resize(folderEnd);
      result = std::move(whole);
      next = names.size() - 1;
    }
  }
  for (std::size_t i = next; i < names.size(); ++i) {
    const std::string_view name = names[i];
    if (anyCase) {
      std::string there = result;
      append(there, name);
      if (!exists(there)) {
        if (auto real = findFolded(result, name)) {
          append(result, *real);
          continue;
        }
        anyCase = false;   // nothing below a missing name can exist either
      }
    }
    append(result, name);
  }
  if (folderPath && !result.empty() && result.back() != '/') result += '/';
  return result;
}

std::string windowsPath(std::string_view path) {
  if (const FileContext* context = detail::contextInUse()) return context->paths().windowsPath(path);
  return std::string(path);
}

std::string PathMap::windowsPath(std::string_view path) const {
  if (path.empty() || !isSeparator(path.front())) return std::string(path);
  std::error_code ec;
  // Both sides as the disk has them, links resolved, so that a drive reached through a link
  // ("dosdevices/c:" to "drive_c") still holds the paths below it.
  const fs::path host = fs::weakly_canonical(hostPath(path), ec);
  if (ec) return std::string(path);
  const std::string hostText = host.string();
  const std::vector<std::string_view> names = splitNames(hostText);
  int letter = -1;
  std::size_t depth = 0;
  {
    std::lock_guard guard(lock_);
    for (int d = 0; d < static_cast<int>(drives_.size()); ++d) {
      if (!drives_[d]) continue;
      std::error_code driveEc;
      const fs::path folder = fs::weakly_canonical(fs::absolute(*drives_[d], driveEc), driveEc);
      if (driveEc) continue;
      const std::string folderText = folder.string();
      const std::vector<std::string_view> driveNames = splitNames(folderText);
      if (driveNames.size() > names.size() || (letter >= 0 && driveNames.size() <= depth)) continue;
      if (std::equal(driveNames.begin(), driveNames.end(), names.begin())) {
        letter = d;
        depth = driveNames.size();
      }
    }
  }
  if (letter < 0) return std::string(path);
  std::string result = std::string(1, char('A' + letter)) + ":";
  for (std::size_t i = depth; i < names.size(); ++i) (result += '\\') += names[i];
  if (depth == names.size() || isSeparator(path.back())) result += "\\";
  return result;
}

void PathMap::setDriveMapping(char letter, const fs::path& hostFolder) {
  detail::dropKeptReads();
  if (!isDriveLetter(letter)) return;
  std::lock_guard guard(lock_);
  drives_[driveIndex(letter)] = hostFolder;
}

void PathMap::clearDriveMappings() {
  detail::dropKeptReads();
  std::lock_guard guard(lock_);
  for (auto& d : drives_) d.reset();
}

void PathMap::addCaseInsensitiveRoot(std::string_view winPath) {
  detail::dropKeptReads();
  std::error_code ec;
  const std::string host = fs::absolute(hostPath(winPath), ec).lexically_normal().string();
  Root root;
  for (std::string_view name : splitNames(host)) {
    root.names.emplace_back(name);
    root.folded.push_back(fold(name));
  }
  std::lock_guard guard(lock_);
  // Named again (the start names the game's folder before the first start reads it): one is enough.
  if (std::none_of(roots_.begin(), roots_.end(), [&](const Root& r) { return r.names == root.names; }))
    roots_.push_back(std::move(root));
}

void PathMap::clearCaseInsensitiveRoots() {
  detail::dropKeptReads();
  std::lock_guard guard(lock_);
  roots_.clear();
}

std::string folderOf(std::string_view winPath) {
  const auto at = winPath.find_last_of("\\/");
  if (at != std::string_view::npos) return std::string(winPath.substr(0, at + 1));
  if (winPath.size() >= 2 && isDriveLetter(winPath[0]) && winPath[1] == ':')
    return std::string(winPath.substr(0, 2));
  return {};
}

std::string nameOf(std::string_view winPath) {
  return std::string(winPath.substr(folderOf(winPath).size()));
}

std::string withFinalSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

bool liesIn(const fs::path& path, const fs::path& folder) {
  const auto resolved = [](const fs::path& named) {
    std::error_code ec;
    fs::path found = fs::weakly_canonical(named, ec).lexically_normal();
    if (ec) found = named.lexically_normal();
    // A folder named with a final separator is the folder.
    return found.has_filename() || !found.has_relative_path() ? found : found.parent_path();
  };
  const fs::path rest = resolved(path).lexically_relative(resolved(folder));
  return !rest.empty() && *rest.begin() != "..";
}

bool isPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

} // namespace files
