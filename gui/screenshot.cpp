/*
 * Saves a form's window as a PNG. Returns false when the host isn't the Qt one, the form has no
 * window, or saving fails.
 */
#include <QCoreApplication>
#include <QLayout>
#include <QWidget>

#include "gui/qt_host.h"

namespace gui {

bool saveScreenshot(ui::Form& form, const std::string& pngPath) {
  auto* host = dynamic_cast<QtHost*>(&form.App().host());
  if (!host) return false;
  QWidget* window = host->window(form);
  if (!window) return false;
  // The window is brought in step with the model first, so the grab shows its current state.
  host->syncNow();
  if (window->layout()) window->layout()->activate();
  QCoreApplication::sendPostedEvents();
  return window->grab().save(QString::fromStdString(pngPath), "PNG");
}

} // namespace gui
