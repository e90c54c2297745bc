/*
 * Reads the marks in an aircraft's display name: which combination it names, whether it flies
 * alone, and adding or taking off the flyable mark.
 */
#include "app/common/combinations.h"

#include "app/common/text.h"

namespace app {

bool IsCombinationAircraft(const std::string& aircraft) { return CombinationOf(aircraft) != Combination::None; }

bool FliesAlone(const std::string& aircraft) {
  const Combination kind = CombinationOf(aircraft);
  return kind != Combination::None && kind != Combination::Ace;
}

// Each mark is tested in turn and a later hit overwrites an earlier one, so a name holding both
// the Ace and the Drone mark gives Drone.
Combination CombinationOf(const std::string& aircraft) {
  Combination kind = Combination::None;
  if (IsInString(kAceMark, aircraft)) kind = Combination::Ace;
  if (IsInString(kSpecialMark, aircraft)) kind = Combination::Special;
  if (IsInString(kCarrierMark, aircraft)) kind = Combination::Carrier;
  if (IsInString(kDroneMark, aircraft)) kind = Combination::Drone;
  if (IsInString(kRemoteMark, aircraft)) kind = Combination::Remote;
  return kind;
}

std::string FlyableName(const std::string& aircraft) {
  return std::string(kFlyableMark) + (IsCombinationAircraft(aircraft) ? "" : " ") + aircraft;
}

// rfind at position 0 tests only for a leading mark: "(F) Yak-1" gives "Yak-1", "(F)(Ace) X" gives
// "(Ace) X", and "Yak-1" gives none.
std::optional<std::string> WithoutFlyableMark(const std::string& aircraft) {
  const std::string mark = kFlyableMark;
  if (aircraft.rfind(mark, 0) != 0) return std::nullopt;
  return aircraft.substr(aircraft.rfind(mark + " ", 0) == 0 ? mark.size() + 1 : mark.size());
}

} // namespace app
