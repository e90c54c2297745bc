#pragma once
// The V-1 launch lines of a created mission's [Rocket] section, from the map's launch sites and
// the rockets editor's settings.
#include <string>

#include "app/writer/creation.h"
#include "app/common/program.h"
#include "app/writer/request.h"
#include "platform/files/textfile.h"

namespace app {

// Writes the launch sites that the rockets editor enables, and their clones. A failure shows
// "Error: Main->mwWriteRocket" with its cause (the file and line where it has one) and ends the
// rocket lines of this file; without a flight plan to aim with, only the lines that aim at a
// flight are left out (and the box shows).
void mwWriteRocket(const CreationContext& context, const MissionRequest& request, files::TextOutput& file);
// The same within a creation: the box shows for the creation's first failure only, which is
// kept in creationFault. Returns whether every line was written.
bool mwWriteRocket(const CreationContext& context, const MissionRequest& request, files::TextOutput& file,
                   std::string& creationFault);

// The slot key of the other side's flight p + 1 that group g (0 red, 1 blue) aims at with the
// target choice t: 1 and 2 its airfield, 3 and 4 its seaplane base; "" for any other choice.
std::string GetFlightAssignKey(const MissionRequest& request, int g, int p, int t);

} // namespace app
