#include "platform/files/paths.h"

#include "platform/files/context.h"
#include "platform/files/detail.h"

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

std::vector<std::string> splitNames(std::string_view s) {
  std::vector<std::string> names;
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
std::optional<std::string> findFolded(const fs::path& folder, const std::string& name) {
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

  fs::path base;
  std::string_view rest = winPath;
  bool anyCase = false;
  if (winPath.size() >= 2 && isDriveLetter(winPath[0]) && winPath[1] == ':') {
    std::optional<fs::path> drive;
    {
      std::lock_guard guard(lock_);
      drive = drives_[driveIndex(winPath[0])];
    }
    rest = winPath.substr(2);
    if (drive) {
      // A mapped drive is a Wine drive, where every name is found regardless of case.
      base = *drive;
      anyCase = true;
    } else {
      // A drive that is not there: below a file, so nothing can be found or made.
      base = fs::path("/dev/null") / std::string(1, char('a' + driveIndex(winPath[0])));
    }
  } else if (isSeparator(winPath.front())) {
    base = "/";
  }

  std::vector<std::string> names = splitNames(rest);
  if (!anyCase && base == "/") {
    std::lock_guard guard(lock_);
    const std::vector<std::string>* found = nullptr;
    for (const auto& root : roots_) {
      if (root.size() > names.size() || (found && found->size() >= root.size())) continue;
      if (std::equal(root.begin(), root.end(), names.begin(),
                     [](const std::string& a, const std::string& b) { return fold(a) == fold(b); }))
        found = &root;
    }
    if (found) {
      for (const auto& name : *found) base /= name;
      names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(found->size()));
      anyCase = true;
    }
  }

  fs::path result = base;
  std::size_t found = 0;   // the names found as written
  if (anyCase) {
    // Names are mostly written as the disk has them: one look at the whole path, or at its
    // folder for a file still to be made, spares a look at every name on the way.
    std::error_code ec;
    fs::path whole = base;
    for (const auto& name : names) whole /= name;
    if (fs::exists(fs::symlink_status(whole, ec))) {
      result = std::move(whole);
      found = names.size();
    } else if (names.size() > 1 && fs::exists(fs::symlink_status(whole.parent_path(), ec))) {
      result = whole.parent_path();
      found = names.size() - 1;
    }
  }
  for (std::size_t i = found; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (anyCase) {
      std::error_code ec;
      if (!fs::exists(fs::symlink_status(result / name, ec))) {
        if (auto real = findFolded(result, name)) {
          result /= *real;
          continue;
        }
        anyCase = false;   // nothing below a missing name can exist either
      }
    }
    result /= name;
  }
  if (folderPath && result.has_filename()) result /= "";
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
  const std::vector<std::string> names = splitNames(host.string());
  int letter = -1;
  std::size_t depth = 0;
  {
    std::lock_guard guard(lock_);
    for (int d = 0; d < static_cast<int>(drives_.size()); ++d) {
      if (!drives_[d]) continue;
      std::error_code driveEc;
      const fs::path folder = fs::weakly_canonical(fs::absolute(*drives_[d], driveEc), driveEc);
      if (driveEc) continue;
      const std::vector<std::string> driveNames = splitNames(folder.string());
      if (driveNames.size() > names.size() || (letter >= 0 && driveNames.size() <= depth)) continue;
      if (std::equal(driveNames.begin(), driveNames.end(), names.begin())) {
        letter = d;
        depth = driveNames.size();
      }
    }
  }
  if (letter < 0) return std::string(path);
  std::string result = std::string(1, char('A' + letter)) + ":";
  for (std::size_t i = depth; i < names.size(); ++i) result += "\\" + names[i];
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
  const fs::path host = fs::absolute(hostPath(winPath), ec).lexically_normal();
  std::vector<std::string> names = splitNames(host.string());
  std::lock_guard guard(lock_);
  // Named again (the start names the game's folder before the first start reads it): one is enough.
  if (std::find(roots_.begin(), roots_.end(), names) == roots_.end()) roots_.push_back(std::move(names));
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

bool isPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

} // namespace files
