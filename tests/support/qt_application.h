#pragma once
// The one QApplication of a test program, offscreen unless the environment names a platform.
#include <QApplication>
#include <QThreadPool>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "gui/program_style.h"
#include "tests/support/build_paths.h"

namespace testing_support {

// Made by the first caller; later callers get the same one. It is left to the end of the
// process: destroying it while the process exits is not safe.
inline QApplication& qtApplication(const char* name) {
  if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
  // The window tests run once more on a real display (scripts/run-tests): ALDEV_WINDOW_PLATFORM
  // names its platform over the offscreen one that every test is registered with.
  if (const QByteArray platform = qgetenv("ALDEV_WINDOW_PLATFORM"); !platform.isEmpty())
    qputenv("QT_QPA_PLATFORM", platform);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps referring to its arguments.
  static int argc = 1;
  static std::string programName = name;
  static char* argv[] = {programName.data(), nullptr};
  static QApplication* application = new QApplication(argc, argv);
  // AldevroneFB's style, as its main sets it (the converters' windows look the same in it).
  gui::useProgramStyle();
  // One thread for Qt's fills, as the programs' main sets it.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  return *application;
}

// For test programs whose every test shows windows: the application is there before the first.
class QtApplicationEnvironment : public ::testing::Environment {
public:
  explicit QtApplicationEnvironment(const char* name) : name_(name) {}
  void SetUp() override { qtApplication(name_); }

private:
  const char* name_;
};

// The build's test output folder, made if missing. Pictures taken on a real display go to a
// folder of their own named after its platform ("xcb"), apart from the offscreen ones.
inline std::filesystem::path testOutputFolder() {
  std::filesystem::path folder = testing_support::TestOutputFolder();
  const QString platform = QGuiApplication::platformName();
  if (!platform.isEmpty() && platform != QStringLiteral("offscreen")) folder /= platform.toStdString();
  std::filesystem::create_directories(folder);
  return folder;
}

// Where a test saves a picture of a window.
inline std::string screenshotPath(const std::string& name) { return (testOutputFolder() / name).string(); }

} // namespace testing_support
