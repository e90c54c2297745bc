// AldevroneFB: the mission generator in real windows.
#include <QApplication>
#include <QCoreApplication>

#include "apps/start_aldevronefb.h"
#include "gui/qt_host.h"
#include "platform/process/heap.h"

int main(int argc, char** argv) {
  platform::prepareHeap();
  QApplication qt(argc, argv);
  // The program folder is the folder of the program file; no command line is read.
  apps::AldevroneFB aldevrone(QCoreApplication::applicationDirPath().toStdString());
  if (aldevrone.start()) gui::runEventLoop(aldevrone.program());
  return 0;
}
