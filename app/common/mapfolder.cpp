/*
 * Names a map's folder in a data folder and reads back which map a folder name stands for.
 * MapCatalogue reads Map.ini and trans_MapNo.ini once, pairing each map with the number on its
 * same line. markAway then attaches places away to the map whose folder holds them and narrows the
 * offered list to maps without any. WorksWithout groups places away by data folder and builds a
 * catalogue for each to judge them.
 */
#include "app/common/mapfolder.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "app/common/filenames.h"
#include "app/common/wholenumber.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace app {

namespace fs = std::filesystem;

std::string MapFolderName(int mapNo) { return "map" + std::to_string(mapNo) + "\\"; }

std::string MapFolder(const DataReaders& readers, int mapNo) { return readers.gDataFolder + MapFolderName(mapNo); }

std::string MapFolder(const DataReaders& readers) { return MapFolder(readers, readers.gMapNo); }

std::optional<int> MapOfFolder(std::string_view name) {
  constexpr std::string_view kMap = "map";
  // The name needs at least one character after "map": "map" alone gives nothing.
  if (name.size() <= kMap.size() || name.substr(0, kMap.size()) != kMap) return std::nullopt;
  const std::string_view digits = name.substr(kMap.size());
  // As MapFolderName writes the number: no leading zero, within the 16-bit range.
  if (digits.size() > 5 || digits[0] == '0') return std::nullopt;
  int number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  // "map40000" passes the digit test but lies past the 16-bit range.
  if (number > 32767) return std::nullopt;
  return number;
}

std::optional<int> ListedMap::folderNumber() const {
  if (!number) return std::nullopt;
  try {
    // A number line that wholeNumber refuses by throwing counts as no number.
    return wholeNumber(*number);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

MapCatalogue::MapCatalogue(const std::string& dataFolder) : dataFolder_(dataFolder) {
  {
    // Every line is a map, the blank ones too, up to the file's last line.
    files::TextInput in(dataFolder + kMapList);
    // line keeps each map's index even for blank names, so it also indexes the same line of
    // trans_MapNo.ini.
    for (int line = 0; !in.atEnd(); ++line) maps_.push_back({in.readLine(), line, std::nullopt, {}});
  }
  try {
    files::TextInput in(dataFolder + kMapNumbers);
    while (!in.atEnd()) numbers_.push_back(in.readLine());
    // What asking for a line past them gives, as a lookup of the table tells it.
    in.readLine();
  } catch (const std::exception&) {
    // Whatever failure stops the reading, the extra read past the end included, is kept for
    // numbersFailure.
    numbersEnd_ = std::current_exception();
  }
  for (ListedMap& map : maps_)
    if (static_cast<std::size_t>(map.line) < numbers_.size()) map.number = numbers_[static_cast<std::size_t>(map.line)];
  // Until markAway runs, every map is offered.
  for (std::size_t i = 0; i < maps_.size(); ++i) offered_.push_back(i);
}

std::vector<PlaceAway> MapCatalogue::markAway(const std::vector<PlaceAway>& places) {
  const fs::path folder = files::hostPath(dataFolder_);
  std::vector<PlaceAway> elsewhere;
  for (const PlaceAway& place : places) {
    // The first name below the data folder: a map's folder is a folder of its own there.
    const std::optional<fs::path> below = files::partBelow(place.link.link, folder);
    // Only the first name below the data folder counts: a link at <data>\map3\x gives 3; a link
    // outside the data folder gives nothing and is handed back.
    const std::optional<int> number = below && !below->empty() ? MapOfFolder(below->begin()->string()) : std::nullopt;
    bool listed = false;
    for (ListedMap& map : maps_)
      if (number && map.folderNumber() == number) {
        map.away.push_back(place);
        listed = true;
      }
    if (!listed) elsewhere.push_back(place);
  }
  // offered_ is rebuilt from all the maps, so places marked by earlier calls still count.
  offered_.clear();
  for (std::size_t i = 0; i < maps_.size(); ++i)
    if (maps_[i].away.empty()) offered_.push_back(i);
  return elsewhere;
}

int MapCatalogue::lineOfOffered(int index) const {
  // With 3 maps offered, index 1 gives that map's line, while index 5 stays 5.
  return index >= 0 && static_cast<std::size_t>(index) < offered_.size()
             ? maps_[offered_[static_cast<std::size_t>(index)]].line
             : index;
}

const ListedMap* MapCatalogue::awayByName(const std::string& name) const {
  // As a list finds an entry: the same text, or the same letters in other capitals.
  auto sameLetters = [&](const std::string& other) {
    return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  // An exact match wins over a case-blind one, even one earlier in the list.
  for (const ListedMap& map : maps_)
    if (!map.away.empty() && map.name == name) return &map;
  for (const ListedMap& map : maps_)
    if (!map.away.empty() && sameLetters(map.name)) return &map;
  return nullptr;
}

std::optional<std::string> MapCatalogue::numberOf(int line) const {
  if (line < 0 || static_cast<std::size_t>(line) >= numbers_.size()) return std::nullopt;
  return numbers_[static_cast<std::size_t>(line)];
}

bool WorksWithout(const fs::path& programFolder, const std::vector<PlaceAway>& away) {
  // The places away, by the data folder ("ini\<version>\main\") they lie in.
  std::map<fs::path, std::vector<PlaceAway>> byDataFolder;
  for (const PlaceAway& place : away) {
    const std::optional<fs::path> below = files::partBelow(place.link.link, programFolder);
    if (!below) return false;
    std::vector<std::string> names;
    for (const fs::path& name : *below) names.push_back(name.string());
    if (names.size() < 4 || names[0] != "ini" || names[2] != "main") return false;
    byDataFolder[programFolder / names[0] / names[1] / names[2]].push_back(place);
  }
  for (const auto& [dataFolder, places] : byDataFolder) {
    try {
      MapCatalogue maps(dataFolder.string() + "/");
      // Fails when some place lies in no listed map's folder or no map stays offered; a map list
      // that cannot be read fails too.
      if (!maps.markAway(places).empty() || maps.offered().empty()) return false;
    } catch (const std::exception&) {
      return false;
    }
  }
  return true;
}

} // namespace app
