#pragma once
// A unique temporary folder for one test, removed with everything in it at the end.
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as the program writes folders: the host path with a final "\".
  std::string win() const { return path_.string() + "\\"; }

  // Writes bytes to a file below the folder (folders on the way are made); returns its path.
  std::filesystem::path write(std::string_view relative, std::string_view bytes) const;
  // The bytes of a file; empty when it cannot be read.
  static std::string read(const std::filesystem::path& file);

private:
  std::filesystem::path path_;
};

} // namespace testing_support
