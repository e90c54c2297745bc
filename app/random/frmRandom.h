#pragma once
// The rule-set window: the player picks the current rule set, sees its aircraft and
// description, deletes sets of the user's own, starts the making of a new set, and chooses what
// Randomize Now may randomize. Loaded hidden at start-up, shown modeless, hidden (never
// unloaded) by OK and Cancel; other windows choose its sets and press its OK in code.
#include <string>
#include <vector>

#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace files {
class TextOutput;
}

namespace app {

class frmRandom : public ui::Form {
public:
  explicit frmRandom(Program& p);

  static constexpr int kDupBoxes = 11;

  ui::Label Label3{*this, "Label3"};
  ui::ComboBox cmbPickSet{*this, "cmbPickSet"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox cmbAircraft{*this, "cmbAircraft"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox txtSetDescribe{*this, "txtSetDescribe"};
  ui::Label Label7{*this, "Label7"};
  ui::TextBox Text1{*this, "Text1"};
  ui::CommandButton cmdNewRule{*this, "cmdNewRule"};
  ui::CommandButton cmdDelRule{*this, "cmdDelRule"};
  ui::CommandButton cmdHelpMap{*this, "cmdHelpMap"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Label Label5{*this, "Label5"};

  ui::Frame fraRnd{*this, "fraRnd"};
  ui::CheckBox chkMap{*this, "chkMap"};
  ui::CheckBox chkMissionType{*this, "chkMissionType"};
  ui::CheckBox chkWeapon{*this, "chkWeapon"};
  ui::CheckBox chkNumber{*this, "chkNumber"};
  ui::CheckBox chkSkill{*this, "chkSkill"};
  ui::CheckBox chkFuel{*this, "chkFuel"};
  ui::CheckBox chkDelay{*this, "chkDelay"};
  ui::CheckBox chkTeam{*this, "chkTeam"};
  ui::CheckBox chkHeight{*this, "chkHeight"};
  ui::CheckBox chkWeather{*this, "chkWeather"};
  ui::CheckBox chkClouds{*this, "chkClouds"};
  ui::CheckBox chkTime{*this, "chkTime"};
  ui::CheckBox chkSpeed{*this, "chkSpeed"};
  ui::CheckBox chkSituation{*this, "chkSituation"};
  ui::CheckBox chkEnemy{*this, "chkEnemy"};
  ui::CheckBox chkFriendTO{*this, "chkFriendTO"};
  ui::CheckBox chkEnemyTO{*this, "chkEnemyTO"};
  ui::CheckBox chkAirAttack{*this, "chkAirAttack"};
  ui::CheckBox chkGroundAttack{*this, "chkGroundAttack"};
  ui::CheckBox chkClone{*this, "chkClone"};
  ui::CheckBox chkTakeoff{*this, "chkTakeoff"};
  ui::ControlArray<ui::CheckBox> chkDup{*this, "chkDup"};
  ui::CheckBox chkDupAll{*this, "chkDupAll"};

  ui::CommandButton btnOK{*this, "btnOK"};
  ui::CommandButton btnCancel{*this, "btnCancel"};

  // The 32 option boxes in the order of the options file: the 21 single boxes, then chkDup
  // from index 0 up.
  std::vector<ui::CheckBox*> OptionBoxes() const;

  // ---- Procedures of the rule-set files
  void LoadCurrentSet();
  // Whether the file was written.
  bool WriteCurrentSet(int setNo);
  void WriteOptions();
  void LoadRandomOptions();
  std::string LoadSetDescription();

  // ---- Handlers
  void cmbPickSet_Click();
  void btnOK_Click();
  void btnCancel_Click();
  void chkDupAll_Click();
  void chkDup_Click(int) {}
  void cmdDelRule_Click();
  void cmdNewRule_Click();
  void cmdHelpMap_Click();
  void Command1_Click();

protected:
  void Form_Load() override;

private:
  // Hides the window and gives the main window the focus back, as the flight editor does.
  void backToMain();
  std::vector<ui::CheckBox*> singleBoxes() const;
  // The lines of rnd_currentset.ini and of rnd_options.ini.
  void currentSetLines(files::TextOutput& out, int setNo) const;
  void optionLines(files::TextOutput& out) const;
  // OK's store: the current set and the options, together or neither. Whether they were stored.
  bool storeChoice(int setNo);
  Program& program_;
};

} // namespace app
