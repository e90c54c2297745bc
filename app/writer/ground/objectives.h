#pragma once
// The objectives of a created mission's [Target] section: the default objectives of the
// mission type and the ground-attack objectives of one flight's point of view.
#include <string>

#include "app/writer/creation.h"
#include "app/writer/ground/groundsections.h"
#include "platform/files/textfile.h"

namespace app {

// Asks the map's objective groups that the mission type, the flight plan and the objective
// boxes call for, each with its objective text, through the group copier. A wing whose route
// block's line count is no number fails it (the header step then reports the creation failed).
void mwWriteTargets(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                    files::TextOutput& file, GroundCreation& creation);

// Writes the objective lines of the map's ground objective file (blocks by side and flight) for
// the point of view chosen in the main window's cmbGroundWin; those of the other side turned
// into the player's side's form. A failure shows "Error: Main->mwGroundObjectives" and writes
// nothing more.
void mwGroundObjectives(const CreationContext& context, const MissionRequest& request, files::TextOutput& file,
                        const std::string& path, const std::string& ownWord);

} // namespace app
