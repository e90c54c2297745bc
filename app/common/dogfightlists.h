#pragma once
// The dogfight aircraft lists: the dogfight names each side offers in an arena, and the born
// places of a converted mission's flights. The flight selector writes them into the staging
// folder's lists file for the manager's dogfight conversion; the mission writer takes the lists
// of its own flights as values.
#include <string>
#include <vector>

#include "app/common/program.h"

namespace app {

class FlightPlan;

// The lists file of the staging folder, which the dogfight conversion reads back.
inline constexpr const char* kDogfightListsFile = "mm_DFTemp.mis";

// Each side's dogfight names, once each in the order first met; a class whose name is VXNOTHING
// gives none. The born places ("x y") come only from a mission's flights.
struct DogfightLists {
  std::vector<std::string> red, blue;
  std::vector<std::string> redPlaces, bluePlaces;
};

// A flight of a mission read into the flight selector: its class, its side and the place where
// its pilots are born (its last waypoint, else its take-off point; empty for none).
struct DogfightFlight {
  std::string className;
  bool red = true;
  std::string place;
};

// The lists of a mission's flights. aiAllowed picks the names for an arena with AI flights.
// Traps nothing: a missing or short names file is the caller's error.
DogfightLists MissionDogfightLists(const DataReaders& readers, const std::vector<DogfightFlight>& flights, bool aiAllowed);

// The lists of a created mission's flights: the aircraft class of each wing row of its plan;
// the first eight rows are the player's side (red when optRed), the others the enemy's.
DogfightLists CreatedDogfightLists(const DataReaders& readers, const FlightPlan& plan, bool optRed, bool aiAllowed);

// The lines of the lists file: with born places, "[BornPlace]", its lines and one aircraft list a
// born place; then "[RED]" and "[BLUE]" with their names, each only when that side offers any.
std::vector<std::string> DogfightListLines(const DogfightLists& lists, bool withBornPlaces);

// Writes the lists file into the staging folder, whole or not at all.
void WriteDogfightListsFile(Program& program, const DogfightLists& lists, bool withBornPlaces);

} // namespace app
