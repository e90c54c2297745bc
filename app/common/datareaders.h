#pragma once
// What the shared data readers read of the program: the data and game folders, the chosen map
// and the catalogues read once for the running span of lookups. A creation hands its steps the
// program as this alone, read only, so that no step sets a value of the program.
#include <string>

namespace app {

class CreationCatalogues;

struct DataReaders {
  std::string gDataFolder;   // ini folder + data version + "\main\"
  std::string gGameFolder;   // the game's folder, ending in "\"
  int gMapNo = 0;            // the chosen map's number: MapFolder() names its folder
  // The catalogues read for the running span of lookups (CataloguesReadOnce); none outside one.
  CreationCatalogues* catalogues = nullptr;
};

} // namespace app
