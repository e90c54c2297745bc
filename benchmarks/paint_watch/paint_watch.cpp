// Loaded into a program that bench_start launches (through LD_PRELOAD), so that the program file
// runs as it ships: once the window named in ALDEV_WATCHED_WINDOW has painted itself for the
// first time, it writes "shown" to the file descriptor named in ALDEV_SHOWN_FD and ends the
// program there, so that the processor time the launcher is given is that of the start alone.
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace {

class PaintWatch : public QObject {
public:
  PaintWatch(QString window, int shownFd) : window_(std::move(window)), shownFd_(shownFd) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == window_) {
      seen_ = true;
      // After this paint and the flush of the window that follows it in the same event.
      QMetaObject::invokeMethod(this, [this] { shown(); }, Qt::QueuedConnection);
    }
    return false;
  }

private:
  QString window_;
  int shownFd_;
  bool seen_ = false;

  [[noreturn]] void shown() {
    const bool said = write(shownFd_, "shown\n", 6) == 6;
    _exit(said ? 0 : 5);
  }
};

void watchPaints() {
  const char* window = std::getenv("ALDEV_WATCHED_WINDOW");
  const char* fd = std::getenv("ALDEV_SHOWN_FD");
  if (!window || !fd) return;
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new PaintWatch(QString::fromUtf8(window), std::atoi(fd)));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchPaints)
