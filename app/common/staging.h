#pragma once
// The staging folder, where a creation writes its files, and the names of the staged files.
#include <string>

#include "app/common/program.h"

namespace app {

inline constexpr const char* kSingleMissionFile = "0_VXMGSingleMission.mis";
inline constexpr const char* kCoopMissionFile = "0_VXMGCoopMission.mis";
inline constexpr const char* kDogfightMissionFile = "0_VXMGDogfightMission.mis";
// The briefing of each staged mission, beside it.
inline constexpr const char* kSingleBriefingFile = "0_VXMGSingleMission.properties";
inline constexpr const char* kCoopBriefingFile = "0_VXMGCoopMission.properties";
inline constexpr const char* kDogfightBriefingFile = "0_VXMGDogfightMission.properties";
// The three staged missions, single, coop and dogfight, in the order a creation writes and
// delivers them: each a mission file and its briefing.
struct StagedMission {
  const char* mission;
  const char* briefing;
};
inline constexpr StagedMission kStagedMissions[] = {{kSingleMissionFile, kSingleBriefingFile},
                                                    {kCoopMissionFile, kCoopBriefingFile},
                                                    {kDogfightMissionFile, kDogfightBriefingFile}};
inline constexpr const char* kSeedsUsedFile = "0_SeedsUsedList.ini";

// The data folder's staging folder, where a creation writes its files.
std::string StagingFolder(Program& program);

} // namespace app
