// One QApplication for the whole test program (the tests link GoogleTest's own main).
#include <cstdio>

#include "tests/support/qt_application.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so for every window it cannot raise; nothing to see.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (previousHandler) previousHandler(type, context, message);
  else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

class QtEnvironment : public testing_support::QtApplicationEnvironment {
public:
  QtEnvironment() : QtApplicationEnvironment("test_gui") {}
  void SetUp() override {
    previousHandler = qInstallMessageHandler(quietOffscreen);
    QtApplicationEnvironment::SetUp();
  }
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
