#pragma once
// The V-1 launch lines of a created mission's [Rocket] section, from the map's launch sites and
// the rockets editor's settings.
#include <string>

#include "app/writer/creation.h"
#include "app/writer/request.h"
#include "platform/files/textfile.h"

namespace app {

// Writes the launch sites that the rockets editor enables, and their clones. A failure ends the
// rocket lines of this file and fails the creation, its fault "Error: Main->mwWriteRocket" with
// its cause (the file and line where it has one) added to the fault list for the creation's first
// failure only: the staged files share their sites and settings. Without a flight plan to aim
// with, only the lines that aim at a flight are left out (and the fault is added).
void mwWriteRocket(const CreationContext& context, const MissionRequest& request, files::TextOutput& file);

// The slot key of the other side's flight p + 1 that group g (0 red, 1 blue) aims at with the
// target choice t: 1 and 2 its airfield, 3 and 4 its seaplane base; "" for any other choice.
std::string GetFlightAssignKey(const MissionRequest& request, int g, int p, int t);

} // namespace app
