// Every text box of AldevroneFB, Glyphcode and Parasplit typed into as a user does, in the real
// Qt host: a click into the box, then keys one at a time with the event loop running between
// them (text over a selection, caret moves, Return, a paste); the control's own text afterwards
// is what was typed, where it was typed. A locked box keeps its text whatever is typed. Each
// window is pictured after the typing in build/test-output/typing/.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <gtest/gtest.h>

#include "app/briefing/frmBrief.h"
#include "app/briefing/frmVXMB.h"
#include "app/shell/frmMain.h"
#include "app/tools/glyphcode/form1.h"
#include "app/tools/parasplit/frmpsp.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/gui/desktop.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

namespace fs = std::filesystem;

// Types into every text box of the form that the user can reach. The boxes that are not to be
// seen go to unseen, the ones typed into to tried.
void typeIntoEveryBox(gui::QtHost& host, ui::Form& form, std::vector<std::string>& tried,
                      std::vector<std::string>& unseen) {
  // A window without a box is left alone: shown and hidden at once, it would only leave the
  // window system to give the focus back while the next one opens.
  const auto& controls = form.Controls();
  if (std::none_of(controls.begin(), controls.end(), [](ui::Control* c) { return dynamic_cast<ui::TextBox*>(c); }))
    return;
  const bool wasVisible = form.Visible();
  if (!wasVisible) form.Show();
  host.syncNow();
  bool any = false;
  for (ui::Control* control : form.Controls()) {
    auto* box = dynamic_cast<ui::TextBox*>(control);
    if (!box) continue;
    const std::string name = guitest::nameOf(box, true);
    SCOPED_TRACE(name);
    QWidget* widget = host.widget(*box);
    ASSERT_NE(widget, nullptr);
    if (!widget->isVisible() || !widget->isEnabled()) {
      unseen.push_back(name);
      continue;
    }
    any = true;
    guitest::clickInto(widget);
    if (box->Locked()) {
      // Return is left out: in a window with a default button it presses that button.
      const std::string kept = box->Text();
      guitest::typeKeys(QStringLiteral("abc"));
      guitest::press(Qt::Key_Backspace);
      guitest::press(Qt::Key_Home, Qt::ControlModifier);
      guitest::press(Qt::Key_Delete);
      guitest::press(Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(box->Text(), kept) << "a locked box";
    } else {
      const std::string expected = guitest::typeTheTrial(box->MultiLine());
      EXPECT_EQ(box->Text(), expected);
    }
    tried.push_back(name);
  }
  if (any) {
    const fs::path folder = testing_support::testOutputFolder() / "typing";
    fs::create_directories(folder);
    EXPECT_TRUE(gui::saveScreenshot(form, (folder / (form.Name() + ".png")).string()));
  }
  if (!wasVisible && form.IsLoaded()) form.Hide();
}

void typeIntoTheGenerator();

TEST(EveryTextBox, TheGeneratorsBoxesKeepWhatIsTyped) {
  try {
    typeIntoTheGenerator();
  } catch (const ui::ScriptError& error) {
    FAIL() << error.what;
  }
}

void typeIntoTheGenerator() {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  std::vector<std::string> tried, unseen;

  // The mission briefer, opened as the user opens it, with its team boxes and its script box
  // brought into view.
  app::frmMain& main = p.form<app::frmMain>();
  guitest::click(qt.host.widget(main.cmdVXMB));
  app::frmVXMB* briefer = p.loaded<app::frmVXMB>();
  ASSERT_NE(briefer, nullptr);
  guitest::settle();
  guitest::click(qt.host.widget(briefer->chkMP));
  guitest::click(qt.host.widget(briefer->cmdExpand));
  typeIntoEveryBox(qt.host, *briefer, tried, unseen);
  qt.fx.dialogs.answer(ui::Answer::No, "Do you wish to save the current briefing file?");
  guitest::click(qt.host.widget(briefer->cmdExit));
  guitest::settle();

  // The custom briefing, opened from the main window.
  guitest::click(qt.host.widget(main.cmdBrief));
  guitest::settle();
  for (ui::Form* form : p.loadedForms()) {
    if (form == briefer) continue;
    SCOPED_TRACE(form->Name());
    typeIntoEveryBox(qt.host, *form, tried, unseen);
  }

  // Every box, the locked ones too.
  const std::set<std::string> boxes(tried.begin(), tried.end());
  EXPECT_EQ(boxes, (std::set<std::string>{
                       "frmVXMB.txtFile", "frmVXMB.txtName", "frmVXMB.txtShort", "frmVXMB.txtTitle",
                       "frmVXMB.txtAuthor", "frmVXMB.txtBrief(0)", "frmVXMB.txtBrief(1)", "frmVXMB.txtBrief(2)",
                       "frmVXMB.txtBrief(3)", "frmVXMB.txtBrief(4)", "frmBrief.txtBrief", "frmDB1.txtResults",
                       "frmTips.txtTips", "frmVXMM.Text1", "frmVXMM.Text2", "frmVXMM.txtHelp",
                       "frmRandom.txtSetDescribe", "frmRandom.Text1"}));
  // The box that only keeps a value for the program.
  EXPECT_EQ(unseen, std::vector<std::string>{"frmBrief.txtDeposit"});
}

TEST(EveryTextBox, TheConvertersBoxesKeepWhatIsTyped) {
  using Scripted = guitest::Program<ui::ScriptedDialogs>;
  std::vector<std::string> tried, unseen;
  {
    Scripted program;
    ui::Form* form = guitest::started(program, glyphcode::Start);
    ASSERT_NE(form, nullptr);
    typeIntoEveryBox(program.host, *form, tried, unseen);
  }
  {
    Scripted program;
    ui::Form* form = guitest::started(program, parasplit::Start);
    ASSERT_NE(form, nullptr);
    typeIntoEveryBox(program.host, *form, tried, unseen);
  }
  EXPECT_EQ(tried, (std::vector<std::string>{"Form1.rtU", "Form1.rtA", "frmPsp.txt1"}));
  EXPECT_TRUE(unseen.empty());
}

} // namespace
