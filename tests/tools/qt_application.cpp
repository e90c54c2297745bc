// The one QApplication of the test program, offscreen also when run outside CTest.
#include "tests/support/qt_application.h"

namespace {

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplicationEnvironment("test_tools"));

} // namespace
