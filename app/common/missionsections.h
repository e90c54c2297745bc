#pragma once
// The sections of a mission file that hold its ground objects, as their heading lines read.
#include <string_view>

namespace app {

inline constexpr const char* kChiefsSection = "[Chiefs]";            // moving ground units, trains, ships
inline constexpr const char* kStationarySection = "[NStationary]";   // standing objects, parked aircraft
inline constexpr const char* kBuildingsSection = "[Buildings]";

// A section's name: its heading line without the brackets.
constexpr std::string_view SectionName(std::string_view heading) { return heading.substr(1, heading.size() - 2); }

} // namespace app
