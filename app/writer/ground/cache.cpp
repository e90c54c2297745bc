// The played-mission cache's size command of the Tools menu, which the delivery offers too when
// the cache is full.
#include <optional>

#include "app/common/filehelpers.h"
#include "app/common/filenames.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/writer/ground/delivery.h"
#include "app/writer/ground/deliverysteps.h"

namespace app {

namespace {

// The prompt's range of 10 to 310, and its 0 that turns caching off, match the checks in
// ChangeCacheSize.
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

// Shown when 0 is entered; the file then holds "0", which GetCacheSize reads as the cache switched
// off.
const char* const kDisabledText =
    "You have selected to disable Caching of your Missions.  Your next mission generated will not be backed up in "
    "the '(Saved Aldevrone Missions)' directories.\r\n"
    "\r\n"
    "This action will NOT erase any files you currently have in your Cache, but you can erase them by accessing the "
    "'Tools' Menu, selecting 'Played Mission Cache', and finally picking 'Select Files to Delete from Cache'.";

// Whether an answer is a number from 10 to 310.
bool inCacheRange(const std::string& answer) {
  // The answer is read as a decimal number, so "12.5" passes and is stored as typed; GetCacheSize
  // later rounds it half to even, giving 12.
  const std::optional<double> value = DecimalNumber(answer);
  // Both ends count: "10" and "310" pass, "9" and "311" do not, and text that is no number fails
  // the first test.
  return value && *value >= 10 && *value <= 310;
}

// The command's error box, with the cause of the failure.
void reportFailure(const DeliveryContext& context, const std::string& place, const std::exception& error) {
  // The box shows the place first, then a blank line and the cause of the error.
  context.faults->add(TextFault(place + "\r\n\r\n" + delivery::Steps::causeOf(error), ui::Icon::Critical, "VXMG Error"));
}

} // namespace

// Stores the answer in the cache size file: "0" turns caching off, 10 to 310 is kept as typed, and
// any other nonempty answer resets the file to 100.
void ChangeCacheSize(const DeliveryContext& context) {
  const std::string file = IniFolder(context) + kCacheSizeFile;
  // Any error from the box or the file write ends the command with a critical box naming
  // mnuToolsCacheControl.
  TrappedWith([&] {
    // The box opens with the current size, so accepting it unchanged writes the same value again.
    const std::string answer = ui::InputBox(context.faults->ask(), kSizePrompt, "Specify Saved Files Cache Size",
                                            std::to_string(GetCacheSize(context)));
    // Only the exact text "0" turns the cache off: "00" is a number but outside 10 to 310, so it
    // falls through to the reset to 100.
    if (answer == "0") {
      context.faults->add(TextFault(kDisabledText, ui::Icon::Information, "VXMG Mission Caching Disabled"));
      OneLineFile(file, true, "0");
    } else if (inCacheRange(answer)) {
      OneLineFile(file, true, answer);
    } else if (!answer.empty()) {
      context.faults->add(TextFault("Valid Values are 0, and 10 to 310.  Your cache size will be re-set to the default "
                                  "value of 100 files.",
                                  ui::Icon::Information, "Invalid Cache Size Value"));
      OneLineFile(file, true, "100");
    }
  }, [&](const std::exception& error) { reportFailure(context, "Error: Main->mnuToolsCacheControl", error); });
}

} // namespace app
