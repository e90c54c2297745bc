// Parasplit: briefing text between paragraphs and one line with "\n" marks, in one window.
#include <QApplication>
#include <QThreadPool>

#include "app/tools/parasplit/frmpsp.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_host.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // One thread for Qt's fills, as in AldevroneFB.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  gui::QtHost host;
  gui::QtDialogs dialogs;
  ui::Application app(host, dialogs);
  host.attach(app);
  gui::runProgram(app, [&] { parasplit::Start(app); });
  return 0;
}
