#pragma once
// Delivery of the staged missions into the game's mission menus, the played-mission cache and its
// size, and the message missions.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/common/outcome.h"
#include "app/writer/creation.h"
#include "app/writer/writerhost.h"

namespace files {
class FileSet;
}

namespace app {

// ---- The game's mission menus

// The ten menu folders, in the order in which they are made.
enum MenuSlot {
  kSinglePlay = 0,
  kSingleSaved = 1,
  kCoopMessage = 2,
  kCoopSaved = 3,
  kCoopPlay = 4,
  kCoopCreate = 5,
  kSingleCreate = 6,
  kDogfightPlay = 7,
  kDogfightCreate = 8,
  kDogfightSaved = 9,
};

// "Aldevrone" with the plain spelling of the names, else "Äldevrone": the product word of the menu folder names.
std::string ProductWord(const DeliveryContext& context);
// The game folder's "Missions\Single\NN\", which holds the single menus and their background.
std::string SingleMenuRoot(const DeliveryContext& context);
// The full paths of the ten menu folders, without a final "\", in the current spelling.
std::array<std::string, 10> GameMenuFolders(const DeliveryContext& context);
// The program's ini folder, ending in "\".
std::string IniFolder(const DeliveryContext& context);

// The name of a delivered mission: the time stamp, "m", the map part, "_", the mission-type part,
// from the number of the chosen map (gMapNo) and the mission type's place in its list.
std::string MakeCacheName(const DeliveryContext& context, const MainWindowValues& main);
// The size of the played-mission cache from "savedfilescache.ini": 100 when the file is missing,
// empty, negative or not a number; 310 at most; 0 means the cache is off.
int GetCacheSize(const DeliveryContext& context);

// What a delivery gives: the name under which the game's menus hold the missions, which the
// command keeps for the program, and what it leaves its command to do.
struct Delivery {
  std::string cacheName;
  DeliveryFollowUp followUp;
};
// A failed delivery put no mission into the game's menus; its fault tells how it is shown.
using DeliveryOutcome = Outcome<Delivery, CreationFault>;

// What goes into the menus with the missions, given the name they are delivered under; it
// reports its own failures.
using DeliveryAlongside = std::function<void(const std::string& cacheName)>;
// The fault of the command whose change could not reach the disk, for the error that stopped
// it; none leaves it to the delivery's box.
using DeliveryChangeFailed = std::function<std::optional<CreationFault>(const std::exception&)>;

// Places the staged missions and their briefing files into the game's menus and the cache,
// named after the main window's map and mission type, in one step: a failure at any step leaves
// the menus as they were, and its box goes to the fault list. Once the missions are in the menus
// the message missions follow on their own (a note tells of those that could not be copied), then
// the cache's overflow warning.
//
// A command that staged the missions in a change of its own (FileSet::gather) hands it over:
// the staged files and the menus then change together, with what goes `alongside`, or not at
// all (a failed delivery abandons the change). `changeFailed` may give the fault of the command
// that wrote the change when it cannot reach the disk.
//
// A command whose dogfight form no player could fly leaves it out (Arena::LeftOut): the single
// and coop forms go as ever, and the dogfight menus keep what they held.
enum class Arena { Delivered, LeftOut };
DeliveryOutcome mwCopyMissionFiles(const DeliveryContext& context, const MainWindowValues& main, WriterHost& host,
                                   files::FileSet* change = nullptr, const DeliveryAlongside& alongside = {},
                                   const DeliveryChangeFailed& changeFailed = {}, Arena arena = Arena::Delivered);

// Tools > "Played Mission Cache" > mnuToolsCacheControl, which the overflow warning of a
// delivery offers too.
void ChangeCacheSize(const DeliveryContext& context);

// ---- Message missions
// "Missions\Single\RU\( Aldevrone Message Below )" of the game folder, in the current spelling.
std::string MessageFolder(const DeliveryContext& context);
// Copies the shipped message missions into the game, or the fault of the step that failed
// (the step as its record, the cause as its reason).
Done mwCopyMessages(const DeliveryContext& context);

} // namespace app
