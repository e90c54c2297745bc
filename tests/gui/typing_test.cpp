// Typing into text boxes in the real Qt host, one key at a time with the event loop running
// between keys: what the user types lands where the caret was, and the model holds the text and
// the caret the window shows; code that sets a box's text or caret while the user types leaves
// the user's caret alone, and code that places a caret moves it.
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "tests/gui/desktop.h"
#include "tests/gui/hosted.h"
#include "platform/ui/controls.h"
#include "tests/doubles/scripted_dialogs.h"

namespace {

using guitest::clickInto;
using guitest::press;
using guitest::typeKeys;
using Hosted = guitest::Program<ui::ScriptedDialogs>;

// A single-line and a multi-line box, a box that follows the multi-line one by code, and a
// button that places the caret by code.
class frmTyping : public ui::Form {
public:
  explicit frmTyping(ui::Application& app) : ui::Form(app, "frmTyping") {
    setCaption("Typing");
    Move(0, 0, 7200 + 90, 4800 + 510);
    txtLine.Move(120, 120, 6000, 315);
    txtNotes.setMultiLine(true);
    txtNotes.Move(120, 600, 6000, 2400);
    txtEcho.Move(120, 3120, 6000, 315);
    cmbType.setStyle(ui::ComboBox::DropDownCombo);
    cmbType.Move(3000, 3600, 2400, 315);
    cmbType.AddItem("Alpha");
    cmbType.AddItem("Bravo");
    cmdStart.setCaption("Start");
    cmdStart.Move(120, 3600, 1200, 375);
    // The program's own handlers set texts and carets while the user types: another box's
    // text, and the typed box's caret where the user has it.
    txtNotes.Change = [this] {
      txtEcho.setText(txtNotes.Text());
      txtNotes.setSelStart(txtNotes.SelStart());
      ++changes;
    };
    cmdStart.Click = [this] { txtNotes.setSelStart(0); };
  }
  int changes = 0;
  ui::TextBox txtLine{*this, "txtLine"};
  ui::TextBox txtNotes{*this, "txtNotes"};
  ui::TextBox txtEcho{*this, "txtEcho"};
  ui::CommandButton cmdStart{*this, "cmdStart"};
  ui::ComboBox cmbType{*this, "cmbType"};
};

frmTyping& shown(Hosted& program) {
  auto& form = program.app.form<frmTyping>(program.app);
  form.Show();
  program.host.syncNow();
  return form;
}

TEST(Typing, WhatTheUserTypesLandsWhereTheCaretWas) {
  Hosted program;
  frmTyping& form = shown(program);
  struct Case {
    const char* what;
    ui::TextBox& box;
  };
  for (const Case& c : {Case{"one line", form.txtLine}, Case{"several lines", form.txtNotes}}) {
    SCOPED_TRACE(c.what);
    c.box.setText("typed over");
    program.host.syncNow();
    clickInto(program.host.widget(c.box));
    const std::string expected = guitest::typeTheTrial(c.box.MultiLine());
    EXPECT_EQ(c.box.Text(), expected);
    // The caret as the window shows it: after the paste and the blank.
    EXPECT_EQ(c.box.SelStart(), static_cast<int>(expected.find("pilots ") + 7));
    EXPECT_EQ(c.box.SelLength(), 0);
  }
  EXPECT_EQ(form.txtEcho.Text(), form.txtNotes.Text()) << "the box that follows by code";
}

TEST(Typing, TheFaultsAsUsersMetThem) {
  // Each text typed after a click at the end of what the box holds, and after a caret move.
  Hosted program;
  frmTyping& form = shown(program);
  struct Case {
    const char* what;
    std::string before;
    std::function<void()> moveCaret;
    const char* typed;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"into an empty box", "", [] {}, "abcdefgh", "abcdefgh"},
      {"after a blank", "", [] {}, " Hello pilots", " Hello pilots"},
      {"after Ctrl+End", "Briefing:", [] { press(Qt::Key_End, Qt::ControlModifier); }, "END OF BRIEF",
       "Briefing:END OF BRIEF"},
      {"after Return", "Line one", [] {
         press(Qt::Key_End, Qt::ControlModifier);
         press(Qt::Key_Return);
       },
       "Line two", "Line one\r\nLine two"},
      {"in the middle", "summary", [] {
         press(Qt::Key_Home, Qt::ControlModifier);
         press(Qt::Key_Right);
       },
       "Privet", "sPrivetummary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.txtNotes.setText(c.before);
    form.txtNotes.setSelStart(static_cast<int>(c.before.size()));
    program.host.syncNow();
    clickInto(program.host.widget(form.txtNotes));
    press(Qt::Key_End, Qt::ControlModifier);
    c.moveCaret();
    typeKeys(QString::fromStdString(c.typed));
    EXPECT_EQ(form.txtNotes.Text(), c.after);
  }
}

TEST(Typing, AnEditableListKeepsTheCaretWhetherTheTypedTextNamesAnItemOrNot) {
  Hosted program;
  frmTyping& form = shown(program);
  clickInto(program.widget<QComboBox>(form.cmbType)->lineEdit());
  typeKeys("Brvo");
  press(Qt::Key_Home);
  press(Qt::Key_Right);
  press(Qt::Key_Right);
  typeKeys("a");
  EXPECT_EQ(form.cmbType.ListIndex(), 1) << "the typed text names the second item";
  typeKeys("xy");
  EXPECT_EQ(form.cmbType.Text(), "Braxyvo");
  EXPECT_EQ(form.cmbType.ListIndex(), -1);
}

TEST(Typing, DeletingAndSelectingWithTheMouseKeepTheModelInStep) {
  Hosted program;
  frmTyping& form = shown(program);
  auto* edit = program.widget<QPlainTextEdit>(form.txtNotes);
  clickInto(edit);
  typeKeys("one two three");
  press(Qt::Key_Backspace);
  press(Qt::Key_Left);
  press(Qt::Key_Left);
  press(Qt::Key_Delete);
  EXPECT_EQ(form.txtNotes.Text(), "one two the");
  EXPECT_EQ(form.txtNotes.SelStart(), 10);
  // A selection made in the window is the model's: code replaces it.
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(7);
  cursor.setPosition(4, QTextCursor::KeepAnchor);   // dragged from right to left
  edit->setTextCursor(cursor);
  guitest::settle();
  EXPECT_EQ(form.txtNotes.SelStart(), 4);
  EXPECT_EQ(form.txtNotes.SelLength(), 3);
  typeKeys("2");
  EXPECT_EQ(form.txtNotes.Text(), "one 2 the");
}

TEST(Typing, CodeThatPlacesTheCaretMovesItAndCodeThatSetsATextKeepsIt) {
  Hosted program;
  frmTyping& form = shown(program);
  auto* edit = program.widget<QPlainTextEdit>(form.txtNotes);
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r\n";
  form.txtNotes.setText(text);
  form.txtNotes.setSelStart(static_cast<int>(text.size()));
  program.host.syncNow();
  clickInto(edit);
  press(Qt::Key_End, Qt::ControlModifier);
  typeKeys("end");
  EXPECT_GT(edit->verticalScrollBar()->value(), 0);
  // The button puts the caret at the start, though the model's caret was there before.
  form.txtNotes.setSelStart(0);
  program.host.syncNow();
  press(Qt::Key_End, Qt::ControlModifier);
  guitest::click(program.host.widget(form.cmdStart));
  guitest::settle();
  EXPECT_EQ(edit->textCursor().position(), 0);
  EXPECT_EQ(edit->verticalScrollBar()->value(), 0);

  // Code that shortens the text keeps the caret where the user left it, as far as the text goes.
  auto* line = program.widget<QLineEdit>(form.txtLine);
  clickInto(line);
  typeKeys("abcdef");
  press(Qt::Key_Left);
  press(Qt::Key_Left);
  form.txtLine.setText("abcdeX");
  guitest::settle();
  EXPECT_EQ(line->text(), "abcdeX");
  EXPECT_EQ(line->cursorPosition(), 4);
  typeKeys("y");
  EXPECT_EQ(form.txtLine.Text(), "abcdyeX");
}

TEST(Typing, ALockedBoxOrAFullOneTakesNoMore) {
  Hosted program;
  frmTyping& form = shown(program);
  form.txtLine.setMaxLength(5);
  program.host.syncNow();
  clickInto(program.host.widget(form.txtLine));
  typeKeys("abcdefg");
  EXPECT_EQ(form.txtLine.Text(), "abcde");
  form.txtNotes.setText("kept");
  form.txtNotes.setLocked(true);
  program.host.syncNow();
  clickInto(program.host.widget(form.txtNotes));
  typeKeys("xyz");
  press(Qt::Key_Backspace);
  EXPECT_EQ(form.txtNotes.Text(), "kept");
  EXPECT_EQ(form.changes, 1) << "only the code's text ran Change";
}

} // namespace
