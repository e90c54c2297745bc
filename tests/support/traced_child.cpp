#include "tests/support/traced_child.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace testing_support {

TracedEnd RunTraced(const std::function<int()>& body, const std::function<AtCall(const SystemCall&)>& onCall) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("no child process");
  if (pid == 0) {
    // Nothing of the test's own ending runs here: no folder is removed, no result written.
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    int code = 1;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) throw std::runtime_error("the child did not stop");
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  ::ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
  SystemCall call;
  call.pid = pid;
  for (;;) {
    if (::waitpid(pid, &status, 0) != pid) throw std::runtime_error("the child was lost");
    if (WIFEXITED(status)) return {false, WEXITSTATUS(status)};
    if (WIFSIGNALED(status)) return {WTERMSIG(status) == SIGKILL, -1};
    int signal = 0;
    if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info), &info);
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
        call.exit = false;
        call.number = static_cast<long>(info.entry.nr);
        for (int i = 0; i < 6; ++i) call.args[static_cast<std::size_t>(i)] = info.entry.args[i];
      } else if (info.op == PTRACE_SYSCALL_INFO_EXIT) {
        call.exit = true;
        call.result = info.exit.rval;
      }
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY || info.op == PTRACE_SYSCALL_INFO_EXIT) {
        if (onCall(call) == AtCall::Kill) {
          ::kill(pid, SIGKILL);
          while (::waitpid(pid, &status, 0) == pid && !WIFEXITED(status) && !WIFSIGNALED(status)) {
          }
          return {true, -1};
        }
      }
    } else {
      signal = WSTOPSIG(status);
    }
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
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

} // namespace testing_support
