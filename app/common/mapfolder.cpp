#include "app/common/mapfolder.h"

namespace app {

std::string MapFolderName(int mapNo) { return "map" + std::to_string(mapNo) + "\\"; }

std::string MapFolder(const DataReaders& readers, int mapNo) { return readers.gDataFolder + MapFolderName(mapNo); }

std::string MapFolder(const DataReaders& readers) { return MapFolder(readers, readers.gMapNo); }

} // namespace app
