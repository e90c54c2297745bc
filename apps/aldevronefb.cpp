// AldevroneFB: the mission generator in real windows.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QThreadPool>
#include <QWidget>

#include <iostream>
#include <optional>

#include "app/common/mapfolder.h"
#include "apps/start_aldevronefb.h"
#include "apps/start_heap.h"
#include "apps/userfolder.h"
#include "gui/program_style.h"
#include "gui/qt_dialogs.h"
#include "gui/qt_host.h"

namespace {

// Once the main window has painted itself for the first time, the start is over: what the start
// left free of its heap goes back to the system, right after that paint.
class EndOfStart : public QObject {
public:
  explicit EndOfStart(apps::StartHeap& heap) : heap_(heap) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        watched->objectName() == "frmMain") {
      QCoreApplication::instance()->removeEventFilter(this);
      QMetaObject::invokeMethod(this, [this] { heap_.release(); }, Qt::QueuedConnection);
    }
    return false;
  }

private:
  apps::StartHeap& heap_;
};

} // namespace

int main(int argc, char** argv) {
  apps::StartHeap heap;
  QApplication qt(argc, argv);
  EndOfStart endOfStart(heap);
  if (heap.reserved()) qt.installEventFilter(&endOfStart);
  gui::useProgramStyle();
  // Qt spreads a fill taller than about a hundred lines (a scroll bar, a grid's lines) over the
  // threads of its global pool; for windows of this size starting those threads costs more than
  // the fill, and the first paint of a window would start one for every processor.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // The folder of the program file holds what ships; the program runs on the user's own folder,
  // which it holds while it runs, and into which the shipped files are brought first, unless what
  // is away of them is more than the program works without. No command line is read.
  gui::QtDialogs dialogs;
  const std::optional<apps::UserFolder> folder = apps::PrepareUserProgramFolder(
      QCoreApplication::applicationDirPath().toStdString(), dialogs, std::cerr, app::WorksWithout);
  if (!folder) return 1;
  apps::AldevroneFB aldevrone(folder->path.string());
  if (aldevrone.start(folder->notices, folder->away)) gui::runEventLoop(aldevrone.program());
  return 0;
}
