#pragma once
// A program as the tests run it: a temporary program folder laid out from what ships (ini
// folder, data version, data folder), a temporary game folder and Wine prefix, the
// headless host, scripted dialogs, a fixed clock and a recording launcher.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/common/program.h"
#include "platform/clock/clock.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "tests/doubles/clock.h"
#include "tests/doubles/headless_host.h"
#include "tests/doubles/launcher.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/support/tempdir.h"

namespace testing_support {

struct ProgramOptions {
  bool copyProgramFolder = true;   // the ini folder with the shipped data
  bool knownGameFolder = true;     // "dir_il2location.ini" names the temporary game folder
  bool scriptedRandom = false;     // draws come from fixture.scripted
  std::filesystem::path programDir = {};   // a folder that outlives the fixture; empty: "prog" below root
};

class ProgramFixture {
public:
  explicit ProgramFixture(ProgramOptions options = {});
  ~ProgramFixture();

  app::Program& program() { return *program_; }

  TempDir root;
  std::filesystem::path programDir;   // host path of the program folder
  std::filesystem::path gameDir;      // host path of the game folder
  std::filesystem::path winePrefix;
  std::string programFolder;          // as the program holds it: no final separator
  std::string iniFolder;              // programFolder + "\ini\"
  std::string dataFolder;             // iniFolder + data version + "\main\"
  std::string gameFolder;             // the game folder, ending in "\"

  ui::HeadlessHost host;
  ui::ScriptedDialogs dialogs;
  platform::FixedClock clock{{2004, 3, 5, 14, 7, 9, 0.25}};
  platform::SystemRandom systemRandom;
  platform::ScriptedRandom scripted;
  platform::RecordingLauncher launcher;
  std::unique_ptr<platform::WineRegistry> registry;

  // Makes the prefix's local-machine registry hold one key ("SOFTWARE\X\Y") with the text value
  // "directory", escaped as Wine's system.reg stores it.
  void registryDirectory(const std::string& key, const std::string& value);
  // Sets the folder values as the start-up does, for tests that skip it.
  void setFolders();
  // The program folder and the game folder as a player has them: every file in them last
  // written a day ago.
  void ageFiles() const;
  // Host path of a Windows-style path of the program.
  static std::filesystem::path hostOf(const std::string& winPath);
  // A Windows-style path of the program as its boxes show it: the platform's way.
  static std::string shown(const std::string& winPath) { return hostOf(winPath).string(); }

  // A user's action, run as the host runs every event: a window unloaded meanwhile lives until
  // the event is over, an error that no procedure trapped shows its box, and a program left
  // with no window ends.
  template <class Action>
  void userEvent(Action&& action) {
    ui::guardEvent(program(), std::forward<Action>(action));
  }
  // Clicks a button, box, option or menu item as the user does.
  template <class Clickable>
  void click(Clickable& control) {
    userEvent([&control] { control.userClick(); });
  }

private:
  std::unique_ptr<app::Program> program_;
};

} // namespace testing_support
