#include "app/common/combinations.h"

#include "app/common/text.h"

namespace app {

bool IsCombinationAircraft(const std::string& aircraft) {
  for (const char* mark : {"(Ace)", "(Special)", "(Carrier)", "(Drone)", "(Remote)"})
    if (IsInString(mark, aircraft)) return true;
  return false;
}

} // namespace app
