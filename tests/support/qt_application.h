#pragma once
// The one QApplication of a test program, offscreen unless the environment names a platform.
#include <QApplication>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// Made by the first caller; later callers get the same one. It is left to the end of the
// process: destroying it while the process exits is not safe.
inline QApplication& qtApplication(const char* name) {
  if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps referring to its arguments.
  static int argc = 1;
  static std::string programName = name;
  static char* argv[] = {programName.data(), nullptr};
  static QApplication* application = new QApplication(argc, argv);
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

// Where a test saves a picture of a window: the build's test output folder, made if missing.
inline std::string screenshotPath(const std::string& name) {
  const std::string folder = ALDEV_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(folder);
  return folder + "/" + name;
}

} // namespace testing_support
