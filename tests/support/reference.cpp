#include "tests/support/reference.h"

#include <cstdlib>

namespace testing_support {

std::filesystem::path referenceDir() {
  const char* named = std::getenv("ALDEV_REFERENCE_DIR");
  return named && *named ? std::filesystem::path(named) : std::filesystem::path(ALDEV_REFERENCE_DIR);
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

} // namespace testing_support
