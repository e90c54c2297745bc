// The rules that keep a flight's choices valid while the player picks: the plane count and the
// start mode that an aircraft allows, the group total, and a unit, squadron and flight that no
// other flight of the side uses.
#include <string>
#include <vector>

#include "app/common/combinations.h"
#include "app/common/filehelpers.h"
#include "app/common/flightgrid.h"
#include "app/common/mapfolder.h"
#include "app/common/text.h"
#include "app/common/wholenumber.h"
#include "app/editors/flight/frmFlight.h"
#include "app/shell/frmMain.h"
#include "platform/files/textfile.h"

namespace app {

void frmFlight::showGroupTotal() {
  // Wide: the largest clone limit times four aircraft does not fit sixteen bits.
  const long long clones = LeadingWhole(cmbCloneNo.Text());
  const long long planes = LeadingWhole(cmbNumber.Text());
  lblFltTotal.setCaption(std::to_string((clones + 1) * planes));
}

void frmFlight::cmbNumber_Click() {
  const std::string aircraft = cmbAircraft.Text();
  if (FliesAlone(aircraft) && cmbNumber.ListIndex() > 1) cmbNumber.setListIndex(1);
  showGroupTotal();
}

void frmFlight::cmbCloneNo_Click() { showGroupTotal(); }

void frmFlight::cmbCloneTakeOff_Click() {
  const std::string aircraft = cmbAircraft.Text();
  const bool special = IsInString(kSpecialMark, aircraft) || IsInString(kRemoteMark, aircraft);
  const bool seaplane = IsInString("(Seaplane)", aircraft);
  if (!special && !seaplane) return;

  // Each change selects the new mode, which runs this rule again for it.
  auto change = [this](int mode) {
    if (mode != cmbCloneTakeOff.ListIndex()) cmbCloneTakeOff.setListIndex(mode);
  };

  // Type limit on the carrier modes: a seaplane uses no carrier, a special aircraft may land on
  // one but not start from it.
  const int mode = cmbCloneTakeOff.ListIndex();
  if (special ? StartsOnCarrier(mode) : IsCarrierMode(mode)) change(WithoutCarrier(mode));

  const std::string mapFolder = MapFolder(program_);
  if (seaplane && FileExists(mapFolder + "nowater.ini")) change(FlyOverMode(cmbCloneTakeOff.ListIndex()));

  if (!special) return;
  // The mission type's own file, else the map-wide one; a mission type that cannot be read
  // takes the map-wide one.
  frmMain& main = program_.form<frmMain>();
  const std::string number =
      LoadTranslation(program_, mapFolder + kMissionTypeNumbers, main.cmbMissionType.ListIndex());
  const long missionType = PlainWhole(number).value_or(0);
  std::string path = mapFolder + std::to_string(missionType) + kMoveLandingFile;
  if (!FileExists(path)) path = mapFolder + "0_movelanding.ini";
  if (!FileExists(path)) return;

  // The player's flight, whichever flight is edited: lines 1 to 4 for a red player, 5 to 8
  // for a blue one.
  const int slot = main.cmbPlayFlight.ListIndex() + (main.optRed.Value() ? 0 : 4);
  std::vector<std::string> lines;
  {
    files::TextInput in(path);
    while (!in.atEnd()) lines.push_back(in.readLine());
  }
  if (slot >= 1 && slot <= static_cast<int>(lines.size()) && lines[slot - 1] != "0")
    change(FlyOverMode(cmbCloneTakeOff.ListIndex()));
}

void frmFlight::cmbRegiment_Click() {
  ui::Grid& grid = program_.form<frmMain>().flxVXMB;
  const int row = grid.Row();
  if (row < 1 || row > kGridFlights) return;
  // The other flights of the row's side.
  const int first = row <= kSideFlights ? 1 : kSideFlights + 1;
  for (int i = first; i < first + kSideFlights; ++i) {
    if (i == row) continue;
    if (grid.TextMatrix(i, kGridUnit) != cmbRegiment.Text() || grid.TextMatrix(i, kGridSquadron) != cmbSquadron.Text() ||
        grid.TextMatrix(i, kGridFlight) != cmbFlight.Text())
      continue;
    // Taken: step to the next flight, squadron or unit. Each selection runs the rule again at
    // once for the combination at that moment.
    if (cmbFlight.ListIndex() != cmbFlight.ListCount() - 1) {
      cmbFlight.setListIndex(cmbFlight.ListIndex() + 1);
    } else if (cmbSquadron.ListIndex() != cmbSquadron.ListCount() - 1) {
      cmbSquadron.setListIndex(cmbSquadron.ListIndex() + 1);
      cmbFlight.setListIndex(0);
    } else if (cmbRegiment.ListIndex() != cmbRegiment.ListCount() - 1) {
      cmbRegiment.setListIndex(cmbRegiment.ListIndex() + 1);
      cmbSquadron.setListIndex(0);
      cmbFlight.setListIndex(0);
    } else {
      if (cmbRegiment.ListCount() > 0) cmbRegiment.setListIndex(0);
      cmbSquadron.setListIndex(0);
      cmbFlight.setListIndex(0);
    }
  }
}

void frmFlight::cmbSquadron_Click() { cmbRegiment_Click(); }
void frmFlight::cmbFlight_Click() { cmbRegiment_Click(); }

} // namespace app
