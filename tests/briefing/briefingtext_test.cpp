// The briefing text routines: the long date, the mission time and heights as tables, the word
// list, the map text lookup and the loadout names on real files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/briefing/briefingtext.h"
#include "platform/error.h"
#include "tests/support/program_fixture.h"

namespace {

class BriefingText : public ::testing::Test {
protected:
  testing_support::ProgramFixture fx;
  app::Program& program = fx.program();

  void SetUp() override { fx.setFolders(); }

  // A file of the data folder with the bytes given.
  std::string file(const std::string& name, const std::string& bytes) {
    const std::string path = fx.dataFolder + name;
    std::ofstream(testing_support::ProgramFixture::hostOf(path), std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }
};

TEST_F(BriefingText, LongDate) {
  struct {
    const char *weekday, *day, *month, *year, *date, *weekdayName, *monthName;
  } const cases[] = {
      {"2", "12", "6", "1944", "Monday, 12 June 1944", "Monday", "June"},
      {"1", "1", "1", "1939", "Sunday, 1 January 1939", "Sunday", "January"},
      {"7", "31", "12", "1945", "Saturday, 31 December 1945", "Saturday", "December"},
      {"8", "5", "13", "1944", "8, 5 13 1944", "8", "13"},
      {"Friday", "5", "May", "1944", "Friday, 5 May 1944", "Friday", "May"},
  };
  for (const auto& c : cases) {
    std::string weekday = c.weekday, month = c.month;
    EXPECT_EQ(app::MyLongDate(program, weekday, c.day, month, c.year), c.date);
    EXPECT_EQ(weekday, c.weekdayName);
    EXPECT_EQ(month, c.monthName);
  }
}

TEST_F(BriefingText, MissionTime) {
  const std::pair<const char*, const char*> cases[] = {
      {"12.5", "1230h"},  {"9.25", "0915h"},   {"6", "0600h"},     {"0", "0000h"},     {"12.995", "1260h"},
      {"0.00833", "0000h"}, {"0.02499", "0002h"}, {"23.75", "2345h"}, {"14.123456", "1407h"}, {"7.", "0700h"},
      {"18", "1800h"},
  };
  for (auto [hour, time] : cases) EXPECT_EQ(app::DecimalTimeText(hour), time) << hour;
  EXPECT_THROW(app::DecimalTimeText("12.x"), platform::RuntimeError);
}

TEST_F(BriefingText, Heights) {
  EXPECT_EQ(app::MetersText("1000.0"), "1000 m");
  EXPECT_EQ(app::MetersText("500"), "500 m");
  EXPECT_EQ(app::MetersText("2.5.1"), "2 m");
}

TEST_F(BriefingText, WordsFromAList) {
  const std::string list = file("words.ini", " (No Unit)\r\n\r\nSq\r\n");
  std::string text = "Britain (No Unit), Sq. 1, Sq. 2";
  EXPECT_EQ(app::ReplaceFromList(program, text, "#", list), "Britain#, #. 1, #. 2");
  EXPECT_EQ(text, "Britain#, #. 1, #. 2");
  // Lines are replaced in file order, so a later line sees what earlier ones left.
  const std::string chained = file("chain.ini", "ab\r\nXc\r\n");
  std::string abc = "abc";
  EXPECT_EQ(app::ReplaceFromList(program, abc, "X", chained), "X");
  std::string kept = "unchanged";
  EXPECT_EQ(app::ReplaceFromList(program, kept, "", fx.dataFolder + "missing.ini"), "unchanged");
  EXPECT_TRUE(fx.dialogs.shown().empty());
  // A list that cannot be read: the box, and the text as far as it was replaced.
  std::filesystem::create_directories(testing_support::ProgramFixture::hostOf(fx.dataFolder + "folder.ini"));
  fx.dialogs.ok();
  std::string text2 = "text";
  EXPECT_EQ(app::ReplaceFromList(program, text2, "", fx.dataFolder + "folder.ini"), "text");
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text, "Error:  Module1->ReplaceFromList\r\n\r\nError 75: Path/File access error (Is a directory): " +
                                        fx.shown(fx.dataFolder + "folder.ini"));
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::None);
}

TEST_F(BriefingText, MapTextByKey) {
  const std::string keys = file("keys.ini", "Kuban/load.ini\r\nOkinawa/load.ini\r\nKuban/load.ini\r\n");
  const std::string values = file("values.ini", "Kuban 1943\r\nOkinawa (PF)\r\nKuban again\r\n");
  EXPECT_EQ(app::GetMapText(program, "Okinawa/load.ini", keys, values), "Okinawa (PF)");
  EXPECT_EQ(app::GetMapText(program, "Kuban/load.ini", keys, values), "Kuban 1943");   // the first of two
  EXPECT_EQ(app::GetMapText(program, "kuban/load.ini", keys, values), "VXNOTHING");    // case counts
  EXPECT_EQ(app::GetMapText(program, "", keys, values), "VXNOTHING");
  // An empty key or one that is not there never opens the value file.
  EXPECT_EQ(app::GetMapText(program, "nowhere", keys, fx.dataFolder + "missing.ini"), "VXNOTHING");
  EXPECT_TRUE(fx.dialogs.shown().empty());
  // The shipped tables: the map's file name gives its display name.
  const std::string firstKey = [&] {
    std::ifstream in(testing_support::ProgramFixture::hostOf(fx.dataFolder + "trans_Map.ini"));
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }();
  EXPECT_EQ(app::GetMapText(program, firstKey, fx.dataFolder + "trans_Map.ini", fx.dataFolder + "Map.ini"),
            "Kuban 1943");
  // A value file shorter than the key's line: the box and nothing.
  const std::string shortValues = file("short.ini", "Kuban 1943\r\n");
  fx.dialogs.ok();
  EXPECT_EQ(app::GetMapText(program, "Okinawa/load.ini", keys, shortValues), "VXNOTHING");
  EXPECT_EQ(fx.dialogs.last().text, "Error: Module1->GetMapText");
}

TEST_F(BriefingText, LoadoutNames) {
  // On the shipped catalogues: the Yak-1's two loadouts.
  EXPECT_EQ(app::GetWeapon(program, "YAK_1", "default"), "Default");
  EXPECT_EQ(app::GetWeapon(program, "YAK_1", "none"), "Empty (No Ammo)");
  EXPECT_EQ(app::GetWeapon(program, "YAK_1", "2xFAB100"), "VXNOTHING");
  EXPECT_EQ(app::GetWeapon(program, "NO_SUCH_PLANE", "default"), "VXNOTHING");
  // Only the aircraft's own records count: a code of the next aircraft is not found.
  file("fd_Aircraft.ini", "\"A\",A_1,normal,6,111,1,1\r\n\"B\",B_1,normal,6,111,2,1\r\n");
  file("fd_Weapons.ini", "\"Default\",\"default\"\r\n\"Bombs\",\"bombs\"\r\n");
  EXPECT_EQ(app::GetWeapon(program, "A_1", "bombs"), "VXNOTHING");
  EXPECT_EQ(app::GetWeapon(program, "B_1", "bombs"), "Bombs");
  // A missing catalogue is the caller's error.
  std::filesystem::remove(testing_support::ProgramFixture::hostOf(fx.dataFolder + "fd_Weapons.ini"));
  EXPECT_THROW(app::GetWeapon(program, "A_1", "default"), platform::RuntimeError);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
