#pragma once
// The three staged mission files of a creation (single play, cooperative play, dogfight arena),
// written in the staging folder in the game's own mission syntax.
#include "app/common/program.h"
#include "app/writer/flights/flightplan.h"
#include "app/writer/request.h"
#include "app/writer/writerhost.h"

namespace app {

// Writes the three staged mission files from the request and the flight plan table: [MAIN] in
// all three, the [Wing] list and the wings with their routes in the single and coop files, the
// ground sections of all three, then the three briefing files beside them. Returns whether
// every step succeeded; a failure has been reported in the file error box ("Main->WriteHeader")
// and ends the creation. A ground group that could not be copied sets groundWriteError and the
// writing goes on.
bool WriteHeader(Program& program, const MissionRequest& request, FlightPlan& plan, WriterHost& host,
                 bool& groundWriteError);

} // namespace app
