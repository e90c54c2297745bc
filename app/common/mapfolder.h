#pragma once
// Where a map's files lie in the data folder, and the maps that are away.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/datareaders.h"
#include "platform/files/resolved.h"

namespace app {

// A map's folder as named within the data folder: "map", its number and "\".
std::string MapFolderName(int mapNo);
// The same folder in the data folder; without a number, the chosen map's.
std::string MapFolder(const DataReaders& readers, int mapNo);
std::string MapFolder(const DataReaders& readers);
// The number of the map whose folder, in a data folder, bears the name ("map2" gives 2); nothing
// for any other name.
std::optional<int> MapOfFolder(std::string_view name);

// The maps of the data folder that are away: each with the links that lead nowhere at its folder
// or at a file of it (the player keeps it on a disk that is not there), by map number. The program
// works on without them: they are not offered.
std::map<int, std::vector<files::LinkNowhere>> MapsAway(const std::string& dataFolder);
// Whether the program works without the places of a program folder that are away (paths relative
// to it, "/" between names): only where each is a map's folder in a data folder, or lies in one,
// and the data folder holds another map's folder.
bool WorksWithout(const std::filesystem::path& programFolder, const std::vector<std::string>& away);

// The files of a map's folder: its mission types' names and their numbers, and the files of a
// mission type, named by its number followed by these.
inline constexpr const char* kMissionTypeList = "MissionType.ini";
inline constexpr const char* kMissionTypeNumbers = "trans_mission.ini";
inline constexpr const char* kFlightAssignFile = "_flightassign.ini";
inline constexpr const char* kMoveLandingFile = "_movelanding.ini";
inline constexpr const char* kRocketFile = "_rocket.ini";
inline constexpr const char* kRocketBlueFile = "_rocketBlue.ini";

} // namespace app
