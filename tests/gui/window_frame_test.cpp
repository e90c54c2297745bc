// Window frames and places in the real Qt host: a window of a fixed border keeps its size and
// offers no maximize button, its other frame buttons are as its border style and its greyed
// close box allow, and a window first appears where its start-up position says and comes back
// where it was when it is shown again.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/briefing/frmBrief.h"
#include "app/briefing/frmVXMB.h"
#include "platform/error.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/flight/frmFlight.h"
#include "app/random/frmRandom.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "app/tools/glyphcode/form1.h"
#include "app/tools/parasplit/frmpsp.h"
#include "gui/window_manager.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/gui/desktop.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

using Hosted = guitest::Program<ui::ScriptedDialogs>;

// What is wrong with the frame of a shown window of a fixed border; "" when nothing is.
std::string fixedFrameFault(gui::QtHost& host, ui::Form& form) {
  QWidget* window = host.window(form);
  const QSize size = window->size();
  const std::string name = form.Name();
  if (!form.FixedSize()) return name + " can be resized";
  if (window->windowFlags() & Qt::WindowMaximizeButtonHint) return name + " has a maximize button";
  if (window->minimumSize() != size || window->maximumSize() != size) return name + " can be resized";
  if (static_cast<bool>(window->windowFlags() & Qt::WindowCloseButtonHint) != form.CloseBoxEnabled())
    return name + "'s close button is not as its close box";
  window->resize(size + QSize(200, 100));   // the user pulling at its edge
  if (window->size() != size) return name + " took another size";
  return "";
}

TEST(WindowFrame, TheBorderStyleDecidesTheSizeAndTheFramesButtons) {
  Hosted program;
  auto& form = program.app.form<guitest::frmAll>(program.app);
  form.Show();
  program.host.syncNow();
  QWidget* window = program.host.window(form);
  struct Case {
    const char* what;
    int border;
    bool minButton;
    bool fixed, minimize, maximize;
  };
  const Case cases[] = {
      {"sizable", ui::Form::vbSizable, true, false, true, true},
      {"fixed single", ui::Form::vbFixedSingle, true, true, true, false},
      {"fixed single without minimize", ui::Form::vbFixedSingle, false, true, false, false},
      {"fixed dialog", ui::Form::vbFixedDialog, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.setBorderStyle(c.border);
    form.setMinButton(c.minButton);
    program.host.syncNow();
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(static_cast<bool>(flags & Qt::WindowMinimizeButtonHint), c.minimize);
    EXPECT_EQ(static_cast<bool>(flags & Qt::WindowMaximizeButtonHint), c.maximize);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->minimumSize() == window->maximumSize(), c.fixed);
    EXPECT_EQ(window->size(), QSize(9600 / 15, 7200 / 15));
  }
  form.setBorderStyle(ui::Form::vbBSNone);
  program.host.syncNow();
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_THROW(form.setBorderStyle(4), platform::RuntimeError);
}

TEST(WindowFrame, EveryWindowOfTheProgramsKeepsItsSize) {
  std::vector<std::string> faults;
  {
    testing_support::QtProgram qt("test_gui");
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    for (ui::Form* form : p.loadedForms()) {
      if (form->Name() == "frmTracker" || form->Name() == "frmSplash") continue;   // never shown; a picture
      const bool wasVisible = form->Visible();
      if (!wasVisible) form->Show();
      qt.host.syncNow();
      if (std::string fault = fixedFrameFault(qt.host, *form); !fault.empty()) faults.push_back(fault);
      if (!wasVisible) form->Hide();
    }
    // The two windows that users met resized and maximized: greyed close box, fixed frame.
    app::frmMain& main = p.form<app::frmMain>();
    EXPECT_FALSE(main.CloseBoxEnabled());
    app::frmArtAI& artillery = p.form<app::frmArtAI>();
    artillery.Show();
    qt.host.syncNow();
    EXPECT_TRUE(gui::saveScreenshot(artillery, testing_support::screenshotPath("frame_frmArtAI.png")));
    artillery.Hide();
  }
  using Start = std::function<ui::Form&(ui::Application&)>;
  for (const Start& start : {Start([](ui::Application& a) -> ui::Form& { return glyphcode::Start(a); }),
                             Start([](ui::Application& a) -> ui::Form& { return parasplit::Start(a); })}) {
    Hosted program;
    ui::Form* form = guitest::started(program, start);
    ASSERT_NE(form, nullptr);
    if (std::string fault = fixedFrameFault(program.host, *form); !fault.empty()) faults.push_back(fault);
  }
  EXPECT_TRUE(faults.empty()) << guitest::asLines(faults);
}

TEST(WindowFrame, TheConvertersFramesAreTheirOwn) {
  // Neither offers maximize; Parasplit can be minimized, Glyphcode cannot.
  Hosted glyph;
  ui::Form* unicode = guitest::started(glyph, glyphcode::Start);
  ASSERT_NE(unicode, nullptr);
  EXPECT_FALSE(glyph.host.window(*unicode)->windowFlags() & Qt::WindowMinimizeButtonHint);
  Hosted psp;
  ui::Form* briefing = guitest::started(psp, parasplit::Start);
  ASSERT_NE(briefing, nullptr);
  EXPECT_TRUE(psp.host.window(*briefing)->windowFlags() & Qt::WindowMinimizeButtonHint);
}

