// The keyboard in the real Qt host: Tab and Shift+Tab visit a window's controls in its tab order
// and leave a grid for the next and the previous control, while the arrow keys move between the
// grid's cells; the main window can be used from the keyboard alone.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/shell/frmMain.h"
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
  window->activateWindow();
  QApplication::setActiveWindow(window);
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
  QWidget* window = host.window(form);
  window->activateWindow();
  QApplication::setActiveWindow(window);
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
      {"frmGround", "optCustom"},    {"frmRandom", "cmbPickSet"},  {"frmDB1", "tabDB1"},
      {"frmBrief", "txtBrief"},      {"frmTips", "txtTips"},       {"frmVXMM", "chkFreezeTime"},
      {"frmVXMMf", "cmbRegiment"}};
  std::map<std::string, std::string> opened;
  for (ui::Form* form : p.loadedForms()) {
    if (form->Name() == "frmTracker") continue;   // never shown
    const bool wasVisible = form->Visible();
    opened[form->Name()] = firstFocus(qt.host, *form);
    for (ui::Control* control : form->Controls())
      if (auto* button = dynamic_cast<ui::CommandButton*>(control); button && button->Default())
        EXPECT_TRUE(form->ActiveControl() == button || !dynamic_cast<ui::CommandButton*>(form->ActiveControl()))
            << form->Name() << " opens on " << guitest::nameOf(form->ActiveControl());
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

} // namespace
