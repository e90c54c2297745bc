// The program started for real in the Qt host (offscreen): the splash, the main window as the
// user first sees it, and an option panel opened in it. Screenshots go to the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QWidget>

#include "app/shell/frmSplash.h"
#include "gui/qt_host.h"
#include "tests/shell/shell_support.h"

namespace {

// One QApplication for the test program, made by the first test that needs it. It is left to
// the end of the process: destroying it while the process exits is not safe.
QApplication& qtApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_shell";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

std::string screenshot(const std::string& name) {
  std::filesystem::create_directories(ALDEV_TEST_OUTPUT_DIR);
  return std::string(ALDEV_TEST_OUTPUT_DIR) + "/" + name;
}

// The fixture's folders and services with the Qt host in place of the headless one.
class RealStart : public ::testing::Test {
protected:
  void SetUp() override {
    qtApplication();
    program = std::make_unique<app::Program>(
        app::Services{host, fx.dialogs, fx.clock, fx.systemRandom, fx.launcher, *fx.registry}, fx.programFolder);
    host.attach(*program);
  }
  void TearDown() override { program.reset(); }

  testing_support::ProgramFixture fx;
  gui::QtHost host;
  std::unique_ptr<app::Program> program;
};

TEST_F(RealStart, TheMainWindowAsTheUserFirstSeesIt) {
  app::Main(*program);
  ASSERT_FALSE(program->Ended());
  app::frmMain* f = program->loaded<app::frmMain>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(program->loaded<app::frmSplash>(), nullptr);
  host.syncNow();

  QWidget* window = host.window(*f);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), f->Caption());
  // 9705 twips at 15 twips a pixel: the parked panels (9600 twips on) are out of sight.
  EXPECT_EQ(window->width(), 9705 / 15);
  EXPECT_FALSE(f->CloseBoxEnabled());
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  for (ui::Control* panel : std::initializer_list<ui::Control*>{&f->fra1, &f->fra2, &f->fra3, &f->fra4})
    EXPECT_FALSE(host.widget(*panel)->isVisible()) << panel->Name();
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshot("shell_main_window.png")));

  // An option panel opened by its button.
  f->cmdCustom.userClick();
  host.syncNow();
  EXPECT_TRUE(host.widget(f->fra3)->isVisible());
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshot("shell_main_window_panel.png")));
  f->cmdHide3.userClick();
  f->cmdWin.userClick();
  host.syncNow();
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshot("shell_main_window_objectives.png")));
}

TEST_F(RealStart, TheSplashWindow) {
  app::frmSplash& splash = program->form<app::frmSplash>();
  splash.Show();
  host.syncNow();
  EXPECT_TRUE(gui::saveScreenshot(splash, screenshot("shell_splash.png")));
  program->Unload(splash);
}

} // namespace
