#pragma once
// The mission manager's conversions: any mission turned into its single-play, cooperative or
// dogfight-arena form, and its briefing file given the manager's header. Each reads its file once
// and puts its new content whole in its place, so a conversion that fails leaves the file as it
// was; the routines that trap their errors show their box and tell the caller that they failed.
#include <string>
#include <vector>

#include "app/common/program.h"

namespace app {

// The manager's option boxes that the conversions read.
struct ConversionOptions {
  bool freezeTime = false;     // "Freeze Time (Constant time of day)"
  bool noLoad = false;         // "No Weapon/Load Change Allowed"
  bool removeAIOnly = false;   // "Remove Coop Mission AI Only tags"
};

// The options as the manager window's boxes hold them now.
ConversionOptions ManagerConversionOptions(Program& program);

// A mission copied into the staging folder as the game reads it: its lines, whatever ended
// them in the user's file, each ended by CR LF, without the blanks and tabs around their words
// (a key indented by two blanks), and no byte-order mark.
void StageMissionCopy(const std::string& mission, const std::string& staged);

// For single play: the player flies wing `player` at position playerNum ("0"-"3") for army
// ("1" or "2"); when the army is not the mission's own (oldArmy), the objectives change sides.
// The head gets the player, army and position lines it lacks. The box of a failure names
// shownAs, the user's mission that misFile is the staged copy of, or else misFile.
bool convert2SPFile(Program& program, const std::string& misFile, const std::string& player, const std::string& army,
                    const std::string& oldArmy, const std::string& playerNum, const ConversionOptions& options,
                    const std::string& shownAs = "");
// For cooperative play: no player, "playerNum 0", the time and load constants as the options say.
bool convert2CoopFile(Program& program, const std::string& misFile, const ConversionOptions& options,
                      const std::string& shownAs = "");
// A staged copy turned into a dogfight arena: its carriers become stationary ships with born
// places of their own, and the born places and aircraft lists of "mm_DFTemp.mis" join it.
// carrierNames: the carrier names joined with "=". Traps nothing: the caller reports a failure.
void convert2DF(Program& program, const std::string& misFile, const std::string& carrierNames,
                const ConversionOptions& options);
// The briefing file's head becomes the manager's Name and Short lines.
bool addVXMMHeader(Program& program, const std::string& propFile);

} // namespace app
