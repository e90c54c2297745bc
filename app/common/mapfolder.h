#pragma once
// Where a map's files lie in the data folder.
#include <string>

#include "app/common/program.h"

namespace app {

// A map's folder in the data folder: "map", its number and "\"; without a number, the chosen
// map's.
std::string MapFolder(const Program& program, int mapNo);
std::string MapFolder(const Program& program);

} // namespace app
