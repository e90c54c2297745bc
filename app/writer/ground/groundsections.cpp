// The ground sections of a staged mission file, in the order the game's missions keep them:
// [Chiefs] with the group definitions and then their routes (files with flights only),
// [NStationary], [Rocket], [Target] (files with flights only), [StaticCamera], and the map's
// scenery and front marker files, which carry their own section lines; last, in the dogfight
// file, the born places. Which groups are asked for follows the main window's ground, scenery
// and objective boxes.
#include <vector>

#include "app/common/filehelpers.h"
#include "app/common/maker.h"
#include "app/common/missionsections.h"
#include "app/common/text.h"
#include "app/writer/creationreads.h"
#include "app/writer/flights/carrierchiefs.h"
#include "app/writer/flights/plan.h"
#include "app/writer/ground/bornplaces.h"
#include "app/writer/ground/groundsections.h"
#include "app/writer/ground/objectives.h"
#include "app/writer/ground/rockets.h"

namespace app {

namespace {

constexpr int kAllBases = 12;

bool ticked(int box) { return box == 1; }

class GroundWriter {
public:
  GroundWriter(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
               files::TextOutput& file, bool withFlights, GroundCreation& creation)
      : context_(context), request_(request), plan_(plan), main_(request.frmMain), file_(file),
        withFlights_(withFlights), creation_(creation) {
    folder_ = context.mapFolder();
    type_ = std::to_string(MissionTypeNumber(context, request));
    noMission_ = NoMissionType(request);
    own_ = OwnWord(request);
    other_ = OtherWord(request);
    extraObjects_ = FileExists(folder_ + type_ + "_os.ini");
    always_ = folder_ + type_ + "_always" + own_ + ".ini";
    force_ = ForceFilePath(folder_, type_, own_);
  }

  void write() {
    if (withFlights_) writeChiefs();
    WriteLine(file_, kStationarySection);
    if (!noMission_) {
      writeStatics();
    } else {
      if (ticked(main_.chkAAA)) copyWhole(type_ + "_dfarena.ini", "", false);
      WriteLine(file_, "[Rocket]");
      mwWriteRocket(context_, request_, file_);
    }
    if (ticked(main_.chkScene)) copyWhole(type_ + "_extra" + (noMission_ ? "" : own_) + ".ini", "0_extra" + own_ + ".ini", false);
    if (ticked(main_.chkFront)) copyWhole(type_ + "_front" + (noMission_ ? "" : own_) + ".ini", "0_front" + own_ + ".ini", false);
    if (!withFlights_) mwWriteBornPlaces(context_, request_, plan_, file_, folder_, type_, own_, other_, noMission_);
  }

private:
  void writeChiefs() {
    WriteLine(file_, kChiefsSection);
    WriteAlwaysChiefs(request_, file_, always_, force_, carriers_);
    movingGroups("Def", "BaseMoveAADef", "BaseMoveDef");
    if (ticked(main_.chkDenseMove)) copyWhole(type_ + "_denseMove" + own_ + ".ini", "0_denseMove" + own_ + ".ini", true);
    WriteAlwaysRoutes(file_, always_, force_, carriers_);
    movingGroups("Way", "BaseMoveAAWay", "BaseMoveWay");
  }

  // The moving groups' definitions ("Def") or routes ("Way"), in the same order.
  void movingGroups(const std::string& part, const std::string& baseAA, const std::string& base) {
    if (ticked(main_.chkGroundTargets)) group("GenSceneryMove" + own_ + part);
    if (ticked(main_.chkExtraVehicles) || (ticked(main_.chkGroundTargets) && extraObjects_)) {
      bothSides("RandomMove" + own_ + part);
      bothSides("Move" + own_ + part);
    }
    if (ticked(main_.chkMobilAAA)) bothSides("MoveAA" + own_ + part);
    if (ticked(main_.chkBaseVehicles)) baseGroups({baseAA, base});
  }

