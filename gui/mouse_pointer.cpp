/*
 * Puts up the wait cursor while the application's effective pointer is the hourglass, and the
 * usual pointer otherwise.
 */
#include "gui/mouse_pointer.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/ui/application.h"

namespace gui {

void MousePointer::follow(const ui::Application* app) {
  const bool wait = app && app->EffectiveMousePointer() == ui::vbHourglass;
  // Acting only on a change keeps at most one override pushed.
  if (wait == overridden_) return;
  if (wait) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else QGuiApplication::restoreOverrideCursor();
  overridden_ = wait;
}

void MousePointer::restore() {
  if (!overridden_) return;
  QGuiApplication::restoreOverrideCursor();
  overridden_ = false;
}

} // namespace gui
