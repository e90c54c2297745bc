#pragma once
// Glyphcode's start in real windows, as its main function runs it: everything from the made
// QApplication to its window up. The event loop that follows is the caller's. Create the
// QApplication first.
#include "gui/qt_dialogs.h"
#include "gui/qt_host.h"
#include "platform/ui/application.h"

namespace apps {

class Glyphcode {
public:
  Glyphcode();
  Glyphcode(const Glyphcode&) = delete;
  Glyphcode& operator=(const Glyphcode&) = delete;

  // Shows the window.
  void start();

  ui::Application& application() { return app_; }
  gui::QtHost& host() { return host_; }

private:
  gui::QtHost host_;
  gui::QtDialogs dialogs_;
  ui::Application app_;
};

} // namespace apps
