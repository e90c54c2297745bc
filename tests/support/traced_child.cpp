#include "tests/support/traced_child.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#if !defined(__x86_64__)
#error "the traced child filters the system calls of x86-64"
#endif

namespace testing_support {

namespace {

// The exit code of a child that could not put its filter on.
constexpr int kFilterFailed = 125;

// The filter the child puts on itself: the calls watched stop it for the tracer, those skipped
// return 0 without being run, every other call goes on at once. A call of another
// architecture's numbering (a 32-bit one) is not one of those named and goes on too.
std::vector<sock_filter> filterFor(const WatchedCalls& watched) {
  const std::vector<long>& numbers = watched.entries.numbers();
  std::vector<long> skipped;
  for (long number : watched.skipped.numbers())
    if (!watched.entries.has(number)) skipped.push_back(number);
  if (watched.everyCall && skipped.empty()) return {BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE)};
  if (numbers.size() + skipped.size() > 250) throw std::invalid_argument("too many system calls to watch");
  std::vector<sock_filter> program{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, watched.everyCall ? SECCOMP_RET_TRACE : SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  // Each number watched jumps to the last statement, each skipped to the one before it, past
  // the numbers after it and the statements between.
  const std::size_t watches = numbers.size(), skips = skipped.size();
  for (std::size_t i = 0; i < watches; ++i)
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(numbers[i]),
                               static_cast<std::uint8_t>(watches + skips + 1 - i), 0));
  for (std::size_t i = 0; i < skips; ++i)
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(skipped[i]),
                               static_cast<std::uint8_t>(skips - i), 0));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, watched.everyCall ? SECCOMP_RET_TRACE : SECCOMP_RET_ALLOW));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | 0));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
  return program;
}

[[noreturn]] void childFails(const char* what) {
  const std::string text = std::string("traced child: ") + what + ": " + std::strerror(errno) + "\n";
  [[maybe_unused]] const ssize_t written = ::write(2, text.data(), text.size());
  ::_exit(kFilterFailed);
}

} // namespace

TracedEnd RunTraced(const std::function<int()>& body, const WatchedCalls& watched,
                    const std::function<AtCall(const SystemCall&)>& onCall) {
  // Made before the fork: the child only puts it on.
  std::vector<sock_filter> filter = filterFor(watched);
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("no child process");
  if (pid == 0) {
    // Nothing of the test's own ending runs here: no folder is removed, no result written.
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    // The tracer watches for the filter's stops by now. A filter is put on without privileges
    // only by a process that gives up gaining any.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) childFails("no new privileges");
    if (::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) != 0) childFails("seccomp filter");
    int code = 1;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) throw std::runtime_error("the child did not stop");
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACESECCOMP | PTRACE_O_EXITKILL));
  auto killChild = [&] {
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) == pid && !WIFEXITED(status) && !WIFSIGNALED(status)) {
    }
    return TracedEnd{true, -1};
  };
  SystemCall call;
  call.pid = pid;
  // From a call's entry to its exit the child is run to its next system call stop; else on to
  // the filter's next stop.
  bool toExit = false;
  __ptrace_request request = PTRACE_CONT;
  int signal = 0;
  for (;;) {
    ::ptrace(request, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
    signal = 0;
    if (::waitpid(pid, &status, 0) != pid) throw std::runtime_error("the child was lost");
    if (WIFEXITED(status)) {
      if (WEXITSTATUS(status) == kFilterFailed) throw std::runtime_error("the traced child could not filter its calls");
      return {false, WEXITSTATUS(status)};
    }
    if (WIFSIGNALED(status)) return {WTERMSIG(status) == SIGKILL, -1};
    const int event = status >> 16;
    if (WSTOPSIG(status) == SIGTRAP && event == PTRACE_EVENT_SECCOMP) {
      __ptrace_syscall_info info{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info), &info);
      if (info.op == PTRACE_SYSCALL_INFO_SECCOMP) {
        call.exit = false;
        call.number = static_cast<long>(info.seccomp.nr);
        for (int i = 0; i < 6; ++i) call.args[static_cast<std::size_t>(i)] = info.seccomp.args[i];
        call.result = 0;
        if (onCall(call) == AtCall::Kill) return killChild();
        toExit = watched.exits.has(call.number);
      }
    } else if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info), &info);
      if (toExit && info.op == PTRACE_SYSCALL_INFO_EXIT) {
        call.exit = true;
        call.result = info.exit.rval;
        toExit = false;
        if (onCall(call) == AtCall::Kill) return killChild();
      }
    } else if (event == 0) {
      // A signal for the child: it gets it.
      signal = WSTOPSIG(status);
    }
    request = toExit ? PTRACE_SYSCALL : PTRACE_CONT;
  }
}

std::string ChildString(pid_t pid, std::uint64_t address) {
  std::string text;
  char block[256];
  for (;;) {
    iovec local{block, sizeof block};
    iovec remote{reinterpret_cast<void*>(address + text.size()), sizeof block};
    const ssize_t got = ::process_vm_readv(pid, &local, 1, &remote, 1, 0);
    if (got <= 0) {
      // The block ran past the child's memory: word by word up to the end of the text.
      for (std::uint64_t at = address + text.size();; at += sizeof(long)) {
        errno = 0;
        const long word = ::ptrace(PTRACE_PEEKDATA, pid, reinterpret_cast<void*>(at), nullptr);
        if (errno != 0) return text;
        const char* bytes = reinterpret_cast<const char*>(&word);
        for (std::size_t i = 0; i < sizeof word; ++i) {
          if (bytes[i] == '\0') return text;
          text += bytes[i];
        }
      }
    }
    for (ssize_t i = 0; i < got; ++i) {
      if (block[i] == '\0') return text;
      text += block[i];
    }
  }
}

std::vector<std::string> ChildPaths(const SystemCall& call) {
  std::vector<int> at;
  switch (call.number) {
    case SYS_rename: case SYS_link: at = {0, 1}; break;
    case SYS_renameat: case SYS_renameat2: case SYS_linkat: at = {1, 3}; break;
    case SYS_unlink: at = {0}; break;
    case SYS_unlinkat: at = {1}; break;
    default: break;
  }
  std::vector<std::string> paths;
  for (int i : at) paths.push_back(ChildString(call.pid, call.args[static_cast<std::size_t>(i)]));
  return paths;
}

} // namespace testing_support
