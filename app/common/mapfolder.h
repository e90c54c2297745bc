#pragma once
// Where a map's files lie in the data folder, and which maps there are: the maps of the map list
// file, each with its number, and those of them that are away.
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/datareaders.h"
#include "app/common/placeaway.h"

namespace app {

// A map's folder as named within the data folder: "map", its number and "\".
std::string MapFolderName(int mapNo);
// The same folder in the data folder; without a number, the chosen map's.
std::string MapFolder(const DataReaders& readers, int mapNo);
std::string MapFolder(const DataReaders& readers);
// The number of the map whose folder, in a data folder, bears the name ("map2" gives 2); nothing
// for any other name.
std::optional<int> MapOfFolder(std::string_view name);

// A map of the map list file (Map.ini).
struct ListedMap {
  std::string name;                    // as the map list shows it
  int line = 0;                        // its line of Map.ini, counted from 0, which the map's other lists share
  std::optional<std::string> number;   // the same line of trans_MapNo.ini, which names its folder; none where that has none
  // The places away at its folder or at a file of it (the player keeps it on a disk that is not
  // there): while there are any, the map is not offered.
  std::vector<PlaceAway> away;

  // The number as a folder's name bears it; nothing where the line is none or no number.
  std::optional<int> folderNumber() const;
};

// Which maps there are: those the map list file names, in its order, each with its number from
// trans_MapNo.ini; both files read once. A folder that the list does not name is no map.
class MapCatalogue {
public:
  MapCatalogue() = default;
  // Reads the lists of the data folder. Throws where the map list cannot be read; a number list
  // that cannot be read, or is short, leaves the maps it does not number without a number.
  explicit MapCatalogue(const std::string& dataFolder);

  // Marks the maps that a place away (its link by its host path) lies in, at their folder or
  // below it. The places that lie in no listed map's folder are given back.
  std::vector<PlaceAway> markAway(const std::vector<PlaceAway>& places);

  const std::vector<ListedMap>& maps() const { return maps_; }
  // The maps offered, those not away, in the list's order: their indexes in maps().
  const std::vector<std::size_t>& offered() const { return offered_; }
  // The line of Map.ini of the map offered at that index of the map list; an index past the
  // maps offered stands for the line itself.
  int lineOfOffered(int index) const;
  // The map not offered for being away, by its name as the map list would show it (the same
  // text, else the same letters in other capitals); nothing for any other name.
  const ListedMap* awayByName(const std::string& name) const;
  // The number's text in that line of trans_MapNo.ini; nothing where the file has no such line.
  std::optional<std::string> numberOf(int line) const;
  // Why a line that the number list lacks could not be read: the file's failure, or its end.
  const std::exception_ptr& numbersFailure() const { return numbersEnd_; }

private:
  std::string dataFolder_;
  std::vector<ListedMap> maps_;
  std::vector<std::size_t> offered_;
  std::vector<std::string> numbers_;   // every line of trans_MapNo.ini
  std::exception_ptr numbersEnd_;
};

// Whether the program works without the places of a program folder that are away (links that
// lead nowhere): only where each lies in the folder of a map that the data folder's map list
// names, and that list names another map, not away.
bool WorksWithout(const std::filesystem::path& programFolder, const std::vector<PlaceAway>& away);

// A map and a mission type as a set-up file names them.
struct MapChoice {
  std::string map, type;
};

// The files of a map's folder: its mission types' names and their numbers, and the files of a
// mission type, named by its number followed by these.
inline constexpr const char* kMissionTypeList = "MissionType.ini";
inline constexpr const char* kMissionTypeNumbers = "trans_mission.ini";
inline constexpr const char* kFlightAssignFile = "_flightassign.ini";
inline constexpr const char* kMoveLandingFile = "_movelanding.ini";
inline constexpr const char* kRocketFile = "_rocket.ini";
inline constexpr const char* kRocketBlueFile = "_rocketBlue.ini";

} // namespace app
