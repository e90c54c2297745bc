// The player flight and position: the player flies in a flight that has planes of a flyable
// type, beside an ace only as a wingman, and in a position that the flight has. An invalid
// choice is reset with a message that explains it.
#include <string>

#include "app/common/combinations.h"
#include "app/common/flightgrid.h"
#include "app/common/wholenumber.h"
#include "app/common/text.h"
#include "app/shell/frmMain.h"

namespace app {

namespace {

constexpr const char* kInvalid = "Invalid Selection";
constexpr const char* kNoneAfter =
    "The Player Flight will now be set to 'None'.  If you do NOT wish to fly, you will be able to watch the AI "
    "mission using External Views in IL-2.";

bool isAceFlight(const std::string& aircraft) {
  return IsInString(kAceMark, aircraft) && IsInString(kFlyableMark, aircraft);
}

} // namespace

void frmMain::cmbPlayFlight_Click() {
  Program& p = program_;
  // The flight is read again at every step: a reset in one step changes the later ones.
  // Only a flight that is chosen (1 to 4) is judged; with no item selected there is none.
  auto flight = [this] { return cmbPlayFlight.ListIndex(); };
  auto chosen = [&flight] { return flight() >= 1; };
  auto planes = [this, &flight] { return flxVXMB.TextMatrix(flight(), kGridPlanes); };
  auto aircraft = [this, &flight] { return flxVXMB.TextMatrix(flight(), kGridAircraft); };

  if (chkCameras.Value() == 0 && flight() == 0) {
    chkCameras.setValue(1);
    mAutoCameras = true;
    cmbPlayPosition.setListIndex(0);
  } else if (mAutoCameras && flight() != 0) {
    chkCameras.setValue(0);
    mAutoCameras = false;
  }

  if (chosen() && (planes() == "0" || !IsInString(kFlyableMark, aircraft()))) {
    ui::MsgBox(p,
               "Flight '" + std::to_string(flight()) +
                   "', which you selected to fly in, either has No aircraft or does not have a Flyable '(F)' aircraft "
                   "type in it.  Once you correct that you will be able to select that flight.\r\n\r\n" +
                   kNoneAfter,
               ui::Buttons::OK, ui::Icon::Information, kInvalid);
    cmbPlayFlight.setListIndex(0);
  }

  if (chosen() && planes() < "2" && isAceFlight(aircraft())) {
    ui::MsgBox(p,
               std::string("To fly along with an ACE, the flight group must have at least 2 aircraft.  One for the Ace, "
                           "and one for you.  You could have two other planes join you, for a total of 4 aircraft in "
                           "the group:  The Ace aircraft, with 'Ace' AI skill, and 3 additional Aircraft which you can "
                           "customize AI, and in this case, fly in positions 2, 3, or 4.\r\n\r\n") +
                   kNoneAfter,
               ui::Buttons::OK, ui::Icon::Information, kInvalid);
    cmbPlayFlight.setListIndex(0);
  }

  // The ace leads his flight.
  if (chosen() && planes() > "1" && isAceFlight(aircraft()) && cmbPlayPosition.ListIndex() < 1)
    cmbPlayPosition.setListIndex(1);

  cmbPlayPosition_Click();
}

void frmMain::cmbPlayPosition_Click() {
  Program& p = program_;
  const int f = cmbPlayFlight.ListIndex();
  const bool chosen = f >= 1;
  const std::string planeCell = chosen ? flxVXMB.TextMatrix(f, kGridPlanes) : std::string();
  // A damaged plane cell counts as its leading number rather than stopping the rule.
  const long planes = LeadingWhole(planeCell);
  auto pos = [this] { return cmbPlayPosition.ListIndex(); };

  if (chosen && planeCell > "1" && isAceFlight(flxVXMB.TextMatrix(f, kGridAircraft)) && (pos() + 1 > planes || pos() == 0)) {
    if (p.gInteractive)
      ui::MsgBox(p,
                 "Ace Flight '" + std::to_string(f) + "', has only " + planeCell +
                     " plane(s).  You cannot fly in position '" + std::to_string(pos() + 1) + "' of a " + planeCell +
                     "-plane Ace flight group.  Remember that the Ace will fly as the Wing Leader.  Select a valid "
                     "position or increase the number of planes in the flight.\r\n\r\nThe Player Position will be "
                     "reset to the Wingman (number 2) position.",
                 ui::Buttons::OK, ui::Icon::Information, kInvalid);
    cmbPlayPosition.setListIndex(1);
  }

  if (chosen && pos() + 1 > planes) {
    if (p.gInteractive)
      ui::MsgBox(p,
                 "Flight '" + std::to_string(f) + "', has only " + planeCell +
                     " plane(s).  You cannot fly in position '" + std::to_string(pos() + 1) + "' of a " + planeCell +
                     "-plane flight group.  Select a valid position or increase the number of planes in the "
                     "flight.\r\n\r\nThe Player Position will be reset to the Default Leader position.",
                 ui::Buttons::OK, ui::Icon::Information, kInvalid);
    cmbPlayPosition.setListIndex(0);
  }

  if (pos() != 0 && f == 0) cmbPlayPosition.setListIndex(0);
}

} // namespace app
