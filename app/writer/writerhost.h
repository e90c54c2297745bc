#pragma once
// What the mission writer asks of the windows around it while it writes. The writer reads the
// windows only through its request; where a creation has a window act (the pointer, the help
// window, the flight grid's player delay), it asks its host, and the main window answers.
#include "app/writer/request.h"

namespace app {

class WriterHost {
public:
  virtual ~WriterHost() = default;

  // ---- "Create Mission Now"

  // The hourglass while the plan and the files are made (on), the default pointer afterwards.
  virtual void ShowBusy(bool on) = 0;
  // A help text of the main help file, in the help window.
  virtual void ShowHelp(int topic) = 0;
  // The player's flight starts at once: its start delay in the flight grid's row becomes "0".
  virtual void PlayerDelayCleared(int gridRow) = 0;

  // ---- Delivery into the game's menus

  // The program ends, as the main window's Exit ends it.
  virtual void EndProgram() = 0;
};

} // namespace app
