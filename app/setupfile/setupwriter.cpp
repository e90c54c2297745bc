#include "app/setupfile/setupwriter.h"

#include <concepts>

#include "app/briefing/frmBrief.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/setupfile/setupcodec.h"
#include "app/shell/flightgrid.h"
#include "app/shell/frmMain.h"
#include "app/shell/module1.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

constexpr const char* kWriteErrorText = "There was an error Saving the Aldevrone Mission Generator File.";

// Rows 1 to rows, columns first to last of a grid.
GridCells gridRange(const ui::Grid& grid, int rows, int first, int last) {
  GridCells cells;
  for (int r = 1; r <= rows; ++r) {
    std::vector<std::string> row;
    for (int c = first; c <= last; ++c) row.push_back(grid.TextMatrix(r, c));
    cells.push_back(std::move(row));
  }
  return cells;
}

std::string packedBoxes(const ui::CheckBox& first, const ui::CheckBox& second) {
  return PackedLine(BoxState(first.Value()), second.Value() == 1);
}

// The lines as they are added, so that a refused value can name its line.
class Lines {
public:
  template <std::invocable Make>
  void add(Make&& make) {
    try {
      lines_.push_back(make());
    } catch (const UnwritableValue& refused) {
      throw Refused(static_cast<int>(lines_.size()) + 1, refused);
    }
  }
  void add(std::string line) {
    add([&] { return PlainValue(line); });
  }
  std::vector<std::string> take() { return std::move(lines_); }

  // A refused value with its line number.
  struct Refused : UnwritableValue {
    Refused(int line, const UnwritableValue& value) : UnwritableValue(value), number(line) {}
    int number;
  };

private:
  std::vector<std::string> lines_;
};

} // namespace

std::string LastSaveLine(Program& program) {
  frmArtAI& art = program.form<frmArtAI>();
  frmGround& ground = program.form<frmGround>();
  EditorsChoice choice;
  choice.artilleryDefault = art.optDefault.Value();
  if (!choice.artilleryDefault) {
    for (ui::ControlArray<ui::ComboBox>* list : {&art.cmbHAsleep, &art.cmbMAsleep, &art.cmbER1, &art.cmbER2,
                                                 &art.cmbHSsleep, &art.cmbMSsleep, &art.cmbSkill, &art.cmbROF1,
                                                 &art.cmbROF2, &art.cmbType})
      for (int side = 0; side < frmArtAI::kSides; ++side) choice.artillery.push_back((*list)(side).Text());
  }
  choice.groundDefault = ground.optDefault.Value();
  if (!choice.groundDefault) {
    for (int k = 0; k < frmGround::kCategories; ++k) {
      std::vector<std::string> group;
      for (ui::ComboBox* slot : ground.SlotLists(k).members()) group.push_back(slot->Text());
      if (k == 4)
        for (ui::ComboBox* country : ground.cmbCountry.members()) group.push_back(country->Text());
      choice.ground.push_back(std::move(group));
    }
  }
  return EditorsLine(choice);
}

