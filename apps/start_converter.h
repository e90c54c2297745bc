#pragma once
// A converter's start in real windows, as its main function runs it: everything from the made
// QApplication to its window up. The event loop that follows is the caller's. Create the
// QApplication first.
#include <functional>
#include <utility>

#include "gui/qt_dialogs.h"
#include "gui/qt_host.h"
#include "platform/ui/application.h"

namespace apps {

class Converter {
public:
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Shows the window.
  void start() {
    ui::guardEvent(app_, [&] { show_(app_); });
  }

  ui::Application& application() { return app_; }
  gui::QtHost& host() { return host_; }

protected:
  explicit Converter(std::function<void(ui::Application&)> show) : app_(host_, dialogs_), show_(std::move(show)) {
    host_.attach(app_);
  }

private:
  gui::QtHost host_;
  gui::QtDialogs dialogs_;
  ui::Application app_;
  std::function<void(ui::Application&)> show_;
};

} // namespace apps
