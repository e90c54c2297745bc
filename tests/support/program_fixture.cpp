/*
 * Builds the test program's folders and services, then runs small helpers against them. The
 * constructor fills in the path members first, because the program is created last with services
 * that refer to the fixture's own members. setFolders() and ageFiles() act on folders the
 * constructor has already laid out.
 */
#include "tests/support/program_fixture.h"

#include <chrono>
#include <fstream>

#include "platform/files/paths.h"
#include "tests/support/shipped_folder.h"

namespace testing_support {

namespace fs = std::filesystem;

ProgramFixture::ProgramFixture(ProgramOptions options) {
  programDir = options.programDir.empty() ? root.path() / "prog" : options.programDir;
  gameDir = root.path() / "game";
  winePrefix = root.path() / "wine";
  fs::create_directories(programDir / "ini");
  fs::create_directories(gameDir);
  fs::create_directories(winePrefix);
  if (options.copyProgramFolder) CopyShippedProgramFolder(programDir);
  programFolder = programDir.string();
  // The Windows-style folders are built by string concatenation on programFolder, which has no
  // final separator: "/t/prog" gives "/t/prog\ini\".
  iniFolder = programFolder + "\\ini\\";
  dataFolder = iniFolder + ALDEV_DATA_VERSION + "\\main\\";
  gameFolder = gameDir.string() + "\\";
  // The game folder's name is written followed by CR LF.
  if (options.knownGameFolder)
    std::ofstream(programDir / "ini" / "dir_il2location.ini", std::ios::binary) << gameFolder << "\r\n";
  registry = std::make_unique<platform::WineRegistry>(winePrefix);
  platform::Random& random = options.scriptedRandom ? static_cast<platform::Random&>(scripted)
                                                    : static_cast<platform::Random&>(systemRandom);
  program_ = std::make_unique<app::Program>(app::Services{host, dialogs, clock, random, launcher, *registry},
                                            programFolder);
}

ProgramFixture::~ProgramFixture() {
  // The program is destroyed first, while the host, dialogs, clock, launcher and registry it was
  // given still exist.
  program_.reset();
}

namespace {

// A text as Wine's registry files hold it: backslashes and quotes escaped.
std::string regString(const std::string& value) {
  std::string out;
  for (char c : value) {
    // A backslash or quote gains a backslash before it, so C:\a"b becomes C:\\a\"b.
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

} // namespace

void ProgramFixture::registryDirectory(const std::string& key, const std::string& value) {
  root.write("wine/system.reg", "WINE REGISTRY Version 2\n\n[" + regString(key) + "] 1\n\"directory\"=\"" +
                                    regString(value) + "\"\n");
}

void ProgramFixture::setFolders() {
  program_->gDataFolder = dataFolder;
  program_->gGameFolder = gameFolder;
  // The game folder is also registered as a case-insensitive root.
  program_->paths().addCaseInsensitiveRoot(gameFolder);
}

void ProgramFixture::ageFiles() const {
  const auto aDayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const fs::path& folder : {programDir, gameDir})
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) fs::last_write_time(entry.path(), aDayAgo);
}

fs::path ProgramFixture::hostOf(const std::string& winPath) { return files::hostPath(winPath); }

} // namespace testing_support
