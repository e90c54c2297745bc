#pragma once
// The three staged mission files of a creation (single play, cooperative play, dogfight arena),
// written in the staging folder in the game's own mission syntax.
#include "app/common/program.h"
#include "app/writer/flights/flightplan.h"

namespace app {

// Writes the three staged mission files from the flight plan table: [MAIN] in all three, the
// [Wing] list and the wings with their routes in the single and coop files, the ground sections
// of all three, then the three briefing files beside them. Returns whether
// every step succeeded; a failure has been reported in the file error box ("Main->WriteHeader")
// and ends the creation.
bool WriteHeader(Program& program, FlightPlan& plan);

} // namespace app
