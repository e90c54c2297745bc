#include "app/common/mapfolder.h"

namespace app {

std::string MapFolder(const Program& program, int mapNo) {
  return program.gDataFolder + "map" + std::to_string(mapNo) + "\\";
}

std::string MapFolder(const Program& program) { return MapFolder(program, program.gMapNo); }

} // namespace app
