// The played-mission cache commands of the Tools menu: its size, and deleting cached missions.
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/writer/ground/delivery.h"
#include "app/writer/ground/deliverysteps.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/ui/controls.h"

namespace app {

namespace {

const char* const kSizePrompt =
    "For your convenience, VXMG saves a copy of every mission you generate (both Single and Coop versions) in the "
    "'(Saved Aldevrone Missions)' Mission Type menus in IL-2. The reason for this is so that if you wish, you can "
    "edit them in the IL-2's Full Mission Builder (FMB) to suit your needs further.\r\n"
    "\r\n"
    "VXMG will automatically keep track of how many files are in the cache for you.  You can customize the size of "
    "your cache from 10 to 310 files. When that number is reached, you will be advised to either increase cache "
    "size, or erase some of the files there. The files are named according to date and time of generation, plus the "
    "map and mission type:\r\n"
    "\r\n"
    "* YYYYMMDD_HHMMSS_mapXXmisYY.mis\r\n"
    "\r\n"
    "Please enter a number from 10 to 310 below:\r\n"
    "\r\n"
    "(Note:  If you DO NOT want your files to be automatically stored, then enter 0 (zero).";

const char* const kDisabledText =
    "You have selected to disable Caching of your Missions.  Your next mission generated will not be backed up in "
    "the '(Saved Aldevrone Missions)' directories.\r\n"
    "\r\n"
    "This action will NOT erase any files you currently have in your Cache, but you can erase them by accessing the "
    "'Tools' Menu, selecting 'Played Mission Cache', and finally picking 'Select Files to Delete from Cache'.";

const char* const kInstructions =
    "You will be taken directly to your Cache directory to erase some of the files in the directories.  This will "
    "take care of both the Single Player version as well as the Coop version of your backed up files.  In the "
    "following File dialog you will be able to select multiple files by holding 'Shift' or 'Ctrl' together with the "
    "left mouse button.  To select all files either press 'Ctrl-A' in the files window.";

// The dialog's Explorer style, multiple selection, and no change of the current folder.
constexpr long kDeleteDialogFlags = 524808;

// Whether an answer is a number from 10 to 310.
bool inCacheRange(const std::string& answer) {
  const std::optional<double> value = DecimalNumber(answer);
  return value && *value >= 10 && *value <= 310;
}

// The briefing file of a mission file name: its last four characters give way to ".properties".
std::string propertiesOf(const std::string& name) {
  return name.substr(0, name.size() >= 4 ? name.size() - 4 : 0) + ".properties";
}

bool sameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(files::hostPath(a), files::hostPath(b), ec) && !ec;
}

// Deletes a file of a folder when it is there; true when it was.
bool deleteIfThere(const std::string& folder, const std::string& name) {
  if (!FileExists(folder + name)) return false;
  files::deleteFile(folder + name);
  return true;
}

// The command's error box, with the cause of the failure.
void reportFailure(Program& program, const std::string& place, const std::exception& error) {
  ui::MsgBox(program, place + "\r\n\r\n" + delivery::Steps::causeOf(error), ui::Buttons::OK, ui::Icon::Critical,
             "VXMG Error");
}

} // namespace

void ChangeCacheSize(Program& program) {
  const std::string file = IniFolder(program) + "savedfilescache.ini";
  TrappedWith([&] {
    const std::string answer = ui::InputBox(program, kSizePrompt, "Specify Saved Files Cache Size",
                                            std::to_string(GetCacheSize(program)));
    if (answer == "0") {
      ui::MsgBox(program, kDisabledText, ui::Buttons::OK, ui::Icon::Information, "VXMG Mission Caching Disabled");
      OneLineFile(file, true, "0");
    } else if (inCacheRange(answer)) {
      OneLineFile(file, true, answer);
    } else if (!answer.empty()) {
      ui::MsgBox(program,
                 "Valid Values are 0, and 10 to 310.  Your cache size will be re-set to the default value of 100 "
                 "files.",
                 ui::Buttons::OK, ui::Icon::Information, "Invalid Cache Size Value");
      OneLineFile(file, true, "100");
    }
  }, [&](const std::exception& error) { reportFailure(program, "Error: Main->mnuToolsCacheControl", error); });
}

void DeleteFromCache(Program& program, ui::CommonDialog& dialog) {
  const std::array<std::string, 10> folders = GameMenuFolders(program);
  const std::string saved[] = {folders[kSingleSaved] + "\\", folders[kCoopSaved] + "\\",
                               folders[kDogfightSaved] + "\\"};
  for (const std::string& folder : saved) {
    if (!FileExists(folder)) {
      ui::MsgBox(program,
                 "It appears that one or more of your VXMG Save Directories are not present.  Create a Mission first "
                 "then you should be able to access it.",
                 ui::Buttons::OK, ui::Icon::Question, "VXMG Cache Directories not Found");
      return;
    }
  }
  ui::MsgBox(program, kInstructions, ui::Buttons::OK, ui::Icon::Information, "Instructions for Erasing VXMG Cache Files");

  dialog.FileName.clear();
  dialog.Filter = "IL-2 Sturmovik Missions (*.mis)|*.mis|All Files (*.*)|*.*";
  dialog.FilterIndex = 1;
  dialog.DialogTitle = "Select Files to Erase from VXMG Cache";
  dialog.InitDir = saved[0];
  dialog.Flags = kDeleteDialogFlags;
  TrappedWith(
      [&] {
        dialog.ShowOpen();
        const std::string chosen = dialog.FileName;
        if (chosen.empty()) return;
        // One file: its full path. Several: the folder, then the names, separated by NUL.
        std::string folder;
        std::vector<std::string> names;
        if (chosen.find('\0') == std::string::npos) {
          folder = files::folderOf(chosen);
          names.push_back(files::nameOf(chosen));
        } else {
          std::size_t start = 0;
          for (std::size_t end; (end = chosen.find('\0', start)) != std::string::npos; start = end + 1)
            names.push_back(chosen.substr(start, end - start));
          names.push_back(chosen.substr(start));
          folder = names.front();
          names.erase(names.begin());
        }
        // Only missions of the cache are deleted, and each from all three saved folders.
        bool inCache = false;
        for (const std::string& cache : saved) inCache = inCache || sameFolder(folder, cache);
        if (!inCache) {
          ui::MsgBox(program,
                     "Only missions of the '(Saved Aldevrone Missions)' folders can be erased here.  Nothing was "
                     "deleted.",
                     ui::Buttons::OK, ui::Icon::Information, "Select Files to Erase from VXMG Cache");
          return;
        }
        for (const std::string& name : names) {
          if (!files::isPlainName(name)) continue;
          for (const std::string& cache : saved)
            if (deleteIfThere(cache, name)) deleteIfThere(cache, propertiesOf(name));
        }
      },
      [&](const std::exception& error) { reportFailure(program, "Error: Main->mnuToolsCacheDelete", error); });
  dialog.Flags = 0;
}

} // namespace app
