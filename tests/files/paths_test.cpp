// Windows-style paths on the host: separators, drives, and names found regardless of case
// below the game folder only.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "platform/error.h"
#include "platform/files/context.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"
#include "tests/support/tempdir.h"

namespace {
namespace fs = std::filesystem;
using testing_support::TempDir;

class Paths : public testing::Test {
protected:
  TempDir dir;
  // The map these tests set, in use for the file layer as a program's own is.
  files::FileContext context;
  files::FileContext::Use use{context};
  files::PathMap& map = context.paths();
};

TEST_F(Paths, SeparatorsAndFolders) {
  const std::string root = dir.path().string();
  const std::pair<std::string, std::string> cases[] = {
      {root + "\\ini\\currentversion.ini", root + "/ini/currentversion.ini"},
      {root + "/prog\\ini\\\\main\\", root + "/prog/ini/main/"},   // a doubled "\" is one
      {"\\a\\.\\b", "/a/b"},
      {"rel\\x", "rel/x"},
      {"", ""},
  };
  for (const auto& [win, host] : cases) EXPECT_EQ(files::hostPath(win), fs::path(host)) << win;
}

// A box shows a path the platform's way, however the program built it: a program folder taken
// from the host with the program's own names after it, a game folder's name in other capitals
// than the disk's, a drive that Wine maps, and one that nothing maps, shown as written.
TEST_F(Paths, AShownPathIsWrittenThePlatformsWay) {
  const std::string root = dir.path().string();
  dir.write("Game/Missions/Net/Coop/X1.mis", "");
  map.addCaseInsensitiveRoot(root + "/Game");
  map.setDriveMapping('C', dir.path() / "Game");
  const std::pair<std::string, std::string> cases[] = {
      {root + "/prog\\ini\\FBdata532\\main\\staging\\0_VXMGSingleMission.mis",
       root + "/prog/ini/FBdata532/main/staging/0_VXMGSingleMission.mis"},
      {root + "\\game\\missions\\net\\coop\\x1.mis", root + "/Game/Missions/Net/Coop/X1.mis"},
      {"C:\\Missions\\Net\\Coop\\", root + "/Game/Missions/Net/Coop/"},
      {"D:\\Games\\IL2\\", "D:\\Games\\IL2\\"},
      {root + "/plain/host/path.ini", root + "/plain/host/path.ini"},
      {"", ""},
  };
  for (const auto& [path, shown] : cases) EXPECT_EQ(files::shownPath(path), shown) << path;
}

// A path lies in a folder as the disk resolves both: the folder itself or a name below it,
// through a link either way, never a folder whose name only begins the same; a path of the game
// folder's names in other capitals, mapped as the program maps it, lies where the disk has it.
TEST_F(Paths, APathLiesInAFolderAsTheDiskResolvesBoth) {
  dir.write("Game/Missions/Net/dogfight/arena.mis", "");
  dir.write("Game/Missions/Net/dogfight2/other.mis", "");
  dir.write("Outside/x.mis", "");
  fs::create_directory_symlink(dir.path() / "Game/Missions/Net/dogfight", dir.path() / "linked");
  fs::create_directory_symlink(dir.path() / "Outside", dir.path() / "Game/Missions/Net/dogfight/away");
  const std::string root = dir.path().string() + "/";
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"Game/Missions/Net/dogfight/arena.mis", "Game/Missions/Net/dogfight", true},
      {"Game/Missions/Net/dogfight/arena.mis", "Game/Missions/Net/dogfight/", true},
      {"Game/Missions/Net/dogfight", "Game/Missions/Net/dogfight", true},
      {"Game/Missions/Net/dogfight/", "Game/Missions/Net/dogfight", true},
      {"Game/Missions/Net/dogfight/new/not there yet.mis", "Game/Missions/Net/dogfight", true},
      {"Game/Missions/Net/dogfight/arena.mis", "Game", true},
      {"Game/Missions/Net/dogfight2/other.mis", "Game/Missions/Net/dogfight", false},
      {"Game/Missions/Net/dogfight2", "Game/Missions/Net/dogfight", false},
      {"Game/Missions/Net", "Game/Missions/Net/dogfight", false},
      {"Game/Missions/Net/dogfight/../dogfight2/other.mis", "Game/Missions/Net/dogfight", false},
      {"Game/Missions/Net/dogfight2/../dogfight/arena.mis", "Game/Missions/Net/dogfight", true},
      {"linked/arena.mis", "Game/Missions/Net/dogfight", true},
      {"Game/Missions/Net/dogfight/arena.mis", "linked", true},
      {"Game/Missions/Net/dogfight/away/x.mis", "Game/Missions/Net/dogfight", false},
      {"Game/Missions/Net/dogfight/away/x.mis", "Outside", true},
      {"Outside/x.mis", "Game", false},
  };
  for (const auto& [path, folder, in] : cases)
    EXPECT_EQ(files::liesIn(root + path, root + folder), in) << path << " in " << folder;

  map.addCaseInsensitiveRoot(root + "Game");
  EXPECT_TRUE(files::liesIn(files::hostPath(root + "game\\MISSIONS\\net\\DogFight\\arena.mis"),
                            files::hostPath(root + "Game\\Missions\\Net\\dogfight")));
  EXPECT_FALSE(files::liesIn(files::hostPath(root + "game\\missions\\net\\dogfight2\\other.mis"),
                             files::hostPath(root + "Game\\Missions\\Net\\dogfight")));
}

