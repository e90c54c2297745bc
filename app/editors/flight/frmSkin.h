#pragma once
// The advanced features window: AI-only, radio silence and parachutes of one flight, and the
// skill, skin, pilot picture, nose art and markings of each of its four aircraft. Its controls
// are the working copy of the flight's row of the main window's advanced grid; the flight
// editor's OK commits them, cmdLoadMatrix reads the row back.
#include <string>
#include <vector>

#include "app/common/closebox.h"
#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmSkin : public ui::Form {
public:
  explicit frmSkin(Program& p);

  // Title line and the help buttons above the aircraft.
  ui::Label Label14{*this, "Label14"};
  ui::Label lblCurrent{*this, "lblCurrent"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton Command6{*this, "Command6"};

  // Down the left edge: the flight's switches and the two previews.
  ui::CheckBox chkAI{*this, "chkAI"};
  ui::CheckBox chkSilence{*this, "chkSilence"};
  ui::CheckBox chkNoPara{*this, "chkNoPara"};
  ui::Label Label1{*this, "Label1"};
  ui::PictureBox imgSkin{*this, "imgSkin"};
  ui::Label Label16{*this, "Label16"};
  ui::PictureBox imgPilot{*this, "imgPilot"};
  ui::Label Label15{*this, "Label15"};

  // Frame1(0) to Frame1(3): the four aircraft; Frame1(4): the quick configuration.
  ui::ControlArray<ui::Frame> Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> lblSkill{*this, "lblSkill"};
  ui::ControlArray<ui::ComboBox> cmbSkill{*this, "cmbSkill"};
  ui::ControlArray<ui::CheckBox> chkMark{*this, "chkMark"};
  ui::ControlArray<ui::Label> lblSkint{*this, "lblSkint"};
  ui::ControlArray<ui::ComboBox> cmbSkin{*this, "cmbSkin"};
  ui::ControlArray<ui::ComboBox> cmbPilot{*this, "cmbPilot"};
  ui::ControlArray<ui::ComboBox> cmbNose{*this, "cmbNose"};
  ui::ControlArray<ui::Label> lblNoNose{*this, "lblNoNose"};

  ui::Label Label2{*this, "Label2"};
  ui::ComboBox cmbQSkill{*this, "cmbQSkill"};
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox cmbQSkin{*this, "cmbQSkin"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox cmbQPilot{*this, "cmbQPilot"};
  ui::Label Label5{*this, "Label5"};
  ui::ComboBox cmbQNose{*this, "cmbQNose"};
  ui::CheckBox chkQMark{*this, "chkQMark"};
  ui::CheckBox chkNoVoid{*this, "chkNoVoid"};
  ui::CommandButton Command5{*this, "Command5"};

  // The random switches.
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::CheckBox> chkRandom{*this, "chkRandom"};
  ui::CommandButton Command2{*this, "Command2"};

  ui::CommandButton Command3{*this, "Command3"};
  ui::CommandButton cmdDefaults{*this, "cmdDefaults"};
  ui::CommandButton cmdSkinHide{*this, "cmdSkinHide"};

  // Never shown: pressed by other windows, or filled by the wing writer.
  ui::CommandButton cmdLoadMatrix{*this, "cmdLoadMatrix"};
  ui::CommandButton cmdSkins{*this, "cmdSkins"};
  ui::ComboBox cmbInvisibleSkin{*this, "cmbInvisibleSkin"};

  void LoadPilotLists();
  void LoadNoseArtLists();

  // The greyed close box.
  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

  // Writes the controls into the advanced grid's row of the current flight row, as the flight
  // editor's OK commits them.
  void WriteMatrixRow();
  // The same into any row of the advanced grid, in the same order; the four skins only when
  // skins is set (the flight editor's copy to the side's flights).
  void WriteMatrixCells(int row, bool skins);

  // Asks the nose-art rule again for the nose art each aircraft holds, so that the four
  // "Nose Art NOT Supported" labels follow the flight editor's aircraft and unit after either
  // changed; the previews stay as they are.
  void CheckNoseArtLabels();

  // Handlers.
  void cmdSkins_Click();
  void cmdLoadMatrix_Click();
  void cmdDefaults_Click();
  void cmdSkinHide_Click();
  // The help buttons: one help topic each.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void cmbQSkill_Click();
  void cmbQSkin_Click();
  void cmbQPilot_Click();
  void cmbQNose_Click();
  void cmbSkin_Click(int index);
  void cmbPilot_Click(int index);
  void cmbNose_Click(int index);
  void chkMark_Click(int index);
  void chkQMark_Click();

protected:
  void Form_Load() override;

private:
  struct MatrixCell {
    int column;
    ui::CheckBox* box;
    ui::ComboBox* list;
    bool orDefault = false;   // a name the list lacks selects "Default"
  };
  std::vector<MatrixCell> matrixCells();
  void layOut();
  void quickPictures(ui::ControlArray<ui::ComboBox>& lists, int item);
  bool noseArtAllowed(int index);
  void showPreview(ui::PictureBox& preview, ui::Label& caption, const std::string& path);
  void clearPreview(ui::PictureBox& preview, ui::Label& caption);
  // The picture names of a folder of the game folder; none, after a box, where it cannot be listed.
  std::vector<std::string> pictures(const char* procedure, const std::string& folder);

  Program& program_;
  CloseBox closeBox_{*this};
};

} // namespace app
