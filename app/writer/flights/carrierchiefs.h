#pragma once
// The carrier a flight starts or lands on: the flights' routes name it, and the ground's carrier
// sections (ground/carriers.cpp) write it from the same force file.
#include <string>

#include "app/writer/creation.h"
#include "app/writer/request.h"

namespace app {

// The chief number of flight grid row 1-8: 0-3 red flights 1-4, 4-7 blue flights 1-4.
int ChiefNumber(const MissionRequest& request, int gridRow);
// Whether the map gives the flight of a grid row a carrier: the mission type's force file has
// a moving or a standing carrier for its chief. A carrier start on a map without one starts
// from the runway.
bool MapGivesCarrier(const CreationContext& context, const MissionRequest& request, int gridRow);
// The force file of the mission type, or the map-wide one when the map says so.
std::string ForceFilePath(const std::string& mapFolder, const std::string& type, const std::string& ownWord);
// The force file's names of a flight's moving and standing carrier.
std::string MovingCarrier(int chief);
std::string StandingCarrier(int chief);

} // namespace app
