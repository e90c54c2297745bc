#pragma once
// A program in the real Qt host (offscreen unless the environment names a platform) on a
// temporary program folder, started as the program starts; the test's boxes stay scripted.
#include <QApplication>

#include <array>
#include <string>

#include "app/shell/startup.h"
#include "gui/qt_host.h"
#include "tests/support/program_fixture.h"

namespace testing_support {

class QtProgram {
public:
  explicit QtProgram(std::string name)
      : name_(std::move(name)), argv_{name_.data(), nullptr}, qt_(withPlatform(argc_), argv_.data()),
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

private:
  static int& withPlatform(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
  }

  std::string name_;
  int argc_ = 1;
  std::array<char*, 2> argv_;
  QApplication qt_;

public:
  ProgramFixture fx;
  gui::QtHost host;

private:
  app::Program program_;
};

} // namespace testing_support
