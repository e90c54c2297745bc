// The main window's rules: the rule-set window opened from the menu and the button, the four
// boxes stored with the current set, and the current set's aircraft of a side for the flight
// editor and random clone flights.
#include "app/common/combinations.h"
#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/flight/frmFlight.h"
#include "app/random/frmDB1.h"
#include "app/random/frmRandom.h"
#include "app/random/randomsets.h"
#include "app/shell/frmMain.h"

namespace app {

void frmMain::bindRuleHandlers() {
  mnuToolsRndSettings.Click = [this] { mnuToolsRndSettings_Click(); };
  cmdChangeSet.Click = [this] { cmdChangeSet_Click(); };
  chkRules.Click = [this] { chkRules_Click(); };
  chkSpawnAll.Click = [this] { chkSpawnAll_Click(); };
  chkNoAi.Click = [this] { chkNoAi_Click(); };
  chkMultiFlyClear.Click = [this] { chkMultiFlyClear_Click(); };
  cmdRndGen.Click = [this] { cmdRndGen_Click(); };
}

void frmMain::mnuToolsRndSettings_Click() {
  Program& p = program_;
  frmRandom& window = p.form<frmRandom>();
  if (p.gInteractive) window.Show(ui::Form::vbModeless, this);
  window.cmbPickSet.setListIndex(
      InverseLoadTranslation(p, RandomSetsFile(p, kSetNumbersFile), std::to_string(p.gRuleSetNo)));
}

void frmMain::cmdChangeSet_Click() { mnuToolsRndSettings_Click(); }

void frmMain::chkRules_Click() {
  Program& p = program_;
  p.gInteractive = false;
  p.gRulesOn = chkRules.Value() == 1;
  if (!mBusy) {
    // Chooses the current set again without showing the window, then stores it with the boxes.
    cmdChangeSet_Click();
    p.form<frmRandom>().btnOK.Press();
  }
  p.gInteractive = true;
}

void frmMain::chkSpawnAll_Click() { chkRules_Click(); }
void frmMain::chkNoAi_Click() { chkRules_Click(); }
void frmMain::chkMultiFlyClear_Click() { chkRules_Click(); }

void frmMain::LoadRandomSetAircraft(int side) {
  Program& p = program_;
  frmDB1& db = p.form<frmDB1>();
  const bool filled = TrappedWith(
      [&] {
        const int setNo = CurrentRuleSetNumber(p);
        const std::string team = side == 1 ? "1" : "2";
        db.cmbResults.Clear();
        ReadRuleSet(p, setNo, [&](const RuleSetRecord& record) {
          if (ServesTeam(record, team)) db.cmbResults.AddItem(record.aircraft);
        });
        db.lblResults.setCaption(std::to_string(db.cmbResults.ListCount()));
      },
      // The database's own criteria decide the list instead.
      [&](const std::exception&) { db.cmbSearch.setValue(true); });
  if (!filled) return;

  // Failures from here on are passed over.
  ui::ComboBox& list = db.cmbResults;
  const std::string aircraft = p.form<frmFlight>().cmbAircraft.Text();
  auto choose = [&](const std::string& text) {
    const int at = list.FindExact(text);
    if (at >= 0) list.setListIndex(at);
    return at >= 0;
  };
  if (!choose(aircraft)) {
    if (const auto plain = WithoutFlyableMark(aircraft)) choose(*plain);
    else if (list.ListCount() > 0) list.setListIndex(0);
  }
  if (list.Text().empty() && list.ListCount() > 0) list.setListIndex(0);
}

} // namespace app
