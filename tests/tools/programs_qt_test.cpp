// Both programs in real Qt windows (offscreen): they start, show their window as designed, take
// a user's typing and clicks, show their boxes, and end.
#include <filesystem>
#include <string>

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/tools/glyphcode/form1.h"
#include "app/tools/parasplit/frmpsp.h"
#include "gui/qt_dialogs.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/gui/hosted.h"
#include "tests/support/build_paths.h"
#include "tests/support/qt_application.h"
#include "tests/tools/places.h"

namespace {

using guitest::click;
using Scripted = guitest::Program<ui::ScriptedDialogs>;

// Saves the form's window as a picture at the screenshot path made from the given name and returns
// that path. A failed save only records a failure, so the test still runs its later checks.
std::string screenshot(ui::Form& form, const std::string& name) {
  std::string png = testing_support::screenshotPath(name);
  EXPECT_TRUE(gui::saveScreenshot(form, png));
  return png;
}

// The window holds the design's inner size, and each control sits at its place in pixels.
void expectDesignedWindow(Scripted& program, ui::Form& form, int innerWidth, int innerHeight) {
  // The host is synced before any widget is read, so the visibility, titles and geometry checked
  // below follow the form's latest state.
  program.host.syncNow();
  QWidget* window = program.host.window(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), form.Caption());
  // Design sizes are in twips, 15 to a pixel here. The checks use GE rather than EQ, so a window
  // larger than its inner design still passes: 5625 twips must give at least 375 pixels.
  EXPECT_GE(window->width(), innerWidth / 15);
  EXPECT_GE(window->height(), innerHeight / 15);
  for (ui::Control* control : form.Controls()) {
    SCOPED_TRACE(control->Name());
    QWidget* widget = program.host.widget(*control);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    // Each control's twip rectangle, divided by 15, must be its widget's exact pixel geometry.
    // Integer division truncates, so a width of 100 twips is expected as 6 pixels.
    EXPECT_EQ(widget->geometry(), QRect(control->Left() / 15, control->Top() / 15, control->Width() / 15,
                                        control->Height() / 15));
    // Only push buttons have their text compared with the caption; other widgets are checked for
    // place and visibility alone.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text().toStdString(), tools_test::captionOf(*control));
    }
  }
}

// Finds the QPlainTextEdit that shows a text box. When there is none, it records a failure and
// returns null.
QPlainTextEdit* editOf(Scripted& program, const ui::TextBox& box) {
  auto* edit = program.widget<QPlainTextEdit>(box);
  EXPECT_NE(edit, nullptr);
  return edit;
}

TEST(GlyphcodeWindow, ConvertsWhatTheUserPastesAndEndsOnExit) {
  Scripted program;
  glyphcode::Form1* form = nullptr;
  // Start runs inside guardEvent, as a user's event would, so a run-time error it raises goes to
  // the guard's box and does not leave the test.
  ui::guardEvent(program.app, [&] { form = &glyphcode::Start(program.app); });
  ASSERT_NE(form, nullptr);
  expectDesignedWindow(program, *form, 5625, 4575);

  editOf(program, form->rtU)->setPlainText(QString::fromUtf8("Caf\u00E9 \u20AC\n\u041C\u0438\u0440"));
  click(program.host.widget(form->Command1));
  program.host.syncNow();
  // The pasted text had a bare "\n", but the form's text box holds the line break as "\r\n".
  EXPECT_EQ(form->rtU.Text(), "Caf\u00E9 \u20AC\r\n\u041C\u0438\u0440");
  // Each non-ASCII character becomes a backslash-u escape with four uppercase hex digits; letters,
  // the space and the line break stay as they are.
  EXPECT_EQ(editOf(program, form->rtA)->toPlainText().toStdString(), "Caf\\u00E9 \\u20AC\n\\u041C\\u0438\\u0440");
  screenshot(*form, "glyphcode_form1.png");

  // The next box is scripted to be answered OK, and its text must contain "fm20.dll"; Command4
  // then raises it, and its title is checked.
  program.dialogs.ok("fm20.dll");
  click(program.host.widget(form->Command4));
  EXPECT_EQ(program.dialogs.last().title, "VXTool Information");

  // Command3 empties both edits, as the two checks after the sync show.
  click(program.host.widget(form->Command3));
  program.host.syncNow();
  EXPECT_TRUE(editOf(program, form->rtU)->toPlainText().isEmpty());
  EXPECT_TRUE(editOf(program, form->rtA)->toPlainText().isEmpty());

  // The click is queued on a zero-delay timer so that it runs inside runEventLoop. Command2 ending
  // the program is what lets the loop return.
  QTimer::singleShot(0, [&] { click(program.host.widget(form->Command2)); });
  gui::runEventLoop(program.app);
  EXPECT_TRUE(program.app.Ended());
}

