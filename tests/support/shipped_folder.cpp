/*
 * Lays out a test's program folder from the source tree: the version file beside the data
 * version's folder, and the data folder copied into that version's main folder. The two converters
 * come from the build's own program folder.
 */
#include "tests/support/build_paths.h"
#include "tests/support/shipped_folder.h"

namespace testing_support {

namespace fs = std::filesystem;

void CopyShippedProgramFolder(const fs::path& programDir) {
  const fs::path source = testing_support::SourceFolder();
  const fs::path data = programDir / "ini" / ALDEV_DATA_VERSION / "main";
  fs::create_directories(data);
  fs::copy_file(source / "ini" / "currentversion.ini", programDir / "ini" / "currentversion.ini",
                fs::copy_options::overwrite_existing);
  fs::copy(source / "data", data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // The converters are built, not shipped as data: only they are taken from the build.
  const fs::path tools = testing_support::BuiltProgramFolder() / "ini" / ALDEV_DATA_VERSION / "main" / "VXUtils";
  fs::create_directories(data / "VXUtils");
  // A converter the build did not make is passed by, so the folder is still laid out without it.
  for (const char* name : {"Glyphcode.exe", "Parasplit.exe"}) {
    if (fs::exists(tools / name))
      fs::copy_file(tools / name, data / "VXUtils" / name, fs::copy_options::overwrite_existing);
  }
}

} // namespace testing_support
