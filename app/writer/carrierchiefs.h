#pragma once
// The carrier a flight starts or lands on, as the flights' routes name it and the ground's
// carrier sections write it (ground/carriers.cpp): both steps ask, so it sits with what they share.
#include "app/writer/creation.h"
#include "app/writer/request.h"

namespace app {

// The chief number of flight grid row 1-8: 0-3 red flights 1-4, 4-7 blue flights 1-4.
int ChiefNumber(const MissionRequest& request, int gridRow);
// Whether the map gives the flight of a grid row a carrier: the mission type's force file has
// a moving or a standing carrier for its chief. A carrier start on a map without one starts
// from the runway.
bool MapGivesCarrier(const CreationContext& context, const MissionRequest& request, int gridRow);

} // namespace app
