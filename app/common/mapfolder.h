#pragma once
// Where a map's files lie in the data folder.
#include <string>

#include "app/common/datareaders.h"

namespace app {

// A map's folder as named within the data folder: "map", its number and "\".
std::string MapFolderName(int mapNo);
// The same folder in the data folder; without a number, the chosen map's.
std::string MapFolder(const DataReaders& readers, int mapNo);
std::string MapFolder(const DataReaders& readers);

// The files of a map's folder: its mission types' names and their numbers, and the files of a
// mission type, named by its number followed by these.
inline constexpr const char* kMissionTypeList = "MissionType.ini";
inline constexpr const char* kMissionTypeNumbers = "trans_mission.ini";
inline constexpr const char* kFlightAssignFile = "_flightassign.ini";
inline constexpr const char* kMoveLandingFile = "_movelanding.ini";
inline constexpr const char* kRocketFile = "_rocket.ini";
inline constexpr const char* kRocketBlueFile = "_rocketBlue.ini";

} // namespace app
