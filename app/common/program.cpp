#include "app/common/program.h"

#include <exception>
#include <vector>

#include "app/common/filehelpers.h"
#include "platform/files/paths.h"

namespace app {

Program::Program(const Services& services, std::string programFolder)
    : ui::Application(services.host, services.dialogs),
      clock_(services.clock),
      random_(services.random),
      launcher_(services.launcher),
      registry_(services.registry) {
  setTitle("AldevroneFB");
  setPath(std::move(programFolder));
  // The game's folder may be a "C:\..." path of the Wine prefix.
  services.registry.mapDrives(paths());
  // A change of files that a stopped run left half-made is finished or undone before anything
  // else is read, as far as it lies in the folders the program writes: its own, and the game's
  // mission folders once the first start has found the game.
  std::vector<std::string> written{Path()};
  std::string game;
  try {
    game = OneLineFile(Path() + "\\ini\\dir_il2location.ini", false);
  } catch (const std::exception&) {
    // No game known yet: the first start finds it.
  }
  if (!game.empty()) {
    game = files::withFinalSeparator(game);
    paths().addCaseInsensitiveRoot(game);
    written.push_back(game + "Missions");
  }
  files_.keepChangesIn(Path() + "\\ini\\", written);
}

} // namespace app
