// The map and mission-type rules: the map folder, the mission types it offers, and what a
// mission type ticks and loads.
#include "app/shell/frmMain.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <map>
#include <vector>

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

int frmMain::MapLine(int index) const {
  return index >= 0 && index < static_cast<int>(mMapLines.size()) ? mMapLines[static_cast<std::size_t>(index)] : index;
}

const frmMain::AwayMap* frmMain::MapAway(const std::string& name) const {
  // As a list finds an entry: the same text, or the same letters in other capitals.
  auto sameLetters = [&](const std::string& other) {
    return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  for (const AwayMap& map : mAwayMaps)
    if (map.name == name) return &map;
  for (const AwayMap& map : mAwayMaps)
    if (sameLetters(map.name)) return &map;
  return nullptr;
}

void frmMain::FillMapList() {
  Program& p = program_;
  mMapLines.clear();
  mAwayMaps.clear();
  LoadListFromFile(p, cmbMap, kMapList);
  for (int line = 0; line < cmbMap.ListCount(); ++line) mMapLines.push_back(line);
  // A map that is away is not offered: the start's box told of its links, and the program works
  // on with the others. Its number is looked up only then; a lookup that fails leaves the list
  // whole, for the map rule to tell of.
  const std::map<int, std::vector<files::LinkNowhere>> away = MapsAway(p.gDataFolder);
  if (away.empty()) return;
  std::vector<int> numbers;
  const bool read = SkipOnError([&] {
    files::TextInput in(p.gDataFolder + kMapNumbers);
    while (static_cast<int>(numbers.size()) < cmbMap.ListCount() && !in.atEnd())
      numbers.push_back(wholeNumber(in.readLine()));
  });
  if (!read) return;
  for (int entry = static_cast<int>(numbers.size()) - 1; entry >= 0; --entry) {
    const auto links = away.find(numbers[static_cast<std::size_t>(entry)]);
    if (links == away.end()) continue;
    mAwayMaps.insert(mAwayMaps.begin(), AwayMap{cmbMap.List(entry), links->second});
    cmbMap.RemoveItem(entry);
    mMapLines.erase(mMapLines.begin() + entry);
  }
}

void frmMain::SetMapNumber() {
  Program& p = program_;
  p.gMapNo = wholeNumber(LoadTranslation(p, p.gDataFolder + kMapNumbers, MapLine()));
}

void frmMain::cmbMap_Click() {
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
