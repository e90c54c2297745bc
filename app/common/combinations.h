#pragma once
// The marks of an aircraft's display name: the flyable mark of the aircraft a player can fly,
// and the marks of the combinations, the catalogue's aircraft that fly as two wings.
#include <optional>
#include <string>

namespace app {

// An aircraft a player can fly: "(F) Yak-1 (1941)", or "(F)(Ace) ..." before a combination mark.
inline constexpr const char* kFlyableMark = "(F)";

inline constexpr const char* kAceMark = "(Ace)";           // an ace with his wingmen
inline constexpr const char* kSpecialMark = "(Special)";   // a tug with its glider
inline constexpr const char* kCarrierMark = "(Carrier)";   // a carrier aircraft with its drone
inline constexpr const char* kDroneMark = "(Drone)";       // a drone with its carrier aircraft
inline constexpr const char* kRemoteMark = "(Remote)";     // a guide with its remote-controlled craft

// Whether an aircraft is one of the combinations that fly as two wings: an ace with its
// wingmen, a tug with its glider, a carrier with its drones, a remote with its guide.
bool IsCombinationAircraft(const std::string& aircraft);
// The aircraft that the flight editor keeps to one a flight: a combination of craft flown as
// one (every combination but an ace's).
bool FliesAlone(const std::string& aircraft);

// The combination an aircraft's name marks; of two marks the later in this order wins.
enum class Combination { None, Ace, Special, Carrier, Drone, Remote };
Combination CombinationOf(const std::string& aircraft);

// The name of the flyable aircraft of that name as the lists give it: the flyable mark right
// before a combination mark, with a blank before other names.
std::string FlyableName(const std::string& aircraft);
// The name without its leading flyable mark and the blank after it; none when it has no mark.
std::optional<std::string> WithoutFlyableMark(const std::string& aircraft);

} // namespace app
