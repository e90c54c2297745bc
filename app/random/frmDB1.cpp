#include "app/random/frmDB1.h"

namespace app {

frmDB1::frmDB1(Program& p) : ui::Form(p, "frmDB1") {
  setCaption("Aircraft Database");
  Move(0, 0, 9600, 7200);
  Label11.setCaption("Number of Aircraft that match search criteria:");
  Label11.Move(120, 120, 3600, 255);
  lblResults.setCaption("0");
  lblResults.Move(3840, 120, 735, 255);
  cmbResults.setStyle(ui::ComboBox::DropDownList);
  cmbResults.Move(120, 480, 4455, 315);
  cmbSearch.setCaption("Click Here To &Search Aircraft That Match Criteria");
  cmbSearch.Move(120, 960, 4455, 375);
}

} // namespace app
