#pragma once
// The flight editor: one flight group of the main window's flight grids at a time (aircraft,
// loadout, unit, skill, fuel, start mode, clones and waves), with the rules that keep the
// choices valid while the player picks.
#include <cstdint>
#include <functional>
#include <string>

#include "app/common/closebox.h"
#include "app/common/program.h"
#include "app/common/rowsides.h"
#include "app/common/windowkit.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmFlight : public ui::Form {
public:
  explicit frmFlight(Program& p);

  // ---- Main area
  ui::Frame fraNo{*this, "fraNo"};
  ui::Label Label1{*this, "Label1"};
  ui::ComboBox cmbNumber{*this, "cmbNumber"};
  ui::Label Label2{*this, "Label2"};
  ui::ComboBox cmbCloneNo{*this, "cmbCloneNo"};
  ui::CommandButton Command5{*this, "Command5"};
  ui::Label Label3{*this, "Label3"};
  ui::Label lblFltTotal{*this, "lblFltTotal"};
  ui::CommandButton Command13{*this, "Command13"};
  ui::CommandButton cmdMoreClone{*this, "cmdMoreClone"};

  ui::Label Label4{*this, "Label4"};
  ui::ComboBox cmbSkill{*this, "cmbSkill"};
  ui::Label Label5{*this, "Label5"};
  ui::ComboBox cmbFuel{*this, "cmbFuel"};
  ui::Label Label6{*this, "Label6"};
  ui::ComboBox cmbDelay{*this, "cmbDelay"};

  ui::Frame fraStart{*this, "fraStart"};
  ui::ComboBox cmbCloneTakeOff{*this, "cmbCloneTakeOff"};
  ui::CommandButton cmdMoreStart{*this, "cmdMoreStart"};
  ui::CommandButton Command6{*this, "Command6"};

  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label7{*this, "Label7"};
  ui::ComboBox cmbAirAttack{*this, "cmbAirAttack"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Label Label8{*this, "Label8"};
  ui::ComboBox cmbGroundAttack{*this, "cmbGroundAttack"};
  ui::CommandButton Command12{*this, "Command12"};

  ui::CommandButton cmdDB{*this, "cmdDB"};
  ui::OptionButton cmdSkin{*this, "cmdSkin"};   // an option button used as a push button
  ui::CommandButton cmdMoreDup{*this, "cmdMoreDup"};
  ui::CommandButton OKButton{*this, "OKButton"};
  ui::CommandButton CancelButton{*this, "CancelButton"};
  ui::CommandButton cmdPlaneClick{*this, "cmdPlaneClick"};

  ui::Label Label9{*this, "Label9"};
  ui::ComboBox cmbAirScroll{*this, "cmbAirScroll"};
  ui::Label Label10{*this, "Label10"};
  ui::ComboBox cmbAircraft{*this, "cmbAircraft"};
  ui::Label Label11{*this, "Label11"};
  ui::ComboBox cmbLoadout{*this, "cmbLoadout"};
  ui::Label Label12{*this, "Label12"};
  ui::ComboBox cmbCountry{*this, "cmbCountry"};
  ui::Label Label13{*this, "Label13"};
  ui::ComboBox cmbRegiment{*this, "cmbRegiment"};
  ui::Label Label14{*this, "Label14"};
  ui::ComboBox cmbSquadron{*this, "cmbSquadron"};
  ui::ComboBox cmbFlight{*this, "cmbFlight"};

  // ---- Option panel "Advanced Cloning Options": backing plate first, it lies under the frame
  ui::CommandButton cmdFra1{*this, "cmdFra1"};
  ui::Frame fra1{*this, "fra1"};
  ui::CheckBox chkCloneRandom{*this, "chkCloneRandom"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::Label Label15{*this, "Label15"};
  ui::CommandButton Command7{*this, "Command7"};
  ui::ComboBox cmbX{*this, "cmbX"};
  ui::ComboBox cmbY{*this, "cmbY"};
  ui::ComboBox cmbZ0{*this, "cmbZ0"};
  ui::ComboBox cmbZ{*this, "cmbZ"};
  ui::Label Label16{*this, "Label16"};
  ui::Label lblMaxPlanes{*this, "lblMaxPlanes"};
  ui::CommandButton Command15{*this, "Command15"};
  ui::CommandButton cmdDefault{*this, "cmdDefault"};
  ui::CommandButton cmdHide1{*this, "cmdHide1"};

  // ---- Option panel "Mission Start, Take-Off,  Spawning && Waves"
  ui::CommandButton cmdFra2{*this, "cmdFra2"};
  ui::Frame fra2{*this, "fra2"};
  ui::ComboBox cmbRunwayHeight{*this, "cmbRunwayHeight"};
  ui::Label Label17{*this, "Label17"};
  ui::ComboBox cmbMuxFltSep{*this, "cmbMuxFltSep"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::Label Label18{*this, "Label18"};
  ui::ComboBox cmbWaveSize{*this, "cmbWaveSize"};
  ui::CommandButton Command8{*this, "Command8"};
  ui::Label Label19{*this, "Label19"};
  ui::ComboBox cmbWaveDelay{*this, "cmbWaveDelay"};
  ui::CommandButton Command9{*this, "Command9"};
  ui::CheckBox chkWaveDelay2{*this, "chkWaveDelay2"};
  ui::CommandButton Command10{*this, "Command10"};
  ui::Label Label20{*this, "Label20"};
  ui::ComboBox cmbCloneSkill{*this, "cmbCloneSkill"};
  ui::CommandButton Command11{*this, "Command11"};
  ui::CommandButton cmdDefault2{*this, "cmdDefault2"};
  ui::CommandButton cmdHide2{*this, "cmdHide2"};

  // ---- Option panel "Duplicate Data"
  ui::CommandButton cmdFra3{*this, "cmdFra3"};
  ui::Frame fra3{*this, "fra3"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::CheckBox chkDupAll{*this, "chkDupAll"};
  ui::ControlArray<ui::CheckBox> chkDup{*this, "chkDup"};
  ui::CommandButton cmdHide3{*this, "cmdHide3"};

  // The default red and blue unit of the last aircraft record read (1-based, 0 for none).
  std::int16_t mDefaultRedUnit = 0;
  std::int16_t mDefaultBlueUnit = 0;

  // ---- Procedures
  void LoadAircraftList();
  // Reads what choosing the aircraft at a position of cmbAircraft reads: its default red and
  // blue unit (1-based) and, one by one, the names of its loadouts. Errors pass to the caller,
  // with what was read before them handed out.
  void ReadAircraftRecord(int position, std::int16_t& defaultRed, std::int16_t& defaultBlue,
                          const std::function<void(const std::string&)>& loadout);
  void LoadUnitLists(std::int16_t defaultRed, std::int16_t defaultBlue);
  // The side of the flight being edited, as the unit-list loader coloured the unit list.
  Side UnitListSide() const;

  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

  // ---- Handlers
  void cmdDefault_Click();
  void cmdDefault2_Click();
  void cmdMoreClone_Click();
  void cmdHide1_Click();
  void cmdMoreStart_Click();
  void cmdHide2_Click();
  void cmdMoreDup_Click();
  void cmdHide3_Click();
  // The "?" buttons: one help topic each.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void Command12_Click();
  void Command13_Click();
  void Command15_Click();

  void cmbAircraft_Click();
  void cmdPlaneClick_Click();
  void cmbAirScroll_Click();
  void cmbCountry_Click();

  void cmbNumber_Click();
  void cmbCloneNo_Click();
  void cmbCloneTakeOff_Click();

  void cmbRegiment_Click();
  void cmbSquadron_Click();
  void cmbFlight_Click();

  // ---- Commit, copy to the side's flights, cancel
  void OKButton_Click();
  void CancelButton_Click();
  void CopyToSideFlights();
  void ClearDupChecks();
  void chkDup_Click(int index);
  void chkDupAll_Click();
  // Whether a cell of the main window's flight grid (columns 1-13) or, with cloneGrid, of its
  // clone grid (columns 1-10) holds what OK stores there from this editor: an entry's text, an
  // entry's number in decimal, or a box state 0 or 1. The loadout and unit lists follow the
  // row's aircraft and side, so those two columns answer for the lists as they stand.
  bool HoldsStoredValue(bool cloneGrid, int column, const std::string& value);
  // Selects the aircraft that a flight row stores. A name stored without the flyable mark is
  // tried again with it; false when neither is an item, and the list keeps its choice.
  bool SelectStoredAircraft(const std::string& stored);

  // ---- Hand-offs to the advanced features window, the clone diagram and the aircraft database
  void cmdSkin_Click();
  void Command7_Click();
  void cmdDB_Click();

protected:
  void Form_Load() override;
  // A right click on the window's background is a Cancel.
  void Form_MouseUp(int button, int shift, int x, int y) override;

private:
  void layOut();
  void fillDesignLists();
  void bindHandlers();
  // The three option panels: 1 cloning, 2 start and waves, 3 duplication.
  OptionPanel panel(int n);
  void showGroupTotal();
  // The first of the four flight rows that the edited flight's side holds: 1 or 5.
  int sideFirstRow();

  Program& program_;
  CloseBox closeBox_{*this};
};

} // namespace app
