// The shared module's routines on real files in a temporary program folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/common/randompick.h"
#include "app/common/text.h"
#include "app/common/timestamps.h"
#include "app/common/traps.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/textfile.h"
#include "tests/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

class ListForm : public ui::Form {
public:
  explicit ListForm(app::Program& p) : ui::Form(p, "frmList") {}
  ui::ComboBox cmbList{*this, "cmbList"};
};

// The main window and the flight editor as far as the shutdown sees them.
struct NamedForm : ui::Form {
  NamedForm(app::Program& p, const char* name) : ui::Form(p, name) {}
};
struct FakeMain : NamedForm {
  explicit FakeMain(app::Program& p) : NamedForm(p, "frmMain") {}
};
struct FakeFlight : NamedForm {
  explicit FakeFlight(app::Program& p) : NamedForm(p, "frmFlight") {}
};
struct FakeTips : NamedForm {
  explicit FakeTips(app::Program& p) : NamedForm(p, "frmTips") {}
};

class Module1Test : public ::testing::Test {
protected:
  ProgramFixture fx{{.copyProgramFolder = false, .knownGameFolder = false, .scriptedRandom = true}};
  app::Program& p = fx.program();
  std::string file(const std::string& name, const std::string& bytes) {
    fx.root.write(name, bytes);
    return fx.root.win() + name;
  }
};

// A value a box quotes: as the file holds it, its control characters and the bytes Windows-1252
// leaves undefined by their codes, a long one cut.
TEST(QuotedValue, ShowsTheValueSafely) {
  const std::pair<std::string, std::string> cases[] = {
      {"500.0", "\"500.0\""},
      {"", "\"\""},
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"tab\there\r\n", "\"tab\\x09here\\x0D\\x0A\""},
      {"\xC2\x81\xC2\x9D\x7F", "\"\\x81\\x9D\\x7F\""},        // the codes 0x81, 0x9D and DEL
      {"\xC3\xBF\xE2\x82\xAC", "\"\xC3\xBF\xE2\x82\xAC\""},   // letters and signs stay
      {"0\\Default", "\"0\\Default\""},
      {std::string(60, 'x'), "\"" + std::string(60, 'x') + "\""},
      {std::string(61, 'x'), "\"" + std::string(60, 'x') + "...\""},
      {std::string(59, 'x') + "\xC3\xA9\xC3\xA9", "\"" + std::string(59, 'x') + "\xC3\xA9...\""},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(app::QuotedValue(value), shown) << value;
}

// The mission title and a unit's prefix are cut by characters: a letter of two or three bytes is
// kept whole or left out whole, and a byte that is no UTF-8 counts as one character.
TEST(FirstCharacters, CutsWholeCharacters) {
  const std::tuple<std::string, std::size_t, std::string> cases[] = {
      {"Kanal", 4, "Kana"},
      {"Kanal", 9, "Kanal"},
      {"", 3, ""},
      {"abc", 0, ""},
      {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
      {"\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"},
      {"a\xE9" "b", 2, "a\xE9"},
  };
  for (const auto& [text, count, first] : cases) EXPECT_EQ(app::FirstCharacters(text, count), first) << text;
}

// Every reader of a list split at a separator (set lines, paths, grid formats, template lines,
// set-up groups) takes its pieces as they stand: none dropped, none trimmed.
TEST(SplitAt, KeepsEveryPieceAsItStands) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {""}},
      {"a", {"a"}},
      {"a,b", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {",a,", {"", "a", ""}},
      {" a , b ", {" a ", " b "}},
  };
  for (const auto& [text, pieces] : cases) {
    EXPECT_EQ(app::SplitAt(text, ','), pieces) << text;
    const std::vector<std::string_view> views = app::SplitViewsAt(text, ',');
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), pieces) << text;
  }
}

// A mission line's fields as the game reads them: any run of blanks parts two, none is empty, and
// a line of CR LF missions keeps no CR in its last field. Read as a stream reads words.
TEST(Words, PartALineAtAnyRunOfBlanks) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {}},
      {"   ", {}},
      {"NORMFLY 65742.46 164118.70", {"NORMFLY", "65742.46", "164118.70"}},
      {"  1_Chief  Ships.Carrier\t2 \r", {"1_Chief", "Ships.Carrier", "2"}},
      {"a\v\fb\nc", {"a", "b", "c"}},
  };
  for (const auto& [text, words] : cases) {
    EXPECT_EQ(app::Words(text), words) << text;
    std::istringstream stream(text);
    std::vector<std::string> read;
    for (std::string word; stream >> word;) read.push_back(word);
    EXPECT_EQ(read, words) << text;
    for (std::size_t n = 0; n <= words.size(); ++n)
      EXPECT_EQ(app::WordAt(text, n), n < words.size() ? words[n] : "") << text << " word " << n;
  }
}

