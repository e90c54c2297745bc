#include "tests/support/reference.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "tests/support/build_paths.h"

namespace testing_support {

namespace {

// Filled while the test programs' statics are made, before main.
std::vector<std::string>& referenceTests() {
  static std::vector<std::string> tests;
  return tests;
}

} // namespace

std::filesystem::path referenceDir() {
  const char* named = std::getenv("ALDEV_REFERENCE_DIR");
  return named && *named ? std::filesystem::path(named) : testing_support::ConfiguredReferenceFolder();
}

std::filesystem::path referencePath(const std::filesystem::path& relative) { return referenceDir() / relative; }

std::string referenceMissing() {
  std::error_code error;
  if (std::filesystem::is_directory(referenceDir(), error)) return "";
  return "no reference files at " + referenceDir().string();
}

bool referenceRequired() {
  const char* required = std::getenv("ALDEV_REQUIRE_REFERENCE");
  return required && *required && std::string(required) != "0";
}

bool recordReferenceTest(const char* suite, const char* name) {
  referenceTests().push_back(std::string(suite) + "." + name);
  return true;
}

void leaveOutReferenceTests(const char* program) {
  const bool leaveOut = !referenceMissing().empty() && !referenceRequired() && !referenceTests().empty();
  if (GTEST_FLAG_GET(list_tests)) {
    // The build lists the tests once; a reference folder given only to the later run would find
    // them missing from the list. The run's reference entry reads these notes to say so.
    const auto notes = testing_support::TestOutputFolder() / "reference-listing";
    std::error_code error;
    std::filesystem::create_directories(notes, error);
    std::ofstream(notes / std::filesystem::path(program).filename())
        << (leaveOut ? "left out " : "listed ") << referenceTests().size() << "\n";
  }
  if (!leaveOut) return;
  // A filter holds positive patterns, then after a '-' the negative ones.
  std::string filter = GTEST_FLAG_GET(filter);
  filter += filter.find('-') == std::string::npos ? "-" : ":";
  for (std::size_t i = 0; i < referenceTests().size(); ++i) filter += (i ? ":" : "") + referenceTests()[i];
  GTEST_FLAG_SET(filter, filter);
}

std::map<std::string, std::set<std::string>> referenceArmies() {
  std::map<std::string, std::set<std::string>> armies;
  std::ifstream in(referencePath("regiments/regiments.ini"));
  std::string line, army;
  while (std::getline(in, line)) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    line = line.substr(start);
    if (line.front() == '[') army = line;
    else armies[army].insert(line);
  }
  return armies;
}

} // namespace testing_support
