#pragma once
// Parasplit's one window: one text field, converted between paragraphs and "\n" marks.
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace parasplit {

class frmPsp : public ui::Form {
public:
  explicit frmPsp(ui::Application& app);

  ui::TextBox txt1{*this, "txt1"};
  ui::CommandButton cmdPsp{*this, "cmdPsp"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton Command1{*this, "Command1"};

  void cmdPsp_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
};

// The program's start: its title and its window, shown.
frmPsp& Start(ui::Application& app);

} // namespace parasplit
