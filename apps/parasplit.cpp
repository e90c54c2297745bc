// Parasplit: briefing text between paragraphs and one line with "\n" marks, in one window.
#include <QApplication>

#include "app/tools/parasplit/frmpsp.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_host.h"
#include "platform/process/heap.h"

int main(int argc, char** argv) {
  platform::prepareHeap();
  QApplication qt(argc, argv);
  gui::QtHost host;
  gui::QtDialogs dialogs;
  ui::Application app(host, dialogs);
  host.attach(app);
  gui::runProgram(app, [&] { parasplit::Start(app); });
  return 0;
}
