// The briefing file: names and language suffixes, the team sections, the reader and the writer
// on real files, and the game's own briefing read and written back unchanged.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/briefing/briefingfile.h"
#include "platform/error.h"
#include "tests/support/tempdir.h"
#include "tests/support/reference.h"

namespace {

using app::BriefingText;

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class BriefingFile : public ::testing::Test {
protected:
  testing_support::TempDir dir;

  // A file of the temporary folder with the bytes given; its path as the program writes it.
  std::string file(const std::string& name, const std::string& bytes) {
    std::ofstream(dir.path() / name, std::ios::binary | std::ios::trunc) << bytes;
    return path(name);
  }
  std::string path(const std::string& name) const { return (dir.path() / name).string(); }
  std::string bytes(const std::string& name) const { return readBytes(dir.path() / name); }

  // Writes a briefing and reads it back.
  BriefingText roundTrip(const BriefingText& b) {
    app::WriteBriefingFile(path("trip.properties"), b);
    return app::ReadBriefingFile(path("trip.properties"));
  }
};

TEST_F(BriefingFile, NamesAndLanguages) {
  EXPECT_EQ(app::GetLanguageSuffix("[en] English"), "");
  EXPECT_EQ(app::GetLanguageSuffix("[de] Deutsch"), "_de");
  EXPECT_EQ(app::GetLanguageSuffix("[ru] Russian"), "_ru");
  EXPECT_EQ(app::BriefingPath("C:\\Game\\Missions\\x.mis", ""), "C:\\Game\\Missions\\x.properties");
  EXPECT_EQ(app::BriefingPath("C:\\Game\\Missions\\x.mis", "_fr"), "C:\\Game\\Missions\\x_fr.properties");

  const std::string mission = file("x.mis", "[MAIN]\r\n");
  // Nothing yet: nothing to read; French and German save to their own file, others to the
  // default one.
  EXPECT_EQ(app::FindBriefingFile(mission, "_ru"), "");
  EXPECT_EQ(app::BriefingSaveTarget(mission, "_de"), path("x_de.properties"));
  EXPECT_EQ(app::BriefingSaveTarget(mission, "_fr"), path("x_fr.properties"));
  EXPECT_EQ(app::BriefingSaveTarget(mission, "_ru"), path("x.properties"));
  EXPECT_EQ(app::BriefingSaveTarget(mission, ""), path("x.properties"));
  // The default file serves every language that has none of its own.
  file("x.properties", "Name x\r\nShort s\r\nDescription d\r\n");
  EXPECT_EQ(app::FindBriefingFile(mission, "_ru"), path("x.properties"));
  EXPECT_EQ(app::FindBriefingFile(mission, ""), path("x.properties"));
  // A briefing read from its language's own file is saved there again, not over the default.
  file("x_ru.properties", "Name x\r\nShort s\r\nDescription d\r\n");
  EXPECT_EQ(app::FindBriefingFile(mission, "_ru"), path("x_ru.properties"));
  EXPECT_EQ(app::BriefingSaveTarget(mission, "_ru"), path("x_ru.properties"));
  EXPECT_EQ(app::BriefingSaveTarget(mission, ""), path("x.properties"));
}

TEST_F(BriefingFile, TeamSections) {
  struct {
    const char* value;
    const char* both;
    const char* none;
    const char* red;
    const char* blue;
    const char* script;
  } const cases[] = {
      {"<ARMY RED>a</ARMY>b<ARMY BLUE>c</ARMY>", "b", "", "a", "c", ""},
      {"<ARMY NONE>n</ARMY><ARMY FBD>s</ARMY FBD>", "", "n", "", "", "s"},
      {"<ARMY RED>a}b</ARMY>{x}", "{x}", "", "a}b", "", ""},
      {"<ARMY RED>one</ARMY><ARMY RED>two</ARMY>", "", "", "onetwo", "", ""},
      {"before<ARMY BLUE>b\\nc</ARMY>after", "beforeafter", "", "", "b\r\nc", ""},
      {"<ARMY RED>\\u00E9</ARMY>", "", "", "\u00E9", "", ""},
      {"<ARMY RED>open to the end", "", "", "open to the end", "", ""},
      {"<army red>lower case is text", "<army red>lower case is text", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    BriefingText b;
    app::SplitArmyText(c.value, b);
    EXPECT_EQ(b.texts[app::kBothTeams], c.both);
    EXPECT_EQ(b.texts[app::kNoTeam], c.none);
    EXPECT_EQ(b.texts[app::kRedTeam], c.red);
    EXPECT_EQ(b.texts[app::kBlueTeam], c.blue);
    EXPECT_EQ(b.texts[app::kScript], c.script);
  }
}

REFERENCE_TEST_F(BriefingFile, TheGamesBriefingComesBackUnchanged) {
  const std::filesystem::path reference =
      testing_support::referenceDir() / "missions" / "T_1943_Novorossiysk_ru.properties";
  const std::string original = readBytes(reference);
  ASSERT_FALSE(original.empty());
  const std::string copy = file("T_1943_Novorossiysk_ru.properties", original);

  const BriefingText b = app::ReadBriefingFile(copy);
  EXPECT_EQ(b.name, "Novorossiysk");
  EXPECT_EQ(b.summary, "\u041D\u043E\u0432\u043E\u0440\u043E\u0441\u0441\u0438\u0439\u0441\u043A 1943 "
                       "(\u0434\u043E\u0433\u0444\u0430\u0439\u0442)\r\n");
  EXPECT_TRUE(b.mp);
  EXPECT_EQ(b.texts[app::kNoTeam].rfind("\u0414\u043E\u0431\u0440\u043E ", 0), 0u);
  EXPECT_EQ(b.texts[app::kRedTeam].rfind("\u0426\u0415\u041B\u0418:\r\n===", 0), 0u);
  EXPECT_NE(b.texts[app::kRedTeam].find("G16.4 - \u0436/\u0434 "), std::string::npos);
  EXPECT_EQ(b.texts[app::kBlueTeam].rfind("\u0426\u0415\u041B\u0418:\r\n===", 0), 0u);
  // The line mark after the last section is text for both teams; the file has no script.
  EXPECT_EQ(b.texts[app::kBothTeams], "\r\n");
  EXPECT_EQ(b.texts[app::kScript], "");
  EXPECT_EQ(b.lineEnd, "\n");

  app::WriteBriefingFile(copy, b);
  EXPECT_EQ(bytes("T_1943_Novorossiysk_ru.properties"), original);
}

TEST_F(BriefingFile, NewBriefingsAndTheirEscapes) {
  BriefingText b;
  b.name = "Caf\u00E9 raid";
  b.summary = "Line one\r\nLine two";
  b.texts[app::kBothTeams] = "Typed \\n and \\u00e9 stay; \u00E9 is escaped";
  app::WriteBriefingFile(path("new.properties"), b);
  EXPECT_EQ(bytes("new.properties"),
            "Name Caf\\u00E9 raid\r\n"
            "Short Line one\\nLine two\r\n"
            "Description Typed \\n and \\u00e9 stay; \\u00E9 is escaped\r\n");
  const BriefingText back = app::ReadBriefingFile(path("new.properties"));
  EXPECT_EQ(back.name, "Caf\u00E9 raid");
  EXPECT_EQ(back.summary, "Line one\r\nLine two");
  // The typed mark is read back as a line break; the lower-case escape shows as typed.
  EXPECT_EQ(back.texts[app::kBothTeams], "Typed \r\n and \\u00e9 stay; \u00E9 is escaped");
  EXPECT_FALSE(back.mp);

  // A multiplayer briefing with empty boxes still carries every section, and reads back as one.
  BriefingText mp;
  mp.mp = true;
  mp.texts[app::kBothTeams] = "All";
  mp.texts[app::kRedTeam] = "Red }";
  app::WriteBriefingFile(path("mp.properties"), mp);
  EXPECT_EQ(bytes("mp.properties"),
            "Name \r\nShort \r\nDescription All<ARMY NONE></ARMY><ARMY RED>Red }</ARMY><ARMY BLUE></ARMY>"
            "<ARMY FBD></ARMY FBD>\r\n");
  const BriefingText mpBack = app::ReadBriefingFile(path("mp.properties"));
  EXPECT_TRUE(mpBack.mp);
  EXPECT_EQ(mpBack.texts[app::kBothTeams], "All");
  EXPECT_EQ(mpBack.texts[app::kRedTeam], "Red }");
  // Saved again, it keeps its layout.
  app::WriteBriefingFile(path("mp2.properties"), mpBack);
  EXPECT_EQ(bytes("mp2.properties"), bytes("mp.properties"));

  // Text that would break the file (lone line feeds, a character no 8-bit file has) is escaped.
  BriefingText awkward;
  awkward.texts[app::kBothTeams] = "one\ntwo\rthree \u0085";
  EXPECT_EQ(roundTrip(awkward).texts[app::kBothTeams], "one\r\ntwo\r\nthree \u0085");
}

TEST_F(BriefingFile, EditedSectionsStayWhereTheyStood) {
  file("s.properties", "Name n\r\nShort s\r\nDescription <ARMY RED>a</ARMY>b<ARMY BLUE>c</ARMY>\r\n");
  BriefingText b = app::ReadBriefingFile(path("s.properties"));
  ASSERT_TRUE(b.mp);
  b.texts[app::kRedTeam] = "A";
  b.texts[app::kBothTeams] = "B";
  b.texts[app::kScript] = "S";   // a section the file did not have comes at the end
  app::WriteBriefingFile(path("s.properties"), b);
  EXPECT_EQ(bytes("s.properties"),
            "Name n\r\nShort s\r\nDescription <ARMY RED>A</ARMY>B<ARMY BLUE>c</ARMY><ARMY FBD>S</ARMY FBD>\r\n");
  // Unticking the multiplayer box writes the text for both teams alone.
  b.mp = false;
  app::WriteBriefingFile(path("s.properties"), b);
  EXPECT_EQ(bytes("s.properties"), "Name n\r\nShort s\r\nDescription B\r\n");
}

TEST_F(BriefingFile, UnusualFiles) {
  struct {
    const char* bytes;
    const char* name;
    const char* summary;
    const char* text;
  } const cases[] = {
      // The Description first: no name and no summary, the briefing still there.
      {"Description only this\r\n", "", "", "only this"},
      // A Description spread over several lines keeps all of them.
      {"Name n\r\nShort s\r\nDescription first\r\nsecond\r\n\r\nfourth\r\n", "n", "s", "first\r\nsecond\r\n\r\nfourth"},
      // Other lines before the Description are passed over.
      {"Name n\r\nShort s\r\n# comment\r\nDescription d\r\n", "n", "s", "d"},
      // No Description key: the last line less twelve characters, as older tools wrote it.
      {"Name n\r\nShort s\r\nDescriptionXtext\r\n", "n", "s", "text"},
      {"Name n\r\nShort s\r\n", "n", "s", ""},
      {"Name n\rShort s\rDescription lone returns\r", "n", "s", "lone returns"},
      {"Name n\nShort s\nDescription no final line end", "n", "s", "no final line end"},
      {"", "", "", ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::string name = "u" + std::to_string(n++) + ".properties";
    file(name, c.bytes);
    const BriefingText b = app::ReadBriefingFile(path(name));
    EXPECT_EQ(b.name, c.name);
    EXPECT_EQ(b.summary, c.summary);
    EXPECT_EQ(b.texts[app::kBothTeams], c.text);
  }
  // Line ends as the file had them, also without the last one.
  file("lf.properties", "Name n\nShort s\nDescription d");
  app::WriteBriefingFile(path("lf.properties"), app::ReadBriefingFile(path("lf.properties")));
  EXPECT_EQ(bytes("lf.properties"), "Name n\nShort s\nDescription d");
  EXPECT_THROW(app::ReadBriefingFile(path("missing.properties")), platform::RuntimeError);
}

TEST_F(BriefingFile, ABriefingSavedWithoutEditsComesBackByteForByte) {
  // Files as other tools and hands leave them: each is written back as it was read.
  const char* const files[] = {
      "Name n\r\nShort s\r\nDescription d\r\n\r\n",   // a blank line at the end
      "Name n\nShort s\nDescription d\n\n  \n",      // LF, blank lines with and without blanks
      "Name n\rShort s\rDescription first\rsecond\r",
      "Name n\r\nShort s\r\n# comment\r\nDescription d\r\n",
      "Name \\u0041 and \\u00e9\r\nShort caf\xE9\r\nDescription \\u00A0\\n\r\n",
      "Name n\r\nShort s\r\nDescriptionXtext",
      "Description <ARM<ARMY RED>x</ARMY>Y BLUE>text\r\n",
  };
  int n = 0;
  for (const char* original : files) {
    SCOPED_TRACE(testing::PrintToString(std::string(original)));
    const std::string name = "same" + std::to_string(n++) + ".properties";
    file(name, original);
    app::WriteBriefingFile(path(name), app::ReadBriefingFile(path(name)));
    EXPECT_EQ(bytes(name), original);
  }
  // The blank line at the end is no text of the briefing, and an edited briefing keeps it.
  file("blank.properties", "Name n\r\nShort s\r\nDescription d\r\n\r\n");
  BriefingText b = app::ReadBriefingFile(path("blank.properties"));
  EXPECT_EQ(b.texts[app::kBothTeams], "d");
  b.name = "m";
  app::WriteBriefingFile(path("blank.properties"), b);
  EXPECT_EQ(bytes("blank.properties"), "Name m\r\nShort s\r\nDescription d\r\n\r\n");
  // Mixed line ends come back as one kind, the file's first.
  file("mixed.properties", "Name n\r\nShort s\nDescription d\r\n");
  app::WriteBriefingFile(path("mixed.properties"), app::ReadBriefingFile(path("mixed.properties")));
  EXPECT_EQ(bytes("mixed.properties"), "Name n\r\nShort s\r\nDescription d\r\n");
}

TEST_F(BriefingFile, AByteOrderMarkIsReadPastAndKept) {
  // As editors of the platform save a briefing: the mark, then UTF-8 text.
  const std::string original =
      "\xEF\xBB\xBFName \\u041D\\u043E\\u0432\r\nShort Caf\xC3\xA9 \\u0434\r\nDescription text\r\n";
  file("mark.properties", original);
  BriefingText b = app::ReadBriefingFile(path("mark.properties"));
  EXPECT_TRUE(b.byteOrderMark);
  EXPECT_EQ(b.name, "\u041D\u043E\u0432");
  EXPECT_EQ(b.summary, "Caf\u00E9 \u0434");
  EXPECT_EQ(b.texts[app::kBothTeams], "text");
  // Saved without edits it is the same file; an edit changes its field alone, and the mark stays.
  app::WriteBriefingFile(path("mark.properties"), b);
  EXPECT_EQ(bytes("mark.properties"), original);
  b.texts[app::kBothTeams] = "new";
  app::WriteBriefingFile(path("mark.properties"), b);
  EXPECT_EQ(bytes("mark.properties"),
            "\xEF\xBB\xBFName \\u041D\\u043E\\u0432\r\nShort Caf\xC3\xA9 \\u0434\r\nDescription new\r\n");
  // Read again, it gives what was saved.
  b = app::ReadBriefingFile(path("mark.properties"));
  EXPECT_EQ(b.name, "\u041D\u043E\u0432");
  EXPECT_EQ(b.summary, "Caf\u00E9 \u0434");
  EXPECT_EQ(b.texts[app::kBothTeams], "new");
  // A mark alone is an empty briefing, and stays a mark.
  file("only.properties", "\xEF\xBB\xBF");
  b = app::ReadBriefingFile(path("only.properties"));
  EXPECT_EQ(b.name, "");
  b.name = "n";
  app::WriteBriefingFile(path("only.properties"), b);
  EXPECT_EQ(bytes("only.properties"), "\xEF\xBB\xBFName n\r\n");
}

TEST_F(BriefingFile, AnEditedSaveChangesOnlyTheFieldEdited) {
  struct Case {
    const char* what;
    const char* original;
    std::function<void(BriefingText&)> edit;
    const char* saved;
  };
  const Case cases[] = {
      {"no Name line: none is added", "Short s\r\nDescription d\r\n",
       [](BriefingText& b) { b.texts[app::kBothTeams] = "e"; }, "Short s\r\nDescription e\r\n"},
      {"a name given to a briefing without one heads it", "Short s\r\nDescription d\r\n",
       [](BriefingText& b) { b.name = "n"; }, "Name n\r\nShort s\r\nDescription d\r\n"},
      {"a summary given to a briefing without one follows the name", "Name n\r\nDescription d\r\n",
       [](BriefingText& b) { b.summary = "s"; }, "Name n\r\nShort s\r\nDescription d\r\n"},
      {"a briefing of the Description alone", "Description d\n",
       [](BriefingText& b) { b.texts[app::kBothTeams] = "two\r\nlines"; }, "Description two\\nlines\n"},
      {"a Description given to a briefing without one comes after its lines", "Name n\r\nShort s\r\n\r\n",
       [](BriefingText& b) { b.texts[app::kBothTeams] = "d"; }, "Name n\r\nShort s\r\nDescription d\r\n\r\n"},
      {"other lines stay where they stand", "Name n\r\nShort s\r\n# comment\r\nDescription d\r\n",
       [](BriefingText& b) { b.texts[app::kBothTeams] = "e"; },
       "Name n\r\nShort s\r\n# comment\r\nDescription e\r\n"},
      {"the name alone: the Description keeps its own escapes and spelling",
       "Name n\r\nShort s\r\nDescription \\u00e9\\u00E9\xE9<ARMY RED>r</ARMY>\r\n",
       [](BriefingText& b) { b.name = "m"; },
       "Name m\r\nShort s\r\nDescription \\u00e9\\u00E9\xE9<ARMY RED>r</ARMY>\r\n"},
      {"the line mark after the last section stays after it",
       "Name n\r\nShort s\r\nDescription intro<ARMY RED>r</ARMY><ARMY BLUE>b</ARMY>\\n\r\n",
       [](BriefingText& b) { b.texts[app::kRedTeam] = "R"; },
       "Name n\r\nShort s\r\nDescription intro<ARMY RED>R</ARMY><ARMY BLUE>b</ARMY>\\n\r\n"},
      {"text between sections stays between them",
       "Description <ARMY NONE>x</ARMY>\\n<ARMY RED>r</ARMY>\\n<ARMY BLUE>b</ARMY>\r\n",
       [](BriefingText& b) { b.texts[app::kBlueTeam] = "B"; },
       "Description <ARMY NONE>x</ARMY>\\n<ARMY RED>r</ARMY>\\n<ARMY BLUE>B</ARMY>\r\n"},
      {"the text for both teams edited: it takes the place of its first part",
       "Description intro<ARMY RED>r</ARMY>\\n\r\n", [](BriefingText& b) { b.texts[app::kBothTeams] = "X"; },
       "Description X<ARMY RED>r</ARMY>\r\n"},
      {"an empty section gets its text between its tags",
       "Description <ARMY NONE></ARMY><ARMY RED>r</ARMY>\r\n", [](BriefingText& b) { b.texts[app::kNoTeam] = "N"; },
       "Description <ARMY NONE>N</ARMY><ARMY RED>r</ARMY>\r\n"},
      {"ticking the multiplayer box gives a briefing every section", "Name n\r\nShort s\r\nDescription d\r\n",
       [](BriefingText& b) { b.mp = true; },
       "Name n\r\nShort s\r\nDescription d<ARMY NONE></ARMY><ARMY RED></ARMY><ARMY BLUE></ARMY>"
       "<ARMY FBD></ARMY FBD>\r\n"},
      {"a Description over several lines, edited, is one line",
       "Name n\r\nDescription first\r\nsecond\r\n\r\n", [](BriefingText& b) { b.texts[app::kBothTeams] += "!"; },
       "Name n\r\nDescription first\\nsecond!\r\n\r\n"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "edit" + std::to_string(n++) + ".properties";
    file(name, c.original);
    BriefingText b = app::ReadBriefingFile(path(name));
    c.edit(b);
    app::WriteBriefingFile(path(name), b);
    EXPECT_EQ(bytes(name), c.saved);
    // Read back, it holds the edit; saved again unedited, it stays.
    const BriefingText back = app::ReadBriefingFile(path(name));
    EXPECT_EQ(back.name, b.name);
    EXPECT_EQ(back.summary, b.summary);
    EXPECT_EQ(back.texts, b.texts);
    app::WriteBriefingFile(path(name), back);
    EXPECT_EQ(bytes(name), c.saved);
  }
}

REFERENCE_TEST_F(BriefingFile, TheGamesBriefingEditedInOneSectionChangesOnlyThere) {
  const std::string original =
      readBytes(testing_support::referenceDir() / "missions" / "T_1943_Novorossiysk_ru.properties");
  ASSERT_FALSE(original.empty());
  const std::string copy = file("edited_ru.properties", original);
  BriefingText b = app::ReadBriefingFile(copy);
  b.texts[app::kRedTeam] = "Edited";
  app::WriteBriefingFile(copy, b);
  std::string expected = original;
  const std::size_t red = expected.find("<ARMY RED>") + 10;
  expected.replace(red, expected.find("</ARMY>", red) - red, "Edited");
  EXPECT_EQ(bytes("edited_ru.properties"), expected);
  // The same briefing as an editor of the platform saves it: the mark, and nothing lost.
  file("marked_ru.properties", "\xEF\xBB\xBF" + original);
  b = app::ReadBriefingFile(path("marked_ru.properties"));
  EXPECT_EQ(b.name, "Novorossiysk");
  EXPECT_FALSE(b.summary.empty());
  b.texts[app::kRedTeam] = "Edited";
  app::WriteBriefingFile(path("marked_ru.properties"), b);
  EXPECT_EQ(bytes("marked_ru.properties"), "\xEF\xBB\xBF" + expected);
}

TEST_F(BriefingFile, TextThatLooksLikeATeamTagStaysInItsBox) {
  struct Case {
    const char* what;
    const char* bytes;
    bool mp;
    std::array<const char*, 5> texts;
  };
  const Case cases[] = {
      {"escaped tags in the text for both teams",
       "Name n\r\nShort s\r\nDescription Tags look so: \\u003CARMY RED>red\\u003C/ARMY>\r\n",
       false,
       {"Tags look so: <ARMY RED>red</ARMY>", "", "", "", ""}},
      {"a broken tag whose two parts join around a section",
       "Name n\r\nShort s\r\nDescription <ARM<ARMY RED>x</ARMY>Y BLUE>text\r\n",
       true,
       {"<ARMY BLUE>text", "", "x", "", ""}},
      {"a closing tag in a section's text", "Name n\r\nShort s\r\nDescription <ARMY RED>a\\u003C/ARMY>b</ARMY>\r\n",
       true,
       {"", "", "a</ARMY>b", "", ""}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "tag" + std::to_string(n++) + ".properties";
    file(name, c.bytes);
    BriefingText b = app::ReadBriefingFile(path(name));
    // An edit elsewhere makes the briefing be written anew, twice over.
    for (const char* edit : {"edited", "edited again"}) {
      EXPECT_EQ(b.mp, c.mp);
      for (int box = app::kBothTeams; box <= app::kScript; ++box) EXPECT_EQ(b.texts[box], c.texts[box]) << box;
      b.name = edit;
      app::WriteBriefingFile(path(name), b);
      b = app::ReadBriefingFile(path(name));
    }
    for (int box = app::kBothTeams; box <= app::kScript; ++box) EXPECT_EQ(b.texts[box], c.texts[box]) << box;
  }
  // Typed into a box: a tag of another team stays text of this one.
  BriefingText typed;
  typed.mp = true;
  typed.texts[app::kRedTeam] = "not <ARMY BLUE>blue</ARMY> but red";
  const BriefingText back = roundTrip(typed);
  EXPECT_EQ(back.texts[app::kRedTeam], "not <ARMY BLUE>blue</ARMY> but red");
  EXPECT_EQ(back.texts[app::kBlueTeam], "");
}

} // namespace
