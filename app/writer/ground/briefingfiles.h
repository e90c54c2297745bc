#pragma once
// The briefing files of a created mission, one each beside the staged single, coop and
// dogfight mission files: the menu name, the summary shown before the mission and the briefing
// text, from the custom briefing, its automatic header and the map's default briefing.
#include "app/writer/creation.h"
#include "app/common/staging.h"
#include "app/writer/request.h"

namespace files {
class FileSet;
}

namespace app {

// Rewrites the three staged briefing files together: into `with`, where they wait to be put in
// place with the files they go with, or else at once. A failure gives the fault of the file read
// box ("Main->CreateBriefing"); the three files are then as they were.
CreationStep CreateBriefing(const CreationContext& context, const MissionRequest& request, files::FileSet* with = nullptr);

} // namespace app
