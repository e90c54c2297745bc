#pragma once
// The clone flights' part of a creation: the names of the clones after the seed wings in the
// [Wing] list, and the clones' wing and waypoint sections after the seeds' sections.
#include "app/shell/program.h"
#include "platform/files/textfile.h"

namespace app {

// Whether a row of the flight plan table has clone flights (a clone count neither "0" nor empty).
bool HasCloneFlights(Program& program);
// Finds a free wing name for every clone and keeps them in the staging folder's work files.
void MakeCloneWingFiles(Program& program);
// Appends the clone names to the [Wing] list of an open mission file.
void WriteCloneWing(Program& program, files::TextOutput& file);
// Writes the wing and waypoint sections of every clone into an open mission file.
void mwWriteCloneFlights(Program& program, files::TextOutput& file);

} // namespace app
