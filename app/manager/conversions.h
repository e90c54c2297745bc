#pragma once
// The mission manager's conversions: any mission turned into its single-play, cooperative or
// dogfight-arena form, and its briefing file given the manager's header. Each reads its file once
// and puts its new content whole in its place, so a conversion that fails leaves the file as it
// was. Each returns its outcome and shows no box: the run that called it shows the box of a
// fault (ConversionFailedBox, ManagerStepBox) and decides what goes on.
#include <string>
#include <vector>

#include "app/common/outcome.h"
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

// The conversions whose box names the file that was not converted.
enum class Conversion { SinglePlay, Cooperative, BriefingHeader };
// That box: the conversion's own text, the file the fault names and why it was not converted.
void ConversionFailedBox(Program& program, Conversion conversion, const Fault& fault);
// The box of a failed step of the manager's run (staging a copy, the dogfight form): "Error:
// VXMM->MyMC2S" and, where a file failed, the file and the system's reason, as the fault holds
// them.
void ManagerStepBox(Program& program, const Fault& fault);

// A mission copied into the staging folder as the game reads it: its lines, whatever ended
// them in the user's file, each ended by CR LF, without the blanks and tabs around their words
// (a key indented by two blanks), and no byte-order mark; a section the game reads once where
// the mission wrote it twice alike (StagedMissionLines).
Done StageMissionCopy(const std::string& mission, const std::string& staged);

// For single play: the player flies wing `player` at position playerNum ("0"-"3") for army
// ("1" or "2"); when the army is not the mission's own (oldArmy), the objectives change sides.
// The head gets the player, army and position lines it lacks. The fault names shownAs, the
// user's mission that misFile is the staged copy of, or else misFile.
Done convert2SPFile(const std::string& misFile, const std::string& player, const std::string& army,
                    const std::string& oldArmy, const std::string& playerNum, const ConversionOptions& options,
                    const std::string& shownAs = "");
// For single play with the mission's own player: a head without the army or the position line
// gets them where convert2SPFile puts them, and an army line that names no side (not 1 or 2)
// becomes army's; every other line stays as it is, and a head that has both, its army a side,
// is left alone. The fault names shownAs, or else misFile.
Done CompleteSinglePlayHead(const std::string& misFile, const std::string& army, const std::string& playerNum,
                            const std::string& shownAs = "");
// For cooperative play: no player, "playerNum 0", the time and load constants as the options say.
// A head without its army line gets one for army ("1" or "2"; "": none), as the single form
// does.
Done convert2CoopFile(const std::string& misFile, const ConversionOptions& options, const std::string& shownAs = "",
                      const std::string& army = "");
// A staged copy turned into a dogfight arena: its carriers become stationary ships with born
// places of their own, and the born places and aircraft lists of the flight selector's lists file
// (app/common/dogfightlists.h) join it. Its head is the cooperative form's, army as there.
// carrierNames: the carrier names joined with "=". Its fault is a step's, for ManagerStepBox.
Done convert2DF(Program& program, const std::string& misFile, const std::string& carrierNames,
                const ConversionOptions& options, const std::string& army = "");
// The briefing file's head becomes the manager's Name and Short lines.
Done addVXMMHeader(const std::string& propFile);

} // namespace app
