#pragma once
// The help window: numbered help texts and longer messages of every part of the program.
#include <string>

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

  // Gives the window a title: one longer than its own widens the window, its text box and OK
  // button with it, so that the title is whole in the frame's title bar; its own brings the
  // window's own width back.
  void Entitle(const std::string& title);

  static constexpr const char* kCaption = "VXMG Help Tips";
  // The width of the text box and the OK button, in twips.
  static constexpr int kDesignWidth = 7575;
};

} // namespace app
