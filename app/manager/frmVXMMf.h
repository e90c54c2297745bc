#pragma once
// The flight selector: the modal window in which the player picks the flight and position to
// fly in a mission that the mission manager converts for single play. Its hidden buttons write
// the dogfight lists file of the staging folder (app/common/dogfightlists.h), from the flights
// of a mission read into it (cmdDF) or from those of a created mission (cmdDFmg). Loaded hidden
// at start-up; only its OK button closes it.
#include <string>

#include "app/common/closebox.h"
#include "app/common/program.h"
#include "app/writer/flightplan.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmVXMMf : public ui::Form {
public:
  explicit frmVXMMf(Program& p);

  // The record lists, item i of each belonging to wing i of the mission.
  enum RecordList : int {
    kRegimentCode = 0,
    kSquadron = 1,
    kFlight = 2,
    kArmy = 3,
    kRegimentName = 4,
    kClass = 5,
    kAircraftName = 6,
    kPlanes = 7,
    kStartTime = 8,
    kTakeOff = 9,
    kLastWaypoint = 10,
  };
  static constexpr int kRecordLists = 11;
  ui::ControlArray<ui::ComboBox> Combo1{*this, "Combo1"};

  ui::Label Label1{*this, "Label1"};   // the instruction
  ui::Label Label2{*this, "Label2"};   // "Flyable Flights available in this mission (Choose)"
  ui::Label Label3{*this, "Label3"};   // "SQ/Flt/Team"
  ui::Label Label4{*this, "Label4"};   // "Type of Aircraft in this Flight"
  ui::Label Label5{*this, "Label5"};   // "No. of Planes (Position)"
  ui::ComboBox cmbRegiment{*this, "cmbRegiment"};
  ui::ComboBox cmbOriIndex{*this, "cmbOriIndex"};
  ui::ComboBox cmbPos{*this, "cmbPos"};
  ui::Label lbl1sq{*this, "lbl1sq"};
  ui::Label lbl1flt{*this, "lbl1flt"};
  ui::Label lbl1team{*this, "lbl1team"};
  ui::Label lbl1plane{*this, "lbl1plane"};
  ui::Label lbl1no{*this, "lbl1no"};

  ui::Frame fraOriginal{*this, "fraOriginal"};   // "Original Mission Information"
  ui::Label Label6{*this, "Label6"};   // "Team/Win Perspective:"
  ui::Label Label7{*this, "Label7"};   // "Player Flight:"
  ui::Label Label8{*this, "Label8"};   // "Player Position:"
  ui::Label Label9{*this, "Label9"};   // "Player Airplane:"
  ui::Label lblTeam{*this, "lblTeam"};
  ui::Label lblFlt{*this, "lblFlt"};
  ui::Label lbl2sq{*this, "lbl2sq"};
  ui::Label lbl2flt{*this, "lbl2flt"};
  ui::Label lblPos{*this, "lblPos"};
  ui::Label lblPlane{*this, "lblPlane"};
  ui::Label lblDefault{*this, "lblDefault"};
  // Why the mission's own flight is not among the flights offered, when it is not.
  ui::Label lblCannotFly{*this, "lblCannotFly"};

  ui::CommandButton cmdDefaults{*this, "cmdDefaults"};
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::CommandButton cmdDF{*this, "cmdDF"};
  ui::CommandButton cmdDFmg{*this, "cmdDFmg"};
  ui::CommandButton cmdClear{*this, "cmdClear"};

  void Form_Load() override;
  void cmbRegiment_Click();
  void Combo1_Click(int index);
  void cmdDefaults_Click();
  void cmdClear_Click();
  void cmdExit_Click();

  // The created mission whose lists cmdDFmg writes: its flight plan, the player's side (the main
  // window's optRed) and the main window's box that bars AI planes from the arena (chkNoAi).
  struct CreatedMission {
    FlightPlan plan;
    bool optRed = true;
    int chkNoAi = 0;
  };
  CreatedMission mCreated;

  // Writes the dogfight lists file: from the flights read into the record lists (fromMission), or
  // from the flight plan of mCreated. Traps nothing: the caller reports a failure.
  void BuildDogfightLists(bool fromMission);

  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

private:
  void layOut();
  Program& program_;
  CloseBox closeBox_{*this};
};

} // namespace app
