#pragma once
// The aircraft database window. The rule sets fill its result list with the current set's
// aircraft of a side (LoadRandomSetAircraft), from which the flight editor and random clone
// flights take theirs; its search, data sheets and the rule-set wizard join it in their turn.
#include "app/shell/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmDB1 : public ui::Form {
public:
  explicit frmDB1(Program& p);

  ui::ComboBox cmbResults{*this, "cmbResults"};
  ui::Label Label11{*this, "Label11"};
  ui::Label lblResults{*this, "lblResults"};
  ui::CommandButton cmbSearch{*this, "cmbSearch"};
};

} // namespace app
