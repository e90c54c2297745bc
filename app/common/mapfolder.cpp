#include "app/common/mapfolder.h"

#include <set>
#include <system_error>
#include <utility>

#include "platform/files/paths.h"

namespace app {

namespace fs = std::filesystem;

std::string MapFolderName(int mapNo) { return "map" + std::to_string(mapNo) + "\\"; }

std::string MapFolder(const DataReaders& readers, int mapNo) { return readers.gDataFolder + MapFolderName(mapNo); }

std::string MapFolder(const DataReaders& readers) { return MapFolder(readers, readers.gMapNo); }

std::optional<int> MapOfFolder(std::string_view name) {
  constexpr std::string_view kMap = "map";
  if (name.size() <= kMap.size() || name.substr(0, kMap.size()) != kMap) return std::nullopt;
  const std::string_view digits = name.substr(kMap.size());
  // As MapFolderName writes the number: no leading zero, within the 16-bit range.
  if (digits.size() > 5 || digits[0] == '0') return std::nullopt;
  int number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number > 32767) return std::nullopt;
  return number;
}

namespace {

// The first name of a relative path ("map2/way1.ini" gives "map2").
std::string_view firstName(std::string_view path) { return path.substr(0, path.find('/')); }

} // namespace

std::map<int, std::vector<files::LinkNowhere>> MapsAway(const std::string& dataFolder) {
  const fs::path folder = files::hostPath(dataFolder);
  std::map<int, std::vector<files::LinkNowhere>> away;
  for (files::LinkNowhere& link : files::linksNowhere(
           folder, [](const std::string& relative) { return MapOfFolder(firstName(relative)).has_value(); })) {
    const std::string relative = link.link.lexically_relative(folder).generic_string();
    away[*MapOfFolder(firstName(relative))].push_back(std::move(link));
  }
  return away;
}

bool WorksWithout(const fs::path& programFolder, const std::vector<std::string>& away) {
  // The maps away, by the data folder they lie in.
  std::map<fs::path, std::set<int>> maps;
  for (const std::string& place : away) {
    const fs::path path(place);
    std::vector<std::string> names;
    for (const fs::path& name : path) names.push_back(name.string());
    if (names.size() < 4 || names[0] != "ini" || names[2] != "main") return false;
    const std::optional<int> map = MapOfFolder(names[3]);
    if (!map) return false;
    maps[programFolder / names[0] / names[1] / names[2]].insert(*map);
  }
  for (const auto& [dataFolder, awayMaps] : maps) {
    bool another = false;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder, ec)) {
      const std::optional<int> map = MapOfFolder(entry.path().filename().string());
      another = another || (map && awayMaps.count(*map) == 0);
    }
    if (ec || !another) return false;
  }
  return true;
}

} // namespace app
