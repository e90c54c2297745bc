// The dogfight aircraft lists of an arena, from a mission's flights or a created mission's plan.
#include "app/common/dogfightlists.h"

#include <algorithm>

#include "app/common/staging.h"
#include "app/common/text.h"
#include "app/manager/missionlookups.h"
#include "app/writer/flightplan.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// Adds text to list unless it is there already: the order is that of the first meeting.
void addOnce(std::vector<std::string>& list, const std::string& text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

// The dogfight names of a side's classes; a side of a single class without one is empty.
std::vector<std::string> namesOf(const DataReaders& readers, const std::vector<std::string>& classes, bool aiAllowed) {
  std::vector<std::string> out;
  for (const std::string& cls : classes) {
    const std::string name = GetDFPlaneName(readers, cls, aiAllowed);
    if (name != kNothing) out.push_back(name);
  }
  return out;
}

} // namespace

DogfightLists MissionDogfightLists(const DataReaders& readers, const std::vector<DogfightFlight>& flights, bool aiAllowed) {
  std::vector<std::string> redClasses, blueClasses;
  DogfightLists lists;
  for (const DogfightFlight& flight : flights) {
    addOnce(flight.red ? redClasses : blueClasses, flight.className);
    if (!flight.place.empty()) addOnce(flight.red ? lists.redPlaces : lists.bluePlaces, flight.place);
  }
  lists.red = namesOf(readers, redClasses, aiAllowed);
  lists.blue = namesOf(readers, blueClasses, aiAllowed);
  return lists;
}

DogfightLists CreatedDogfightLists(const DataReaders& readers, const FlightPlan& plan, bool optRed, bool aiAllowed) {
  std::vector<std::string> redClasses, blueClasses;
  for (int row = 1; row <= FlightPlan::kWingRows; ++row) {
    const std::string& air = plan.Cell(row, kTrakAir);
    if (air.empty()) continue;
    addOnce(IsPlayerSideRow(row) == optRed ? redClasses : blueClasses, air);
  }
  DogfightLists lists;
  lists.red = namesOf(readers, redClasses, aiAllowed);
  lists.blue = namesOf(readers, blueClasses, aiAllowed);
  return lists;
}

std::vector<std::string> DogfightListLines(const DogfightLists& lists, bool withBornPlaces) {
  std::vector<std::string> out;
  const std::vector<std::string>&red = lists.red, &blue = lists.blue;
  if (withBornPlaces) {
    out.push_back("[BornPlace]");
    if (!red.empty())
      for (const std::string& place : lists.redPlaces) out.push_back("  1 3000 " + place);
    if (!blue.empty())
      for (const std::string& place : lists.bluePlaces) out.push_back("  2 3000 " + place);
    int number = 0;
    for (const auto* side : {&red, &blue}) {
      if (side->empty()) continue;
      for (std::size_t k = 0; k < (side == &red ? lists.redPlaces : lists.bluePlaces).size(); ++k) {
        out.push_back("[BornPlace" + std::to_string(number++) + "]");
        for (const std::string& name : *side) out.push_back("  " + name);
      }
    }
  }
  if (!red.empty()) {
    out.push_back("[RED]");
    for (const std::string& name : red) out.push_back("  " + name);
  }
  if (!blue.empty()) {
    out.push_back("[BLUE]");
    for (const std::string& name : blue) out.push_back("  " + name);
  }
  return out;
}

void WriteDogfightListsFile(Program& program, const DogfightLists& lists, bool withBornPlaces) {
  const std::vector<std::string> lines = DogfightListLines(lists, withBornPlaces);
  // Written whole or not at all: a failed build leaves the lists of the last one.
  files::rewriteWhole(StagingFolder(program) + kDogfightListsFile, [&](files::TextOutput& out) {
    for (const std::string& line : lines) out.writeLine(line);
  });
}

} // namespace app
