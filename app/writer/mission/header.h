#pragma once
// The three staged mission files of a creation (single play, cooperative play, dogfight arena),
// written in the staging folder in the game's own mission syntax.
#include "app/writer/creation.h"
#include "app/writer/flightplan.h"
#include "app/writer/request.h"
#include "app/writer/writerhost.h"

namespace app {

// Writes the three staged mission files from the request and the flight plan table: [MAIN] in
// all three, the [Wing] list and the wings with their routes in the single and coop files, the
// ground sections of all three, then the three briefing files beside them, and delivers them.
// Gives the creation's outcome: the first step that failed ends it, for the top of the creation
// to show after the faults the steps went on after, which go to the context's fault list. A
// ground group that could not be copied is a shortfall there, and the writing goes on. What the
// writing produces goes into produced, whatever the outcome.
CreationStep WriteHeader(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                         WriterHost& host, CreationProducts& produced);

} // namespace app
