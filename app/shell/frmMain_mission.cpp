// "Create Mission Now": the windows are read once into the request the writer works from, and
// what the creation produced goes back to the windows that show or keep it.
#include "app/editors/ground/frmGround.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTracker.h"
#include "app/shell/missionrequest.h"
#include "app/shell/tips.h"
#include "app/writer/mission/create.h"

namespace app {

namespace {

// The player frame's rules on the player's flight and position as they stand now: false (after
// the rule's box) when the flight can't be flown or the position lies beyond it. A correction
// that needs no box is taken into the request's values of the main window.
bool playerFlightStands(Program& program, frmMain& main, MainWindowValues& values) {
  // The player frame's rules run when the flight grid gets the focus; edits made since (a flight
  // edited again without leaving the grid) are judged here, whatever the focus did.
  const int flight = main.cmbPlayFlight.ListIndex();
  const int position = main.cmbPlayPosition.ListIndex();
  main.cmbPlayFlight_Click();
  // A flight that can't be flown is set to none and a position beyond the flight to the first,
  // each with the rule's box: the creation ends there, the player sees the choice corrected. A
  // correction without a box (the player leaves the lead to an ace) is taken as it is.
  if (main.cmbPlayFlight.ListIndex() != flight) return false;
  if (flight >= 1 && position != 0 && program.gInteractive && main.cmbPlayPosition.ListIndex() != position)
    return false;
  values.cmbPlayFlight = {main.cmbPlayFlight.ListIndex(), main.cmbPlayFlight.Text()};
  values.cmbPlayPosition = {main.cmbPlayPosition.ListIndex(), main.cmbPlayPosition.Text()};
  values.chkCameras = main.chkCameras.Value();
  return true;
}

} // namespace

void frmMain::cmdMakeMission_Click() {
  Program& program = program_;
  MissionRequest request = ReadMissionRequest(program);
  if (RefuseEmptyMission(program, request)) return;
  if (!playerFlightStands(program, *this, request.frmMain)) return;
  MainWindowHost host(program);
  const CreationProducts produced = mwCreateMission(program, request, host);
  // The boxes the creation left to the command, in their order.
  FollowUpDelivery(program, produced.delivery);
  for (const CreationFault& shortfall : produced.shortfalls) ShowCreationFault(program, shortfall);
  // What follows goes to the windows still loaded: a delivery may have ended the program.
  // The Planner keeps the plan of the last creation that built one, and the main window the
  // player's last waypoint line of the last writing that met it.
  if (produced.plan) {
    if (frmTracker* tracker = program.loaded<frmTracker>()) tracker->ShowPlan(*produced.plan);
    if (frmMain* main = program.loaded<frmMain>(); main && !produced.plan->playerWayLine.empty())
      main->mPlayerWayLine = produced.plan->playerWayLine;
  }
  // Kept for the program: the skin window's preview draws from the skin folder; the name of the
  // delivered mission is the program's until the next delivery.
  if (produced.skinFolder) program.gSkinFolder = *produced.skinFolder;
  if (produced.cacheName) program.gCacheName = *produced.cacheName;
  // The ground objects editor shows what the matching boxes had it do.
  if (frmGround* ground = program.loaded<frmGround>(); ground && produced.groundEditor)
    ground->ShowAfterCreation(produced.groundEditor->editor, produced.groundEditor->custom,
                              produced.groundEditor->backToDefault);
  if (produced.result) ShowTipText(program, *produced.result, "");
}

} // namespace app