TEST_F(Module1Test, IsInString) {
  EXPECT_FALSE(app::IsInString("", "xaby"));
  EXPECT_TRUE(app::IsInString("ab", "xaby"));
  EXPECT_FALSE(app::IsInString("AB", "xaby"));
}

TEST_F(Module1Test, FileExistsFindsFilesFoldersAndPatterns) {
  file("data/one.mis", "x");
  EXPECT_TRUE(app::FileExists(fx.root.win() + "data"));
  EXPECT_TRUE(app::FileExists(fx.root.win() + "data\\"));
  EXPECT_TRUE(app::FileExists(fx.root.win() + "data\\one.mis"));
  EXPECT_TRUE(app::FileExists(fx.root.win() + "data\\*.mis"));
  EXPECT_FALSE(app::FileExists(fx.root.win() + "data\\*.ini"));
  EXPECT_FALSE(app::FileExists(fx.root.win() + "none\\one.mis"));
  EXPECT_EQ(app::CountFiles(fx.root.win() + "data\\*.mis"), 1);
  EXPECT_EQ(app::CountFiles(fx.root.win() + "*.*"), 0);   // folders are not counted
}

TEST_F(Module1Test, RandomIndexByItsFourCases) {
  ListForm& f = p.form<ListForm>();
  for (int i = 0; i < 5; ++i) f.cmbList.AddItem(std::to_string(i));
  struct Case {
    int lo, hi;
    double r;
    int expected;
  };
  const Case cases[] = {
      {0, 0, 0.0, 0}, {0, 0, 0.999, 4},   // the whole list
      {3, 3, 0.0, 3}, {3, 3, 0.999, 3},   // one number
      {2, 7, 0.5, 5}, {2, 7, 0.999, 7},   // between the bounds
      {3, 0, 0.0, 3}, {3, 0, 0.999, 7},   // from lo over the list's length
      {0, 6, 0.0, 0}, {0, 6, 0.999, 6},   // 0 to hi
  };
  for (const Case& c : cases) {
    fx.scripted.push(c.r);
    EXPECT_EQ(app::RandomIndex(p, f.cmbList, c.lo, c.hi), c.expected) << c.lo << "," << c.hi << " r=" << c.r;
  }
  EXPECT_EQ(fx.scripted.stirs(), 10);   // stirred before every draw

  f.cmbList.Clear();
  fx.scripted.push(0.7);
  EXPECT_EQ(app::RandomIndex(p, f.cmbList, 0, 0), 0);   // an empty list gives 0
}

TEST_F(Module1Test, TimeStampHasFourteenDigits) {
  EXPECT_EQ(app::MakeTimeStamp(p.clock()), "20040305140709");
  fx.clock.set({2005, 1, 1, 0, 0, 0, 0});
  EXPECT_EQ(app::MakeTimeStamp(p.clock()), "20050101000000");
}

TEST_F(Module1Test, OneLineFile) {
  std::string path = fx.root.win() + "dir_QMTlocation.ini";
  EXPECT_EQ(app::OneLineFile(path, false), "");   // missing: empty, no message
  EXPECT_EQ(app::OneLineFile(path, true, "C:\\QMT\\MissionTuner.exe"), "C:\\QMT\\MissionTuner.exe");
  EXPECT_EQ(testing_support::TempDir::read(fx.root.path() / "dir_QMTlocation.ini"), "C:\\QMT\\MissionTuner.exe\r\n");
  EXPECT_EQ(app::OneLineFile(path, false), "C:\\QMT\\MissionTuner.exe");
  std::string empty = file("empty.ini", "");
  EXPECT_THROW(app::OneLineFile(empty, false), platform::RuntimeError);   // the caller's error
}

TEST_F(Module1Test, TextTables) {
  std::string table = file("trans_Map.ini", "Kuban/load.ini\r\nPacific/load.ini\r\nLast");
  EXPECT_EQ(app::LoadTranslation(p, table, 0), "Kuban/load.ini");
  EXPECT_EQ(app::LoadTranslation(p, table, 2), "Last");
  EXPECT_EQ(app::LoadTranslation(p, table, -1), "");
  EXPECT_TRUE(fx.dialogs.shown().empty());

  fx.dialogs.ok("There was an error during File reading. Error Code: Module1->LoadTranslation");
  EXPECT_EQ(app::LoadTranslation(p, table, 3), "");
  // A table that ends before the line is named, with the line it lacks.
  EXPECT_EQ(fx.dialogs.last().text,
            "There was an error during File reading. Error Code: Module1->LoadTranslation\r\n\r\nThe data file '" +
                fx.shown(table) + "' is damaged: it has no line 4.");
  EXPECT_EQ(fx.dialogs.last().title, "File Read Error");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);

  EXPECT_EQ(app::InverseLoadTranslation(p, table, "Pacific/load.ini"), 1);
  fx.dialogs.ok("There was an error during File reading. Error Code: Module1->InverseLoadTranslation");
  EXPECT_EQ(app::InverseLoadTranslation(p, table, "kuban/load.ini"), 0);   // exact case only
  fx.dialogs.ok("Module1->LoadTranslation");
  EXPECT_EQ(app::LoadTranslation(p, fx.root.win() + "missing.ini", 0), "");
}

