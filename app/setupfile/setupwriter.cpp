/*
 * Collects the whole set-up from the open windows as text lines, one layout entry at a time, in
 * the order of kSetupLayout, then writes them as one file. LastSaveLine builds the editors line.
 * It tries each editor's part on its own, and an editor whose part cannot be encoded is switched
 * to its default mode in the line, with a sentence added to dropped. WriteSetupFile runs the
 * collection and the write under one trap, so any failure ends in the same error box. The notices
 * in dropped are shown only once the file is written.
 */
#include "app/setupfile/setupwriter.h"

#include "app/briefing/frmBrief.h"
#include "app/common/boxes.h"
#include "app/common/flightgrid.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/setupfile/setupcodec.h"
#include "app/setupfile/setuplayout.h"
#include "app/shell/frmMain.h"
#include "platform/files/paths.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// Heads the failure box; WriteSetupFile appends the cause after a blank line when the trap
// supplies one.
constexpr const char* kWriteErrorText = "There was an error Saving the Aldevrone Mission Generator File.";

// Rows 1 to rows, columns first to last of a grid.
GridCells gridRange(const ui::Grid& grid, int rows, int first, int last) {
  GridCells cells;
  // Row 0 is never read. For example, rows 2, first 1 and last 3 give two rows of three cell texts
  // each.
  for (int r = 1; r <= rows; ++r) {
    std::vector<std::string> row;
    for (int c = first; c <= last; ++c) row.push_back(grid.TextMatrix(r, c));
    cells.push_back(std::move(row));
  }
  return cells;
}

std::string packedBoxes(const ui::CheckBox& first, const ui::CheckBox& second) {
  // Only a second-box value of exactly 1 counts as set; any other value is saved as unset.
  return PackedLine(BoxState(first.Value()), second.Value() == 1);
}

} // namespace

std::string LastSaveLine(Program& program, std::vector<std::string>* dropped) {
  frmArtAI& art = program.form<frmArtAI>();
  frmGround& ground = program.form<frmGround>();
  EditorsChoice choice;
  choice.artilleryDefault = art.optDefault.Value();
  // In default mode no per-side choices are collected, so the line carries none.
  if (!choice.artilleryDefault) {
    // List-major order: every side of one list, then the next list, giving ten lists times kSides
    // values.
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
      // Category 4 carries its country lists after its slot lists in the same group.
      if (k == 4)
        for (ui::ComboBox* country : ground.cmbCountry.members()) group.push_back(country->Text());
      choice.ground.push_back(std::move(group));
    }
  }
  // The line has no room for escapes: an editor whose choices it cannot keep (a name of an
  // edited catalogue that holds one of its separators) is kept in its default mode, and the
  // rest of the set-up is saved.
  auto keep = [&](const char* editor, bool EditorsChoice::*isDefault) {
    // The one editor's part, the other's in default mode.
    EditorsChoice alone = choice;
    // Encoding one editor alone, with the other in default mode and contributing nothing, pins a
    // refusal to that editor.
    alone.artilleryDefault = alone.groundDefault = true;
    alone.*isDefault = choice.*isDefault;
    try {
      EditorsLine(alone);
    } catch (const UnwritableValue& refused) {
      // Switching the real choice to default keeps the refused values out of the final line at the
      // end. Each editor is tested separately, so either or both can be dropped.
      choice.*isDefault = true;
      if (dropped)
        dropped->push_back("Line " + std::to_string(SetupLineOf(SetupItem::Editors)) + " cannot keep the value " +
                           QuotedValue(refused.value()) + " of the " + editor + " editor: it " + refused.reason() +
                           ". The editor is kept in its default mode.");
    }
  };
  keep("artillery", &EditorsChoice::artilleryDefault);
  keep("ground", &EditorsChoice::groundDefault);
  return EditorsLine(choice);
}

