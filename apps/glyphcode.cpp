// Glyphcode: Unicode text to the escaped text of the game's briefings, in one window.
#include <QApplication>

#include "apps/start_glyphcode.h"
#include "gui/qt_host.h"
#include "platform/process/heap.h"

int main(int argc, char** argv) {
  platform::prepareHeap();
  QApplication qt(argc, argv);
  apps::Glyphcode glyphcode;
  glyphcode.start();
  gui::runEventLoop(glyphcode.application());
  return 0;
}
