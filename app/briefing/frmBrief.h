#pragma once
// The custom briefing window: one free text for the briefing of the missions that "Create
// Mission Now" writes, the mission date, and a button that builds a typical header from the
// main window's settings and the player's flight. Loaded hidden at start-up and hidden, not
// unloaded, by OK and Cancel: "Create Mission Now" reads the text, the header box and the date
// here.
#include <string>

#include "app/common/closebox.h"
#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmBrief : public ui::Form {
public:
  explicit frmBrief(Program& p);

  static constexpr const char* kCaption = "VXMG Briefing Editor";
  ui::Label Label1{*this, "Label1"};
  ui::TextBox txtBrief{*this, "txtBrief"};
  ui::TextBox txtDeposit{*this, "txtDeposit"};
  ui::Label Label2{*this, "Label2"};
  ui::DatePicker dtpDate{*this, "dtpDate"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Label Line1{*this, "Line1"};
  ui::CommandButton cmdStat{*this, "cmdStat"};
  ui::CheckBox chkAutoHeader{*this, "chkAutoHeader"};
  ui::CommandButton cmdTag{*this, "cmdTag"};
  ui::CommandButton cmdTagHelp{*this, "cmdTagHelp"};
  ui::CommandButton cmdUCHelp{*this, "cmdUCHelp"};
  ui::CommandButton cmhHelp{*this, "cmhHelp"};
  ui::CommandButton cmdClear{*this, "cmdClear"};
  ui::CommandButton OKButton{*this, "OKButton"};
  ui::CommandButton CancelButton{*this, "CancelButton"};

  // Puts the typical header and the headings of a briefing before the text.
  void MakeTypicalHeader();

  void cmdStat_Click();
  void cmdTag_Click();
  void cmdClear_Click();
  void cmhHelp_Click();
  void cmdTagHelp_Click();
  void cmdUCHelp_Click();
  void Command1_Click();
  void OKButton_Click();
  void CancelButton_Click();

  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

protected:
  void Form_Load() override;
  void Form_MouseUp(int button, int shift, int x, int y) override;

private:
  void helpTopic(int topic);

  Program& program_;
  CloseBox closeBox_{*this};
};

} // namespace app
