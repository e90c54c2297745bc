// The staged mission files of a creation: [MAIN] in all three, the [Wing] list and the wings
// in the single and coop files, then the ground sections of all three with the ground objects
// editor's and the artillery editor's choices applied.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/filenames.h"
#include "app/common/staging.h"
#include "app/common/traps.h"
#include "app/writer/flights/clones.h"
#include "app/writer/flights/plan.h"
#include "app/writer/flights/syntax.h"
#include "app/writer/flights/waypoints.h"
#include "app/writer/flights/wings.h"
#include "app/writer/ground/bornplaces.h"
#include "app/writer/ground/briefingfiles.h"
#include "app/writer/ground/delivery.h"
#include "app/writer/ground/groundsections.h"
#include "app/writer/ground/postprocess.h"
#include "app/writer/mission/header.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// A line of a text table that the header needs: a table that cannot be read, or a line that is
// not there or empty, ends the creation rather than write a broken header.
std::string headerValue(const CreationContext& context, const std::string& table, int index) {
  const std::string file = context.dataFolder + table;
  std::string value = TableLine(file, index);
  if (value.empty()) throw DamagedData(file, 0, "", "its line " + std::to_string(index + 1) + " is empty.");
  CheckMissionValue(file, index + 1, "", value);
  return value;
}

// The player's row: the row 1-8 that carries the player's position, or 0.
int playerRow(const FlightPlan& plan) {
  for (int row = 1; row <= FlightPlan::kSideRows; ++row)
    if (!plan.Cell(row, kTrakP).empty()) return row;
  return 0;
}

void writeWingList(const FlightPlan& plan, files::TextOutput& single, files::TextOutput& coop,
                   files::TextOutput& seeds) {
  for (int first : {1, 1 + FlightPlan::kOtherSideOffset}) {
    for (int order = 10; order <= 240; order += 10) {
      for (int row = first; row < first + FlightPlan::kSideRows; ++row) {
        if (plan.Cell(row, kTrakO) != std::to_string(order)) continue;
        const std::string wing = plan.WingNameOfRow(row);
        WriteLine(single, "  " + wing);
        WriteLine(coop, "  " + wing);
        WriteLine(seeds, wing);
      }
    }
  }
}

// The chiefs that the scenery filter or the editor's choices left out take their routes with
// them; then the first staged mission that breaks the game's syntax or names what it does not
// hold fails the creation with its fault. Each mission is read and split into its lines once
// for all of it.
CreationStep keepRoutesAndFindFault(const std::string& staging) {
  for (const StagedMission& staged : kStagedMissions) {
    const char* name = staged.mission;
    const MissionText mission = KeepRoutesWithTheirChiefs(staging + name);
    if (const std::optional<Fault> fault = mission.syntaxFault())
      return NotCreated("The mission file '" + std::string(name) + "' would not load in the game (" + fault->phrase() +
                        ").");
    if (const std::optional<Fault> dangling = mission.referenceFault())
      return NotCreated("The mission file '" + std::string(name) + "' names what it does not hold (" +
                        dangling->phrase() + ").");
  }
  return StepDone();
}

// [MAIN] of the three missions: map, time and its constants, clouds and the army; the player
// and its place in the single mission, no place in the others.
void writeMainSection(const MissionRequest& request, const FlightPlan& plan, const std::string& map,
                      const std::string& minute, files::TextOutput& single, files::TextOutput& coop,
                      files::TextOutput& dogfight) {
  const MainWindowValues& main = request.frmMain;
  auto all = [&](const std::string& line) {
    for (files::TextOutput* file : {&single, &coop, &dogfight}) WriteLine(*file, line);
  };
  all("[MAIN]");
  all("  MAP " + map);
  all("  TIME " + std::to_string(main.cmbHour.ListIndex) + minute);
  if (main.chkFreezeTime == 1) all("  TIMECONSTANT 1");
  if (main.chkNoLoad == 1) all("  WEAPONSCONSTANT 1");
  all("  CloudType " + std::to_string(main.cmbWeather.ListIndex));
  all("  CloudHeight " + main.cmbClouds.Text + ".0");
  // The player flies the wing that carries the position; in a pair whose first part is the
  // carrier of a flown drone, the flyable drones four rows below.
  const int player = playerRow(plan);
  if (player != 0) {
    const bool drones = plan.Cell(player, kTrakFlag) == kWingDroneCarrier;
    const int wingRow = drones ? player + FlightPlan::kSecondPartOffset : player;
    WriteLine(single, "  player " + plan.WingNameOfRow(wingRow));
  }
  all("  army " + std::string(main.optRed ? "1" : "2"));
  const bool flies = main.cmbPlayFlight.ListIndex != 0 && player != 0;
  WriteLine(single, "  playerNum " + (flies ? plan.Cell(player, kTrakP) : std::string("0")));
  WriteLine(coop, "  playerNum 0");
  WriteLine(dogfight, "  playerNum 0");
}

