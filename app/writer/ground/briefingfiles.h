#pragma once
// The briefing files of a created mission, one each beside the staged single, coop and
// dogfight mission files: the menu name, the summary shown before the mission and the briefing
// text, from the custom briefing, its automatic header and the map's default briefing.
#include "app/shell/program.h"

namespace app {

inline constexpr const char* kSingleBriefingFile = "0_VXMGSingleMission.properties";
inline constexpr const char* kCoopBriefingFile = "0_VXMGCoopMission.properties";
inline constexpr const char* kDogfightBriefingFile = "0_VXMGDogfightMission.properties";

// Rewrites the three staged briefing files. The briefing window's text and header box end as
// they were. A failure shows the file read box ("Main->CreateBriefing") and returns false;
// the files already written stay, the one being written keeps its previous content.
bool CreateBriefing(Program& program);

} // namespace app
