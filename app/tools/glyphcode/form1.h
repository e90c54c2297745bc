#pragma once
// Glyphcode's one window: Unicode text in the upper box, its escaped form in the lower one.
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace glyphcode {

// A text box for any Unicode text, with a font of its own.
class UnicodeTextBox : public ui::TextBox {
public:
  using ui::TextBox::TextBox;
  const std::string& FontName() const { return fontName_; }
  void setFontName(std::string name);
  double FontSize() const { return fontSize_; }
  void setFontSize(double size);

private:
  std::string fontName_ = "Arial Unicode MS";
  double fontSize_ = 8;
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
