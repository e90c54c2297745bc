// The main of every test program: GoogleTest's own, but a checkout without the game's reference
// files leaves out the tests that read them before they are listed or run.
#include <gtest/gtest.h>

#include "tests/support/reference.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::leaveOutReferenceTests(argv[0]);
  return RUN_ALL_TESTS();
}
