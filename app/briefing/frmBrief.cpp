/*
 * Lays out the custom briefing window and wires its buttons, and the text box, date picker and
 * header check box keep their values while the window is hidden. The header button replaces the
 * text with BriefingWithHeader's result, built from the main window's state and the picked date,
 * and then unticks the auto-update box, which Clear Text ticks again. OK passes the picked year to
 * the ground editor's year label and hides the window. Cancel copies the hidden txtDeposit box
 * back into the text, so the text stored there is what Cancel returns to.
 */
#include "app/briefing/frmBrief.h"

#include <vector>

#include "app/briefing/briefingtext.h"
#include "app/briefing/typicalheader.h"
#include "app/common/filehelpers.h"
#include "app/common/flightgrid.h"
#include "app/common/helptopics.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/editors/ground/frmGround.h"
#include "app/shell/frmMain.h"
#include "app/shell/missionrequest.h"
#include "app/shell/tips.h"

namespace app {

frmBrief::frmBrief(Program& p) : ui::Form(p, "frmBrief"), program_(p) {
  setCaption(kCaption);
  SetDesignSize(*this, 9495, 6600);

  Label1.setCaption("Write your Briefing Text Below");
  Label1.Move(120, 120, 6240, 255);
  txtBrief.setMultiLine(true);
  txtBrief.Move(120, 405, 6240, 6075);
  // txtDeposit is hidden and sits under the text box; here it is only read, when Cancel restores
  // the text.
  txtDeposit.setVisible(false);
  txtDeposit.Move(120, 405, 1215, 285);

  // Every control of the right column shares this left edge and width.
  const int left = 6480, width = 2895;
  Label2.setCaption("Mission Date:");
  Label2.Move(left, 120, width, 255);
  dtpDate.Move(left, 405, width, 315);
  dtpDate.setToolTipText("Select a date to be included in ''Add Typical Header'' for this mission.");
  dtpDate.setValue({1939, 9, 1});
  Command1.setCaption("&Date Help");
  Command1.setToolTipText("Simple instructions for the date menu");
  Command1.Move(left, 810, width, 375);
  Line1.Move(left, 1335, width, 15);

  cmdStat.setCaption("Add Typical &Header");
  cmdStat.setToolTipText("Add info like weather, time, player information to beginning of text.");
  cmdStat.Move(left, 1500, width, 375);
  chkAutoHeader.setCaption("Automatically Update Header");
  chkAutoHeader.Move(left, 1935, width, 255);
  // The header box starts ticked; cmdStat_Click unticks it and cmdClear_Click ticks it again.
  chkAutoHeader.setValue(1);
  cmdTag.setCaption("Add All &Coop Tags");
  cmdTag.setToolTipText(
      "Simple way to add all tags that make briefing viewable only for a team in Coop; appended to end of text.");
  cmdTag.Move(left, 2400, width, 375);
  cmdTagHelp.setCaption("Coop &Tags Help");
  cmdTagHelp.setToolTipText("Simple instructions for using the Coop Tags.");
  cmdTagHelp.Move(left, 2835, width, 375);
  cmdUCHelp.setCaption("&Unicode Characters Help");
  cmdUCHelp.Move(left, 3270, width, 375);
  cmhHelp.setCaption("&Help");
  cmhHelp.setToolTipText("Simple Instructions, Editing, etc.");
  cmhHelp.Move(left, 3705, width, 375);
  cmdClear.setCaption("C&lear Text");
  cmdClear.setToolTipText("Cannot undo!  Only can undo this with Cancel button.");
  cmdClear.Move(left, 4140, width, 375);

  OKButton.setCaption("&OK");
  OKButton.Move(left, 5640, width, 375);
  CancelButton.setCaption("&Cancel");
  CancelButton.setCancel(true);
  CancelButton.Move(left, 6105, width, 375);

  cmdStat.Click = [this] { cmdStat_Click(); };
  cmdTag.Click = [this] { cmdTag_Click(); };
  cmdClear.Click = [this] { cmdClear_Click(); };
  cmhHelp.Click = [this] { cmhHelp_Click(); };
  cmdTagHelp.Click = [this] { cmdTagHelp_Click(); };
  cmdUCHelp.Click = [this] { cmdUCHelp_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  OKButton.Click = [this] { OKButton_Click(); };
  CancelButton.Click = [this] { CancelButton_Click(); };
}

void frmBrief::Form_Load() {
  // The separator between the date and the text tools.
  Line1.setBackColor(ui::kBlack);
  closeBox_.PrepareAndGrey();
}

void frmBrief::Form_MouseUp(int button, int, int, int) {
  // A button value of 2 runs Cancel: the deposited text comes back and the window hides.
  if (button == 2) CancelButton_Click();
}

void frmBrief::MakeTypicalHeader() {
  // A failure leaves the text as it was.
  SkipOnError([&] {
    // The whole text is replaced by what BriefingWithHeader returns for the main window, the
    // picked date and the current text; focus comes back only when that call succeeds.
    txtBrief.setText(BriefingWithHeader(program_, ReadMainWindow(program_), dtpDate.Value(), txtBrief.Text()));
    txtBrief.SetFocus();
  });
}

void frmBrief::cmdStat_Click() {
  MakeTypicalHeader();
  // The box is unticked after a header is added by hand.
  chkAutoHeader.setValue(0);
}

void frmBrief::cmdTag_Click() {
  Program& p = program_;
  Trapped(p, "Error:  frmBrief->cmdTag_Click", [&] {
    // The tags come from briefText.ini in the data folder's missionDefaults; without that file the
    // text stays as it is and only the focus returns.
    const std::string file = p.gDataFolder + "missionDefaults\\briefText.ini";
    // The tags go on a new line after the existing text, which is kept.
    if (FileExists(file)) txtBrief.setText(txtBrief.Text() + "\r\n" + GetVXText(p, file, 0));
    txtBrief.SetFocus();
  });
}

void frmBrief::cmdClear_Click() {
  txtBrief.setText("");
  chkAutoHeader.setValue(1);
  txtBrief.SetFocus();
}

// Shows the help topic through tips with an empty file name, then gives the focus back to the
// text.
void frmBrief::helpTopic(int topic) {
  tips(program_, topic, "");
  txtBrief.SetFocus();
}

void frmBrief::cmhHelp_Click() { helpTopic(kHelpCustomBriefing); }
void frmBrief::cmdTagHelp_Click() { helpTopic(kHelpCoopTags); }
void frmBrief::Command1_Click() { helpTopic(kHelpBriefingDate); }
void frmBrief::cmdUCHelp_Click() { helpTopic(kHelpUnicodeCharacters); }

void frmBrief::OKButton_Click() {
  // The ground editor's suggestions take the mission year from its label.
  program_.form<frmGround>().lblYear.setCaption(std::to_string(dtpDate.Year()));
  // Only Cancel restores text, so OK keeps every edit.
  Hide();
}

void frmBrief::CancelButton_Click() {
  // Cancel also undoes Clear Text, because Clear empties only txtBrief and leaves the deposit as
  // it was.
  txtBrief.setText(txtDeposit.Text());
  Hide();
}

} // namespace app
