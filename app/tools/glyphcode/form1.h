#pragma once
// Glyphcode's one window: Unicode text in the upper box, its escaped form in the lower one.
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace glyphcode {

// A text box for any Unicode text, in a font that has the letters of many scripts.
class UnicodeTextBox : public ui::TextBox {
public:
  UnicodeTextBox(ui::Form& form, std::string name);
};

class Form1 : public ui::Form {
public:
  explicit Form1(ui::Application& app);

  ui::Label Label1{*this, "Label1"};
  UnicodeTextBox rtU{*this, "rtU"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Label Label2{*this, "Label2"};
  UnicodeTextBox rtA{*this, "rtA"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::CommandButton Command2{*this, "Command2"};

  void ResetTextFonts();

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void rtU_Change();
  void rtA_Change();
};

// The program's start: its title and its window, shown.
Form1& Start(ui::Application& app);

} // namespace glyphcode
