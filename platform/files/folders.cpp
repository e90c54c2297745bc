#include "platform/files/folders.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/files/context.h"
#include "platform/files/detail.h"
#include "platform/files/paths.h"
#include "platform/files/rewrite.h"
#include "platform/files/samefiles.h"

namespace files {
namespace fs = std::filesystem;
using platform::RuntimeError;

namespace detail {

std::string describe(int number) {
  switch (number) {
    case platform::errOverflow: return "Overflow";
    case platform::errBadFileName: return "Bad file name or number";
    case platform::errFileNotFound: return "File not found";
    case platform::errFileAlreadyOpen: return "File already open";
    case platform::errFileExists: return "File already exists";
    case platform::errPastEndOfFile: return "Input past end of file";
    case platform::errDiskFull: return "Disk full";
    case platform::errPermissionDenied: return "Permission denied";
    case platform::errPathFileAccess: return "Path/File access error";
    case platform::errPathNotFound: return "Path not found";
    default: return "Application-defined or object-defined error";
  }
}

void fail(int number, const fs::path& host) { throw platform::FileError(number, describe(number), host); }

namespace {

// Whether the system's reason says no more than the run time's description of the number: the
// same words, or the system's own word for the very failure that the number stands for.
bool saysNoMore(int number, const std::error_code& ec, const std::string& said) {
  if (ec.message() == said) return true;
  switch (number) {
    case platform::errPermissionDenied:
      return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
    case platform::errFileNotFound:
    case platform::errPathNotFound: return ec == std::errc::no_such_file_or_directory;
    default: return false;
  }
}

} // namespace

void fail(const std::error_code& ec, const fs::path& host, int missing) {
  const int number = numberFor(ec, missing);
  // The reason before the path, so that whoever shows the description alone shows it too; the
  // system's reason where it says more than the description.
  const std::string said = describe(number);
  throw platform::FileError(number, saysNoMore(number, ec, said) ? said : said + " (" + ec.message() + ")", host);
}

int numberFor(const std::error_code& ec, int missing) {
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
      ec == std::errc::read_only_file_system)
    return platform::errPermissionDenied;
  if (ec == std::errc::no_such_file_or_directory) return missing;
  if (ec == std::errc::not_a_directory) return platform::errPathNotFound;
  if (ec == std::errc::no_space_on_device || ec == std::errc::file_too_large || ec.value() == EDQUOT)
    return platform::errDiskFull;
  return platform::errPathFileAccess;
}

void requireParentFolder(const fs::path& host) {
  fs::path parent = host.parent_path();
  if (parent.empty()) return;
  std::error_code ec;
  if (!fs::is_directory(parent, ec)) fail(platform::errPathNotFound, host);
}

} // namespace detail

namespace {

bool hasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// A name split into its characters (UTF-8 sequences), folded for comparison.
std::vector<std::string> characters(const std::string& name) {
  const std::string s = detail::fold(name);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = i + 1;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

bool matchChars(const std::vector<std::string>& mask, const std::vector<std::string>& name) {
  // Iterative * matching with one back-track point.
  std::size_t m = 0, n = 0, starM = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == "*") {
      starM = m++;
      starN = n;
    } else if (m < mask.size() && (mask[m] == "?" || mask[m] == name[n])) {
      ++m;
      ++n;
    } else if (starM != std::string::npos) {
      m = starM + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == "*") ++m;
  return m == mask.size();
}

// The mask rules of the system's listing: * and ? regardless of case, and a final ".*" that
// also takes names without an extension ("*.*" takes every name). The mask is split once for
// the whole listing.
class Mask {
public:
  explicit Mask(const std::string& mask) : whole_(characters(mask)) {
    if (mask.size() >= 2 && mask.compare(mask.size() - 2, 2, ".*") == 0)
      withoutExtension_ = characters(mask.substr(0, mask.size() - 2));
  }
  bool matches(const std::string& name) const {
    const std::vector<std::string> chars = characters(name);
    if (matchChars(whole_, chars)) return true;
    return withoutExtension_ && name.find('.') == std::string::npos && matchChars(*withoutExtension_, chars);
  }

private:
  std::vector<std::string> whole_;
  std::optional<std::vector<std::string>> withoutExtension_;
};

bool lessByName(const std::string& a, const std::string& b) {
  auto fa = characters(a), fb = characters(b);
  if (fa != fb) return fa < fb;
  return a < b;
}

} // namespace