TEST_F(Paths, NamesBelowTheGameFolderAreFoundRegardlessOfCase) {
  const auto mis = dir.write("Game/Missions/Net/Coop/X1.mis", "");
  dir.write("Data/Map.ini", "");
  const std::string root = dir.path().string();
  map.addCaseInsensitiveRoot(root + "\\Game\\");

  const std::pair<std::string, fs::path> cases[] = {
      {root + "\\game\\MISSIONS\\net\\coop\\x1.MIS", mis},
      {root + "\\Game\\missions\\NET\\", dir.path() / "Game/Missions/Net/"},
      // a name that does not exist yet is kept as written, and all below it
      {root + "\\GAME\\missions\\New\\Sub\\f.mis", dir.path() / "Game/Missions/New/Sub/f.mis"},
      // outside the game folder names are exact
      {root + "\\data\\map.ini", dir.path() / "data/map.ini"},
  };
  for (const auto& [win, host] : cases) EXPECT_EQ(files::hostPath(win), host) << win;

  map.clearCaseInsensitiveRoots();
  EXPECT_EQ(files::hostPath(root + "\\game\\x"), dir.path() / "game/x");
}

TEST_F(Paths, DriveLettersGoThroughTheMapping) {
  const auto exe = dir.write("drive_c/Program Files/IL2/IL2fb.exe", "MZ");
  map.setDriveMapping('c', dir.path() / "drive_c");
  EXPECT_EQ(files::hostPath("C:\\program files\\il2\\il2fb.exe"), exe);
  EXPECT_EQ(files::hostPath("c:\\Program Files\\"), dir.path() / "drive_c/Program Files/");
  // A drive that is not mapped names nothing that can be read or made.
  EXPECT_FALSE(fs::exists(files::hostPath("D:\\")));
  EXPECT_THROW(files::TextOutput("D:\\x.txt"), platform::RuntimeError);
}

// A path handed to a Windows program under Wine: a host path goes back through the drive
// mapping, the deepest mapped folder that holds it giving the letter.
TEST_F(Paths, HostPathsBackToWindowsPathsThroughTheDriveMapping) {
  const std::string root = dir.path().string();
  dir.write("prefix/drive_c/Games/IL2/il2fb.exe", "MZ");
  fs::create_directories(dir.path() / "prefix/dosdevices");
  fs::create_directory_symlink("../drive_c", dir.path() / "prefix/dosdevices/c:");
  map.setDriveMapping('c', dir.path() / "prefix/dosdevices/c:");
  map.setDriveMapping('z', "/");
  const std::pair<std::string, std::string> cases[] = {
      // below the C: drive's folder, reached through the prefix's link
      {root + "/prefix/drive_c/Games/IL2\\Missions\\Single\\NN\\( Play )",
       "C:\\Games\\IL2\\Missions\\Single\\NN\\( Play )"},
      {root + "/prefix/drive_c/Games/IL2/", "C:\\Games\\IL2\\"},
      {root + "/prefix/drive_c", "C:\\"},
      // anywhere else below the root drive
      {root + "/elsewhere\\game\\", "Z:" + [&] {
         std::string w;
         for (const auto& name : fs::weakly_canonical(dir.path())) {
           if (name == "/") continue;
           w += "\\" + name.string();
         }
         return w;
       }() + "\\elsewhere\\game\\"},
      // Windows paths and relative names stay as they are
      {"C:\\Games\\IL2\\", "C:\\Games\\IL2\\"},
      {"d:\\x", "d:\\x"},
      {"rel\\x", "rel\\x"},
      {"", ""},
  };
  for (const auto& [path, windows] : cases) EXPECT_EQ(files::windowsPath(path), windows) << path;

  // Without the root drive a path that no drive holds goes as it is.
  map.clearDriveMappings();
  map.setDriveMapping('c', dir.path() / "prefix/drive_c");
  EXPECT_EQ(files::windowsPath(root + "/elsewhere\\game"), root + "/elsewhere\\game");
  EXPECT_EQ(files::windowsPath(root + "/prefix/drive_c/Games"), "C:\\Games");
}

TEST_F(Paths, EachMapIsItsOwnAndTheOneInUseBeforeComesBack) {
  map.setDriveMapping('c', dir.path() / "outer");
  {
    files::FileContext inner;
    inner.paths().setDriveMapping('c', dir.path() / "inner");
    files::FileContext::Use innerInUse(inner);
    EXPECT_EQ(files::hostPath("C:\\x"), dir.path() / "inner/x");
    EXPECT_EQ(map.hostPath("C:\\x"), dir.path() / "outer/x");
  }
  EXPECT_EQ(files::hostPath("C:\\x"), dir.path() / "outer/x");
}

TEST(PathParts, FolderAndName) {
  struct Case {
    std::string path, folder, name;
  };
  const Case cases[] = {
      {"C:\\a\\b.exe", "C:\\a\\", "b.exe"},
      {"/tmp/x/prog\\ini\\cv.ini", "/tmp/x/prog\\ini\\", "cv.ini"},
      {"C:\\a\\", "C:\\a\\", ""},
      {"C:b.exe", "C:", "b.exe"},
      {"b.exe", "", "b.exe"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files::folderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(files::nameOf(c.path), c.name) << c.path;
  }
}

TEST(PathParts, PlainNames) {
  for (const char* ok : {"skin.bmp", "My Squad", "..x", "a.b.c"}) EXPECT_TRUE(files::isPlainName(ok)) << ok;
  for (const char* bad : {"", ".", "..", "a\\b", "a/b", "C:x", "..\\..\\ini"})
    EXPECT_FALSE(files::isPlainName(bad)) << bad;
  EXPECT_FALSE(files::isPlainName(std::string_view("a\0b", 3)));
}

} // namespace