// The [Wing] list and the wings of the single and coop missions, the clone flights among them.
// The writing goes on after a clone step that failed, whose fault goes to the fault list; the
// step has failed then.
CreationStep writeWings(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                        files::TextOutput& single, files::TextOutput& coop, CreationProducts& produced) {
  const std::string staging = context.staging();
  WriteLine(single, "[Wing]");
  WriteLine(coop, "[Wing]");
  {
    // The clone steps read this list back as it is written, and only they.
    files::FileSet list(files::Durability::Work);
    writeWingList(plan, single, coop, list.write(staging + kSeedsUsedFile));
    list.commit();
  }
  bool clonesWritten = true;
  const auto wentOn = [&](const CreationStep& step) {
    if (step) return;
    context.faults->fail(step.fault());
    clonesWritten = false;
  };
  const bool clones = HasCloneFlights(plan);
  if (clones) {
    wentOn(MakeCloneWingFiles(context, request, plan));
    wentOn(WriteCloneWing(context, single));
    wentOn(WriteCloneWing(context, coop));
  }
  // The map's route files are read once for the four sections that follow them.
  RouteContext route = RouteContextOf(context, request);
  mwWriteWings(context, request, plan, single, route, produced);
  mwWriteWings(context, request, plan, coop, route, produced);
  if (clones) {
    wentOn(mwWriteCloneFlights(context, request, plan, single, route, produced));
    wentOn(mwWriteCloneFlights(context, request, plan, coop, route, produced));
  }
  return clonesWritten ? StepDone() : StoppedByGathered("the clone flights");
}

// The editors' choices, file after file; each adds its own fault to the list and the next file is
// still processed.
CreationStep processGround(const CreationContext& context, const MissionRequest& request, const std::string& staging,
                           CreationProducts& produced) {
  bool processed = true;
  std::optional<GroundEditorAfter> editor;
  for (const StagedMission& staged : kStagedMissions)
    if (!ProcessGround(context, request, editor, staging + staged.mission)) processed = false;
  if (editor) produced.groundEditor = std::move(*editor);
  return processed ? StepDone() : StoppedByGathered("the ground objects");
}

// The fault of a creation whose writing failed: a missing input (a waypoint template, a
// catalogue), or one that the file layer failed to open or read, is a failure of reading.
CreationFault writingFault(const std::exception& error) {
  const auto* runtime = dynamic_cast<const platform::RuntimeError*>(&error);
  const bool missing = runtime && runtime->Number() == platform::errFileNotFound;
  return FileFault(missing || files::FailedReading(error) ? kFileRead : kFileWrite, "Main->WriteHeader", error);
}

// A step of the writing, which gives what it made: an error that ends it is the writing's file
// fault. A step that went on after a fault that fails the creation (a damaged data file's, in the
// fault list) fails with it.
template <class Step>
auto writingStep(const CreationContext& context, Step&& step) -> decltype(step()) {
  std::optional<decltype(step())> done;
  const auto failed = [&](const std::exception& error) { done.emplace(writingFault(error)); };
  if (!TrappedWith([&] { done.emplace(step()); }, failed)) return std::move(*done);
  if (context.faults->holdsFailure()) return StoppedByGathered("a failing step");
  return std::move(*done);
}

