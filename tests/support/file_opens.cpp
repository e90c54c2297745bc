/*
 * Counts, by file name, the opens that inotify reports in one folder: the constructor starts a
 * non-blocking watch, take() drains each event queued since the last drain into a map, and the
 * destructor closes the descriptor.
 */
#include "tests/support/file_opens.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testing_support {

FileOpens::FileOpens(const std::filesystem::path& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (watch_ < 0 || inotify_add_watch(watch_, folder.c_str(), IN_OPEN | IN_ONLYDIR) < 0)
    throw std::runtime_error("cannot watch " + folder.string() + ": " + std::strerror(errno));
}

FileOpens::~FileOpens() {
  if (watch_ >= 0) close(watch_);
}

std::map<std::string, int> FileOpens::take() {
  std::map<std::string, int> opens;
  alignas(inotify_event) char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = read(watch_, buffer, sizeof buffer);
    // The watch is non-blocking, so an empty queue makes read fail at once and ends the drain
    // instead of waiting.
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && !(event->mask & IN_ISDIR)) ++opens[event->name];
      if (event->mask & IN_Q_OVERFLOW) throw std::runtime_error("too many opens to count");
      // Each record is the fixed header followed by len bytes of padded name, so the next record
      // starts there.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return opens;
}

} // namespace testing_support
