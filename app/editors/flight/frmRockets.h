#pragma once
// The rockets editor: the V-1 rockets of a mission in two groups, 0 red/allied and 1 blue/axis.
// Its controls are the working copy, which "Create Mission Now" reads into the mission request;
// the hidden grid flxr is the committed copy: OK writes the controls into it, Cancel puts them
// back from it, and the set-up file keeps it. Row g + 1 of the grid holds group g, columns 1 to
// 15 in the order of the group's controls (check boxes as 0 or 1, lists as their selected index).
#include <array>

#include "app/common/closebox.h"
#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmRockets : public ui::Form {
public:
  explicit frmRockets(Program& p);

  static constexpr int kGroups = 2;
  static constexpr int kColumns = 15;
  // The value of each grid column after Load and after Default, column 1 first.
  static constexpr std::array<int, kColumns> kDefaults{0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 1230, 1230, 0, 0};

  // The two group panels, group 0 on top.
  ui::ControlArray<ui::Frame> Frame1{*this, "Frame1"};
  ui::ControlArray<ui::CheckBox> chkEnable{*this, "chkEnable"};
  // Six labels a group: element 6g + k.
  ui::ControlArray<ui::Label> lblRocket{*this, "lblRocket"};
  // Launch positions 1 to 4 of group g are elements 4g to 4g + 3.
  ui::ControlArray<ui::CheckBox> chkpos{*this, "chkpos"};
  ui::ControlArray<ui::ComboBox> cmbType{*this, "cmbType"};
  ui::ControlArray<ui::CheckBox> chkRandRocket{*this, "chkRandRocket"};
  ui::ControlArray<ui::ComboBox> cmbNumber{*this, "cmbNumber"};
  ui::ControlArray<ui::ComboBox> cmbDelay{*this, "cmbDelay"};
  ui::ControlArray<ui::ComboBox> cmbInterval{*this, "cmbInterval"};
  ui::ControlArray<ui::ComboBox> cmbCloneNo{*this, "cmbCloneNo"};
  ui::ControlArray<ui::ComboBox> cmbX{*this, "cmbX"};
  ui::ControlArray<ui::ComboBox> cmbY{*this, "cmbY"};
  ui::ControlArray<ui::ComboBox> cmbTarget{*this, "cmbTarget"};
  ui::ControlArray<ui::CheckBox> chkRandTarget{*this, "chkRandTarget"};
  // The game's object code of each rocket type, item for item beside cmbType; never shown.
  ui::ComboBox cmbCode{*this, "cmbCode"};
  ui::Grid flxr{*this, "flxr"};
  ui::CommandButton cmdDefault{*this, "cmdDefault"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton CancelButton{*this, "CancelButton"};
  ui::CommandButton OKButton{*this, "OKButton"};

  void OKButton_Click();
  void CancelButton_Click();
  void cmdDefault_Click();
  void Command1_Click();

  // Controls of both groups into rows 1 and 2 of the grid, and back.
  void SaveRocketGrid();
  void LoadRocketGrid();
  // Whether a cell of the grid (row 1 or 2, column 1 to 15) holds what SaveRocketGrid writes
  // there: a box state 0 or 1, or an entry number of its list (-1: no entry), in decimal.
  bool HoldsGridValue(int row, int col, const std::string& value) const;

  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

protected:
  void Form_Load() override;
  void Form_MouseUp(int button, int shift, int x, int y) override;

private:
  // The control of grid column c (1 to 15) of group g: a check box or a list.
  struct Column {
    ui::CheckBox* box = nullptr;
    ui::ListControl* list = nullptr;
  };
  Column column(int group, int col) const;

  Program& program_;
  CloseBox closeBox_{*this};
};

} // namespace app
