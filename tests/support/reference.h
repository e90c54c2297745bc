#pragma once
// The game's reference files (its real missions, regiment lists and class lists) lie beside the
// checkout, not in it. A checkout alone has none: the tests that read them are skipped there,
// while a run with ALDEV_REQUIRE_REFERENCE set (CI) fails them, so they are never skipped where
// it matters.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace testing_support {

// The reference folder: where ALDEV_REFERENCE_DIR names it, else the one found at configuration.
std::filesystem::path referenceDir();
// A file or folder below it.
std::filesystem::path referencePath(const std::filesystem::path& relative);
// Why the reference files can't be read ("" when they can).
std::string referenceMissing();
// Whether this run must have them.
bool referenceRequired();
// The unit codes of the game's regiments.ini by air force section ("[Red]", "[Blue]", ...).
std::map<std::string, std::set<std::string>> referenceArmies();

} // namespace testing_support

// At the top of a test (or its fixture's SetUp) that reads the reference files.
#define ALDEV_NEEDS_REFERENCE()                                                        \
  do {                                                                                  \
    if (const std::string why = testing_support::referenceMissing(); !why.empty()) {   \
      if (testing_support::referenceRequired()) FAIL() << why;                         \
      GTEST_SKIP() << why;                                                              \
    }                                                                                   \
  } while (false)
