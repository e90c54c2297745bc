#pragma once
// Starting another program without waiting for it. Always with an argument list, never
// through a shell, so no text can change what is run.
#include <string>
#include <vector>

namespace platform {

class Launcher {
public:
  virtual ~Launcher() = default;
  // Starts the program at a Windows-style path with the given arguments and returns at once.
  // A Windows program (a file that begins with "MZ") is started through wine when wine is
  // installed. A program that cannot be started throws RuntimeError 53 (file not found).
  virtual void start(const std::string& programPath, const std::vector<std::string>& args) = 0;
  // Opens a document or web address with the desktop's opener (xdg-open). Failure: error 53.
  virtual void open(const std::string& documentOrAddress) = 0;
};

// The error of a program that cannot be started (RuntimeError 53).
[[noreturn]] void CannotStart(const std::string& what);

class SystemLauncher : public Launcher {
public:
  void start(const std::string& programPath, const std::vector<std::string>& args) override;
  void open(const std::string& documentOrAddress) override;
};

} // namespace platform
