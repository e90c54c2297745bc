#pragma once
// Combination aircraft: the catalogue's aircraft that fly as two wings.
#include <string>

namespace app {

// Whether an aircraft is one of the combinations that fly as two wings: an ace with its
// wingmen, a tug with its glider, a carrier with its drones, a remote with its guide.
bool IsCombinationAircraft(const std::string& aircraft);

} // namespace app