TEST_F(Module1Test, TextBlocks) {
  std::string blocks = file("help.ini", "intro\r\nVXMG1\r\na\r\nb\r\nVXMG10\r\nc");
  EXPECT_EQ(app::GetVXText(p, blocks, 1), "a\r\nb");
  EXPECT_EQ(app::GetVXText(p, blocks, 10), "c");
  EXPECT_EQ(app::GetVXText(p, blocks, 2), "");
  std::string leadingEmpty = file("help2.ini", "VXMG3\r\n\r\nsecond\r\nVXMGX not a marker\r\nafter");
  EXPECT_EQ(app::GetVXText(p, leadingEmpty, 3), "\r\nsecond");
  std::string loneLf = file("help3.ini", "VXMG4\r\none\ntwo\rthree");
  EXPECT_EQ(app::GetVXText(p, loneLf, 4), "one\ntwo\r\nthree");
  fx.dialogs.ok("Module1->GetVXText");
  EXPECT_EQ(app::GetVXText(p, fx.root.win() + "missing.ini", 1), "");
}

TEST_F(Module1Test, MakeEmptyFile) {
  std::string path = file("NO_MESSAGE.ini", "old content");
  app::MakeEmptyFile(p, path);
  EXPECT_EQ(files::fileLength(path), 0);
  fx.dialogs.ok("There was an error during File writing. Error Code: Module1->MakeEmptyFile");
  app::MakeEmptyFile(p, fx.root.win() + "no folder\\x.ini");
  EXPECT_EQ(fx.dialogs.last().title, "File Write Error");
}

// Each kind keeps its words and title; the failure of a file adds, once, the file as the
// platform writes it and the system's reason.
TEST_F(Module1Test, FileErrorBoxKinds) {
  const char* titles[] = {"File Write Error", "File Read Error", "File Handling Error"};
  const char* words[] = {"writing", "reading", "Handling"};
  const std::filesystem::path file = fx.root.path() / "staging" / "0_VXMGSingleMission.mis";
  const platform::FileError full(platform::errDiskFull, "Disk full (No space left on device)", file);
  const platform::RuntimeError noFile(platform::errTypeMismatch, "Type mismatch");
  for (int kind = 0; kind < 3; ++kind) {
    const std::string text = std::string("There was an error during File ") + words[kind] + ". Error Code: Main->WriteHeader";
    fx.dialogs.ok().ok();
    app::FileErrorBox(p, kind, "Main->WriteHeader", full);
    EXPECT_EQ(fx.dialogs.last().text, text + "\r\n\r\nError 61: Disk full (No space left on device): " + file.string());
    EXPECT_EQ(fx.dialogs.last().title, titles[kind]);
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);
    app::FileErrorBox(p, kind, "Main->WriteHeader", noFile);
    EXPECT_EQ(fx.dialogs.last().text, text);
  }
}

TEST_F(Module1Test, LoadListFromFileAppendsLinesAndShutsDownOnAMissingFile) {
  fx.setFolders();
  ListForm& f = p.form<ListForm>();
  // Every line is an item, blank lines too, wherever they stand; the last line needs no end.
  const std::pair<const char*, std::vector<std::string>> files[] = {
      {"Kuban\r\n\r\nPacific\r\n", {"Kuban", "", "Pacific"}},
      {"a\r\n \r\nb\r\n \r\n", {"a", " ", "b", " "}},
      {"a\r\n\r\n\r\n", {"a", "", ""}},
      {"a\r\nb", {"a", "b"}},
      {"\r\n", {""}},
      {"", {}},
  };
  for (const auto& [content, items] : files) {
    SCOPED_TRACE(content);
    fx.root.write("prog/ini/" ALDEV_DATA_VERSION "/main/Map.ini", content);
    f.cmbList.Clear();
    f.cmbList.AddItem("kept");
    app::LoadListFromFile(p, f.cmbList, "Map.ini");
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), items.begin(), items.end());
    EXPECT_EQ(f.cmbList.Items(), expected);
    EXPECT_EQ(f.cmbList.ListIndex(), -1);
  }

  FakeMain& main = p.form<FakeMain>();
  main.Show();
  p.form<FakeFlight>();
  p.form<FakeTips>();
  fx.dialogs.ok();
  app::LoadListFromFile(p, f.cmbList, "none.ini");
  EXPECT_EQ(fx.dialogs.last().text, "The File '" + fx.shown(fx.dataFolder + "none.ini") +
                                        "' was not found, or file data is corrupt.\r\n"
                                        "This application may terminate.");
  EXPECT_EQ(fx.dialogs.last().title, "File Not Found Error");
  EXPECT_FALSE(main.Visible());
  EXPECT_TRUE(main.IsLoaded());                      // the main window stays loaded
  EXPECT_EQ(p.loaded<FakeFlight>(), nullptr);        // the others go
  EXPECT_EQ(p.loaded<FakeTips>(), nullptr);
  EXPECT_NE(p.loaded<ListForm>(), nullptr);          // windows not on the list stay
}

} // namespace

