// The program itself under the Qt host: it starts on the shipped data, and every window it has
// loaded renders; a screenshot of each is saved under the build folder.
#include <filesystem>
#include <memory>

#include <QImage>
#include <gtest/gtest.h>

#include "app/common/program.h"
#include "app/shell/startup.h"
#include "gui/qt_host.h"
#include "platform/files/paths.h"
#include "tests/doubles/clock.h"
#include "tests/doubles/launcher.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/support/qt_application.h"
#include "tests/support/shipped_folder.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramWindows, TheProgramStartsAndEveryLoadedWindowRenders) {
  testing_support::TempDir root;
  fs::path programDir = root.path() / "prog";
  fs::create_directories(programDir);
  fs::create_directories(root.path() / "game");
  fs::create_directories(root.path() / "wine");
  testing_support::CopyShippedProgramFolder(programDir);
  root.write("prog/ini/dir_il2location.ini", (root.path() / "game").string() + "\\\r\n");

  gui::QtHost host;
  ui::ScriptedDialogs dialogs;
  platform::FixedClock clock{{2004, 3, 5, 14, 7, 9, 0.25}};
  platform::SystemRandom random;
  platform::RecordingLauncher launcher;
  platform::WineRegistry registry(root.path() / "wine");
  auto program = std::make_unique<app::Program>(
      app::Services{host, dialogs, clock, random, launcher, registry}, programDir.string());
  host.attach(*program);

  app::Main(*program);
  ASSERT_FALSE(program->Ended()) << "the start-up ended the program";
  host.syncNow();

  fs::path shots = testing_support::testOutputFolder() / "program";
  fs::create_directories(shots);
  int visible = 0;
  for (ui::Form* form : program->loadedForms()) {
    SCOPED_TRACE(form->Name());
    visible += form->Visible();
    std::string png = (shots / (form->Name() + ".png")).string();
    ASSERT_TRUE(gui::saveScreenshot(*form, png));
    QImage shot(QString::fromStdString(png));
    // Inside the system's frame and caption bar, which the outer size allows for.
    EXPECT_EQ(shot.size(), QSize((form->Width() - 90) / 15, (form->Height() - 510) / 15));
    for (ui::Control* control : form->Controls()) {
      if (control->visual()) {
        EXPECT_NE(host.widget(*control), nullptr) << control->Name();
      }
    }
  }
  EXPECT_GE(visible, 1) << "the main window is up";
  program.reset();
}

} // namespace
