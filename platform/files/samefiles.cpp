/*
 * Remembers pairs of regular files found to hold equal bytes, keyed by their path texts, each with
 * a stamp of both files taken when they were compared. look stamps both files and fails if either
 * is missing or not regular. known compares a fresh look with the one kept, under the lock. note
 * looks again after the compare and keeps the pair only if nothing moved and both writes are older
 * than two seconds; otherwise it forgets the pair.
 */
#include "platform/files/samefiles.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>

namespace files::detail {

namespace {

namespace fs = std::filesystem;

constexpr long long kNanoseconds = 1000000000LL;
// The coarsest steps in which a file system this program may write to keeps a file's last-write
// time (FAT's): a file written less long ago may still change without its time moving.
constexpr long long kSettled = 2 * kNanoseconds;

// For example, 3 s and 5 ns gives 3000000005.
long long nanoseconds(const timespec& t) { return t.tv_sec * kNanoseconds + t.tv_nsec; }

std::optional<SameFiles::Stamp> stampOf(const fs::path& file) {
  struct stat status{};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  SameFiles::Stamp stamp;
  stamp.device = status.st_dev;
  stamp.inode = status.st_ino;
  stamp.size = status.st_size;
  stamp.written = nanoseconds(status.st_mtim);
  stamp.changed = nanoseconds(status.st_ctim);
  return stamp;
}

// Paths are kept as given, so (a, b) and (b, a) are separate entries.
std::pair<std::string, std::string> keyOf(const fs::path& a, const fs::path& b) { return {a.string(), b.string()}; }

} // namespace

std::optional<SameFiles::Look> SameFiles::look(const fs::path& a, const fs::path& b) {
  const auto first = stampOf(a);
  if (!first) return std::nullopt;
  const auto second = stampOf(b);
  if (!second) return std::nullopt;
  return Look{*first, *second};
}

bool SameFiles::known(const fs::path& a, const fs::path& b, const Look& now) {
  const std::lock_guard<std::mutex> hold(lock_);
  const auto found = pairs_.find(keyOf(a, b));
  return found != pairs_.end() && found->second == now;
}

void SameFiles::note(const fs::path& a, const fs::path& b, const Look& before) {
  const auto after = look(a, b);
  timespec clock{};
  ::clock_gettime(CLOCK_REALTIME, &clock);
  // For example, a clock at 100.0 s settles only writes before 98.0 s.
  const long long settled = nanoseconds(clock) - kSettled;
  const std::lock_guard<std::mutex> hold(lock_);
  const auto key = keyOf(a, b);
  // A failed look also erases the pair.
  if (after && *after == before && after->a.written < settled && after->b.written < settled)
    pairs_[key] = *after;
  else
    pairs_.erase(key);
}

} // namespace files::detail