// The three staged missions, in the creation's change: [MAIN] in all three, the [Wing] list and
// the wings in the single and coop missions, the ground sections of all three. What the writing
// makes is the outcome of the clone flights' steps, which it goes on after.
CreationOutcome<CreationStep> writeMissionFiles(const CreationContext& context, const MissionRequest& request,
                                                FlightPlan& plan, CreationProducts& produced) {
  const MainWindowValues& main = request.frmMain;
  const std::string staging = context.staging();
  const std::string map = headerValue(context, kMapTitles, main.mapLine);
  const std::string minute = headerValue(context, "trans_Minute.ini", main.cmbMinute.ListIndex);
  files::FileSet newFiles;
  files::TextOutput& single = newFiles.write(staging + kSingleMissionFile);
  files::TextOutput& coop = newFiles.write(staging + kCoopMissionFile);
  files::TextOutput& dogfight = newFiles.write(staging + kDogfightMissionFile);
  writeMainSection(request, plan, map, minute, single, coop, dogfight);
  const CreationStep clones = writeWings(context, request, plan, single, coop, produced);
  GroundCreation ground;
  mwWriteGroundObjects(context, request, plan, single, true, ground);
  mwWriteGroundObjects(context, request, plan, coop, true, ground);
  mwWriteGroundObjects(context, request, plan, dogfight, false, ground);
  newFiles.commit();
  return clones;
}

// A staged file (or the record of the change, in the same folder tree) that cannot be written
// reaches the disk only with the delivery, yet it is a failure of the writing, not of the game's
// menus.
DeliveryChangeFailed programFileFault(const CreationContext& context) {
  const std::filesystem::path programFiles = files::hostPath(IniFolder(context));
  return [programFiles](const std::exception& error) -> std::optional<CreationFault> {
    const auto* file = dynamic_cast<const platform::FileError*>(&error);
    if (!file || !files::liesIn(file->File(), programFiles)) return std::nullopt;
    return writingFault(error);
  };
}

} // namespace

CreationStep WriteHeader(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                         WriterHost& host, CreationProducts& produced) {
  const std::string staging = context.staging();
  // The creation is one change of files: the staged missions, their briefing files, the clone
  // work files and the missions in the game's menus change together when the delivery puts them
  // there, or not at all. Until then each step reads what the earlier ones wrote.
  files::FileSet creation;
  creation.gather();

  // The missions' files, then the editors' choices on their ground, then the check of what they
  // hold. After a failed clone step the writing goes on only to the briefing files, and nothing
  // is delivered.
  const CreationOutcome<CreationStep> written =
      writingStep(context, [&] { return writeMissionFiles(context, request, plan, produced); });
  if (!written) return written.fault();
  const CreationStep& clones = *written;
  if (clones) {
    CreationStep checked = writingStep(context, [&] { return processGround(context, request, staging, produced); });
    if (checked) checked = writingStep(context, [&] { return keepRoutesAndFindFault(staging); });
    if (!checked) return checked;
  }

  // The briefing files; the born places and the delivery go on after the briefing's fault.
  const CreationStep briefed = CreateBriefing(context, request);
  if (!briefed) context.faults->fail(briefed.fault());
  // With the aircraft of the flight grid only, a side without flights has empty born places:
  // they are given to neither side. A failure there keeps the mission from the game's menus.
  if (request.frmMain.chkNoRule == 1) {
    const CreationStep cleaned =
        FileStep(kFileWrite, "Main->WriteHeader", [&] { CleanDF(staging + kDogfightMissionFile); });
    if (!cleaned) return cleaned;
  }

  // Only a creation whose every step succeeded is delivered into the game's menus: the creation's
  // change reaches the disk there.
  if (!clones) return clones;
  if (!briefed) return StoppedByGathered("the briefing");
  const DeliveryOutcome delivery =
      mwCopyMissionFiles(context, request.frmMain, host, &creation, {}, programFileFault(context));
  if (!delivery) return delivery.fault();
  produced.cacheName = delivery->cacheName;
  produced.delivery = delivery->followUp;
  return StepDone();
}

} // namespace app
