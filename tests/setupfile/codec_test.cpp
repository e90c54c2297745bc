// The forms of the set-up file's lines, both ways, as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/text.h"
#include "app/setupfile/setupcodec.h"

namespace {

using namespace app;

// The error number of a reading that fails, 0 when it succeeds.
template <class Read>
int errorOf(Read&& read) {
  try {
    read();
  } catch (const platform::RuntimeError& error) {
    return error.Number();
  }
  return 0;
}

// The reason a value is refused, "" when it is written.
template <class Write>
std::string refusalOf(Write&& write) {
  try {
    write();
  } catch (const UnwritableValue& refused) {
    return refused.reason();
  }
  return "";
}

TEST(SetupCodec, PackedLines) {
  struct Case {
    std::string first;
    bool second;
    std::string line;
    std::size_t width;
  };
  for (const Case& c : {Case{"09", true, "09*", 2}, Case{"09", false, "09", 2}, Case{"23", false, "23", 2},
                        Case{"1", true, "1*", 1}, Case{"0", true, "0*", 1}, Case{"1", false, "1", 1}}) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(PackedLine(c.first, c.second), c.line);
    const PackedValue read = ReadPackedLine(c.line, c.width);
    EXPECT_EQ(read.first, c.first);
    EXPECT_EQ(read.second, c.second);
  }
  // Anything after the value ticks the second box; a short line is no value.
  EXPECT_EQ(ReadPackedLine("12x", 2).first, "12");
  EXPECT_TRUE(ReadPackedLine("12x", 2).second);
  EXPECT_EQ(errorOf([] { ReadPackedLine("9", 2); }), platform::errTypeMismatch);
  EXPECT_EQ(errorOf([] { ReadPackedLine("", 1); }), platform::errTypeMismatch);
}

TEST(SetupCodec, NumbersOptionsAndBoxes) {
  EXPECT_EQ(NumberEntry("500"), "500.0");
  EXPECT_EQ(ReadNumberEntry("500.0"), "500");
  EXPECT_EQ(ReadNumberEntry("500"), "5");   // the last two characters go, whatever they are
  EXPECT_EQ(ReadNumberEntry("12"), "");
  EXPECT_EQ(errorOf([] { ReadNumberEntry("5"); }), platform::errTypeMismatch);

  EXPECT_EQ(OptionState(true), "True");
  EXPECT_EQ(OptionState(false), "False");
  EXPECT_TRUE(ReadOptionState("True"));
  EXPECT_FALSE(ReadOptionState("False"));
  for (const char* bad : {"true", "1", "", "True "}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(errorOf([&] { ReadOptionState(bad); }), platform::errTypeMismatch);
  }

  EXPECT_EQ(BoxState(0), "0");
  EXPECT_EQ(BoxState(1), "1");
  EXPECT_EQ(ReadBoxState("1"), 1);
  EXPECT_EQ(ReadBoxState("0"), 0);
  EXPECT_EQ(errorOf([] { ReadBoxState("x"); }), platform::errTypeMismatch);
  EXPECT_EQ(errorOf([] { ReadBoxState(""); }), platform::errTypeMismatch);

  EXPECT_EQ(DateLine({1944, 6, 2}), "1944/6/2");
  const DateValue date = ReadDateLine("1943/11/30");
  EXPECT_EQ(date.year, 1943);
  EXPECT_EQ(date.month, 11);
  EXPECT_EQ(date.day, 30);
  EXPECT_EQ(errorOf([] { ReadDateLine("1943/11"); }), platform::errSubscript);
  EXPECT_EQ(errorOf([] { ReadDateLine("1943/x/1"); }), platform::errTypeMismatch);
}

TEST(SetupCodec, GridLines) {
  const GridCells cells{{"1", "150", ""}, {"0", "-30", "7"}};
  EXPECT_EQ(GridLine(cells), "1=150=/0=-30=7");
  EXPECT_EQ(ReadGridLine("1=150=/0=-30=7", 2, 3), cells);
  // What lies beyond the range is not read; too few pieces is an error.
  EXPECT_EQ(ReadGridLine("a=b=c=d/e=f=g/h", 2, 2), (GridCells{{"a", "b"}, {"e", "f"}}));
  EXPECT_EQ(errorOf([] { ReadGridLine("a=b/c", 2, 2); }), platform::errSubscript);
  EXPECT_EQ(errorOf([] { ReadGridLine("a=b", 2, 2); }), platform::errSubscript);

  // A cell that holds a separator, a line break or a character beyond the 8-bit set is kept by
  // its escapes, and read back whole; the 8-bit set and the file's other separators stand.
  struct Case {
    std::string cell, kept;
  };
  for (const Case& c : {Case{"skin=1", "skin\\u003D1"}, Case{"a/b", "a\\u002Fb"}, Case{"two\r\nlines", "two\\u000D\\u000Alines"},
                        Case{"Жук", "\\u0416\\u0443\\u043A"}, Case{"Müller*", "Müller*"}, Case{"a\\b", "a\\b"}}) {
    SCOPED_TRACE(c.cell);
    const std::string line = GridLine({{"1", c.cell}, {"x", "y"}});
    EXPECT_EQ(line, "1=" + c.kept + "/x=y");
    EXPECT_EQ(ReadGridLine(line, 2, 2), (GridCells{{"1", c.cell}, {"x", "y"}}));
  }
}

