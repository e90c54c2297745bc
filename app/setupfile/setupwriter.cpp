#include "app/setupfile/setupwriter.h"

#include <concepts>

#include "app/briefing/frmBrief.h"
#include "app/common/boxes.h"
#include "app/common/flightgrid.h"
#include "app/common/traps.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/setupfile/setupcodec.h"
#include "app/setupfile/setuplayout.h"
#include "app/shell/frmMain.h"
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
    for (int k = 0; k < kGroundCategories; ++k) {
      std::vector<std::string> group;
      for (ui::ComboBox* slot : ground.SlotLists(k).members()) group.push_back(slot->Text());
      if (k == 4)
        for (ui::ComboBox* country : ground.cmbCountry.members()) group.push_back(country->Text());
      choice.ground.push_back(std::move(group));
    }
  }
  return EditorsLine(choice);
}

namespace {

// The line or lines of one entry of the layout.
void addEntry(Program& program, const SetupEntry& entry, Lines& lines) {
  frmMain& m = program.form<frmMain>();
  frmBrief& brief = program.form<frmBrief>();
  switch (entry.item) {
    case SetupItem::Comment: lines.add(entry.text); break;
    case SetupItem::Version: lines.add(m.lblVersion.Caption()); break;
    case SetupItem::Option: lines.add(OptionState((m.*entry.option).Value())); break;
    case SetupItem::Entry: lines.add((m.*entry.list).Text()); break;
    case SetupItem::NumberEntry: lines.add([&] { return NumberEntry((m.*entry.list).Text()); }); break;
    case SetupItem::PackedEntry:
      lines.add([&] { return PackedLine((m.*entry.list).Text(), (m.*entry.second).Value() == 1); });
      break;
    case SetupItem::PackedBoxes: lines.add(packedBoxes(m.*entry.box, m.*entry.second)); break;
    case SetupItem::Box: lines.add(BoxState((m.*entry.box).Value())); break;
    case SetupItem::Title: lines.add(m.lblMissionName.Caption()); break;
    case SetupItem::Reserved: lines.add("0"); break;
    case SetupItem::FlightCells:
      for (int r = 1; r <= kGridFlights; ++r)
        for (int c = kGridPlanes; c <= kGridGroundAttack; ++c) lines.add(m.flxVXMB.TextMatrix(r, c));
      break;
    case SetupItem::CloneCells:
      for (int c : kCloneColumns)
        for (int r = 1; r <= kGridFlights; ++r) lines.add(m.flxVXMB.TextMatrix(r, c));
      break;
    case SetupItem::Briefing: lines.add([&] { return BriefingLine(brief.txtBrief.Text()); }); break;
    case SetupItem::CloneGrid:
      lines.add([&] { return GridLine(gridRange(m.flx2, kGridFlights, 1, m.flx2.Cols() - 1)); });
      break;
    case SetupItem::RuleSet: lines.add(m.lblRndSet.Caption()); break;
    case SetupItem::Separation: lines.add(program.form<frmFlight>().cmbMuxFltSep.Text()); break;
    case SetupItem::GroundWinner: lines.add(std::to_string(m.cmbGroundWin.ListIndex())); break;
    case SetupItem::RocketGrid: {
      const ui::Grid& rockets = program.form<frmRockets>().flxr;
      lines.add([&] { return GridLine(gridRange(rockets, 2, 1, rockets.Cols() - 1)); });
      break;
    }
    case SetupItem::AdvancedGrid:
      lines.add([&] { return GridLine(gridRange(m.flx3, kGridFlights, 1, kAdvSplitCol)); });
      break;
    case SetupItem::Date: lines.add(DateLine({brief.dtpDate.Year(), brief.dtpDate.Month(), brief.dtpDate.Day()})); break;
    case SetupItem::AdvancedPFGrid:
      lines.add([&] { return GridLine(gridRange(m.flx3, kGridFlights, kAdvSplitCol + 1, kAdvLastCol)); });
      break;
    case SetupItem::Editors: lines.add([&] { return LastSaveLine(program); }); break;
  }
}

} // namespace

std::vector<std::string> SetupLines(Program& program) {
  Lines lines;
  for (const SetupEntry& entry : kSetupLayout) addEntry(program, entry, lines);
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