std::vector<std::string> listNames(std::string_view pattern, bool withFolders) {
  const std::string folder = folderOf(pattern);
  std::string mask = nameOf(pattern);
  if (mask.empty()) mask = "*";
  if (hasWildcard(folder)) return {};

  std::vector<std::string> names;
  const Mask wanted(mask);
  std::error_code ec;
  const fs::path host = folder.empty() ? fs::path(".") : hostPath(folder);
  const bool gathering = detail::gathering();
  // A folder that is not there holds no names, as the system's listing has it; one that is there
  // but whose names cannot be read is no empty folder, and its error names it.
  const auto unread = [&] {
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return;
    detail::fail(ec, host.has_filename() ? host : host.parent_path(), platform::errPathNotFound);
  };
  fs::directory_iterator it(host, ec);
  if (ec) {
    unread();
    return names;
  }
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;   // hidden entries, as the system's listing
    std::error_code typeEc;
    const bool isDir = it->is_directory(typeEc);
    if (typeEc) continue;
    if (isDir ? !withFolders : !it->is_regular_file(typeEc)) continue;
    // A file that the change under way removes is not there any more.
    if (gathering && detail::pendingOf(it->path()).kind == detail::Pending::Removed) continue;
    if (wanted.matches(name)) names.push_back(std::move(name));
  }
  if (ec) unread();
  // The files that it makes are there already.
  if (gathering)
    for (std::string& name : detail::pendingNamesIn(host))
      if (!name.empty() && name.front() != '.' && wanted.matches(name) &&
          std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
  std::sort(names.begin(), names.end(), lessByName);
  return names;
}

namespace {

// What the change under way does to the file at a path (nothing when none gathers).
detail::Pending pendingAt(std::string_view winPath) {
  if (!detail::gathering()) return {};
  return detail::pendingOf(hostPath(winPath));
}

} // namespace

bool exists(std::string_view winPath) {
  if (winPath.empty()) return false;
  // The change under way knows what it makes and removes; what it leaves alone is on the disk.
  const bool wildcard = hasWildcard(winPath);
  const fs::path host = wildcard ? fs::path() : hostPath(winPath);
  if (!wildcard && detail::gathering()) {
    const detail::Pending pending = detail::pendingOf(host);
    if (pending.kind != detail::Pending::None) return pending.kind == detail::Pending::New;
  }
  // A creation asks after the same data files wing after wing: while reads are kept, the
  // answer is kept with them (not a pattern's while a change is under way: what the change
  // makes later counts too).
  FileContext* context = wildcard && detail::gathering() ? nullptr : detail::contextInUse();
  if (context)
    if (const std::optional<bool> known = context->kept().findPresence(winPath)) return *known;
  std::error_code ec;
  bool present = false;
  if (!wildcard) {
    present = fs::exists(host, ec);
  } else {
    // A folder whose names cannot be read holds none that match, as far as the program sees.
    try {
      present = !listNames(winPath, true).empty();
    } catch (const platform::FileError&) {
      ec = std::make_error_code(std::errc::permission_denied);
    }
  }
  if (context && !ec) context->kept().keepPresence(winPath, present);
  return present;
}

bool isFolder(std::string_view winPath) {
  if (winPath.empty()) return false;
  std::error_code ec;
  return fs::is_directory(hostPath(winPath), ec);
}

void copyFile(std::string_view from, std::string_view to) {
  FileSet set;
  set.copy(from, to);
  set.commit();
}

bool sameFolder(std::string_view a, std::string_view b) {
  const fs::path hostA = hostPath(a), hostB = hostPath(b);
  std::error_code ec;
  if (fs::exists(hostA, ec) && fs::exists(hostB, ec)) return fs::equivalent(hostA, hostB, ec) && !ec;
  auto named = [](const fs::path& host) {
    std::string path = host.lexically_normal().string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
  };
  return named(hostA) == named(hostB);
}

bool sameBytes(std::string_view a, std::string_view b) { return detail::sameBytes(hostPath(a), hostPath(b)); }