TEST(SetupCodec, BriefingLine) {
  struct Case {
    std::string text, line;
  };
  // Every text reads back exactly as it was written.
  for (const Case& c : {
           Case{"", "0"},
           Case{"Take off at dawn.\r\n\r\nGood luck", "Take off at dawn.\\n\\nGood luck"},
           // The two characters "\n" typed as text stay text; so does a typed escape.
           Case{"see \\n here", "see \\u005Cn here"},
           Case{"\\u0041 and \\u005C", "\\u005Cu0041 and \\u005Cu005C"},
           Case{"ends in \\", "ends in \\u005C"},
           // A text of exactly "0" is not the empty text's line.
           Case{"0", "\\u0030"},
           // Characters of the 8-bit set stay; the others take the game's escape.
           Case{"Café Жук", "Café \\u0416\\u0443\\u043A"},
           Case{"Привет, école", "\\u041F\\u0440\\u0438\\u0432\\u0435\\u0442, école"},
           Case{"Καλημέρα €", "\\u039A\\u03B1\\u03BB\\u03B7\\u03BC\\u03AD\\u03C1\\u03B1 €"},
           // A character beyond 16 bits is its two halves.
           Case{"\U0001F600!", "\\uD83D\\uDE00!"},
       }) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(BriefingLine(c.text), c.line);
    EXPECT_EQ(ReadBriefingLine(c.line), c.text);
  }
  // Lone breaks are breaks too, and come back as CR LF.
  EXPECT_EQ(BriefingLine("a\nb\rc"), "a\\nb\\nc");
  EXPECT_EQ(ReadBriefingLine("a\\nb\\nc"), "a\r\nb\r\nc");
}

TEST(SetupCodec, BriefingLinesOfEarlierFiles) {
  // Files written before backslashes were escaped: a backslash stood as itself, "\n" was a line
  // break, and an escape a character beyond the 8-bit set.
  struct Case {
    std::string line, text;
  };
  for (const Case& c : {
           Case{"Café \\u0416\\u0443\\u043A", "Café Жук"},
           Case{"a\\nb", "a\r\nb"},
           Case{"C:\\Games\\IL2", "C:\\Games\\IL2"},
           // Only upper-case digits make an escape, and only four of them.
           Case{"\\u00e9 \\u00E \\u", "\\u00e9 \\u00E \\u"},
           // What an escape gives starts no other escape.
           Case{"\\u005Cu00E9", "\\u00E9"},
           // A half of a character beyond 16 bits alone, and escapes of control characters,
           // never came from a briefing box: they stay as they stand.
           Case{"\\uD83D! \\uDE00 \\u000A \\u0000", "\\uD83D! \\uDE00 \\u000A \\u0000"},
           // A briefing that is exactly "0" reads back empty.
           Case{"0", ""},
       }) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ReadBriefingLine(c.line), c.text);
  }
}

