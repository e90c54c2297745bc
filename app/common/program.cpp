#include "app/common/program.h"

#include <filesystem>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/common/filenames.h"
#include "platform/error.h"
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
  // No such file: no game known yet, and the first start finds it (OneLineFile gives "" for it).
  // A file there that cannot be read is no known game here either: the start-up reads it again,
  // and its game-folder step tells that failure in its box and goes on without the game's
  // folder. Only a failure of the file layer is met here; any other error passes.
  std::string game;
  try {
    game = OneLineFile(Path() + "\\ini\\" + kGameFolderFile, false);
  } catch (const platform::RuntimeError&) {
  } catch (const std::filesystem::filesystem_error&) {
  }
  if (!game.empty()) {
    game = files::withFinalSeparator(game);
    paths().addCaseInsensitiveRoot(game);
    written.push_back(game + "Missions");
  }
  files_.keepChangesIn(Path() + "\\ini\\", written);
}

void Program::afterEvent() {
  if (creating == 0 && !files_.gathering) TellFileNotices(*this);
}

} // namespace app