bool detail::sameBytes(const fs::path& first, const fs::path& second) {
  // A file that the change under way gives a new content is compared as the program sees it.
  if (detail::gathering()) {
    const detail::Pending one = detail::pendingOf(first), two = detail::pendingOf(second);
    if (one.kind != detail::Pending::None || two.kind != detail::Pending::None) {
      if (one.kind == detail::Pending::Removed || two.kind == detail::Pending::Removed) return false;
      // The other one is read only when it is a file of the same size.
      auto fromDisk = [](const fs::path& host, std::size_t size) -> std::shared_ptr<const std::string> {
        struct stat status {};
        if (::stat(host.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
            static_cast<std::size_t>(status.st_size) != size)
          return nullptr;
        try {
          return detail::readBytes(host);
        } catch (const platform::FileError&) {
          return nullptr;
        }
      };
      std::shared_ptr<const std::string> bytesOne = one.bytes, bytesTwo = two.bytes;
      if (!bytesOne) bytesOne = fromDisk(first, bytesTwo->size());
      if (!bytesTwo) bytesTwo = fromDisk(second, bytesOne->size());
      return bytesOne && bytesTwo && *bytesOne == *bytesTwo;
    }
  }
  const auto now = detail::SameFiles::look(first, second);
  if (!now || now->a.size != now->b.size) return false;
  // A program compares the same pairs again and again: one found the same and untouched since
  // is not read again.
  FileContext* context = detail::contextInUse();
  detail::SameFiles* same = context ? &context->sameFiles() : nullptr;
  if (same && same->known(first, second, *now)) return true;
  std::ifstream one(first, std::ios::binary), two(second, std::ios::binary);
  char blockOne[16384], blockTwo[16384];
  while (one && two) {
    one.read(blockOne, sizeof blockOne);
    two.read(blockTwo, sizeof blockTwo);
    if (one.gcount() != two.gcount() || !std::equal(blockOne, blockOne + one.gcount(), blockTwo)) return false;
  }
  if (one.bad() || two.bad() || !one.eof() || !two.eof()) return false;
  if (same) same->note(first, second, *now);
  return true;
}

void deleteFile(std::string_view winPath) {
  detail::dropKeptReads();
  const fs::path host = hostPath(winPath);
  if (detail::gathering()) {
    // The change under way removes it with the rest.
    if (detail::pendingOf(host).kind == detail::Pending::None) {
      std::error_code ec;
      const auto status = fs::symlink_status(host, ec);
      if (!fs::exists(status) || fs::is_directory(status)) detail::fail(platform::errFileNotFound, host);
    } else if (detail::pendingOf(host).kind == detail::Pending::Removed) {
      detail::fail(platform::errFileNotFound, host);
    }
    FileSet set;
    set.remove(std::string(winPath));
    set.commit();
    return;
  }
  std::error_code ec;
  const auto status = fs::symlink_status(host, ec);
  if (!fs::exists(status) || fs::is_directory(status)) detail::fail(platform::errFileNotFound, host);
  fs::remove(host, ec);
  if (ec) detail::fail(detail::numberFor(ec), host);
}

void makeFolder(std::string_view winPath) {
  detail::dropKeptReads();
  const fs::path host = hostPath(winPath);
  std::error_code ec;
  if (fs::exists(host, ec)) detail::fail(platform::errPathFileAccess, host);
  detail::requireParentFolder(host.has_filename() ? host : host.parent_path());
  fs::create_directory(host, ec);
  if (ec) detail::fail(detail::numberFor(ec, platform::errPathNotFound), host);
}

void removeFolder(std::string_view winPath) {
  detail::dropKeptReads();
  const fs::path host = hostPath(winPath);
  std::error_code ec;
  if (!fs::is_directory(host, ec)) detail::fail(platform::errPathNotFound, host);
  if (!fs::is_empty(host, ec) || ec) detail::fail(platform::errPathFileAccess, host);
  fs::remove(host, ec);
  if (ec) detail::fail(detail::numberFor(ec, platform::errPathNotFound), host);
}

long long fileLength(std::string_view winPath) {
  if (const detail::Pending pending = pendingAt(winPath); pending.kind == detail::Pending::New)
    return static_cast<long long>(pending.bytes->size());
  const fs::path host = hostPath(winPath);
  std::error_code ec;
  const auto size = fs::file_size(host, ec);
  // With the system's reason: a folder in the file's place is told as one.
  if (ec) detail::fail(ec, host);
  return static_cast<long long>(size);
}

} // namespace files
