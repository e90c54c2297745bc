/*
 * Turns a grid cell's text into a start mode and answers the start-mode questions of a cell. Each
 * cell overload reads the mode with StartModeOf and hands it to the int question of the same name
 * through answer, so a cell holding no mode answers no.
 */
#include "app/common/flightgrid.h"

#include "app/common/wholenumber.h"

namespace app {

std::optional<int> StartModeOf(const std::string& cell) {
  const std::optional<long> mode = WrittenWhole(cell);
  // A number outside 0 to kLastStartMode, such as 17, is no start mode either.
  if (!mode || *mode < 0 || *mode > kLastStartMode) return std::nullopt;
  return static_cast<int>(*mode);
}

namespace {

bool answer(const std::string& cell, bool (*question)(int)) {
  const std::optional<int> mode = StartModeOf(cell);
  return mode && question(*mode);
}

} // namespace

// Each lambda passes the mode on to the constexpr int question of the same name.
bool IsAirStart(const std::string& cell) { return answer(cell, [](int m) { return IsAirStart(m); }); }
bool IsWaveMode(const std::string& cell) { return answer(cell, [](int m) { return IsWaveMode(m); }); }
bool StartsOnCarrier(const std::string& cell) { return answer(cell, [](int m) { return StartsOnCarrier(m); }); }
bool LandsOnCarrier(const std::string& cell) { return answer(cell, [](int m) { return LandsOnCarrier(m); }); }
bool OriginalFliesOver(const std::string& cell) { return answer(cell, [](int m) { return OriginalFliesOver(m); }); }
bool ClonesFlyOver(const std::string& cell) { return answer(cell, [](int m) { return ClonesFlyOver(m); }); }

} // namespace app
