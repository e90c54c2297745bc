#pragma once
// A program in the real Qt host (offscreen unless the environment names a platform) on a
// temporary program folder, started as the program starts; the test's boxes stay scripted.
#include <functional>
#include <string>

#include <QTimer>

#include <gtest/gtest.h>

#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "app/shell/startup.h"
#include "gui/qt_host.h"
#include "tests/gui/hosted.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qt_application.h"

namespace testing_support {

class QtProgram {
public:
  explicit QtProgram(const std::string& name)
      : qt_(qtApplication(name.c_str())),
        program_(app::Services{host, fx.dialogs, fx.clock, fx.systemRandom, fx.launcher, *fx.registry},
                 fx.programFolder) {
    host.attach(program_);
  }
  ~QtProgram() {
    if (!program_.Ended()) ui::guardEvent(program_, [&] { program_.End(); });
  }

  // Runs the start-up; true when the program is still running after it.
  bool start() {
    ui::guardEvent(program_, [&] { app::Main(program_); });
    return !program_.Ended();
  }

  app::Program& program() { return program_; }

  // Clicks "Create Mission Now" and closes the help window that comes up modally at its end;
  // gives the text it showed ("" when none came up). whenShown sees the window before it closes.
  std::string createMission(const std::function<void(app::frmTips&)>& whenShown = {}) {
    std::string shown;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      app::frmTips* tips = program_.loaded<app::frmTips>();
      if (!tips || !tips->Visible() || !shown.empty()) return;
      shown = tips->txtTips.Text();
      if (whenShown) whenShown(*tips);
      ui::guardEvent(program_, [&] { tips->OKButton.Press(); });
    });
    watch.start();
    guitest::click(host.widget(program_.form<app::frmMain>().cmdMakeMission));
    watch.stop();
    return shown;
  }

private:
  QApplication& qt_;

public:
  ProgramFixture fx;
  gui::QtHost host;

private:
  app::Program program_;
};

// Every visible control of a window has its widget in the host.
inline void expectWidgets(gui::QtHost& host, ui::Form& form) {
  for (ui::Control* control : form.Controls()) {
    if (control->visual()) {
      EXPECT_NE(host.widget(*control), nullptr) << control->Name() << "(" << control->Index() << ")";
    }
  }
}

} // namespace testing_support
