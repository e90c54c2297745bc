// "Create Mission Now": the checks before a creation, the creation and its result.
#include <cstddef>

#include "app/common/combinations.h"
#include "app/common/datafiles.h"
#include "app/common/helptopics.h"
#include "app/common/maker.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/writer/flights/plan.h"
#include "app/writer/mission/create.h"
#include "app/writer/mission/header.h"
#include "platform/process/memory.h"

namespace app {

namespace {

// What a creation may leave free with the allocator for the next one: enough for creations of a
// few thousand wings made one after another, which take no page again from the system.
constexpr std::size_t kFreeKeptForTheNextCreation = std::size_t(8) << 20;

const char* const kEmptyMission =
    "There are no aircraft in this mission.  The Aldevrone Mission Generator is not suitable for missions without "
    "flight groups.  You can create complex flightless missions in IL-2 using it's Full Mission Builder (FMB).\r\n"
    "\r\nPlease enable at least one flight group.";

const char* const kGliderWarning =
    "* At least one team is set to takeoff from the ground.  The Gliders will not be able to take off from their\r\n"
    "  bases.  You may want to review your mission to either start in Air, or select one of the pre-set Tug/Glider\r\n"
    "  Special '(Special)' flight groups which are available when you select aircraft type.";

const char* const kNoFlyable =
    "* Your mission has no Flyable (F) Aircraft.  This mission will not be available for COOP Play. You can watch it "
    "from\r\n"
    "  external views, provided you have enabled them in the IL-2 difficulty parameters.  To Fly in an offline "
    "mission you\r\n"
    "  must have at least one flyable group in the army the mission is set for.  For Coop, at least one flight must "
    "be\r\n"
    "  flyable.  Additionally to be able to fly with an Ace, you must have at least 2 aircraft in the flyable 'Ace' "
    "group.";

const char* const kWarningsEnd =
    "These Warnings are for your information only.  Please choose from the options below:\r\n\r\n"
    "* Click 'OK' to proceed with the mission as is.\r\n"
    "* Click 'Cancel' to review it one more time.";

const char* const kCreated =
    "The mission was successfully created. If you wish you can Exit VXMG to preserve Memory.  When you want another "
    "mission, you can just start it again.\r\n"
    "\r\n"
    "For Single Play:\r\n"
    "1) Go to the IL-2 Main Menu.\r\n"
    "2) Select 'Single Missions'.\r\n"
    "3) Select 'None' for Country (Regardless of wether you play for Allies or Axis.).\r\n"
    "4) Select '(Play Aldevrone Mission)'.\r\n"
    "\r\n"
    "OR as COOP (Online, or to be able to play as gunner only):\r\n"
    "1) Select 'Multiplay'.\r\n"
    "2) Select 'Create new Server'.\r\n"
    "3) Select 'Cooperative' for 'Game Type', then press 'Create'.\r\n"
    "4) Select '(Play Aldevrone Mission)' for 'Mission Type'.\r\n"
    "\r\n"
    "OR as Dogfight (Online, or to be able to play AI planes from outside view, depending on Rule Settings):\r\n"
    "1) Select 'Multiplay'.\r\n"
    "2) Select 'Create new Server'.\r\n"
    "3) Select 'Dogfight' for 'Game Type', then press 'Create'.\r\n"
    "4) Select '(Play Aldevrone Mission)' for 'Mission Type'.";

const char* const kDogfightOnly =
    "ONLY DOGFIGHT ARENA WAS GENERATED. The mission was successfully created. If you wish you can Exit VXMG to "
    "preserve Memory.  When you want another mission, you can just start it again.\r\n"
    "\r\n"
    "For Dogfight (Online, or to be able to play AI planes from outside view, depending on Rule Settings):\r\n"
    "1) Select 'Multiplay'.\r\n"
    "2) Select 'Create new Server'.\r\n"
    "3) Select 'Dogfight' for 'Game Type', then press 'Create'.\r\n"
    "4) Select '(Play Aldevrone Mission)' for 'Mission Type'.";

// Grid cells compared as texts, character by character: "1" to "4" are above "0", "0" and an
// empty cell are not.
bool above(const std::string& cell, const char* than) { return cell > std::string(than); }

// The pointer is the hourglass while the plan and the files are made, and the default again
// afterwards, whatever happened.
class Hourglass {
public:
  explicit Hourglass(WriterHost& host) : host_(host) { host_.ShowBusy(true); }
  ~Hourglass() { host_.ShowBusy(false); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

private:
  WriterHost& host_;
};

} // namespace

bool IsGridEmpty(CreationFaults& faults, const MissionRequest& request) {
  bool empty = false;
  Trapped(faults, "Error:  Main->IsGridEmpty", [&] {
    const GridCells& grid = request.frmMain.flxVXMB;
    long sum = 0;
    for (int row = 1; row <= kGridFlights; ++row) {
      sum += PlanWhole(grid(row, kGridPlanes), "The number of planes of grid row " + std::to_string(row));
      PlanInRange(sum, "The number of planes");
    }
    empty = sum == 0;
  });
  return empty;
}

bool CheckMissionWarnings(CreationFaults& faults, const MissionRequest& request) {
  const MainWindowValues& main = request.frmMain;
  const GridCells& grid = main.flxVXMB;
  std::string warnings;

  for (int row = 1; row <= kGridFlights && warnings.empty(); ++row) {
    if (!IsInString("(Glider)", grid(row, kGridAircraft)) || !above(grid(row, kGridPlanes), "0")) continue;
    const bool onTheGround = row <= kSideFlights ? main.chkAirfield == 1 : main.chkEnemyField == 1;
    if (onTheGround) warnings = kGliderWarning;
  }

  int flyable = 0;
  for (int row = 1; row <= kGridFlights; ++row) {
    const std::string& aircraft = grid(row, kGridAircraft);
    const std::string& planes = grid(row, kGridPlanes);
    // An ace flies alone in its wing: a flyable ace group needs a wingman to fly in.
    if (IsInString(kFlyableMark, aircraft) && above(planes, IsInString(kAceMark, aircraft) ? "1" : "0")) ++flyable;
  }
  if (flyable == 0) warnings += std::string("\r\n\r\n") + kNoFlyable;

  if (warnings.size() <= 1) return true;
  return ui::MsgBox(faults.ask(), warnings + "\r\n\r\n" + kWarningsEnd, ui::Buttons::OKCancel, ui::Icon::Information,
                    "Warnings") == ui::Answer::OK;
}

bool MyComboRandomError(CreationFaults& faults, const MissionRequest& request, WriterHost& host) {
  bool refused = false;
  Trapped(faults, "Error: Main->MyComboRandomError", [&] {
    const MainWindowValues& main = request.frmMain;
    for (int row = 1; row <= kGridFlights; ++row) {
      const GridCells& grid = main.flxVXMB;
      if (IsCombinationAircraft(grid(row, kGridAircraft)) && above(grid(row, kGridPlanes), "0") &&
          above(grid(row, kGridClones), "0") && main.flx2(row, kCloneRandom) == "1") {
        faults.showGathered();
        host.ShowHelp(kHelpCombinationRandomClones);
        refused = true;
        return;
      }
    }
  });
  return refused;
}

bool RefuseEmptyMission(Program& program, const MissionRequest& request) {
  const std::shared_ptr<CreationFaults> faults = GatheredFaults(program);
  const bool empty = IsGridEmpty(*faults, request);
  faults->showGathered();
  if (!empty) return false;
  ui::MsgBox(program, kEmptyMission, ui::Buttons::OK, ui::Icon::Exclamation, "Empty Mission Error");
  return true;
}

CreationProducts mwCreateMission(Program& program, const MissionRequest& request, WriterHost& host) {
  // The command's faults, gathered from every step and shown here in the order they were met.
  const std::shared_ptr<CreationFaults> faults = GatheredFaults(program);
  const bool goOn = CheckMissionWarnings(*faults, request) && !MyComboRandomError(*faults, request, host);
  faults->showGathered();
  if (!goOn) return {};

  // Only here are the program's values read for the creation and its faults shown; what it
  // produced goes back to the command's caller.
  CreationProducts produced;
  bool created = false;
  {
    Hourglass hourglass(host);
    // The windows the host acts on stay loaded until the creation ends.
    CreationWatch watch(program);
    const CreationContext context = CreationContextOf(program, watch, faults);
    FlightPlan plan;
    const CreationStep planned = mwFillTracker(context, request, plan, host);
    const CreationStep written = planned ? WriteHeader(context, request, plan, host, produced) : planned;
    AddFileNotices(program, *faults);
    // The fault the creation ended on, if a step gave one, is the creation's failure; its box
    // comes last.
    if (!written) faults->fail(written.fault());
    faults->showGathered();
    if (planned) produced.plan = std::move(plan);
    // A failure anywhere, a data file's among them, has been shown with the faults: the creation
    // shows no result.
    created = !faults->holdsFailure();
  }
  // The creation's files were texts of tens of megabytes for thousands of wings, freed now below
  // the few small blocks that outlive the creation (the delivery's notes of files that hold the
  // same bytes): they go back to the system rather than stay resident with the allocator.
  platform::GiveBackFreeMemory(kFreeKeptForTheNextCreation);

  if (!created || request.frmMain.mBusy) return produced;
  produced.shortfalls = faults->shortfalls();
  if (produced.shortfalls.empty()) produced.result = NoMissionType(request) ? kDogfightOnly : kCreated;
  return produced;
}

} // namespace app