namespace {

// The line or lines of one entry of the layout; a value alone on its line is kept (KeptValue).
void addEntry(Program& program, const SetupEntry& entry, std::vector<std::string>& lines,
              std::vector<std::string>* dropped) {
  frmMain& m = program.form<frmMain>();
  frmBrief& brief = program.form<frmBrief>();
  // Wraps a value that stands alone on its line with KeptValue; coded lines are pushed directly.
  auto value = [&](const std::string& text) { lines.push_back(KeptValue(text)); };
  switch (entry.item) {
    case SetupItem::Comment: value(entry.text); break;
    case SetupItem::Version: value(m.lblVersion.Caption()); break;
    case SetupItem::Option: lines.push_back(OptionState((m.*entry.option).Value())); break;
    case SetupItem::Entry: value((m.*entry.list).Text()); break;
    case SetupItem::NumberEntry: lines.push_back(NumberEntry((m.*entry.list).Text())); break;
    case SetupItem::PackedEntry:
      lines.push_back(PackedLine((m.*entry.list).Text(), (m.*entry.second).Value() == 1));
      break;
    case SetupItem::PackedBoxes: lines.push_back(packedBoxes(m.*entry.box, m.*entry.second)); break;
    case SetupItem::Box: lines.push_back(BoxState((m.*entry.box).Value())); break;
    case SetupItem::Title: value(m.lblMissionName.Caption()); break;
    // The reserved line is always written as "0".
    case SetupItem::Reserved: lines.push_back("0"); break;
    case SetupItem::FlightCells:
      // Row-major: for each flight, its columns from planes to ground attack.
      for (int r = 1; r <= kGridFlights; ++r)
        for (int c = kGridPlanes; c <= kGridGroundAttack; ++c) value(m.flxVXMB.TextMatrix(r, c));
      break;
    case SetupItem::CloneCells:
      // Column-major, the opposite order to the flight cells. Swapping the loops would reorder the
      // file's lines.
      for (int c : kCloneColumns)
        for (int r = 1; r <= kGridFlights; ++r) value(m.flxVXMB.TextMatrix(r, c));
      break;
    case SetupItem::Briefing: lines.push_back(BriefingLine(brief.txtBrief.Text())); break;
    // Column 0 is left out; columns 1 to the last are kept.
    case SetupItem::CloneGrid: lines.push_back(GridLine(gridRange(m.flx2, kGridFlights, 1, m.flx2.Cols() - 1))); break;
    case SetupItem::RuleSet: value(m.lblRndSet.Caption()); break;
    case SetupItem::Separation: value(program.form<frmFlight>().cmbMuxFltSep.Text()); break;
    // Saves the list's index, not its text.
    case SetupItem::GroundWinner: lines.push_back(std::to_string(m.cmbGroundWin.ListIndex())); break;
    case SetupItem::RocketGrid: {
      const ui::Grid& rockets = program.form<frmRockets>().flxr;
      // Only the rockets grid's first two rows are saved.
      lines.push_back(GridLine(gridRange(rockets, 2, 1, rockets.Cols() - 1)));
      break;
    }
    // The advanced grid is split across two lines at kAdvSplitCol. This line takes columns 1 to
    // the split, and the AdvancedPFGrid line takes the rest up to kAdvLastCol.
    case SetupItem::AdvancedGrid: lines.push_back(GridLine(gridRange(m.flx3, kGridFlights, 1, kAdvSplitCol))); break;
    case SetupItem::Date:
      lines.push_back(DateLine({brief.dtpDate.Year(), brief.dtpDate.Month(), brief.dtpDate.Day()}));
      break;
    case SetupItem::AdvancedPFGrid:
      lines.push_back(GridLine(gridRange(m.flx3, kGridFlights, kAdvSplitCol + 1, kAdvLastCol)));
      break;
    case SetupItem::Editors: lines.push_back(LastSaveLine(program, dropped)); break;
  }
}

} // namespace

std::vector<std::string> SetupLines(Program& program, std::vector<std::string>* dropped) {
  std::vector<std::string> lines;
  // Some entries push many lines, so a file line's position comes from SetupLineOf, not from the
  // entry's index.
  for (const SetupEntry& entry : kSetupLayout) addEntry(program, entry, lines, dropped);
  return lines;
}

bool WriteSetupFile(Program& program, const std::string& path, const MapChoice* kept) {
  std::string detail;
  std::vector<std::string> dropped;
  const bool written = TrappedWith(
      [&] {
        std::vector<std::string> lines = SetupLines(program, &dropped);
        if (kept) {
          // SetupLineOfList counts lines from 1, hence the minus one. The replacement touches only
          // the collected lines, never the windows.
          lines[SetupLineOfList(&frmMain::cmbMap) - 1] = KeptValue(kept->map);
          lines[SetupLineOfList(&frmMain::cmbMissionType) - 1] = KeptValue(kept->type);
        }
        // Checked inside the trap, before any file is touched, so an empty path gets the same
        // error box as a refused write.
        if (path.empty()) throw platform::RuntimeError(platform::errBadFileName, "Bad file name or number");
        files::rewriteWhole(path, [&](files::TextOutput& out) {
          for (const std::string& line : lines) out.writeLine(line);
        });
      },
      // The file and why the system refused it (read-only, a name too long, a full disk).
      [&](const std::exception& error) { detail = "\r\n\r\n" + FailureCause(error); });
  if (!written) {
    // Restores the default pointer before the box is shown.
    program.form<frmMain>().setMousePointer(ui::vbDefault);
    ui::MsgBox(program, kWriteErrorText + detail, ui::Buttons::OK, ui::Icon::Critical, "File Write Error");
    return false;
  }
  // The notices are reached only after a successful write; on failure they are discarded with the
  // unsaved lines.
  if (!dropped.empty()) {
    std::string text = "The Aldevrone Mission Generator File was saved: " + files::shownPath(path) + ".";
    for (const std::string& line : dropped) text += "\r\n\r\n" + line;
    ui::MsgBox(program, text, ui::Buttons::OK, ui::Icon::Information);
  }
  return true;
}

} // namespace app
