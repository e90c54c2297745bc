#pragma once
// Golden files: what a test made, compared with the file kept below the source tree. With
// ALDEV_WRITE_GOLDEN set the file is written anew and the test fails, so that no run passes
// without the diff being reviewed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

inline void expectGolden(const std::filesystem::path& folder, const std::string& name, const std::string& made) {
  SCOPED_TRACE(name);
  ASSERT_FALSE(made.empty());
  if (std::getenv("ALDEV_WRITE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << made;
    ADD_FAILURE() << (folder / name) << " rewritten, review the diff";
    return;
  }
  std::ifstream in(folder / name, std::ios::binary);
  const std::string golden(std::istreambuf_iterator<char>(in), {});
  ASSERT_FALSE(golden.empty()) << "no golden file " << (folder / name);
  EXPECT_EQ(made, golden);
}

} // namespace testing_support
