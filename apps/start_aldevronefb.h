#pragma once
// AldevroneFB's start in real windows, as its main function runs it: everything from the made
// QApplication to the main window up. The event loop that follows is the caller's. Create the
// QApplication first.
#include <string>
#include <vector>

#include "app/common/program.h"
#include "apps/userfolder.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_host.h"
#include "platform/clock/clock.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"

namespace apps {

// The program on the system's clock, launcher and Wine registry.
class AldevroneFB {
public:
  // programFolder: the folder of the program file, without a final separator.
  explicit AldevroneFB(const std::string& programFolder);
  AldevroneFB(const AldevroneFB&) = delete;
  AldevroneFB& operator=(const AldevroneFB&) = delete;

  // The splash window while the main window loads, the program knowing the places `away` that
  // the bring-in found; on the way, once the last state is read, what the start did on the
  // player's behalf in one box (StartTeller): `notices`, the bring-in's, the program's own look at
  // the changes a stopped program left, and the maps not offered. False when the start-up ended
  // the program.
  bool start(const std::vector<Notice>& notices = {}, std::vector<app::PlaceAway> away = {});

  app::Program& program() { return program_; }
  gui::QtHost& host() { return host_; }

private:
  gui::QtHost host_;
  gui::QtDialogs dialogs_;
  platform::SystemClock clock_;
  platform::SystemRandom random_;
  platform::SystemLauncher launcher_;
  platform::WineRegistry registry_;
  app::Program program_;
};

} // namespace apps
