/*
 * Builds Glyphcode's window and wires its controls. Command1 writes the escaped form of the upper
 * box rtU into the lower box rtA through ConvertToEscaped. Command3 clears both boxes, Command4
 * shows the help box, and Command2 unloads the window and ends the application. Any change in
 * either box resets the font of both boxes, so each stays in the Unicode font at size 8, not bold.
 */
#include "app/tools/glyphcode/form1.h"

#include "app/common/windowkit.h"
#include "app/tools/glyphcode/convert.h"

namespace glyphcode {

namespace {
constexpr const char* kTitle = "Velkarin's Unicode/IL-2 ASCII Converter";
constexpr const char* kUnicodeFont = "Arial Unicode MS";
} // namespace

// The font is set when the box is made, before any text is entered.
UnicodeTextBox::UnicodeTextBox(ui::Form& form, std::string name) : ui::TextBox(form, std::move(name)) {
  setFontName(kUnicodeFont);
  setFontSize(8);
}

Form1::Form1(ui::Application& app) : ui::Form(app, "Form1") {
  setCaption(kTitle);
  // The design size here and the places below share one unit, so the control positions fit inside
  // it.
  app::SetDesignSize(*this, 5625, 4575);
  setBorderStyle(vbFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(vbStartUpScreen);
  ui::Container& form = *this;

  app::PlaceLabel(Label1, form, "1 - Enter/Paste Unicode Text", 0, 0, 5535);
  Label1.setAlignment(2);
  app::PlaceTextBox(rtU, form, 120, 240, 5415, 1575, true);
  app::PlaceButton(Command1, form, "2 - Click Here to Convert", 120, 1920, 5415, 255);
  app::PlaceLabel(Label2, form, "3 - Results:  Paste Into desired text file (Translation Files)", 120, 2280, 5415);
  Label2.setAlignment(2);
  app::PlaceTextBox(rtA, form, 120, 2520, 5415, 1575, true);
  app::PlaceButton(Command3, form, "&Clear Both Text Windows", 120, 4200, 2175, 255);
  app::PlaceYellowButton(Command4, form, "&Help", 3720, 4200, 855, 255);
  app::PlaceButton(Command2, form, "E&xit", 4680, 4200, 855, 255);
  // As the cancel button, Exit is also pressed by the Escape key.
  Command2.setCancel(true);

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  rtU.Change = [this] { rtU_Change(); };
  rtA.Change = [this] { rtA_Change(); };
}

void Form1::ResetTextFonts() {
  // A system without the font draws the box in a substitute.
  for (UnicodeTextBox* box : {&rtU, &rtA}) {
    box->setFontBold(false);
    box->setFontSize(8);
    box->setFontName(kUnicodeFont);
  }
}

// The whole lower box is replaced on each click; text typed there before is lost.
void Form1::Command1_Click() { rtA.setText(ConvertToEscaped(rtU.Text())); }

void Form1::Command2_Click() {
  // The window is unloaded before the application is ended.
  App().Unload(*this);
  App().End();
}

void Form1::Command3_Click() {
  // Resets the fonts before clearing the text.
  ResetTextFonts();
  rtU.setText("");
  rtA.setText("");
}

void Form1::Command4_Click() {
  ui::MsgBox(App(),
             "Velkarin's Unicode/Il-2 ASCII Converter\r\n\r\n"
             "Warning:  This application is not supported and is provided as is.  Use it at your "
             "own risk.  It will only work if you have the file ''c:\\windows\\system32\\fm20.dll'' "
             "installed in your system.  This file is associated with MS Office products, so if "
             "you do not have it, it will not work.\r\n\r\n"
             "I use this application to translate international phrases into ANSI/ASCII character "
             "codes understood by IL-2 FB's briefing system.  The resulting text is used by VXMB, "
             "Aldevrone Mission Briefer, the embedded application in VXMG.",
             ui::Buttons::OK, ui::Icon::Information, "VXTool Information");
}

void Form1::rtU_Change() { ResetTextFonts(); }

void Form1::rtA_Change() { ResetTextFonts(); }

// Sets the application title before the window is created, then shows the window modeless and
// returns it.
Form1& Start(ui::Application& app) {
  app.setTitle(kTitle);
  Form1& form = app.form<Form1>(app);
  form.Show();
  return form;
}

} // namespace glyphcode
