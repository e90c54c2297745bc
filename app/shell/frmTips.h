#pragma once
// The help window: numbered help texts and longer messages of every part of the program.
#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmTips : public ui::Form {
public:
  explicit frmTips(Program& p);

  ui::TextBox txtTips{*this, "txtTips"};
  ui::CommandButton OKButton{*this, "OKButton"};

  void OKButton_Click();

  static constexpr const char* kCaption = "VXMG Help Tips";
};

} // namespace app
