// The dogfight file's born places and their aircraft lists.
#include <map>
#include <set>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/catalogues.h"
#include "app/common/datafiles.h"
#include "app/common/dogfightlists.h"
#include "app/common/filehelpers.h"
#include "app/common/staging.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/random/randomsets.h"
#include "app/writer/ground/bornplaces.h"

namespace app {

namespace {

std::string armyOf(const std::string& sideWord) { return sideWord == "Red" ? "1" : "2"; }

// The born places of a spawn file: every line after its section line that is neither blank
// (which would make a born place of no side) nor a section line.
std::vector<std::string> bornPlaceLines(const std::string& spawnFile) {
  files::TextInput in(spawnFile);
  in.readLine();
  std::vector<std::string> places;
  while (!in.atEnd()) {
    const std::string line = TrimBlanks(in.readLine());
    if (!line.empty() && line[0] != '[') places.push_back(line);
  }
  return places;
}

// The dogfight names of the current rule set's aircraft, with the side each serves. An aircraft
// the catalogue does not hold, or whose dogfight name is VXNOTHING, offers nothing.
struct RuleSetName {
  std::string name;
  std::string team;
};

std::vector<RuleSetName> ruleSetNames(const CreationContext& context, int setNo, const std::string& namesFile) {
  std::map<std::string, int> recordOf;   // display name -> catalogue record, the first one
  {
    Catalogue<AircraftRecord> records(context.readers);
    for (std::size_t i = 0; records->has(i); ++i) recordOf.emplace(records->at(i).name, records->at(i).place.record);
  }
  std::vector<std::string> names;
  {
    files::TextInput in(namesFile);
    while (in.moreRecords()) names.push_back(in.readLine());
  }
  std::vector<RuleSetName> out;
  ReadRuleSet(context.readers, setNo, [&](const RuleSetRecord& record) {
    const auto found = recordOf.find(record.aircraft);
    if (found == recordOf.end()) return;
    const int number = found->second;
    if (number > static_cast<int>(names.size()))
      throw DamagedData(namesFile, number, "", "it has no line for the aircraft '" + record.aircraft + "'.");
    const std::string& name = names[number - 1];
    CheckMissionValue(namesFile, number, "", name);
    if (name != kNothing) out.push_back({name, record.team});
  });
  return out;
}

} // namespace

std::string SpawnFile(const std::string& mapFolder, const std::string& type, const std::string& ownWord,
                      bool noMission, bool spawnAll) {
  auto first = [&](std::initializer_list<std::string> names) -> std::string {
    for (const std::string& name : names)
      if (FileExists(mapFolder + name)) return mapFolder + name;
    return "";
  };
  if (noMission) return first({type + "_spawnAll.ini"});
  std::string path;
  if (spawnAll) path = first({type + "_spawnAll" + ownWord + ".ini", "0_spawnAll" + ownWord + ".ini"});
  if (path.empty()) path = first({type + "_spawn" + ownWord + ".ini", "0_spawn" + ownWord + ".ini"});
  return path;
}

void mwWriteBornPlaces(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                       files::TextOutput& file, const std::string& mapFolder, const std::string& type,
                       const std::string& ownWord, const std::string& otherWord, bool noMission) {
  const MainWindowValues& main = request.frmMain;
  const std::string spawn = SpawnFile(mapFolder, type, ownWord, noMission, main.chkSpawnAll == 1);
  if (spawn.empty()) {
    if (!noMission)
      context.faults->add(TextFault("Dogfight Arena does not have Spawn areas.  Multiplayer Dogfights will not be "
                                  "available in this mission.",
                                  ui::Icon::Critical, "Born Place Not Specified"));
    return;
  }
  const std::string ownArmy = armyOf(ownWord), otherArmy = armyOf(otherWord);
  files::TextInput in(spawn);
  while (!in.atEnd()) {
    std::string line = in.readLine();
    const std::string text = TrimBlanks(line);
    // A blank line would be a born place of no side.
    if (text.empty()) continue;
    if (text[0] != '[') {
      const std::string army = text.substr(0, 1);
      if (main.chkNPF == 1 && army == ownArmy) line += " 0";
      if (main.chkNPE == 1 && army == otherArmy) line += " 0";
    }
    CheckMissionValue(spawn, 0, "", line);
    WriteLine(file, line);
  }
  in.close();
  mwWriteBornPlaceLists(context, request, plan, file, spawn);
}

void mwWriteBornPlaceLists(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                           files::TextOutput& file, const std::string& spawnFile) {
  const MainWindowValues& main = request.frmMain;
  TrappedWith(
      [&] {
        const std::vector<std::string> places = bornPlaceLines(spawnFile);
        // Every list is worked out before the first is written, so a failure writes none.
        const bool fromFlights = main.chkNoRule == 1;
        DogfightLists flightLists;
        std::vector<RuleSetName> ruleNames;
        if (fromFlights) {
          // The same lists of this creation's own flights serve every born place.
          flightLists = CreatedDogfightLists(context.readers, plan, main.optRed, main.chkNoAi != 1);
        } else {
          // Only the rule set's lists need the rule sets.
          const int setNo = RuleSetNumberAt(context.readers, request.frmRandom.cmbPickSet.ListIndex);
          ruleNames = ruleSetNames(context, setNo, DogfightNamesFile(context.readers, main.chkNoAi != 1));
        }

        for (std::size_t n = 0; n < places.size(); ++n) {
          WriteLine(file, "[BornPlace" + std::to_string(n) + "]");
          const std::string army = TrimBlanks(places[n].substr(0, 2));
          if (fromFlights) {
            // A born place of neither side takes the blue list.
            for (const std::string& name : army == "1" ? flightLists.red : flightLists.blue) WriteLine(file, "  " + name);
            continue;
          }
          // An aircraft and its ace share a name: the list offers it once.
          std::set<std::string> offered;
          for (const RuleSetName& aircraft : ruleNames)
            if ((aircraft.team == army || aircraft.team == "a") && offered.insert(aircraft.name).second)
              WriteLine(file, "  " + aircraft.name);
        }
      },
      [&](const std::exception& error) {
        // A file that failed is named, with the system's reason; a damaged one names its record.
        context.faults->add(StepErrorFault(
            "An error occurred while attempting to specify MP Dogfight Arena planes to Spawn Points/Bases.", error,
            ui::Icon::Critical, "Dogfight Arena Error"));
      });
}

} // namespace app
