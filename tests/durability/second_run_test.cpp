// A second run over the first run's files: every file it changes is a new file put in the old
// one's place, never an old file opened again to be written.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#include "app/common/staging.h"
#include "app/writer/flights/clones.h"
#include "app/writer/ground/briefingfiles.h"
#include "app/writer/ground/delivery.h"
#include "tests/durability/durability_support.h"

namespace durability_test {
namespace {

using SecondRun = UserSaves;
using testing_support::ProgramFixture;

// An old file held open while the second run goes: whatever the run does, this file's own
// bytes and its time of change are those of before.
struct Held {
  fs::path path;
  int fd;
  struct stat before;
  std::string bytes;
};

std::string readAll(int fd) {
  std::string bytes;
  char block[65536];
  off_t at = 0;
  for (ssize_t got; (got = ::pread(fd, block, sizeof block, at)) > 0; at += got) bytes.append(block, static_cast<std::size_t>(got));
  return bytes;
}

// The reset missions and their briefings of the three play menus, each with the staged file
// that the delivery copies into it.
std::vector<std::pair<fs::path, fs::path>> menuResets(app::Program& program, const fs::path& staging) {
  const std::array<std::string, 10> menus = app::GameMenuFolders(app::DeliveryContext(program));
  const std::pair<app::MenuSlot, const char*> resets[] = {
      {app::kSinglePlay, "single/Z_VXMGSingleReset"}, {app::kCoopPlay, "coop/Z_VXMGCoopReset"},
      {app::kDogfightPlay, "coop/Z_VXMGCoopReset"}};
  std::vector<std::pair<fs::path, fs::path>> files;
  for (const auto& [slot, staged] : resets)
    for (const char* ext : {".mis", ".properties"}) {
      const std::string name = fs::path(staged).filename().string() + ext;
      files.emplace_back(ProgramFixture::hostOf(menus[slot] + "\\" + name), staging / (std::string(staged) + ext));
    }
  return files;
}

TEST_F(SecondRun, OpensNoExistingFileToWriteIt) {
  ASSERT_TRUE(saveEverything("first"));
  // The menus hold the reset missions of an earlier version of the program: the second run
  // copies its own over them.
  const std::vector<std::pair<fs::path, fs::path>> resets = menuResets(program, stagedPath(""));
  for (const auto& [menu, staged] : resets) {
    ASSERT_EQ(mission_test::readFile(menu), mission_test::readFile(staged)) << menu;
    std::ofstream(menu, std::ios::binary | std::ios::trunc) << "[MAIN]\r\n  MAP Older/load.ini\r\n";
  }
  // Every file of the program's folder, the game's folder and the user's, held open.
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
  std::vector<Held> held;
  for (const auto& entry : fs::recursive_directory_iterator(fx.root.path())) {
    if (!entry.is_regular_file()) continue;
    Held h{entry.path(), ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC), {}, {}};
    ASSERT_GE(h.fd, 0) << h.path;
    ASSERT_EQ(::fstat(h.fd, &h.before), 0);
    h.bytes = readAll(h.fd);
    held.push_back(std::move(h));
  }
  ASSERT_GT(held.size(), 300u);

  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  ASSERT_TRUE(saveEverything("second"));

  int replaced = 0, removed = 0;
  for (Held& h : held) {
    struct stat after {};
    ASSERT_EQ(::fstat(h.fd, &after), 0);
    EXPECT_TRUE(after.st_mtim.tv_sec == h.before.st_mtim.tv_sec && after.st_mtim.tv_nsec == h.before.st_mtim.tv_nsec)
        << h.path << " was written in place";
    EXPECT_TRUE(readAll(h.fd) == h.bytes) << h.path << " changed in place";
    struct stat now {};
    if (::stat(h.path.c_str(), &now) != 0) ++removed;
    else if (now.st_ino != h.before.st_ino) ++replaced;
    ::close(h.fd);
  }
  // The second run did write: the user's files, the staged ones, the clone work files, the
  // catalogue and the cache are new files in the old ones' places; the play menus' missions of
  // the first run are gone.
  EXPECT_GE(replaced, 15);
  EXPECT_EQ(removed, 6);
  for (const fs::path& file :
       {ProgramFixture::hostOf(setupFile), ProgramFixture::hostOf(briefingFile), stagedPath(app::kSingleMissionFile),
        stagedPath(app::kSingleBriefingFile), stagedPath(app::kSeedsUsedFile), stagedPath(app::kTotalUsedFile),
        stagedPath(app::kCoopBriefingFile), stagedPath(app::kDogfightBriefingFile),
        ProgramFixture::hostOf(app::RandomSetsFile(program, "rnd_titles_cus.ini"))}) {
    SCOPED_TRACE(file);
    const auto old = std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.path == file; });
    ASSERT_NE(old, held.end());
    struct stat now {};
    ASSERT_EQ(::stat(file.c_str(), &now), 0);
    EXPECT_NE(now.st_ino, old->before.st_ino);
  }
  // The menus' reset missions and briefings are the staged ones again, each a new file.
  for (const auto& [menu, staged] : resets) {
    SCOPED_TRACE(menu);
    const auto old = std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.path == menu; });
    ASSERT_NE(old, held.end());
    struct stat now {};
    ASSERT_EQ(::stat(menu.c_str(), &now), 0);
    EXPECT_NE(now.st_ino, old->before.st_ino);
    EXPECT_EQ(mission_test::readFile(menu), mission_test::readFile(staged));
  }
}

} // namespace
} // namespace durability_test
