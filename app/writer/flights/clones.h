#pragma once
// Clone flights: copies of a flight group placed beside it in the air, each a wing of its own.
// Their wing names are found before any wing section is written and kept in work files in the
// staging folder; the names close the [Wing] list, and the clones' wing and waypoint sections
// follow the seeds' sections. Also the clone limit that the flight editor offers.
#include <string>

#include "app/writer/creation.h"
#include "app/writer/flights/plan.h"
#include "app/writer/request.h"
#include "platform/files/textfile.h"

namespace app {

struct RouteContext;

// Work files in the staging folder, one wing name a line.
inline constexpr const char* kTotalUsedFile = "0_TotalUsedList.ini";   // seeds, then every clone
inline constexpr const char* kCloneUsedFile = "0_CloneUsedList.ini";   // the clones, in the order found
// "Seed" + k + "Clone.ini" of plan row k (1-16): line j names clone j of that row.
std::string SeedCloneFile(const CreationContext& context, int planRow);

// ---- The clone limit

// ---- Clone wing names

// Whether a row of the flight plan table has clone flights (a clone count neither "0" nor empty).
bool HasCloneFlights(const FlightPlan& plan);

// Finds a free wing name for every clone and keeps them in the staging folder's work files.
// A failure, or a side whose list has no free name left, gives the fault of the file handling
// box ("Main->MakeCloneWingFiles"); the names found until then stay.
CreationStep MakeCloneWingFiles(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan);

// Appends the clone names to the [Wing] list of an open mission file. A failure gives the fault
// of the file read box ("Main->WriteCloneWing").
CreationStep WriteCloneWing(const CreationContext& context, files::TextOutput& file);

// The wing name of clone n (from 1) of plan row planRow, as its seed file holds it: each seed
// file is read once for the creation. A missing file, or one with fewer names, fails as reading
// it does.
const std::string& CloneName(const CreationContext& context, int planRow, long n);

// The wing name of clone n of the second part of plan row planRow (row planRow + 4): a master's
// clone guides that clone of its remote. "" for n below 1; a missing name shows
// "Error: Module1->MistelTarget" and gives "".
std::string MistelTarget(const CreationContext& context, int planRow, long n);

// ---- Clone sections

// A clone's place beside its seed: metres on the map (dx, dy) and of height (dz), as whole
// numbers in text.
struct CloneOffsets {
  std::string dx, dy, dz;
};
// The place of clone n in rings of eight around the seed, for the spacing X, Y and the height
// steps H1 (within a ring) and H2 (from ring to ring); "0" three times for n below 1. A text
// that is no number, or a result beyond the 32-bit range, shows
// "Error: Module1->GetCloneValues" and gives three empty texts.
CloneOffsets GetCloneValues(const CreationContext& context, const std::string& x, const std::string& y,
                            const std::string& h1, const std::string& h2, const std::string& n);

// How often a random choice for a clone is drawn again before the first entry that fits is
// taken instead.
inline constexpr int kCloneRedraws = 50;

// The entries a random clone aircraft fell on, as the flight editor lists them.
struct CloneAircraftChoice {
  std::string aircraft, loadout;
};
// A random aircraft and loadout for a clone of the given side (1 red, 2 blue), from the rule
// set's aircraft of the side in the request: its class (Air), loadout code (Wep) and kind (Flag,
// "Seaplane" or "Normal"), and in `chosen`, when given, the entries it fell on. No combination
// aircraft (ace, special, carrier, drone, remote) and no empty loadout is chosen; when none is
// left to choose, the box "Error: Main->cloneRandomPlane" shows and the record is empty.
AirAndLoadRecord cloneRandomPlane(const CreationContext& context, const MissionRequest& request, int side,
                                  CloneAircraftChoice* chosen = nullptr);

// Writes the wing and waypoint sections of every clone into an open mission file. A failure
// ends the clones of this file and gives the fault of the file read box
// ("Main->mwWriteCloneFlights"); the lines written stay.
// `route` is the creation's, shared with its wings; the skin folder of random skins goes into
// produced.
CreationStep mwWriteCloneFlights(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                         files::TextOutput& file, RouteContext& route, CreationProducts& produced);

} // namespace app
