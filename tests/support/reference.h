#pragma once
// The game's reference files (its real missions, regiment lists and class lists) lie beside the
// checkout, not in it. The tests that read them are declared with REFERENCE_TEST or
// REFERENCE_TEST_F. In a checkout alone the test programs leave them out, so they are neither
// listed nor run, and one entry of the test run says so; where ALDEV_REQUIRE_REFERENCE is set
// (CI) they run and fail, so they are never left out where it matters.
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

// Notes a test ("Suite.Name") as one that reads the reference files.
bool recordReferenceTest(const char* suite, const char* name);
// Leaves the noted tests out of this run when the reference files are missing and not required.
// The test programs' main calls it before listing or running; a listing also notes for the test
// run's reference entry whether `program`'s reference tests were left out.
void leaveOutReferenceTests(const char* program);

// A test of the reference files: it fails before its fixture is set up when they are missing
// (it runs without them only where they are required).
template <class Fixture>
class ReferenceTest : public Fixture {
protected:
  void SetUp() override {
    if (const std::string why = referenceMissing(); !why.empty()) FAIL() << why;
    Fixture::SetUp();
  }
};

} // namespace testing_support

#define ALDEV_REFERENCE_TEST_(suite, name, fixture, typeId)                                              \
  [[maybe_unused]] static const bool suite##_##name##_readsReference =                                    \
      testing_support::recordReferenceTest(#suite, #name);                                                \
  GTEST_TEST_(suite, name, testing_support::ReferenceTest<fixture>, typeId)

// TEST and TEST_F for a test that reads the reference files.
#define REFERENCE_TEST(suite, name) \
  ALDEV_REFERENCE_TEST_(suite, name, ::testing::Test, ::testing::internal::GetTestTypeId())
#define REFERENCE_TEST_F(fixture, name) \
  ALDEV_REFERENCE_TEST_(fixture, name, fixture, ::testing::internal::GetTypeId<fixture>())
