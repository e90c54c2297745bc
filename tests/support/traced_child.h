#pragma once
// A piece of work run in a child process (a copy of this one, program and all) that the calling
// process stops at the system calls it names, and may kill there: the way to kill a program
// exactly at its k-th rename, or to count what a command asks of the system. Only the calls
// named stop the child; every other call runs as it would untraced, so a run costs what the
// calls watched cost, not what the work asks of the system besides.
#include <sys/syscall.h>
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

// System calls by their numbers (SYS_...).
class CallNumbers {
public:
  CallNumbers() = default;
  CallNumbers(std::initializer_list<long> numbers) : numbers_(numbers) {}
  // The calls of several lists.
  CallNumbers(std::initializer_list<CallNumbers> lists) {
    for (const CallNumbers& list : lists) numbers_.insert(numbers_.end(), list.numbers_.begin(), list.numbers_.end());
  }
  bool has(long number) const {
    for (long n : numbers_)
      if (n == number) return true;
    return false;
  }
  const std::vector<long>& numbers() const { return numbers_; }

private:
  std::vector<long> numbers_;
};

// The calls that give a file another name, a second name, or take a name away.
inline const CallNumbers kRenameCalls{SYS_rename, SYS_renameat, SYS_renameat2};
inline const CallNumbers kLinkCalls{SYS_link, SYS_linkat};
inline const CallNumbers kDeleteCalls{SYS_unlink, SYS_unlinkat};

// The calls that flush what was written to the disk. They guard against a power cut, not a
// kill: what a killed process wrote is there all the same.
inline const CallNumbers kFlushCalls{SYS_fsync, SYS_fdatasync, SYS_sync_file_range, SYS_syncfs, SYS_sync};

// The calls the child stops at: each on its entry, and those in `exits` also on their exit,
// where what the call gave is seen. With everyCall, every call stops the child on its entry.
// The calls in `skipped` that are not watched the system does not run, and answers as done: a
// test of kills skips the flushes, whose waits on the disk are no part of what it looks at.
struct WatchedCalls {
  CallNumbers entries;
  CallNumbers exits = {};
  bool everyCall = false;
  CallNumbers skipped = {};
};

struct SystemCall {
  pid_t pid = 0;
  long number = -1;                      // the system's number of the call (SYS_...)
  std::array<std::uint64_t, 6> args{};
  bool exit = false;                     // false: on entry, before the system acts
  long long result = 0;                  // on exit: what the call gave (-errno on failure)
};

// What the child is to do at a call: go on, or be killed there (on entry: before the call acts).
enum class AtCall { Go, Kill };

struct TracedEnd {
  bool killed = false;     // killed by the tracer
  int exitCode = -1;       // the child's exit code when it ended on its own
};

// Runs body() in a traced child, which ends with its result as exit code, and calls onCall at
// the entry of each call watched, and at the exit of those whose exits are watched. The work
// runs on one thread and starts no process: a thread or process of its own is not traced, and
// the calls watched would fail there.
TracedEnd RunTraced(const std::function<int()>& body, const WatchedCalls& watched,
                    const std::function<AtCall(const SystemCall&)>& onCall);

// A NUL-ended text in the traced child's memory (a path it passes to a call).
std::string ChildString(pid_t pid, std::uint64_t address);

// The paths that a rename, link or delete is passed, on its entry (as the child wrote them,
// relative ones too); none for another call.
std::vector<std::string> ChildPaths(const SystemCall& call);

} // namespace testing_support