TEST(ParasplitWindow, ConvertsBothWaysAndAsksBeforeExit) {
  Scripted program;
  parasplit::frmPsp* form = nullptr;
  ui::guardEvent(program.app, [&] { form = &parasplit::Start(program.app); });
  ASSERT_NE(form, nullptr);
  expectDesignedWindow(program, *form, 6615, 5400);

  QPlainTextEdit* edit = editOf(program, form->txt1);
  // Command3 turns each real line break into the two characters backslash and n, and cmdPsp turns
  // them back. The form's text and the widget's text must agree after each step.
  edit->setPlainText("Target: the bridge.\nTake off at dawn.\n");
  click(program.host.widget(form->Command3));
  program.host.syncNow();
  EXPECT_EQ(form->txt1.Text(), "Target: the bridge.\\nTake off at dawn.\\n");
  EXPECT_EQ(edit->toPlainText().toStdString(), "Target: the bridge.\\nTake off at dawn.\\n");
  click(program.host.widget(form->cmdPsp));
  program.host.syncNow();
  EXPECT_EQ(edit->toPlainText().toStdString(), "Target: the bridge.\nTake off at dawn.\n");
  screenshot(*form, "parasplit_frmpsp.png");

  // The exit question is scripted to be answered Cancel, so Command1 must leave the program
  // running and its window visible.
  program.dialogs.answer(ui::Answer::Cancel, "lose any information");
  click(program.host.widget(form->Command1));
  program.host.syncNow();
  EXPECT_FALSE(program.app.Ended());
  EXPECT_TRUE(program.host.window(*form)->isVisible());

  // The frame's close box: no question.
  QTimer::singleShot(0, [&] { program.host.window(*form)->close(); });
  gui::runEventLoop(program.app);
  EXPECT_TRUE(program.app.Ended());
  // The close box ends the program without asking. The exit question answered Cancel stays the
  // only box shown in the whole test.
  EXPECT_EQ(program.dialogs.shown().size(), 1u);
}

// The real question box: OK ends the program.
TEST(ParasplitWindow, TheRealExitQuestionEndsOnOK) {
  // Real Qt dialogs stand in for scripted ones here, so the exit question is a genuine QMessageBox
  // that the test itself must press.
  guitest::Program<gui::QtDialogs> program;
  parasplit::frmPsp* form = nullptr;
  std::string text, title;
  gui::runProgram(program.app, [&] {
    form = &parasplit::Start(program.app);
    // Registered before the click is queued, so the handler is ready when the box turns modal. It
    // records the box's text and title, then presses OK.
    guitest::whenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      text = box->text().toStdString();
      title = box->windowTitle().toStdString();
      box->button(QMessageBox::Ok)->click();
    });
    // The click is queued so that it happens once runProgram's event loop is running, after Start
    // has shown the window.
    QTimer::singleShot(0, [&] { click(program.host.widget(form->Command1)); });
  });
  EXPECT_EQ(title, "Exit?");
  EXPECT_EQ(text, "When you exit, you will lose any information in the text field.  Proceed?");
  EXPECT_TRUE(program.app.Ended());
}

// The programs themselves start and keep their window open until they are closed.
TEST(Programs, StartAndRun) {
  // The built executables are looked for under the build's program folder, in a subfolder named by
  // the data version.
  const std::filesystem::path tools =
      testing_support::BuiltProgramFolder() / "ini" / ALDEV_DATA_VERSION / "main" / "VXUtils";
  for (const char* name : {"Glyphcode.exe", "Parasplit.exe"}) {
    SCOPED_TRACE(name);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString((tools / name).string()), {});
    ASSERT_TRUE(process.waitForStarted(5000));
    // waitForFinished returns false when the program is still running after 1.5 seconds, which is
    // the pass. If it ended early, its standard error is printed with the failure.
    EXPECT_FALSE(process.waitForFinished(1500)) << "ended at once: " << process.readAllStandardError().toStdString();
    // The program is killed and then waited for, so that its process is reaped before the next
    // program starts.
    process.kill();
    process.waitForFinished(5000);
  }
}

} // namespace
