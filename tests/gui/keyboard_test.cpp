// The keyboard in the real Qt host: Tab and Shift+Tab visit a window's controls in its tab order
// and leave a grid for the next and the previous control, while the arrow keys move between the
// grid's cells; the main window can be used from the keyboard alone.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <gtest/gtest.h>

#include "app/briefing/frmBrief.h"
#include "app/briefing/frmVXMB.h"
#include "app/random/frmDB1.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "app/tools/glyphcode/form1.h"
#include "app/tools/parasplit/frmpsp.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/support/caption_fit.h"
#include "tests/gui/desktop.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

using guitest::press;

// The controls that Tab stops at: the form's tab order, less what the user cannot reach now.
std::vector<std::string> reachable(gui::QtHost& host, ui::Form& form) {
  std::vector<std::string> names;
  for (ui::Control* control : form.TabOrder()) {
    QWidget* widget = host.widget(*control);
    if (widget && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
      names.push_back(guitest::nameOf(control));
  }
  return names;
}

// Presses the key until the focus comes back to where it started; the controls it passed.
std::vector<std::string> tabRound(ui::Form& form, Qt::KeyboardModifiers modifiers, std::size_t most) {
  std::vector<std::string> visited;
  const ui::Control* start = form.ActiveControl();
  visited.push_back(guitest::nameOf(start));
  for (std::size_t i = 0; i < most; ++i) {
    press(Qt::Key_Tab, modifiers);
    if (form.ActiveControl() == start) break;
    visited.push_back(guitest::nameOf(form.ActiveControl()));
  }
  return visited;
}

TEST(Keyboard, TabVisitsEveryControlOfTheMainWindowAndLeavesTheFlightGrid) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  QWidget* window = qt.host.window(main);
  ASSERT_TRUE(guitest::desktop::activate(window));
  guitest::settle();
  ASSERT_EQ(main.ActiveControl(), &main.flxVXMB) << "the main window opens in the flight grid";

  // The arrow keys move between the cells and stay in the grid.
  const int row = main.flxVXMB.Row();
  press(row > 1 ? Qt::Key_Up : Qt::Key_Down);
  EXPECT_EQ(main.flxVXMB.Row(), row > 1 ? row - 1 : row + 1);
  press(Qt::Key_Right);
  EXPECT_EQ(main.ActiveControl(), &main.flxVXMB);

  const std::vector<std::string> order = reachable(qt.host, main);
  ASSERT_GT(order.size(), 20u);
  ASSERT_EQ(order.front(), "flxVXMB");
  const std::vector<std::string> forward = tabRound(main, Qt::NoModifier, order.size() + 5);
  EXPECT_EQ(forward, order);
  EXPECT_EQ(main.ActiveControl(), &main.flxVXMB) << "the round comes back to the grid";
  EXPECT_EQ(std::count(forward.begin(), forward.end(), "flxVXMB"), 1);
  EXPECT_NE(std::find(forward.begin(), forward.end(), "btnClearGrid"), forward.end());
  EXPECT_NE(std::find(forward.begin(), forward.end(), "cmdMakeMission"), forward.end());
  EXPECT_NE(std::find(forward.begin(), forward.end(), "cmbPlayFlight"), forward.end());

  // Shift+Tab goes the other way round.
  std::vector<std::string> backward = tabRound(main, Qt::ShiftModifier, order.size() + 5);
  ASSERT_FALSE(backward.empty());
  std::reverse(backward.begin() + 1, backward.end());
  EXPECT_EQ(backward, order);
  testing_support::screenshotPath("");   // the folder
  EXPECT_TRUE(gui::saveScreenshot(main, testing_support::screenshotPath("keyboard_frmMain.png")));
}

} // namespace

namespace {

// Shows the form as the user meets it (already shown ones as they are) and gives its first focus.
std::string firstFocus(gui::QtHost& host, ui::Form& form) {
  if (!form.Visible()) form.Show();
  // The window system may take a while to give the window the focus.
  EXPECT_TRUE(guitest::desktop::activate(host.window(form))) << form.Name() << " does not become active";
  guitest::settle();
  return guitest::nameOf(form.ActiveControl());
}

// Where each window opens. In a window with a default button, Enter presses that button unless
// the focus is on another button: no window opens on one.
TEST(Keyboard, EachWindowOpensOnItsFirstControlAndEnterPressesItsDefaultButton) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  const std::map<std::string, std::string> expected = {
      {"frmMain", "flxVXMB"},        {"frmFlight", "cmbNumber"},   {"frmSkin", "chkAI"},
      {"frmRockets", "chkEnable(0)"}, {"frmClone", "OKButton"},     {"frmArtAI", "optDefault"},
      {"frmGround", "optCustom"},    {"frmRandom", "cmbPickSet"},  {"frmDB1", "cmbAir(0)"},
      {"frmBrief", "txtBrief"},      {"frmTips", "OKButton"},       {"frmVXMM", "chkFreezeTime"},
      {"frmVXMMf", "cmbRegiment"}};
  std::map<std::string, std::string> opened;
  for (ui::Form* form : p.loadedForms()) {
    if (form->Name() == "frmTracker") continue;   // never shown
    const bool wasVisible = form->Visible();
    opened[form->Name()] = firstFocus(qt.host, *form);
    for (ui::Control* control : form->Controls()) {
      if (auto* button = dynamic_cast<ui::CommandButton*>(control); button && button->Default()) {
        EXPECT_TRUE(form->ActiveControl() == button || !dynamic_cast<ui::CommandButton*>(form->ActiveControl()))
            << form->Name() << " opens on " << guitest::nameOf(form->ActiveControl());
      }
    }
    if (!wasVisible) form->Hide();
  }
  EXPECT_EQ(opened, expected);

