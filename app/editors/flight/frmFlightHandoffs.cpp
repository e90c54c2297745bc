// The windows that the flight editor opens over itself, each prepared with the flight's values:
// the advanced features window and the clone spacing diagram.
#include "app/editors/flight/frmClone.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"

namespace app {

void frmFlight::cmdSkin_Click() {
  // An option button used as a push button: it springs back at once.
  cmdSkin.setValue(false);
  frmSkin& skin = program_.form<frmSkin>();
  skin.lblCurrent.setBackColor(cmbRegiment.BackColor());
  skin.lblCurrent.setCaption(cmbNumber.Text() + "x " + cmbAircraft.Text() + ", " + cmbRegiment.Text());
  skin.Show(ui::Form::vbModal, this);
}

void frmFlight::Command7_Click() {
  frmClone& clone = program_.form<frmClone>();
  clone.lblx.setCaption(cmbX.Text());
  clone.lbly.setCaption(cmbY.Text());
  clone.lblz0.setCaption(cmbZ0.Text());
  clone.lblz.setCaption(cmbZ.Text());
  clone.Show(ui::Form::vbModal);
}

} // namespace app
