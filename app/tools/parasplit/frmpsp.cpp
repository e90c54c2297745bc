/*
 * Builds Parasplit's window: one large text field, txt1, and buttons that rewrite it in place.
 * cmdPsp turns "\n" marks into paragraphs and Command3 does the reverse, both through convert.h on
 * the whole text. Command2 shows the help box, and Command1 exits only after the user confirms
 * with OK.
 */
#include "app/tools/parasplit/frmpsp.h"

#include "app/common/windowkit.h"
#include "app/tools/parasplit/convert.h"

namespace parasplit {

namespace {
constexpr const char* kTitle = "Velkarin's Quick Briefing Converter";
} // namespace

frmPsp::frmPsp(ui::Application& app) : ui::Form(app, "frmPsp") {
  setCaption(kTitle);
  app::SetDesignSize(*this, 6615, 5400);
  setBorderStyle(vbFixedSingle);
  setMaxButton(false);
  setStartUpPosition(vbStartUpScreen);
  ui::Container& form = *this;

  app::PlaceTextBox(txt1, form, 120, 120, 6375, 4215, true);
  txt1.setBackColor(app::kListBlue);
  app::PlaceButton(cmdPsp, form, "&Convert '\\n' to Paragraph", 120, 4440, 3135, 375);
  app::PlaceButton(Command3, form, "Con&vert Paragraph to '\\n'", 3360, 4440, 3135, 375);
  app::PlaceYellowButton(Command2, form, "&Help", 3360, 4920, 1575, 375);
  app::PlaceButton(Command1, form, "&Exit", 5040, 4920, 1455, 375);

  cmdPsp.Click = [this] { cmdPsp_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
}

// Round trip: "a\nb" becomes "a", CR LF, "b", and Command3 turns that back into "a\nb". Line
// breaks that were already in the text become marks as well.
void frmPsp::cmdPsp_Click() { txt1.setText(MarksToParagraphs(txt1.Text())); }

void frmPsp::Command3_Click() { txt1.setText(ParagraphsToMarks(txt1.Text())); }

void frmPsp::Command2_Click() {
  ui::MsgBox(App(),
             "I use this application to quickly convert IL2/FB/AEP/PF briefing text from single "
             "line with ''\\n'' to paragraphs, and vice versa.  This application is not supported "
             "and is provided as is.  Paste text and convert as desired, then copy and paste in "
             "text/briefing file.",
             ui::Buttons::OK, ui::Icon::Information, kTitle);
}

// Any answer other than OK keeps the window and its text.
void frmPsp::Command1_Click() {
  if (ui::MsgBox(App(), "When you exit, you will lose any information in the text field.  Proceed?",
                 ui::Buttons::OKCancel, ui::Icon::Exclamation, "Exit?") != ui::Answer::OK)
    return;
  // The window is unloaded before the application is ended.
  App().Unload(*this);
  App().End();
}

// Sets the application title before creating the window, then shows it and returns it.
frmPsp& Start(ui::Application& app) {
  app.setTitle(kTitle);
  frmPsp& form = app.form<frmPsp>(app);
  form.Show();
  return form;
}

} // namespace parasplit
