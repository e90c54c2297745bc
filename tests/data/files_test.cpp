// The files of the shipped data folder as files: their encoding, their place in the assembled
// program folder, the help texts and the one-line settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "app/common/filehelpers.h"
#include "tests/data/data_folder.h"
#include "tests/support/build_paths.h"

namespace {

namespace fs = std::filesystem;
using data_test::DataFolder;

const fs::path kSource = testing_support::SourceFolder() / "data";

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped files: every file of data/.
std::vector<fs::path> shippedFiles() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(kSource))
    if (entry.is_regular_file()) found.push_back(entry.path());
  return found;
}

TEST(DataFiles, AreWindows1252TextWithCrLfLineEnds) {
  const std::set<unsigned char> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
  const auto all = shippedFiles();
  ASSERT_GT(all.size(), 50u);
  for (const fs::path& file : all) {
    const std::string bytes = bytesOf(file);
    const std::string name = fs::relative(file, kSource).string();
    if (bytes.empty()) continue;   // marker files
    if (file.extension() == ".tga" || file.extension() == ".jpg") continue;   // pictures
    EXPECT_NE(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0) << name << ": UTF-8 mark";
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name << ": the last line has no line end";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      if (c == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << name << ": lone CR at " << i;
      } else if (c == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << ": lone LF at " << i;
      } else {
        ASSERT_TRUE(c >= 0x20 || c == '\t') << name << ": control character at " << i;
        ASSERT_FALSE(undefined.count(c)) << name << ": no Windows-1252 character at " << i;
      }
    }
  }
}

TEST(DataFiles, TheAssembledProgramFolderHoldsThemUnchanged) {
  const fs::path program = testing_support::BuiltProgramFolder();
  const fs::path data = program / "ini" / ALDEV_DATA_VERSION / "main";
  EXPECT_EQ(bytesOf(program / "ini" / "currentversion.ini"), std::string(ALDEV_DATA_VERSION) + "\r\n");
  for (const fs::path& file : shippedFiles()) {
    const fs::path copy = data / fs::relative(file, kSource);
    ASSERT_TRUE(fs::exists(copy)) << copy;
    EXPECT_EQ(bytesOf(copy), bytesOf(file)) << copy;
  }
  // The staged mission files are written into this folder; the game folder's files never are.
  EXPECT_TRUE(fs::is_directory(data / "staging"));
}

// What a user's run of the assembled program leaves there (a staged mission, the game folder's
// name, the last set-up) must not reach a test: tests start from what ships.
TEST(DataFiles, TestsStartFromTheShippedFilesOnly) {
  const fs::path assembled = testing_support::BuiltProgramFolder() / "ini";
  const fs::path leftovers[] = {assembled / ALDEV_DATA_VERSION / "main" / "staging" / "0_VXMGSingleMission.mis",
                                assembled / "LoadLastData.ini"};
  struct Remove {
    const fs::path (&files)[2];
    ~Remove() {
      for (const fs::path& f : files) fs::remove(f);
    }
  } remove{leftovers};
  for (const fs::path& f : leftovers) std::ofstream(f, std::ios::binary) << "[MAIN]\r\n";

  testing_support::ProgramFixture fx;
  const fs::path data = fx.programDir / "ini" / ALDEV_DATA_VERSION / "main";
  std::set<fs::path> expected, found;
  for (const fs::path& file : shippedFiles()) expected.insert(fs::relative(file, kSource));
  expected.insert(fs::path("VXUtils") / "Glyphcode.exe");
  expected.insert(fs::path("VXUtils") / "Parasplit.exe");
  for (const auto& entry : fs::recursive_directory_iterator(data))
    if (entry.is_regular_file()) found.insert(fs::relative(entry.path(), data));
  EXPECT_EQ(found, expected);
  EXPECT_FALSE(fs::exists(fx.programDir / "ini" / "LoadLastData.ini"));
}

class HelpTexts : public DataFolder {};

TEST_F(HelpTexts, EveryTopicThatAButtonShowsHasAText) {
  // The topics of the main window, the flight editor, the rockets editor, the clone diagram,
  // the advanced features window, the army switch, the refused creation and the aircraft
  // database.
  std::vector<int> topics = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 15, 16, 17, 18, 19};
  for (int n = 21; n <= 30; ++n) topics.push_back(n);
  for (int n = 32; n <= 49; ++n) topics.push_back(n);
  topics.push_back(50);   // the artillery editor
  for (int n : topics) {
    const std::string text = block("missionDefaults\\mischelp.ini", n);
    EXPECT_GT(text.size(), 80u) << "topic " << n;
    EXPECT_EQ(text.find("VXMG"), std::string::npos) << "topic " << n;
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// The player's settings and data are in the user folder, which the program's folder does not hold.
TEST_F(HelpTexts, TheUninstallTopicNamesTheUserFolder) {
  const std::string text = block("missionDefaults\\mischelp.ini", 33);
  ASSERT_EQ(text.rfind("HOW TO UNINSTALL COMPLETELY", 0), 0u);
  const std::size_t folder = text.find("$XDG_DATA_HOME/AldevroneFB (by default ~/.local/share/AldevroneFB)");
  ASSERT_NE(folder, std::string::npos) << text;
  // The settings are told of first in that folder's step, which ends with the line after it.
  const std::size_t step = text.find("\r\n", text.find("\r\n", folder) + 2);
  const std::size_t settings = text.find("settings");
  EXPECT_GT(settings, folder) << text;
  EXPECT_LT(settings, step) << text;
}

TEST_F(HelpTexts, BlockFilesHaveOneValidMarkerForEachBlock) {
  const std::vector<std::string> blockFiles = {
      "missionDefaults\\mischelp.ini", "missionDefaults\\SummaryMap.ini", "missionDefaults\\SummaryObj.ini",
      "missionDefaults\\instructions.ini", "map1\\instructions.ini"};
  for (const std::string& file : blockFiles) {
    const auto numbers = blockNumbers(file);
    EXPECT_FALSE(numbers.empty()) << file;
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size()) << file << ": a number twice";
    EXPECT_EQ(lines(file).front().compare(0, 4, "VXMG"), 0) << file << ": text before the first block";
  }
  for (const char* file : {"missionDefaults\\SummaryMap.ini", "missionDefaults\\SummaryObj.ini"})
    EXPECT_GT(block(file, 0).size(), 100u) << file;
}

TEST_F(HelpTexts, TugDelayIsAWholeNumberOfMinutesUpToThirty) {
  const std::string delay = app::OneLineFile(path("missionDefaults\\tugDelay.ini"), false);
  ASSERT_TRUE(data_test::IsWholeNumber(delay)) << delay;
  EXPECT_LE(data_test::ToInt(delay), 30);
  EXPECT_EQ(lines("missionDefaults\\tugDelay.ini").size(), 1u);
}

TEST_F(HelpTexts, TutorialNamesAViewerAndAFileThatShips) {
  const std::string viewer = app::OneLineFile(path("tutorial\\helpapp.ini"), false);
  const std::string file = app::OneLineFile(path("tutorial\\helpfile.ini"), false);
  EXPECT_FALSE(viewer.empty());
  ASSERT_FALSE(file.empty());
  EXPECT_TRUE(exists("tutorial\\" + file)) << file;
}

} // namespace
