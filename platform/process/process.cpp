#include "platform/process/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"

extern char** environ;

namespace platform {
namespace fs = std::filesystem;
namespace {

// A program named without a folder, looked up on PATH as a shell would (but without one).
std::optional<fs::path> onPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string_view rest(path);
  while (true) {
    const auto colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    if (!dir.empty()) {
      fs::path candidate = fs::path(dir) / name;
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}

bool isWebAddress(std::string_view s) {
  return s.starts_with("http://") || s.starts_with("https://");
}

bool isWindowsProgram(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[2] = {};
  return in.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

// Starts argv[0] with the arguments and returns at once. A thread of its own waits for the
// child, so no finished child is left behind as a zombie.
void spawn(const std::vector<std::string>& argv, const std::string& shownName) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) CannotStart(shownName);
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

} // namespace

void CannotStart(const std::string& what) {
  throw platform::FileError(errFileNotFound, "File not found", what);
}

void SystemLauncher::start(const std::string& programPath, const std::vector<std::string>& args) {
  const fs::path program = files::hostPath(programPath);
  std::error_code ec;
  if (!fs::is_regular_file(program, ec)) CannotStart(programPath);
  std::vector<std::string> argv;
  if (isWindowsProgram(program)) {
    const auto wine = onPath("wine");
    if (!wine) CannotStart(programPath);
    argv = {wine->string(), fs::absolute(program).string()};
  } else {
    if (::access(program.c_str(), X_OK) != 0) CannotStart(programPath);
    argv = {fs::absolute(program).string()};
  }
  argv.insert(argv.end(), args.begin(), args.end());
  spawn(argv, programPath);
}

void SystemLauncher::open(const std::string& documentOrAddress) {
  const auto opener = onPath("xdg-open");
  if (!opener) CannotStart(documentOrAddress);
  // Web addresses go to the opener as they stand; anything else is a document, given as a
  // path that cannot be taken for an option.
  std::string target = documentOrAddress;
  if (!isWebAddress(documentOrAddress)) {
    if (!files::exists(documentOrAddress)) CannotStart(documentOrAddress);
    target = fs::absolute(files::hostPath(documentOrAddress)).string();
  }
  spawn({opener->string(), target}, documentOrAddress);
}

} // namespace platform