  // The advanced features window: Enter right after it opens is its OK, not a help text.
  auto& skin = *dynamic_cast<ui::Form*>(p.findLoaded("frmSkin"));
  firstFocus(qt.host, skin);
  press(Qt::Key_Return);
  EXPECT_FALSE(skin.Visible()) << "OK hides the window";
  EXPECT_FALSE(p.findLoaded("frmTips") && p.findLoaded("frmTips")->Visible()) << "no help came up";
}

// What Enter and Escape do right after each window opens: where a window has a default button,
// Enter presses it, and where it has a Cancel button, Escape presses it (each of these closes its
// window); elsewhere the window stays. The flight editor answers no Escape, as designed; Enter in
// the custom briefing's text starts a new line.
TEST(Keyboard, EnterAndEscapePressTheDefaultAndTheCancelButtonOfEachWindow) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  // The database answers only the flight editor, which opens it.
  p.form<app::frmDB1>().lblDBInvisible.setCaption("FlightEditor");
  struct Case {
    const char* form;
    bool enterCloses, escapeCloses;
  };
  const Case cases[] = {
      {"frmFlight", true, false}, {"frmSkin", true, false},  {"frmRockets", true, true},
      {"frmClone", true, true},   {"frmArtAI", true, true},  {"frmGround", true, true},
      {"frmRandom", true, true},  {"frmDB1", true, true},    {"frmBrief", false, true},
      {"frmTips", true, true},    {"frmVXMM", false, false}, {"frmVXMMf", false, false},
  };
  std::vector<std::string> faults;
  for (const Case& c : cases) {
    ui::Form* form = p.findLoaded(c.form);
    ASSERT_NE(form, nullptr) << c.form;
    for (const auto& [key, closes] : {std::pair{Qt::Key_Escape, c.escapeCloses}, std::pair{Qt::Key_Return, c.enterCloses}}) {
      const std::string first = firstFocus(qt.host, *form);
      press(key);
      const std::string what = std::string(c.form) + ": " + (key == Qt::Key_Escape ? "Escape" : "Enter") + " on " + first;
      if (form->Visible() == closes) faults.push_back(what + (closes ? " leaves the window open" : " closes the window"));
      if (form->Visible()) form->Hide();
    }
  }
  EXPECT_TRUE(faults.empty()) << guitest::asLines(faults);
}

// The help window, as a "?" opens it: it opens on OK each time, whatever the user did in it the
// time before, and Enter, Escape and Space close it.
TEST(Keyboard, TheHelpWindowOpensOnOkAndEnterEscapeAndSpaceCloseIt) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
    std::string opened;
    bool closed = false;
    guitest::whenModal([&](QWidget* modal) {
      app::frmTips& tips = p.form<app::frmTips>();
      EXPECT_TRUE(guitest::desktop::activate(modal));
      guitest::settle();
      opened = guitest::nameOf(tips.ActiveControl());
      // The user reads on in the text before closing.
      guitest::clickInto(qt.host.widget(tips.txtTips));
      press(Qt::Key_Tab);
      press(key);
      closed = !tips.Visible();
      if (!closed) tips.Hide();
    });
    guitest::click(qt.host.widget(main.Command12));
    EXPECT_EQ(opened, "OKButton") << "key " << key;
    EXPECT_TRUE(closed) << "key " << key;
  }
}

// Tab, Ctrl+Tab and Shift+Tab leave every text box of several lines in every window for another
// control, typing nothing into it; Ctrl+Y redoes what Ctrl+Z undid.
TEST(Keyboard, TabLeavesEveryTextBoxOfSeveralLinesAndCtrlYRedoes) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  p.form<app::frmVXMB>().chkMP.setValue(1);   // its team boxes take input
  std::vector<std::string> faults;
  auto tryBoxes = [&faults](gui::QtHost& host, ui::Form& form) {
    const bool wasVisible = form.Visible();
    firstFocus(host, form);
    for (ui::Control* control : form.Controls()) {
      auto* box = dynamic_cast<ui::TextBox*>(control);
      if (!box || !box->MultiLine() || !testing_support::shownByModel(*box) || !box->Enabled()) continue;
      const std::string name = form.Name() + "." + guitest::nameOf(box);
      const std::string text = box->Text();
      for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
                                              Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        guitest::clickInto(host.widget(*box));
        press(Qt::Key_Tab, modifiers);
        if (form.ActiveControl() == box) faults.push_back(name + ": Tab with modifiers " + std::to_string(modifiers) + " stays");
      }
      if (box->Text() != text) faults.push_back(name + ": Tab typed into the box");
    }
    if (!wasVisible) form.Hide();
  };
  for (ui::Form* form : p.loadedForms())
    if (form->Name() != "frmTracker") tryBoxes(qt.host, *form);
  for (auto start : {+[](ui::Application& a) -> ui::Form& { return glyphcode::Start(a); },
                     +[](ui::Application& a) -> ui::Form& { return parasplit::Start(a); }}) {
    guitest::Program<ui::ScriptedDialogs> converter;
    ui::Form* form = guitest::started(converter, start);
    ASSERT_NE(form, nullptr);
    tryBoxes(converter.host, *form);
  }
  EXPECT_TRUE(faults.empty()) << guitest::asLines(faults);

  // Ctrl+Y in the custom briefing's text.
  app::frmBrief& brief = p.form<app::frmBrief>();
  brief.Show();
  guitest::clickInto(qt.host.widget(brief.txtBrief));
  press(Qt::Key_End, Qt::ControlModifier);
  const std::string before = brief.txtBrief.Text();
  guitest::typeKeys(QStringLiteral("abc"));
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(brief.txtBrief.Text(), before);
  press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(brief.txtBrief.Text(), before + "abc");
  brief.Hide();
}

} // namespace
