// The ground and scenery presets, Select/Deselect All, and the four option panels that open
// over the frames of the settings panel.
#include "app/shell/frmMain.h"

#include <vector>

namespace app {

void frmMain::chkSelect_Click() {
  if (chkSelect.Value() == 1) {
    for (ui::CheckBox* box : {&chkFront, &chkScene, &chkAllGround, &chkAll, &chkExtra, &chkBases, &chkExtraVehicles,
                              &chkBaseVehicles, &chkDense, &chkDenseMove})
      box->setValue(1);
  } else {
    for (ui::CheckBox* box : {&chkFront, &chkScene, &chkAllGround, &chkGroundTargets, &chkAll, &chkExtra, &chkBases,
                              &chkExtraVehicles, &chkBaseVehicles, &chkDense, &chkDenseMove})
      box->setValue(0);
  }
}

void frmMain::cmbPresets_Click() {
  const int preset = cmbPresets.ListIndex();
  if (preset <= 0) return;
  if (preset == 8) {
    chkSelect.setValue(1);
    chkSelect_Click();
    return;
  }
  chkSelect.setValue(0);
  chkSelect_Click();
  // Each preset adds to the one before it.
  const std::vector<ui::CheckBox*> added[] = {
      {},
      {&chkFront, &chkGroundTargets},
      {&chkBases},
      {&chkScene},
      {&chkBaseVehicles},
      {&chkExtra, &chkExtraVehicles},
      {&chkAll, &chkAllGround},
  };
  for (int item = 1; item <= preset; ++item)
    for (ui::CheckBox* box : added[item - 1]) box->setValue(1);
}

void frmMain::openPanel(ui::CommandButton& backdrop, ui::Frame& panel, int left, int top, int width, int height,
                        ui::Frame& covered, ui::CommandButton& hide, bool disableFirst) {
  if (disableFirst) covered.setEnabled(false);
  backdrop.Move(left, top, width, height);
  panel.Move(left + 120, top + 120, width - 240, height - 240);
  backdrop.setVisible(true);
  panel.setVisible(true);
  hide.SetFocus();
  if (!disableFirst) covered.setEnabled(false);
}

void frmMain::closePanel(ui::CommandButton& backdrop, ui::Frame& panel, ui::Frame& covered, ui::Control& opener) {
  backdrop.setVisible(false);
  panel.setVisible(false);
  covered.setEnabled(true);
  if (&panel == &fra3) {
    cmbPresets.setListIndex(0);
    cmbAA.setListIndex(0);
  }
  opener.SetFocus();
}

void frmMain::cmdDFOptions_Click() { openPanel(cmdFra1, fra1, 4920, 4800, 4575, 2055, fraAO, cmdHide1, true); }
void frmMain::cmdWin_Click() { openPanel(cmdFra2, fra2, 120, 4440, 5535, 2535, fraMissionSettings, cmdHide2, false); }
void frmMain::cmdCustom_Click() { openPanel(cmdFra3, fra3, 5880, 2160, 3735, 4695, fraFPS, cmdHide3, false); }
void frmMain::cmdGrdEditor_Click() { openPanel(cmdFra4, fra4, 5400, 3360, 4215, 2055, fraFPS, cmdHide4, false); }

void frmMain::cmdHide1_Click() { closePanel(cmdFra1, fra1, fraAO, cmdDFOptions); }
void frmMain::cmdHide2_Click() { closePanel(cmdFra2, fra2, fraMissionSettings, cmdWin); }
void frmMain::cmdHide3_Click() { closePanel(cmdFra3, fra3, fraFPS, cmdCustom); }
void frmMain::cmdHide4_Click() { closePanel(cmdFra4, fra4, fraFPS, cmdGrdEditor); }

} // namespace app
