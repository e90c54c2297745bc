// AldevroneFB: the mission generator in real windows.
#include <QApplication>
#include <QCoreApplication>

#include "app/common/program.h"
#include "app/shell/startup.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_host.h"
#include "platform/clock/clock.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  gui::QtHost host;
  gui::QtDialogs dialogs;
  platform::SystemClock clock;
  platform::SystemRandom random;
  platform::SystemLauncher launcher;
  platform::WineRegistry registry(platform::WineRegistry::defaultPrefix());

  // The program folder is the folder of the program file; no command line is read.
  app::Program program({host, dialogs, clock, random, launcher, registry},
                       QCoreApplication::applicationDirPath().toStdString());
  // The game's folder in the registry is a "C:\..." path of the Wine prefix.
  registry.mapDrives(program.paths());
  host.attach(program);
  app::Main(program);
  if (!program.Ended()) gui::runEventLoop(program);
  return 0;
}
