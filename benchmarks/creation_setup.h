#pragma once
// The main window of the creation benchmarks: the first map, the player red in flight 1 among
// the ace's wingmen, taking off from the field, and up to four flights a side, each of two
// aircraft (a tug and its glider, a carrier and its drones, a guide and its remote) with three
// clones: with four flights a side, sixteen wings and their clones, 64 in all. The clones can be
// as many as the flight editor offers, each side's names drawn from its regiments.
#include <array>
#include <string>

#include "app/common/flightgrid.h"
#include "app/shell/frmMain.h"
#include "tests/support/program_fixture.h"

namespace bench {

using Flight = std::array<std::string, 13>;

// Rows 1-4 red, 5-8 blue.
inline const Flight kFlights[8] = {
    {"4", "Veteran", "(F) La-5FN (Ace) (1943)", "Default", "[Ru] 9th Guards IAP VVS", "1", "1", "100", "0", "1", "2",
     "3", "0"},
    {"2", "Average", "Li-2 towing G-11 (Special) (1942)", "Default", "[Ru] 88th Guards IAP VVS", "1", "1", "100", "5",
     "0", "1", "3", "0"},
    {"1", "Rookie", "TB-3 Zveno with I-16 Drones (Carrier) (1941)", "Default", "[Ru] 16th Guards IAP VVS", "1", "1",
     "100", "0", "0", "0", "3", "3"},
    {"1", "Ace", "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "Default", "[Ru] 7th Guards IAP VVS", "1", "1",
     "100", "10", "1", "4", "3", "7"},
    {"4", "Average", "(F) Bf-109 G-6 (Ace) (1943)", "Default", "[De] III. JG 52", "1", "1", "100", "0", "1", "2", "3",
     "0"},
    {"2", "Veteran", "He-111Z towing Me-321 (Special) (1942)", "Default", "[De] II. JG 52", "1", "1", "100", "0", "0",
     "1", "3", "0"},
    {"2", "Average", "(F) I-16 Drone of a TB-3 Zveno (Drone) (1941)", "Default", "[De] I. JG 51", "1", "1", "100",
     "0", "0", "0", "3", "0"},
    {"1", "Veteran", "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "Default", "[De] I. JG 52", "1", "1", "100",
     "0", "1", "3", "3", "0"},
};

// The program's main window set up for the creation, `flights` flights on each side (the others
// without planes), each with `clones` clones; the tips window that a start shows is closed as it
// opens.
inline app::frmMain& SetUpCreation(testing_support::ProgramFixture& fx, int flights = 4, int clones = 3) {
  app::frmMain& main = fx.program().form<app::frmMain>();
  fx.host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
  main.cmbMap.setListIndex(0);
  main.optRed.setValue(true);
  main.cmbMissionType.setListIndex(4);
  main.chkAirfield.setValue(1);
  static const char* const clone[] = {"0", "150", "150", "30", "20", "200", "1", "5", "1", "0"};
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 13; ++c) main.flxVXMB.setTextMatrix(r, c, kFlights[r - 1][c - 1]);
    main.flxVXMB.setTextMatrix(r, app::kGridClones, std::to_string(clones));
    if ((r - 1) % 4 >= flights) main.flxVXMB.setTextMatrix(r, 1, "0");
    for (int c = 1; c <= 10; ++c) main.flx2.setTextMatrix(r, c, clone[c - 1]);
    for (int c = 1; c <= 27; ++c) {
      const char* cell = c == 1 || c >= 18 ? "0" : (c - 2) % 4 == 3 ? "1" : (c - 2) % 4 == 0 ? "Average" : "Default";
      main.flx3.setTextMatrix(r, c, c >= 24 ? "Default" : cell);
    }
    for (ui::Grid* g : {&main.flxVXMB, &main.flx2, &main.flx3}) {
      g->setRow(r);
      g->setCol(0);
      g->setCellBackColor(r <= 4 ? ui::kRed : ui::kBlue);
    }
  }
  // The player's place once the flights stand: the player-flight rules judge it against them.
  main.cmbPlayFlight.setListIndex(1);
  main.cmbPlayPosition.setListIndex(1);
  return main;
}

} // namespace bench
