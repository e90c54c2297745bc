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

OptionPanel frmMain::panel(int n) {
  switch (n) {
    case 1: return {cmdFra1, fra1, fraAO, cmdHide1, cmdDFOptions};
    case 2: return {cmdFra2, fra2, fraMissionSettings, cmdHide2, cmdWin};
    case 3: return {cmdFra3, fra3, fraFPS, cmdHide3, cmdCustom};
    default: return {cmdFra4, fra4, fraFPS, cmdHide4, cmdGrdEditor};
  }
}

void frmMain::cmdDFOptions_Click() { panel(1).Open(4920, 4800, true); }
void frmMain::cmdWin_Click() { panel(2).Open(120, 4440, false); }
void frmMain::cmdCustom_Click() { panel(3).Open(5880, 2160, false); }
void frmMain::cmdGrdEditor_Click() { panel(4).Open(5400, 3360, false); }

void frmMain::cmdHide1_Click() { panel(1).Close(); }
void frmMain::cmdHide2_Click() { panel(2).Close(); }
void frmMain::cmdHide3_Click() {
  // Closing the custom panel sets its lists back; the boxes keep their ticks.
  panel(3).Close([this] {
    cmbPresets.setListIndex(0);
    cmbAA.setListIndex(0);
  });
}
void frmMain::cmdHide4_Click() { panel(4).Close(); }

} // namespace app
