#pragma once
// The tests' launcher: nothing is started.
#include <string>
#include <vector>

#include "platform/process/process.h"

namespace platform {

// Records what would be started. A program whose file does not exist fails as the system
// launcher fails; everything else counts as started.
class RecordingLauncher : public Launcher {
public:
  struct Started {
    std::string program;
    std::vector<std::string> args;
    bool document = false;
  };
  void start(const std::string& programPath, const std::vector<std::string>& args) override;
  void open(const std::string& documentOrAddress) override;
  const std::vector<Started>& started() const { return started_; }

private:
  std::vector<Started> started_;
};

} // namespace platform
