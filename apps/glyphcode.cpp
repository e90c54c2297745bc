// Glyphcode: Unicode text to the escaped text of the game's briefings, in one window.
#include <QApplication>

#include "app/tools/glyphcode/form1.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_host.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  gui::QtHost host;
  gui::QtDialogs dialogs;
  ui::Application app(host, dialogs);
  host.attach(app);
  gui::runProgram(app, [&] { glyphcode::Start(app); });
  return 0;
}