// Where a window's middle is, against the middle of the screen.
QPoint offCentre(QWidget* window, const ui::Form& form) {
  const QRect screen = window->screen()->availableGeometry();
  return window->pos() + QPoint(form.Width() / 15 / 2, form.Height() / 15 / 2) - screen.center();
}

TEST(WindowFrame, TheMainWindowOpensInTheMiddleAndComesBackWhereItWasAfterTheBriefer) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  QWidget* window = qt.host.window(main);
  EXPECT_LE(offCentre(window, main).manhattanLength(), 2);

  // The user moves it, opens the briefer (which takes its place) and leaves the briefer.
  window->move(window->pos() + QPoint(-40, 25));
  guitest::desktop::sync();
  const QPoint moved = window->pos();
  guitest::click(qt.host.widget(main.cmdVXMB));
  app::frmVXMB* briefer = p.loaded<app::frmVXMB>();
  ASSERT_NE(briefer, nullptr);
  EXPECT_FALSE(window->isVisible());
  EXPECT_LE(offCentre(qt.host.window(*briefer), *briefer).manhattanLength(), 2) << "the briefer opens centred";
  qt.fx.dialogs.answer(ui::Answer::No, "Do you wish to save the current briefing file?");
  guitest::click(qt.host.widget(briefer->cmdExit));
  guitest::desktop::sync();
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(window->pos(), moved);
}

// What the window system is told of the window a window stays in front of.
QWindow* keptInFrontOf(gui::QtHost& host, ui::Form& form) {
  QWidget* window = host.window(form);
  return window && window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
}

TEST(WindowFrame, AWindowTheMainWindowOpensStaysInFrontOfIt) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  QWindow* mainWindow = qt.host.window(main)->windowHandle();
  ASSERT_NE(mainWindow, nullptr);

  // The two windows it opens beside itself.
  guitest::click(qt.host.widget(main.cmdBrief));
  guitest::settle();
  app::frmBrief& brief = p.form<app::frmBrief>();
  ASSERT_TRUE(brief.Visible());
  EXPECT_EQ(keptInFrontOf(qt.host, brief), mainWindow) << "the custom briefing window";
  guitest::click(qt.host.widget(brief.CancelButton));
  guitest::click(qt.host.widget(main.cmdChangeSet));
  guitest::settle();
  app::frmRandom& rules = p.form<app::frmRandom>();
  ASSERT_TRUE(rules.Visible());
  EXPECT_EQ(keptInFrontOf(qt.host, rules), mainWindow) << "the rule-set window";
  guitest::click(qt.host.widget(rules.btnCancel));

  // A modal one: the help window of a "?".
  QWindow* helpOwner = nullptr;
  guitest::whenModal([&](QWidget* modal) {
    helpOwner = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
    p.form<app::frmTips>().Hide();
  });
  guitest::click(qt.host.widget(main.Command12));
  EXPECT_EQ(helpOwner, mainWindow) << "the help window";
}

// A greyed close box is no close button on the frame and, on a real display, no close action
// the window manager is offered; the window still takes the window manager's close request (and
// refuses it), since window managers that draw a close button anyway kill a client that does not.
// The main window, the flight editor and the briefer grey theirs, the help window and the
// converters do not.
TEST(WindowFrame, AGreyedCloseBoxIsNotOfferedToTheWindowManagerButTheRequestIsTaken) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  std::vector<std::string> faults;
  auto check = [&faults](gui::QtHost& host, ui::Form& form, bool closeBox) {
    const bool wasVisible = form.Visible();
    if (!wasVisible) form.Show();
    host.syncNow();
    guitest::settle();
    QWidget* window = host.window(form);
    if (form.CloseBoxEnabled() != closeBox) faults.push_back(form.Name() + "'s close box is not as designed");
    if (static_cast<bool>(window->windowFlags() & Qt::WindowCloseButtonHint) != closeBox)
      faults.push_back(form.Name() + "'s frame " + (closeBox ? "has no" : "has a") + " close button");
    if (const std::optional<bool> offered = gui::closeOffered(window); offered && *offered != closeBox)
      faults.push_back(form.Name() + ": the window manager " + (closeBox ? "is not" : "is") + " offered to close it");
    if (gui::takesCloseRequest(window) == false) faults.push_back(form.Name() + " does not take the close request");
    if (!wasVisible) form.Hide();
  };
  check(qt.host, p.form<app::frmMain>(), false);
  check(qt.host, p.form<app::frmFlight>(), false);
  check(qt.host, p.form<app::frmVXMB>(), false);
  check(qt.host, p.form<app::frmTips>(), true);
  for (auto start : {+[](ui::Application& a) -> ui::Form& { return glyphcode::Start(a); },
                     +[](ui::Application& a) -> ui::Form& { return parasplit::Start(a); }}) {
    Hosted converter;
    ui::Form* form = guitest::started(converter, start);
    ASSERT_NE(form, nullptr);
    check(converter.host, *form, true);
  }
  EXPECT_TRUE(faults.empty()) << guitest::asLines(faults);
}

TEST(WindowFrame, AWindowPlacedByHandOpensWhereItsLeftAndTopSay) {
  Hosted program;
  auto& form = program.app.form<guitest::frmAll>(program.app);
  form.setStartUpPosition(ui::Form::vbStartUpManual);
  form.Move(1500, 750, form.Width(), form.Height());
  form.Show();
  program.host.syncNow();
  EXPECT_EQ(program.host.window(form)->pos(), QPoint(100, 50));
}

} // namespace