  void writeStatics() {
    if (withFlights_) {
      WriteAlwaysStatics(file_, always_, carriers_);
    } else {
      copyWhole(type_ + "_alwaysDF" + own_ + ".ini", "", false);
      carriers_.section = false;
    }
    WriteForceStatics(request_, file_, force_, carriers_);

    if (ticked(main_.chkGroundTargets)) group("GenSceneryStatic" + own_);
    if (ticked(main_.chkExtra) || (ticked(main_.chkGroundTargets) && extraObjects_)) {
      bothSides("RandomStatic" + own_);
      bothSides("Static" + own_);
    }
    if (ticked(main_.chkAAA)) {
      bothSides("AA" + own_);
      baseGroups({"BaseAA"});
    }
    if (ticked(main_.chkBases)) baseGroups({"BaseStatic"});
    if (ticked(main_.chkDense)) {
      copyWhole(type_ + "_dense" + own_ + ".ini", "0_dense" + own_ + ".ini", true);
      if (ticked(main_.chkAAA)) copyWhole(type_ + "_denseAA" + own_ + ".ini", "0_denseAA" + own_ + ".ini", true);
    }

    WriteLine(file_, "[Rocket]");
    mwWriteRocket(context_, request_, file_);

    if (withFlights_ && (ticked(main_.chkTargets) || ticked(main_.chkTargets2) || ticked(main_.chkTargetLanding))) {
      WriteLine(file_, "[Target]");
      WriteLandingObjective(request_, file_, folder_, type_, own_, carriers_, creation_);
      if (ticked(main_.chkTargets)) mwWriteTargets(context_, request_, plan_, file_, creation_);
      const std::string objectives = folder_ + type_ + "_groundobjective.ini";
      if (ticked(main_.chkTargets2) && FileExists(objectives))
        mwGroundObjectives(context_, request_, file_, objectives, own_);
    }

    if (ticked(main_.chkCameras)) {
      WriteLine(file_, "[StaticCamera]");
      group("MiscCameras" + own_);
      if (ticked(main_.chkBases)) baseGroups({"BaseCameras"});
    }
  }

  // A group that cannot be copied leaves the mission short of it, and the creation says so.
  void group(const std::string& name) {
    if (!mwWriteGroundGroup(context_, request_, plan_, file_, name, "", creation_.groupFiles))
      LeaveGroundGroupOut(context_);
  }

  // A group of each side for the player's side's files: the own side's first.
  void bothSides(const std::string& rest) {
    group(own_ + rest);
    group(other_ + rest);
  }

  // The base groups of each kind: of every base 1-12 of both sides with "Populate All Bases",
  // else of the bases the flights use: the landing bases always, the take-off bases of a side
  // whose take-off box is ticked.
  void baseGroups(const std::vector<std::string>& kinds) {
    if (ticked(main_.chkAll)) {
      for (int n = 1; n <= kAllBases; ++n)
        for (const std::string& kind : kinds) bothSides(kind + std::to_string(n));
      return;
    }
    for (int row = 1; row <= FlightPlan::kWingRows; ++row) {
      const bool ownRow = IsPlayerSideRow(row);
      const std::string& side = ownRow ? own_ : other_;
      const bool takesOff = ticked(ownRow ? main_.chkAirfield : main_.chkEnemyField);
      const std::string& takeOff = plan_.Cell(row, kTrakTL);
      const std::string& landing = plan_.Cell(row, kTrakLL);
      if (takesOff && !takeOff.empty())
        for (const std::string& kind : kinds) group(side + kind + takeOff);
      if (!landing.empty())
        for (const std::string& kind : kinds) group(side + kind + landing);
    }
  }

  // A map file copied line by line: the first of the two names that exists; the dense files
  // leave their placeholder lines out. Each file is read once for the three missions.
  void copyWhole(const std::string& name, const std::string& fallback, bool dropPlaceholders) {
    std::string path = folder_ + name;
    if (!FileExists(path)) {
      if (fallback.empty()) return;
      path = folder_ + fallback;
      if (!FileExists(path)) return;
    }
    for (const std::string& line : context_.reads->lines(path).all())
      if (!dropPlaceholders || line != kNothing) WriteLine(file_, line);
  }

  const CreationContext& context_;
  const MissionRequest& request_;
  const FlightPlan& plan_;
  const MainWindowValues& main_;
  files::TextOutput& file_;
  bool withFlights_;
  GroundCreation& creation_;
  std::string folder_, type_, own_, other_, always_, force_;
  bool noMission_ = false;
  bool extraObjects_ = false;
  CarrierState carriers_;
};

} // namespace

void LeaveGroundGroupOut(const CreationContext& context) {
  context.faults->addShortfall(
      "ground objects left out",
      TextFault(std::string("Mission was NOT successfully created.  There were errors when writing some of the ground "
                           "objects.  If this is one of the missions that came with VXMG, please save the mission and "
                           "send its set-up file (.vxmg) to Velkarin by e-mail at ") +
                   maker::kEmail +
                   ".  Sorry for the inconvenience.\r\n\r\n"
                   "You may be able to play the mission, but it may be missing some objects.",
               ui::Icon::Critical, "VXMG Error"));
}

void mwWriteGroundObjects(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                          files::TextOutput& file, bool withFlights, GroundCreation& creation) {
  GroundWriter(context, request, plan, file, withFlights, creation).write();
}

} // namespace app
