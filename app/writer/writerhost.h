#pragma once
// What the mission writer asks of the windows around it while it writes. The writer reads the
// windows only through its request; where a creation has a window act (the pointer, the help
// window, the flight grid's player delay), it asks its host, and the main window answers.
#include <string>

#include "app/writer/request.h"

namespace app {

class FlightPlan;

class WriterHost {
public:
  virtual ~WriterHost() = default;

  // ---- "Create Mission Now"

  // The player frame's rules on the player's flight and position as they stand now: false (after
  // the rule's box) when the flight can't be flown or the position lies beyond it. A correction
  // that needs no box is taken into the main window's values (cmbPlayFlight, cmbPlayPosition,
  // chkCameras) and true.
  virtual bool CheckPlayerFlight(MainWindowValues& main) = 0;

  // The hourglass while the plan and the files are made (on), the default pointer afterwards.
  virtual void ShowBusy(bool on) = 0;
  // A help text of the main help file, in the help window.
  virtual void ShowHelp(int topic) = 0;
  // The result of a creation, in the help window.
  virtual void ShowResult(const std::string& text) = 0;
  // The flight plan as the creation left it; a creation that built none does not call.
  virtual void PlanWritten(const FlightPlan& plan) = 0;
  // The player's flight starts at once: its start delay in the flight grid's row becomes "0".
  virtual void PlayerDelayCleared(int gridRow) = 0;

  // ---- Delivery into the game's menus

  // The played-mission cache's delete command, as the Tools menu runs it, in the main window's
  // file dialog.
  virtual void DeleteCachedMissions() = 0;
  // The program ends, as the main window's Exit ends it.
  virtual void EndProgram() = 0;
};

} // namespace app
