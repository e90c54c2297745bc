#pragma once
// The artillery and ship-gunner skill editor: how the AI gunners of each side behave in the
// created missions. Every per-side control is an array of two: element 0 the red side (army 1),
// element 1 the blue side (army 2). In default mode the lists hold the default values and are
// greyed; in custom mode the ground post-processing applies them to the mission's artillery
// and ship lines. The hidden grid flxr is the committed copy: OK writes the lists into it,
// Cancel in custom mode puts them back from it. Row side + 1 holds one side, columns 1 to 10
// the selected index of each list in the order of kGridLists.
#include <string>
#include <vector>

#include "app/common/closebox.h"
#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmArtAI : public ui::Form {
public:
  explicit frmArtAI(Program& p);

  static constexpr int kSides = 2;
  static constexpr int kGridColumns = 10;

  // ---- Mode
  ui::OptionButton optDefault{*this, "optDefault"};
  ui::OptionButton optCustom{*this, "optCustom"};

  // ---- The custom settings: ships above, artillery below
  ui::Frame fra1{*this, "fra1"};
  ui::Frame fraS{*this, "fraS"};
  ui::Frame fraA{*this, "fraA"};
  // Row captions: 0 artillery hold fire, 1 ship hold fire, 2 gunner skill, 3 rate of fire,
  // 4 ship types, 5 effective range.
  ui::ControlArray<ui::Label> lbl1{*this, "lbl1"};
  // Column heads: 0 and 1 over the artillery lists, 2 and 3 over the ship lists.
  ui::ControlArray<ui::Label> lbl2{*this, "lbl2"};

  // Ships
  ui::ControlArray<ui::ComboBox> cmbType{*this, "cmbType"};
  ui::ControlArray<ui::ComboBox> cmbROF1{*this, "cmbROF1"};
  ui::ControlArray<ui::ComboBox> cmbROF2{*this, "cmbROF2"};
  ui::ControlArray<ui::ComboBox> cmbSkill{*this, "cmbSkill"};
  ui::ControlArray<ui::ComboBox> cmbHSsleep{*this, "cmbHSsleep"};
  ui::ControlArray<ui::ComboBox> cmbMSsleep{*this, "cmbMSsleep"};
  // Artillery, AAA and stationary tanks
  ui::ControlArray<ui::ComboBox> cmbHAsleep{*this, "cmbHAsleep"};
  ui::ControlArray<ui::ComboBox> cmbMAsleep{*this, "cmbMAsleep"};
  ui::ControlArray<ui::ComboBox> cmbER1{*this, "cmbER1"};
  ui::ControlArray<ui::ComboBox> cmbER2{*this, "cmbER2"};

  // Presets of one side (the button's index) and of both sides.
  ui::ControlArray<ui::CommandButton> cmdStrong{*this, "cmdStrong"};
  ui::ControlArray<ui::CommandButton> cmdWeak{*this, "cmdWeak"};
  ui::ControlArray<ui::CommandButton> cmdStrong2{*this, "cmdStrong2"};
  ui::ControlArray<ui::CommandButton> cmdWeak2{*this, "cmdWeak2"};
  // 0 the artillery lists, 1 the ship lists.
  ui::ControlArray<ui::CommandButton> cmdRandom{*this, "cmdRandom"};
  ui::CommandButton cmdDefault{*this, "cmdDefault"};
  ui::CommandButton cmdDefault1{*this, "cmdDefault1"};
  // Invisible: commits the lists after code has set them.
  ui::CommandButton cmdLoadGrid{*this, "cmdLoadGrid"};

  ui::Grid flxr{*this, "flxr"};

  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton CancelButton{*this, "CancelButton"};
  ui::CommandButton OKButton{*this, "OKButton"};

  void OKButton_Click();
  void CancelButton_Click();
  void cmdLoadGrid_Click();
  void cmdDefault_Click();
  void cmdDefault1_Click();
  void cmdStrong_Click(int index);
  void cmdWeak_Click(int index);
  void cmdStrong2_Click(int index);
  void cmdWeak2_Click(int index);
  void cmdRandom_Click(int index);
  void cmbROF1_Click(int index);
  void cmbROF2_Click(int index);
  void optCustom_Click();
  void optDefault_Click();
  void Command1_Click();

  // The ten lists of a side into its grid row, and back.
  void SaveSkillGrid();
  void LoadSkillGrid();

  void SetArtilleryStrong(int side);
  void SetArtilleryWeak(int side);
  void SetShipsStrong(int side);
  void SetShipsWeak(int side);

  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

protected:
  void Form_Load() override;

private:
  // The lists of grid columns 1 to 10 of a side, in column order.
  std::vector<ui::ComboBox*> GridLists(int side) const;
  // Selects item index of a list; an index the list does not have leaves the list as it was
  // and is noted for report().
  void select(ui::ComboBox& list, int side, int index);
  // The list's last item.
  void selectLast(ui::ComboBox& list, int side);
  // One box for every value a handler could not use, then forgets them.
  void report(const std::string& where);
  // Greys or enables everything that edits values.
  void enableEditing(bool enabled);

  Program& program_;
  CloseBox closeBox_{*this};
  std::vector<std::string> refused_;
};

} // namespace app