namespace {

TEST_F(Module1Test, AShutdownFromAUserEventLeavesNoInvisibleProgram) {
  fx.setFolders();
  FakeMain& main = p.form<FakeMain>();
  main.Show();
  ListForm& f = p.form<ListForm>();
  fx.dialogs.ok("was not found, or file data is corrupt.");
  ui::guardEvent(p, [&] { app::LoadListFromFile(p, f.cmbList, "none.ini"); });
  EXPECT_TRUE(p.Ended());
  EXPECT_TRUE(fx.host.ended());
}

// A trap takes the run time's errors, the file layer's among them; a programming error passes
// to the caller instead of becoming the procedure's box.
TEST_F(Module1Test, TrapsTakeOnlyTheRunTimesErrors) {
  fx.dialogs.ok("Error: trapped");
  EXPECT_FALSE(app::Trapped(p, "Error: trapped", [] { throw platform::RuntimeError(platform::errOverflow, "Overflow"); }));
  fx.dialogs.ok("Error: trapped");
  EXPECT_FALSE(app::Trapped(p, "Error: trapped", [&] { files::TextInput in(fx.root.win() + "missing.ini"); }));
  EXPECT_EQ(fx.dialogs.pending(), 0u);

  EXPECT_THROW(app::Trapped(p, "Error: trapped", [] { throw std::logic_error("a programming error"); }),
               std::logic_error);
  EXPECT_THROW(app::TrappedWith([] { return std::string("ab").at(5); }, [](const std::exception&) {}),
               std::out_of_range);
  // The test random source's error for a draw it was not given reaches the test.
  ui::ListControl& list = p.form<ListForm>().cmbList;
  list.AddItem("one");
  list.AddItem("two");
  EXPECT_THROW(app::Trapped(p, "Error: trapped", [&] { app::RandomIndex(p, list, 0, 0); }), platform::UnscriptedDraw);
  EXPECT_TRUE(app::Trapped(p, "Error: trapped", [] {}));
}

// A value that Windows-1252 cannot hold is kept in UTF-8 after the byte-order mark; any other
// is written as before, so files of older runs and other programs read as they always did.
TEST_F(Module1Test, OneLineFileKeepsAnyValueAsItWasWritten) {
  struct Case {
    std::string value;
    std::string bytes;
  };
  const Case cases[] = {
      {"C:\\Games\\IL-2 Sturmovik\\", "C:\\Games\\IL-2 Sturmovik\\\r\n"},
      {"C:\\Users\\Ren\xC3\xA9\\IL-2\\", "C:\\Users\\Ren\xE9\\IL-2\\\r\n"},
      {"C:\\Users\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\\IL-2 Sturmovik\\",
       "\xEF\xBB\xBF" "C:\\Users\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\\IL-2 Sturmovik\\\r\n"},
      {"D:\\\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0\\", "\xEF\xBB\xBF" "D:\\\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0\\\r\n"},
  };
  const std::string path = fx.root.win() + "dir_il2location.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(app::OneLineFile(path, true, c.value), c.value);
    EXPECT_EQ(testing_support::TempDir::read(fx.root.path() / "dir_il2location.ini"), c.bytes);
    EXPECT_EQ(app::OneLineFile(path, false), c.value);
  }
  EXPECT_FALSE(std::filesystem::exists(fx.root.path() / "dir_il2location.ini.new"));
  // A marked file ended by LF alone, or by nothing, reads the same; the mark alone is no value.
  EXPECT_EQ(app::OneLineFile(file("lf.ini", "\xEF\xBB\xBF\xD0\x98\n"), false), "\xD0\x98");
  EXPECT_EQ(app::OneLineFile(file("bare.ini", "\xEF\xBB\xBF\xD0\x98"), false), "\xD0\x98");
  EXPECT_THROW(app::OneLineFile(file("mark.ini", "\xEF\xBB\xBF"), false), platform::RuntimeError);
  // A folder that is not there: the error of any file written there.
  try {
    app::OneLineFile(fx.root.win() + "missing\\x.ini", true, "\xD0\x98");
    FAIL() << "written into a missing folder";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.Number(), platform::errPathNotFound);
  }
}

} // namespace
