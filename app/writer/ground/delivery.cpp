// Delivery of the staged missions into the game's mission menus and the played-mission cache.
#include "app/writer/ground/delivery.h"

#include <cmath>
#include <optional>

#include "app/common/filehelpers.h"
#include "app/common/filenames.h"
#include "app/common/staging.h"
#include "app/common/timestamps.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/writer/ground/deliverysteps.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/rewrite.h"

namespace app {

namespace {

// The three folder names, padded to a fixed width; both spellings have nine letters.
std::string playName(const std::string& word) { return "(      Play " + word + " Mission      )"; }
std::string createName(const std::string& word) { return "(   Create " + word + " Mission     )"; }
std::string savedName(const std::string& word) { return "(   Saved " + word + " Missions    )"; }

std::string overflowText(int size) {
  return "As you may know, VXMG keeps a copy of every file you generate and saves it as an IL-2 mission file in "
         "directories called '(Saved Aldevrone Missions)'.  This is done for your convenience as in the future you "
         "may want to load your generated missions in the IL-2 Full Mission Builder (FMB) so that you can edit the "
         "files further.\r\n"
         "\r\n"
         "Currently your Mission Backup File Cache size of " +
         std::to_string(size) +
         " files has been overflowed.  You have three options:\r\n"
         "1) YES - To INCREASE your Cache file settings, or DISABLE caching completely.\r\n"
         "\r\n"
         "2) NO - To ERASE some of the files in your VXMG Cache.\r\n"
         "\r\n"
         "3) CANCEL - To Ignore this message for now.  The next time you generate a mission you will get this "
         "message again.\r\n"
         "\r\n"
         "(Note:  You can change your Cache settings any time by using the 'Tools' menu and then selecting 'Played "
         "Mission Cache'.)";
}

const char* const kSpellingRecovery =
    "There was an error, however, VXMG will attempt to fix it.  Please read this information.  VXMG Could not create "
    "directories in the IL-2 FB 'Missions' subfolder.  Most likely you are using a computer at a location which uses "
    "extended UNICODE character sets, such as Hebrew.  VXMG will close and fix this so that the next time you use "
    "VXMG you will not receive this message, and VXMG will operate properly.  90% of the time this will be the "
    "problem, however if you are still receiving this message, please make sure that the permissions to create "
    "directories are set in your PC in that directory.  VXMG will now close.";

// A part of the cache name: longer than two characters it becomes "x" and its last character,
// shorter it gets a leading "0".
std::string cacheNamePart(int value) {
  std::string part = std::to_string(value);
  if (part.size() > 2) part = "x" + part.substr(part.size() - 1);
  if (part.size() < 2) part = "0" + part;
  return part;
}

} // namespace

std::string ProductWord(const DeliveryContext& context) { return context.unicodeNames ? "Aldevrone" : "Äldevrone"; }

std::string SingleMenuRoot(const DeliveryContext& context) { return context.gameFolder + "Missions\\Single\\NN\\"; }

std::array<std::string, 10> GameMenuFolders(const DeliveryContext& context) {
  const std::string word = ProductWord(context);
  const std::string single = SingleMenuRoot(context);
  const std::string coop = context.gameFolder + "Missions\\Net\\coop\\";
  const std::string dogfight = context.gameFolder + "Missions\\Net\\dogfight\\";
  return {single + playName(word),   single + savedName(word),    coop + "1",
          coop + savedName(word),    coop + playName(word),       coop + createName(word),
          single + createName(word), dogfight + playName(word),   dogfight + createName(word),
          dogfight + savedName(word)};
}

std::string IniFolder(const DeliveryContext& context) { return context.programFolder + "\\ini\\"; }

std::string MakeCacheName(const DeliveryContext& context, const MainWindowValues& main) {
  const int mapPart = main.gMapNo + 1;
  const int typePart = main.cmbMissionType.ListIndex + 1;
  return MakeTimeStamp(context.clock) + "m" + cacheNamePart(mapPart) + "_" + cacheNamePart(typePart);
}

int GetCacheSize(const DeliveryContext& context) {
  constexpr int kDefault = 100;
  std::string text;
  const bool read = SkipOnError([&] { text = OneLineFile(IniFolder(context) + kCacheSizeFile, false); });
  if (!read) return kDefault;   // an empty or unreadable file
  const std::optional<double> value = DecimalNumber(text);
  // A blank, damaged file or a negative size gives the default, not an error.
  if (!value || *value < 0) return kDefault;
  if (*value > 310) return 310;
  return static_cast<int>(std::nearbyint(*value));   // halves to even
}

namespace {

// What the menus' change leaves to be done after it: the name the missions go under, and the
// size of the played-mission cache with the missions it holds once this one is in it (both 0
// while the cache is off).
struct Placed {
  std::string cacheName;
  int cacheSize = 0;
  int cached = 0;
};

// The missions that a saved folder holds once the mission of this name is in it.
int cachedWith(const std::string& folder, const std::string& cacheName) {
  const int there = CountFiles(folder + "\\*.mis");
  return FileExists(folder + "\\" + cacheName + ".mis") ? there : there + 1;
}

// The menus made ready, in the steps' new files: the folders made, the play folders emptied, the
// reset missions, the missions under their name, the menu background and the cache's copies; the
// cache counted. Every folder is read here: the game's menus have not changed yet.
Placed prepareMenus(delivery::Steps& steps, const DeliveryContext& context, const MainWindowValues& main,
                    Arena arena) {
  const std::string staging = context.staging();
  const std::array<std::string, 10> folders = GameMenuFolders(context);
  steps.makeFolder(SingleMenuRoot(context));
  for (const std::string& folder : folders) steps.makeFolder(folder);

  // The forms delivered: a dogfight form left out leaves its menus as they were.
  const int forms = arena == Arena::Delivered ? 3 : 2;
  const MenuSlot play[] = {kSinglePlay, kCoopPlay, kDogfightPlay};
  for (int i = 0; i < forms; ++i) steps.emptyFolder(folders[play[i]]);

  const std::string single = staging + "single\\";
  const std::string coop = staging + "coop\\";
  auto copyPair = [&](const std::string& from, const std::string& name, const std::string& folder) {
    for (const char* ext : {".mis", ".properties"}) steps.copy(from + name + ext, folder + "\\" + name + ext);
  };
  copyPair(single, "Z_VXMGSingleReset", folders[kSinglePlay]);
  copyPair(single, "Z_VXMGCreateReset", folders[kSingleCreate]);
  copyPair(coop, "Z_VXMGCoopReset", folders[kCoopPlay]);
  copyPair(coop, "Z_VXMGCreateReset", folders[kCoopCreate]);
  copyPair(coop, "Z_VXMGCoopReset", folders[kDogfightPlay]);
  copyPair(coop, "Z_VXMGCreateReset", folders[kDogfightCreate]);

  Placed placed;
  placed.cacheName = steps.value("the name of the mission", [&] { return MakeCacheName(context, main); });
  // Each staged mission and its briefing, under the delivered mission's name.
  auto copyStaged = [&](const StagedMission& staged, const std::string& folder) {
    steps.copy(staging + staged.mission, folder + "\\" + placed.cacheName + ".mis");
    steps.copy(staging + staged.briefing, folder + "\\" + placed.cacheName + ".properties");
  };
  for (int i = 0; i < forms; ++i) copyStaged(kStagedMissions[i], folders[play[i]]);

  const std::string root = SingleMenuRoot(context);
  const std::string background = staging + "background\\";
  if (!FileExists(root + "background.mat")) steps.copy(background + "background.mat", root + "background.mat");
  const std::string oneTime = IniFolder(context) + "OneTimeUpdate.ini";
  if (FileExists(oneTime) || !FileExists(root + "background.tga")) {
    steps.copy(background + "background.tga", root + "background.tga");
    if (FileExists(oneTime)) steps.remove(oneTime);
  }

  placed.cacheSize = steps.value("the size of the played-mission cache", [&] { return GetCacheSize(context); });
  if (placed.cacheSize == 0) return placed;
  const MenuSlot saved[] = {kSingleSaved, kCoopSaved, kDogfightSaved};
  for (int i = 0; i < forms; ++i) copyStaged(kStagedMissions[i], folders[saved[i]]);
  placed.cached = steps.value("the missions of the played-mission cache",
                              [&] { return cachedWith(folders[kSingleSaved], placed.cacheName); });
  return placed;
}

// A delivery stopped at a step: the box says which and why, and nothing is in the menus. A folder
// name in the umlaut spelling that this machine cannot make switches to the plain spelling from
// the next start; the caller ends the program then.
CreationFault notPlaced(const DeliveryContext& context, const delivery::Steps& steps, const Fault& fault) {
  if (steps.failedOnSpelling()) {
    context.faults->fail(TextFault(kSpellingRecovery, ui::Icon::Information,
                                   "RESTART VXMG: International Error Creating Directories"));
    MakeEmptyFile(context.faults->files(), IniFolder(context) + kUnicodeMarker);
  } else {
    steps.reportFailure("The mission was NOT placed in the game's mission menus.", fault);
  }
  return StoppedByGathered("the delivery");
}

// The command's change, the menus' new files in it, reaches the disk; the fault of a file that
// cannot be written is the command's own where it gives one, else the delivery's.
CreationStep commitChange(const DeliveryContext& context, const delivery::Steps& steps, files::FileSet& change,
                          const DeliveryChangeFailed& changeFailed) {
  CreationStep committed = StepDone();
  TrappedWith([&] { change.commit(); }, [&](const std::exception& error) {
    if (const std::optional<CreationFault> own = changeFailed ? changeFailed(error) : std::nullopt) {
      committed = *own;
      return;
    }
    const Fault fault{"", "putting the new files in their places", delivery::Steps::causeOf(error)};
    committed = notPlaced(context, steps, fault);
  });
  return committed;
}

// The message missions, on their own once the missions are in the menus; the notice of those
// that could not be copied, if any.
std::optional<CreationFault> copyMessages(const DeliveryContext& context) {
  if (FileExists(IniFolder(context) + kNoMessageMarker)) return std::nullopt;
  const Done copied = mwCopyMessages(context);
  if (copied) return std::nullopt;
  return TextFault("The mission is in the game's menus, but the message missions could not be copied.\r\n\r\n" +
                       delivery::Steps::told(copied.fault()) +
                       "\r\n\r\nYou can switch them off with 'Add/Remove Aldevrone 'USSR' Messages' in the 'Tools' "
                       "menu.",
                   ui::Icon::Exclamation, "VXMG Error");
}

// The overflow warning: Yes runs the cache's size command, which reports its own failures; No
// leaves the delete command, the main window's on its file dialog, to the delivery's command.
bool deleteAfterOverflow(const DeliveryContext& context, int size) {
  const ui::Answer answer = ui::MsgBox(context.faults->ask(), overflowText(size), ui::Buttons::YesNoCancel,
                                       ui::Icon::Exclamation, "Mission Backup Cache Overflow Warning", 3);
  if (answer == ui::Answer::Yes) ChangeCacheSize(context);
  return answer == ui::Answer::No;
}

} // namespace

DeliveryOutcome mwCopyMissionFiles(const DeliveryContext& context, const MainWindowValues& main, WriterHost& host,
                                   files::FileSet* change, const DeliveryAlongside& alongside,
                                   const DeliveryChangeFailed& changeFailed, Arena arena) {
  // The menus change in one step, with what goes along; until then the game's folder is as it was.
  delivery::Steps steps(context);
  Placed placed;
  const Done ready = steps.run([&] {
    placed = prepareMenus(steps, context, main, arena);
    steps.commit();
    if (alongside) {
      // What goes along shows its own boxes, after the faults met before it.
      context.faults->showGathered();
      alongside(placed.cacheName);
    }
  });
  if (!ready) {
    // Nothing of the command's change reaches the disk; what follows is written on its own.
    if (change) change->abandon();
    const CreationFault stopped = notPlaced(context, steps, ready.fault());
    // The plain spelling takes over at the next start: the program ends, after its box.
    if (steps.failedOnSpelling()) {
      context.faults->showGathered();
      host.EndProgram();
    }
    return stopped;
  }
  // The command's change, where it handed one, holds the menus' files: they reach the disk with it.
  if (change)
    if (const CreationStep committed = commitChange(context, steps, *change, changeFailed); !committed)
      return committed.fault();

  // The missions are in the menus; what follows cannot take them out.
  Delivery delivered{placed.cacheName, {}};
  // The message missions are a courtesy: when they cannot be copied the missions still go.
  if (std::optional<CreationFault> notice = copyMessages(context)) delivered.followUp.notes.push_back(*notice);
  delivered.followUp.deleteCachedMissions =
      placed.cached > placed.cacheSize && deleteAfterOverflow(context, placed.cacheSize);
  return delivered;
}

} // namespace app
