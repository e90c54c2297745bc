#pragma once
// Where a map's files lie in the data folder.
#include <string>

#include "app/common/program.h"

namespace app {

// A map's folder as named within the data folder: "map", its number and "\".
std::string MapFolderName(int mapNo);
// The same folder in the data folder; without a number, the chosen map's.
std::string MapFolder(const Program& program, int mapNo);
std::string MapFolder(const Program& program);

} // namespace app