// A value alone on its line is written as it stands but for what the line cannot hold as it
// stands, which becomes its escapes; a backslash is escaped only where the reader would take
// it and what follows for one of those escapes. Every value reads back exactly.
TEST(SetupCodec, ValuesAreKeptWhole) {
  struct Case {
    std::string value, line;
  };
  for (const Case& c : {
           // As earlier releases wrote them: the 8-bit set, and backslashes that start no escape.
           Case{"Kuban 1943 (Winter)", "Kuban 1943 (Winter)"},
           Case{"a=b/c*d\\e", "a=b/c*d\\e"},
           Case{"École № 1 €", "École \\u2116 1 €"},
           Case{"C:\\new\\u0041 \\u00e9 \\u12", "C:\\new\\u0041 \\u00e9 \\u12"},
           // Beyond the 8-bit set, a character beyond 16 bits as its two halves.
           Case{"Миссия 1", "\\u041C\\u0438\\u0441\\u0441\\u0438\\u044F 1"},
           Case{"Ace \U0001F600", "Ace \\uD83D\\uDE00"},
           // Line breaks and other control characters.
           Case{"Dawn\r\nPatrol\t!", "Dawn\\u000D\\u000APatrol\\u0009!"},
           Case{"\x7F\u0081", "\\u007F\\u0081"},
           // Escapes typed as text: the backslash is escaped where the escape would read back.
           Case{"\\u0416 \\u005C \\u003D \\uD83D", "\\u005Cu0416 \\u005Cu005C \\u005Cu003D \\u005CuD83D"},
           Case{"\\\\u0416", "\\\\u005Cu0416"},
           Case{"\\Ж", "\\\\u0416"},
       }) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(KeptValue(c.value), c.line);
    EXPECT_EQ(ReadKeptValue(c.line), c.value);
  }
  // Lines that no release wrote read as they stand where they hold no escape of a character
  // that a line cannot hold as it stands.
  for (const std::string line : {"\\uD83D alone", "\\uDE00\\uD83D", "\\u0041", "\\u00E9", "\\u004", "\\"})
    EXPECT_EQ(ReadKeptValue(line), line);
  EXPECT_EQ(NumberEntry("漢"), "\\u6F22.0");
  EXPECT_EQ(PackedLine("0\n", true), "0\\u000A*");

  // The editors line's values have no escapes: a separator, a line break or a character beyond
  // the 8-bit set is refused there.
  EXPECT_EQ(PlainValue("a=b/c*d\\e"), "a=b/c*d\\e");
  EXPECT_EQ(refusalOf([] { PlainValue("Dawn\r\nPatrol"); }), "holds a line break");
  EXPECT_EQ(refusalOf([] { PlainValue("Dawn\rPatrol"); }), "holds a line break");
  EXPECT_EQ(refusalOf([] { PlainValue("漢"); }), "holds \"漢\", a character that the file cannot hold");
}

TEST(SetupCodec, EditorsLine) {
  std::vector<std::string> artillery;
  for (int i = 0; i < 20; ++i) artillery.push_back(std::to_string(i));
  std::vector<std::vector<std::string>> ground;
  for (int k = 0; k < 14; ++k) ground.push_back({"Default", k == 2 ? "Remove" : "Default"});
  ground[4] = {"Default", "Bf-109 G-6/AS", "[RU] USSR", "[DE] Germany"};

  EditorsChoice both;
  EXPECT_EQ(EditorsLine(both), "021*1");
  EditorsChoice art{false, artillery, true, {}};
  EXPECT_EQ(EditorsLine(art), "020\\0=1=2=3=4=5=6=7=8=9=10=11=12=13=14=15=16=17=18=19*1");
  EditorsChoice grd{true, {}, false, ground};
  EXPECT_EQ(EditorsLine(grd),
            "021*0\\Default=Default\\Default=Default\\Default=Remove\\Default=Default\\Default=Bf-109 G-6/AS=[RU] "
            "USSR=[DE] Germany\\Default=Default\\Default=Default\\Default=Default\\Default=Default\\Default=Default"
            "\\Default=Default\\Default=Default\\Default=Default\\Default=Default");

  // Taken apart again as the reader applies it.
  const EditorsPieces read = ReadEditorsLine(EditorsLine({false, artillery, false, ground}));
  EXPECT_EQ(read.version, 2);
  EXPECT_EQ(SplitPart(read.artillery, '='), artillery);
  ASSERT_TRUE(read.hasGround);
  const std::vector<std::string> groups = SplitPart(read.ground, '\\');
  ASSERT_EQ(groups.size(), 14u);
  EXPECT_EQ(SplitAt(groups[4], '='), ground[4]);
  const EditorsPieces old = ReadEditorsLine("011");
  EXPECT_EQ(old.version, 1);
  EXPECT_EQ(old.artillery, "1");
  EXPECT_FALSE(old.hasGround);
  EXPECT_EQ(errorOf([] { ReadEditorsLine("x21*1"); }), platform::errTypeMismatch);

  // Each of the line's separators in a value is refused.
  for (const char* value : {"a=b", "a\\b", "a*b"}) {
    SCOPED_TRACE(value);
    ground[7][1] = value;
    EXPECT_NE(refusalOf([&] { EditorsLine({true, {}, false, ground}); }), "");
    artillery[3] = value;
    EXPECT_NE(refusalOf([&] { EditorsLine({false, artillery, true, {}}); }), "");
    ground[7][1] = artillery[3] = "ok";
  }
}

} // namespace
