// The map and mission-type rules: the map folder, the mission types it offers, and what a
// mission type ticks and loads.
#include "app/shell/frmMain.h"

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/filenames.h"
#include "app/common/flightgrid.h"
#include "app/common/mapfolder.h"
#include "app/common/missionkinds.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/shell/flightrows.h"
#include "platform/error.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// The attack methods of one flight row, as list indexes in text.
struct AttackDefault {
  std::string air, ground;
};

// All eight rows or nothing: a short or damaged file leaves the grid as it was.
std::array<AttackDefault, 8> readAttackDefaults(const std::string& file) {
  std::array<AttackDefault, 8> rows;
  files::TextInput in(file);
  for (AttackDefault& row : rows) {
    row.air = in.readText();
    row.ground = in.readText();
    const int air = wholeNumber(row.air);
    const int ground = wholeNumber(row.ground);
    if (air < 0 || air > 1 || ground < 0 || ground > 4)
      throw platform::RuntimeError(platform::errInvalidProperty, "Invalid property value");
    row.air = std::to_string(air);
    row.ground = std::to_string(ground);
  }
  return rows;
}

} // namespace

void frmMain::ClearCloneColumns() {
  if (chkMultiFlyClear.Value() != 0) return;
  for (int row = 1; row <= kGridFlights; ++row) {
    flxVXMB.setTextMatrix(row, kGridClones, "0");
    flxVXMB.setTextMatrix(row, kGridStart, "0");
  }
  // The plane counts are the planes times the clones and the flight itself.
  UpdateFlightCountGrid(program_);
}

void frmMain::FillMapList() {
  Program& p = program_;
  // The map list file as a list is filled from it: only one that is not there is missing.
  mMaps = MapCatalogue();
  if (!TrappedWith([&] { mMaps = MapCatalogue(p.gDataFolder); },
                   [&](const std::exception& error) { ReportDataFailure(p, p.gDataFolder + kMapList, error); }))
    return;
  // A map that is away is not offered: the start found its links, and the program works on with
  // the others.
  mMaps.markAway(p.placesAway);
  for (const std::size_t map : mMaps.offered()) cmbMap.AddItem(mMaps.maps()[map].name);
}

void frmMain::SetMapNumber() {
  Program& p = program_;
  // As a lookup of the number list tells a line it lacks.
  std::optional<std::string> number = MapLine() < 0 ? std::string() : mMaps.numberOf(MapLine());
  if (!number) {
    if (mMaps.numbersFailure()) {
      try {
        std::rethrow_exception(mMaps.numbersFailure());
      } catch (const std::exception& error) {
        FileErrorBox(p, kFileRead, "Module1->LoadTranslation", error);
      }
    }
    number = "";
  }
  p.gMapNo = wholeNumber(*number);
}

std::vector<std::string> frmMain::MapsAwayLines() const {
  auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
  std::vector<std::string> lines;
  for (const ListedMap& map : mMaps.maps()) {
    if (map.away.empty()) continue;
    const bool named = mStartStandIn && mMaps.awayByName(mStartStandIn->named.map) == &map;
    const bool toldNow =
        std::any_of(map.away.begin(), map.away.end(), [](const PlaceAway& place) { return !place.toldBefore; });
    if (!named && !toldNow) continue;
    std::string line = "The map " + quoted(map.name) + " is not offered while its place is away";
    if (named) {
      const std::string readWith =
          "read with the map " + quoted(cmbMap.Text()) + " and the mission type " + quoted(cmbMissionType.Text());
      line += mStartStandIn->lastState
                  ? ": the last state names it, and was " + readWith +
                        ". Until you choose another map or mission type, the last state keeps " +
                        quoted(mStartStandIn->named.map) + " and " + quoted(mStartStandIn->named.type) +
                        " for when the place is back."
                  : ": the defaults name it, and were " + readWith + ".";
    } else {
      line += ".";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void frmMain::cmbMap_Click() {
  // Another map chosen: the last state keeps it, not the one it named.
  mAwayMapKept.reset();
  const bool done = TrappedWith(
      [&] {
        SetMapNumber();
        const std::string remembered = cmbMissionType.ListCount() >= 1 ? cmbMissionType.Text() : "NOTHING";
        cmbMissionType.Clear();
        LoadListFromFile(program_, cmbMissionType, MapFolderName(program_.gMapNo) + kMissionTypeList);
        cmbMissionType.setListIndex(0);
        if (remembered != "NOTHING") {
          const int kept = cmbMissionType.FindExact(remembered);
          if (kept < 0) return;
          cmbMissionType.setListIndex(kept);
        }
        ClearCloneColumns();
      },
      [&](const std::exception&) {
        if (cmbMissionType.ListCount() > 0) cmbMissionType.setListIndex(0);
      });
  (void)done;
}

void frmMain::cmbMissionType_Click() {
  Program& p = program_;
  mAwayMapKept.reset();
  TrappedWith(
      [&] {
        SetMapNumber();
        const std::string type = cmbMissionType.Text();
        const bool recon = IsMissionKind(type, MissionKind::Recon);
        if (recon && chkTargets.Value() == 0) {
          chkTargets.setValue(1);
          mReconTargets = true;
        } else if (!recon && mReconTargets) {
          chkTargets.setValue(0);
          mReconTargets = false;
        }
        if (IsMissionKind(type, MissionKind::GroundTargets) && chkGroundTargets.Value() == 0)
          chkGroundTargets.setValue(1);
        if (IsMissionKind(type, MissionKind::AllGround) && chkAllGround.Value() == 0)
          chkAllGround.setValue(1);

        if (!mOpeningFile && chkMultiFlyClear.Value() != 1) {
          const std::string mapFolder = MapFolder(p);
          const int typeNo = wholeNumber(LoadTranslation(p, mapFolder + kMissionTypeNumbers, cmbMissionType.ListIndex()));
          const std::string name = std::to_string(typeNo) + "_attackDefaults.ini";
          std::string file = mapFolder + name;
          if (!FileExists(file)) file = p.gDataFolder + "missionDefaults\\" + name;
          if (FileExists(file)) {
            const auto rows = readAttackDefaults(file);
            for (int r = 1; r <= kGridFlights; ++r) {
              flxVXMB.setTextMatrix(r, kGridAirAttack, rows[r - 1].air);
              flxVXMB.setTextMatrix(r, kGridGroundAttack, rows[r - 1].ground);
            }
          }
        }
        ClearCloneColumns();
      },
      [&](const std::exception&) {
        ui::MsgBox(p, "There was an error setting 'A' and/or 'G' attack behavior.", ui::Buttons::OK,
                   ui::Icon::Exclamation, "VXMG Error");
      });
}

} // namespace app
