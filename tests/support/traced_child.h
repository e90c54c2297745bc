#pragma once
// A piece of work run in a child process (a copy of this one, program and all) whose every
// system call the calling process sees as it is made, and may stop the child at: the way to
// kill a program exactly at its k-th rename, or to count what a command asks of the system.
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace testing_support {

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
// the entry and the exit of each of its system calls.
TracedEnd RunTraced(const std::function<int()>& body, const std::function<AtCall(const SystemCall&)>& onCall);

// A NUL-ended text in the traced child's memory (a path it passes to a call).
std::string ChildString(pid_t pid, std::uint64_t address);

} // namespace testing_support
