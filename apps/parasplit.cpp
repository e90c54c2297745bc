#include <QApplication>
#include <QThreadPool>

#include "apps/start_parasplit.h"
#include "gui/qt_host.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // One thread for Qt's fills, as in AldevroneFB.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  apps::Parasplit parasplit;
  parasplit.start();
  gui::runEventLoop(parasplit.application());
  return 0;
}
