// The windows that the flight editor opens over itself, each prepared with the flight's values:
// the advanced features window, the clone spacing diagram and the aircraft database.
#include "app/common/combinations.h"
#include "app/common/traps.h"
#include "app/editors/flight/frmClone.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"
#include "app/random/frmDB1.h"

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

void frmFlight::cmdDB_Click() {
  Program& p = program_;
  frmDB1& db = p.form<frmDB1>();
  db.lblDBInvisible.setCaption(frmDB1::kFlightEditor);
  db.tabDB1.setTab(0);
  db.tabDB1.setTabEnabled(0, true);
  // The side's colours go with the list, so that OK knows the flight's side.
  db.cmbResults.setForeColor(cmbRegiment.ForeColor());
  db.cmbResults.setBackColor(cmbRegiment.BackColor());
  // With the rules on, the results are the rule set's aircraft already.
  if (!p.gRulesOn) db.cmbSearch.setValue(true);

  // From here a statement that fails is passed over.
  ui::ComboBox& results = db.cmbResults;
  const std::string aircraft = cmbAircraft.Text();
  auto choose = [&](const std::string& text) {
    const int at = results.FindExact(text);
    if (at >= 0) SkipOnError([&] { results.setListIndex(at); });
    return at >= 0;
  };
  if (!choose(aircraft)) {
    if (const auto plain = WithoutFlyableMark(aircraft)) choose(*plain);
    else if (results.ListCount() > 0) choose(results.List(0));
  }
  db.Show(ui::Form::vbModal, this);
}

} // namespace app
