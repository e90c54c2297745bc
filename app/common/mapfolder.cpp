#include "app/common/mapfolder.h"

namespace app {

std::string MapFolderName(int mapNo) { return "map" + std::to_string(mapNo) + "\\"; }

std::string MapFolder(const Program& program, int mapNo) { return program.gDataFolder + MapFolderName(mapNo); }

std::string MapFolder(const Program& program) { return MapFolder(program, program.gMapNo); }

} // namespace app
