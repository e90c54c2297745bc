#pragma once
// The set-up file's lines in file order: what each holds, from which control, in which form.
// The writer makes the lines from this table and the reader checks and applies them from it,
// so a line's place and form are stated here alone.
#include <array>

#include "app/common/flightgrid.h"
#include "app/shell/frmMain.h"

namespace app {

// What a line holds (FlightCells and CloneCells are runs of lines).
enum class SetupItem {
  Comment,        // the entry's fixed text
  Version,        // the program's version: asked about when read, never applied
  Option,         // a side's option button, "True" or "False"
  Entry,          // a list's entry text
  NumberEntry,    // a list's entry followed by ".0"
  PackedEntry,    // an hour or minute list, "*" after it when the box is ticked
  PackedBoxes,    // two boxes on one line
  Box,            // a check box's state
  Title,          // the mission's title
  Reserved,       // "0"
  FlightCells,    // the flight grid's columns 1-11, row by row
  CloneCells,     // the flight grid's clone flights of the eight rows, then their start modes
  Briefing,       // the briefing text
  CloneGrid,      // the clone grid
  RuleSet,        // the title of the chosen rule set
  Separation,     // the flight editor's separation
  GroundWinner,   // the entry number of the winning condition's list
  RocketGrid,     // the rockets editor's grid
  AdvancedGrid,   // the advanced grid's columns 1 to kAdvSplitCol
  Date,           // the briefing date, or "0"
  AdvancedPFGrid, // the advanced grid's other columns
  Editors,        // the artillery and ground editors' choices
};

struct SetupEntry {
  SetupItem item;
  const char* text = nullptr;                   // Comment
  ui::OptionButton frmMain::*option = nullptr;  // Option
  ui::ComboBox frmMain::*list = nullptr;        // Entry, NumberEntry, PackedEntry
  ui::CheckBox frmMain::*box = nullptr;         // Box, PackedBoxes
  ui::CheckBox frmMain::*second = nullptr;      // PackedEntry, PackedBoxes: the box after "*"
  const char* listName = nullptr;               // Entry, NumberEntry, PackedEntry: what the list holds
};

// The flight grid's columns in the runs of lines.
inline constexpr int kCellColumns = kGridGroundAttack - kGridPlanes + 1;
inline constexpr int kCloneColumns[] = {kGridClones, kGridStart};
// The advanced grid's last column on its first line.
inline constexpr int kAdvSplitCol = 20;

inline constexpr int SetupLineCount(const SetupEntry& entry) {
  if (entry.item == SetupItem::FlightCells) return kGridFlights * kCellColumns;
  if (entry.item == SetupItem::CloneCells) return kGridFlights * static_cast<int>(std::size(kCloneColumns));
  return 1;
}

inline constexpr const char* kSetupComment1 = "// Aldevrone Mission Generator File";
inline constexpr const char* kSetupComment2 = "// DO NOT CHANGE THE CONTENTS OF THIS FILE";

inline constexpr std::array kSetupLayout = [] {
  using enum SetupItem;
  return std::array{
      SetupEntry{.item = Comment, .text = kSetupComment1},
      SetupEntry{.item = Comment, .text = kSetupComment2},
      SetupEntry{.item = Version},
      SetupEntry{.item = Option, .option = &frmMain::optRed},
      SetupEntry{.item = Option, .option = &frmMain::optBlue},
      SetupEntry{.item = FlightCells},
      SetupEntry{.item = Entry, .list = &frmMain::cmbPlayFlight, .listName = "player flights"},
      SetupEntry{.item = Entry, .list = &frmMain::cmbPlayPosition, .listName = "player positions"},
      SetupEntry{.item = NumberEntry, .list = &frmMain::cmbHeight, .listName = "heights"},
      SetupEntry{.item = Entry, .list = &frmMain::cmbAdvantage, .listName = "advantages"},
      SetupEntry{.item = Entry, .list = &frmMain::cmbMap, .listName = "maps"},
      SetupEntry{.item = Entry, .list = &frmMain::cmbMissionType, .listName = "mission types"},
      SetupEntry{.item = Entry, .list = &frmMain::cmbWeather, .listName = "weather conditions"},
      SetupEntry{.item = PackedEntry, .list = &frmMain::cmbHour, .second = &frmMain::chkNoLoad, .listName = "hours"},
      SetupEntry{.item = PackedEntry, .list = &frmMain::cmbMinute, .second = &frmMain::chkFreezeTime, .listName = "minutes"},
      SetupEntry{.item = PackedBoxes, .box = &frmMain::chkAirfield, .second = &frmMain::chkNPF},
      SetupEntry{.item = PackedBoxes, .box = &frmMain::chkTargets, .second = &frmMain::chkNPE},
      SetupEntry{.item = PackedBoxes, .box = &frmMain::chkAAA, .second = &frmMain::chkNoRule},
      SetupEntry{.item = PackedBoxes, .box = &frmMain::chkBases, .second = &frmMain::chkTargetLanding},
      SetupEntry{.item = NumberEntry, .list = &frmMain::cmbClouds, .listName = "cloud heights"},
      SetupEntry{.item = Entry, .list = &frmMain::cmbAltitudeFactor, .listName = "altitude factors"},
      SetupEntry{.item = NumberEntry, .list = &frmMain::cmbSpeed, .listName = "speeds"},
      SetupEntry{.item = PackedBoxes, .box = &frmMain::chkCameras, .second = &frmMain::chkMatch},
      SetupEntry{.item = PackedBoxes, .box = &frmMain::chkBaseVehicles, .second = &frmMain::chkMatch2},
      SetupEntry{.item = Box, .box = &frmMain::chkMobilAAA},
      SetupEntry{.item = Box, .box = &frmMain::chkAllGround},
      SetupEntry{.item = Box, .box = &frmMain::chkEnemyField},
      SetupEntry{.item = Title},
      SetupEntry{.item = Box, .box = &frmMain::chkScene},
      SetupEntry{.item = Box, .box = &frmMain::chkExtra},
      SetupEntry{.item = Box, .box = &frmMain::chkExtraVehicles},
      SetupEntry{.item = Box, .box = &frmMain::chkGroundTargets},
      SetupEntry{.item = Box, .box = &frmMain::chkFront},
      SetupEntry{.item = Reserved},
      SetupEntry{.item = Reserved},
      SetupEntry{.item = Box, .box = &frmMain::chkAll},
      SetupEntry{.item = CloneCells},
      SetupEntry{.item = Box, .box = &frmMain::chkDense},
      SetupEntry{.item = Box, .box = &frmMain::chkDenseMove},
      SetupEntry{.item = Box, .box = &frmMain::chkBrief},
      SetupEntry{.item = Briefing},
      SetupEntry{.item = Box, .box = &frmMain::chkTargets2},
      SetupEntry{.item = Box, .box = &frmMain::chkTargets3},
      SetupEntry{.item = CloneGrid},
      SetupEntry{.item = RuleSet},
      SetupEntry{.item = Separation},
      SetupEntry{.item = GroundWinner},
      SetupEntry{.item = RocketGrid},
      SetupEntry{.item = AdvancedGrid},
      SetupEntry{.item = Date},
      SetupEntry{.item = AdvancedPFGrid},
      SetupEntry{.item = Editors},
  };
}();

// The number of the first line of the first entry of the item.
inline constexpr int SetupLineOf(SetupItem item) {
  int line = 1;
  for (const SetupEntry& entry : kSetupLayout) {
    if (entry.item == item) return line;
    line += SetupLineCount(entry);
  }
  return 0;
}

// The line of the list's entry.
inline constexpr int SetupLineOfList(ui::ComboBox frmMain::*list) {
  int line = 1;
  for (const SetupEntry& entry : kSetupLayout) {
    if (entry.list == list) return line;
    line += SetupLineCount(entry);
  }
  return 0;
}

// The line of the flight grid's cell in row r, column c (kGridPlanes to kGridStart).
inline constexpr int FlightCellLine(int r, int c) {
  if (c < kCloneColumns[0]) return SetupLineOf(SetupItem::FlightCells) + (r - 1) * kCellColumns + c - kGridPlanes;
  return SetupLineOf(SetupItem::CloneCells) + (c - kCloneColumns[0]) * kGridFlights + r - 1;
}

// The lines a set-up file holds; what follows them is not read.
inline constexpr int kSetupLines = [] {
  int lines = 0;
  for (const SetupEntry& entry : kSetupLayout) lines += SetupLineCount(entry);
  return lines;
}();
static_assert(kSetupLines == 154, "the set-up file keeps its 154 lines");

} // namespace app
