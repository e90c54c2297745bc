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

std::optional<std::string> DeliveredName(const DeliveryOutcome& delivery) {
  if (delivery) return delivery->cacheName;
  return delivery.fault().cacheName;
}

DeliveryOutcome mwCopyMissionFiles(const DeliveryContext& context, const MainWindowValues& main, WriterHost& host,
                                   files::FileSet* change,
                                   const std::function<void(const std::string& cacheName)>& alongside,
                                   const std::function<std::optional<CreationFault>(const std::exception&)>& changeFailed,
                                   Arena arena) {
  const std::string ini = IniFolder(context);
  const std::string staging = context.staging();
  delivery::Steps steps(context);
  // The name the menus hold the missions under, once they and what goes with them are there.
  std::optional<std::string> named;
  DeliveryFollowUp followUp;

  const Done delivered = steps.run([&] {
    // The message missions are a courtesy: when they cannot be copied the missions still go.
    if (!FileExists(ini + kNoMessageMarker))
      steps.optional("the message missions", [&] { return mwCopyMessages(context); });

    const std::array<std::string, 10> folders = GameMenuFolders(context);
    steps.makeFolder(SingleMenuRoot(context));
    for (const std::string& folder : folders) steps.makeFolder(folder);

    // The forms delivered: a dogfight form left out leaves its menus as they were.
    const int forms = arena == Arena::Delivered ? 3 : 2;
    const MenuSlot play[] = {kSinglePlay, kCoopPlay, kDogfightPlay};
    for (int i = 0; i < forms; ++i) steps.emptyFolder(folders[play[i]]);

    const std::string single = staging + "single\\";
    const std::string coop = staging + "coop\\";
    auto copyPair = [&](const std::string& from, const std::string& name, const std::string& folder,
                        const std::string& as) {
      for (const char* ext : {".mis", ".properties"}) steps.copy(from + name + ext, folder + "\\" + as + ext);
    };
    copyPair(single, "Z_VXMGSingleReset", folders[kSinglePlay], "Z_VXMGSingleReset");
    copyPair(single, "Z_VXMGCreateReset", folders[kSingleCreate], "Z_VXMGCreateReset");
    copyPair(coop, "Z_VXMGCoopReset", folders[kCoopPlay], "Z_VXMGCoopReset");
    copyPair(coop, "Z_VXMGCreateReset", folders[kCoopCreate], "Z_VXMGCreateReset");
    copyPair(coop, "Z_VXMGCoopReset", folders[kDogfightPlay], "Z_VXMGCoopReset");
    copyPair(coop, "Z_VXMGCreateReset", folders[kDogfightCreate], "Z_VXMGCreateReset");

    const std::string cacheName = steps.value("the name of the mission", [&] { return MakeCacheName(context, main); });
    // Each staged mission and its briefing, under the delivered mission's name.
    auto copyStaged = [&](const StagedMission& staged, const std::string& folder) {
      steps.copy(staging + staged.mission, folder + "\\" + cacheName + ".mis");
      steps.copy(staging + staged.briefing, folder + "\\" + cacheName + ".properties");
    };
    for (int i = 0; i < forms; ++i) copyStaged(kStagedMissions[i], folders[play[i]]);

    const std::string root = SingleMenuRoot(context);
    const std::string background = staging + "background\\";
    if (!FileExists(root + "background.mat")) steps.copy(background + "background.mat", root + "background.mat");
    const std::string oneTime = ini + "OneTimeUpdate.ini";
    if (FileExists(oneTime) || !FileExists(root + "background.tga")) {
      steps.copy(background + "background.tga", root + "background.tga");
      if (FileExists(oneTime)) steps.remove(oneTime);
    }

    const int size = steps.value("the size of the played-mission cache", [&] { return GetCacheSize(context); });
    const MenuSlot saved[] = {kSingleSaved, kCoopSaved, kDogfightSaved};
    if (size != 0)
      for (int i = 0; i < forms; ++i) copyStaged(kStagedMissions[i], folders[saved[i]]);
    // The menus change here, all together (with the staged files, when a change gathers them):
    // until now the game's folder is as it was.
    steps.commit();
    if (alongside) {
      // What goes along shows its own boxes, after the faults met before it.
      context.faults->showGathered();
      alongside(cacheName);
    }
    if (change) steps.commit(*change);
    named = cacheName;
    if (size == 0) return;

    const int count = steps.value("the missions of the played-mission cache",
                                  [&] { return static_cast<int>(CountFiles(folders[kSingleSaved] + "\\*.mis")); });
    if (count <= size) return;
    const ui::Answer answer = ui::MsgBox(context.faults->ask(), overflowText(size), ui::Buttons::YesNoCancel,
                                         ui::Icon::Exclamation, "Mission Backup Cache Overflow Warning", 3);
    // The two commands report their own failures; the missions are delivered by now. The delete
    // command is the main window's, on its file dialog: the delivery's command runs it.
    if (answer == ui::Answer::Yes) ChangeCacheSize(context);
    if (answer == ui::Answer::No) followUp.deleteCachedMissions = true;
  });
  if (delivered) {
    followUp.notes = steps.optionalNotes();
    return Delivery{*named, std::move(followUp)};
  }
  // Nothing of the command's change reaches the disk; what follows is written on its own.
  if (change) change->abandon();
  if (changeFailed && steps.changeError()) {
    // The steps kept the run-time or file error that stopped the change, for its command's fault.
    std::optional<CreationFault> commandsFault;
    TrappedWith([&] { std::rethrow_exception(steps.changeError()); },
                [&](const std::exception& error) { commandsFault = changeFailed(error); });
    if (commandsFault) return DeliveryFault{std::move(*commandsFault), named};
  }
  const DeliveryFault failed{StoppedByGathered("the delivery"), named};

  if (steps.failedOnSpelling()) {
    // A folder name in the umlaut spelling that this machine cannot make: the plain spelling
    // takes over from the next start.
    context.faults->add(
        TextFault(kSpellingRecovery, ui::Icon::Information, "RESTART VXMG: International Error Creating Directories"));
    MakeEmptyFile(context.faults->files(), ini + kUnicodeMarker);
    context.faults->showGathered();
    host.EndProgram();
    return failed;
  }
  steps.reportFailure("The mission was NOT placed in the game's mission menus.", delivered.fault());
  return failed;
}

} // namespace app