std::vector<std::string> SetupLines(Program& program) {
  frmMain& m = program.form<frmMain>();
  frmBrief& brief = program.form<frmBrief>();
  Lines lines;
  lines.add(kSetupComment1);
  lines.add(kSetupComment2);
  lines.add(m.lblVersion.Caption());
  lines.add(OptionState(m.optRed.Value()));
  lines.add(OptionState(m.optBlue.Value()));
  // Lines 6-93: the flights, row by row, columns 1-11.
  for (int r = 1; r <= kGridFlights; ++r)
    for (int c = kGridPlanes; c <= kGridGroundAttack; ++c) lines.add(m.flxVXMB.TextMatrix(r, c));
  lines.add(m.cmbPlayFlight.Text());
  lines.add(m.cmbPlayPosition.Text());
  lines.add([&] { return NumberEntry(m.cmbHeight.Text()); });
  lines.add(m.cmbAdvantage.Text());
  lines.add(m.cmbMap.Text());
  lines.add(m.cmbMissionType.Text());
  lines.add(m.cmbWeather.Text());
  lines.add([&] { return PackedLine(m.cmbHour.Text(), m.chkNoLoad.Value() == 1); });
  lines.add([&] { return PackedLine(m.cmbMinute.Text(), m.chkFreezeTime.Value() == 1); });
  lines.add(packedBoxes(m.chkAirfield, m.chkNPF));
  lines.add(packedBoxes(m.chkTargets, m.chkNPE));
  lines.add(packedBoxes(m.chkAAA, m.chkNoRule));
  lines.add(packedBoxes(m.chkBases, m.chkTargetLanding));
  lines.add([&] { return NumberEntry(m.cmbClouds.Text()); });
  lines.add(m.cmbAltitudeFactor.Text());
  lines.add([&] { return NumberEntry(m.cmbSpeed.Text()); });
  lines.add(packedBoxes(m.chkCameras, m.chkMatch));
  lines.add(packedBoxes(m.chkBaseVehicles, m.chkMatch2));
  lines.add(BoxState(m.chkMobilAAA.Value()));
  lines.add(BoxState(m.chkAllGround.Value()));
  lines.add(BoxState(m.chkEnemyField.Value()));
  lines.add(m.lblMissionName.Caption());
  for (const ui::CheckBox* box : {&m.chkScene, &m.chkExtra, &m.chkExtraVehicles, &m.chkGroundTargets, &m.chkFront})
    lines.add(BoxState(box->Value()));
  lines.add("0");   // lines 121 and 122: reserved
  lines.add("0");
  lines.add(BoxState(m.chkAll.Value()));
  // Lines 124-139: the clone flights of rows 1-8, then their start modes.
  for (int c : {kGridClones, kGridStart})
    for (int r = 1; r <= kGridFlights; ++r) lines.add(m.flxVXMB.TextMatrix(r, c));
  lines.add(BoxState(m.chkDense.Value()));
  lines.add(BoxState(m.chkDenseMove.Value()));
  lines.add(BoxState(m.chkBrief.Value()));
  lines.add([&] { return BriefingLine(brief.txtBrief.Text()); });
  lines.add(BoxState(m.chkTargets2.Value()));
  lines.add(BoxState(m.chkTargets3.Value()));
  lines.add([&] { return GridLine(gridRange(m.flx2, kGridFlights, 1, m.flx2.Cols() - 1)); });
  lines.add(m.lblRndSet.Caption());
  lines.add(program.form<frmFlight>().cmbMuxFltSep.Text());
  lines.add(std::to_string(m.cmbGroundWin.ListIndex()));
  const ui::Grid& rockets = program.form<frmRockets>().flxr;
  lines.add([&] { return GridLine(gridRange(rockets, 2, 1, rockets.Cols() - 1)); });
  lines.add([&] { return GridLine(gridRange(m.flx3, kGridFlights, 1, 20)); });
  lines.add(DateLine({brief.dtpDate.Year(), brief.dtpDate.Month(), brief.dtpDate.Day()}));
  lines.add([&] { return GridLine(gridRange(m.flx3, kGridFlights, 21, kAdvLastCol)); });
  lines.add([&] { return LastSaveLine(program); });
  return lines.take();
}

bool WriteSetupFile(Program& program, const std::string& path) {
  std::string detail;
  const bool written = TrappedWith(
      [&] {
        const std::vector<std::string> lines = SetupLines(program);
        if (path.empty()) throw platform::RuntimeError(platform::errBadFileName, "Bad file name or number");
        files::rewriteWhole(path, [&](files::TextOutput& out) {
          for (const std::string& line : lines) out.writeLine(line);
        });
      },
      [&](const std::exception& error) {
        if (const auto* refused = dynamic_cast<const Lines::Refused*>(&error))
          detail = "\r\n\r\nThe value \"" + refused->value() + "\" of line " + std::to_string(refused->number) +
                   " cannot be kept in this file: it " + refused->reason() + ".";
        else
          // The file and why the system refused it (read-only, a name too long, a full disk).
          detail = "\r\n\r\n" + FailureCause(error);
      });
  if (!written) {
    program.form<frmMain>().setMousePointer(ui::vbDefault);
    ui::MsgBox(program, kWriteErrorText + detail, ui::Buttons::OK, ui::Icon::Critical, "File Write Error");
  }
  return written;
}

} // namespace app
