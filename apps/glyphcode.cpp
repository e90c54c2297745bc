// Glyphcode: Unicode text to the escaped text of the game's briefings, in one window.
#include <QApplication>
#include <QThreadPool>

#include "apps/start_glyphcode.h"
#include "gui/qt_host.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // One thread for Qt's fills, as in AldevroneFB.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  apps::Glyphcode glyphcode;
  glyphcode.start();
  gui::runEventLoop(glyphcode.application());
  return 0;
}
