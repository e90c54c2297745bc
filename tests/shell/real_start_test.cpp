// The program started for real in the Qt host (offscreen): the splash, the main window as the
// user first sees it, and an option panel opened in it. Screenshots go to the build folder.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/shell/frmSplash.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_program.h"

namespace {

using testing_support::screenshotPath;

// The fixture's folders and services with the Qt host in place of the headless one.
class RealStart : public ::testing::Test {
protected:
  testing_support::QtProgram qt{"test_shell"};
  gui::QtHost& host = qt.host;
  app::Program& program = qt.program();
};

TEST_F(RealStart, TheMainWindowAsTheUserFirstSeesIt) {
  ASSERT_TRUE(qt.start());
  app::frmMain* f = program.loaded<app::frmMain>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(program.loaded<app::frmSplash>(), nullptr);
  host.syncNow();

  QWidget* window = host.window(*f);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), f->Caption());
  // 9705 twips less the frame at 15 twips a pixel: the parked panels (9600 twips on) are out
  // of sight.
  EXPECT_EQ(window->width(), (9705 - 90) / 15);
  EXPECT_FALSE(f->CloseBoxEnabled());
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  for (ui::Control* panel : std::initializer_list<ui::Control*>{&f->fra1, &f->fra2, &f->fra3, &f->fra4})
    EXPECT_FALSE(host.widget(*panel)->isVisible()) << panel->Name();
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshotPath("shell_main_window.png")));

  // An option panel opened by its button.
  f->cmdCustom.userClick();
  host.syncNow();
  EXPECT_TRUE(host.widget(f->fra3)->isVisible());
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshotPath("shell_main_window_panel.png")));
  f->cmdHide3.userClick();
  f->cmdWin.userClick();
  host.syncNow();
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshotPath("shell_main_window_objectives.png")));
}

TEST_F(RealStart, TheSplashWindow) {
  app::frmSplash& splash = program.form<app::frmSplash>();
  splash.Show();
  host.syncNow();
  EXPECT_TRUE(gui::saveScreenshot(splash, screenshotPath("shell_splash.png")));
  program.Unload(splash);
}

} // namespace
