// Text files on real files: line rules, record fields, encoding and errors.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/files/ansi.h"
#include "platform/files/context.h"
#include "platform/files/folders.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"
#include "tests/support/tempdir.h"

namespace {
using files::TextInput;
using files::TextOutput;
using testing_support::TempDir;

int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

struct LineCase {
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(TextInputLines, EndAtCrLfOrLoneCrAndKeepLoneLf) {
  const std::vector<LineCase> cases = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},           // the last line needs no line end
      {"a\rb\r", {"a", "b"}},           // a lone CR ends a line
      {"a\nb\r\nc", {"a\nb", "c"}},     // a lone LF stays in the line
      {"\n", {"\n"}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"x\n\r\n", {"x\n"}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    dir.write("t.txt", c.bytes);
    TextInput in(dir.win() + "t.txt");
    std::vector<std::string> lines;
    while (!in.atEnd()) lines.push_back(in.readLine());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(errorOf([&] { in.readLine(); }), platform::errPastEndOfFile);
  }
}

// A user's file: CR LF, LF and CR each end a line, and the file's first line end is told so
// that the file can be written back with it.
TEST(TextInputLines, AUsersFileEndsALineAtAnyLineEnd) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
    std::string lineEnd;
    bool lastLineEnded;
  };
  const std::vector<Case> cases = {
      {"", {}, "", false},
      {"a\r\nb\r\n", {"a", "b"}, "\r\n", true},
      {"a\nb\n", {"a", "b"}, "\n", true},
      {"a\rb\r", {"a", "b"}, "\r", true},
      {"a\nb", {"a", "b"}, "\n", false},
      {"a", {"a"}, "", false},
      {"\n\n", {"", ""}, "\n", true},
      {"a\n\r\nb", {"a", "", "b"}, "\n", false},   // mixed: the first one is the file's
      {"a\r\r\nb\n", {"a", "", "b"}, "\r", true},
      {"a\n\rb", {"a", "", "b"}, "\n", false},       // LF then CR: two line ends, not one
      {"a\n\n", {"a", ""}, "\n", true},               // a blank last line
      {"a\r\n\r\n", {"a", ""}, "\r\n", true},
      {"a\r\r", {"a", ""}, "\r", true},
      {"a\nb\r\nc\rd", {"a", "b", "c", "d"}, "\n", false},   // every kind in one file
      {"a\r\nb\nc\r", {"a", "b", "c"}, "\r\n", true},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    dir.write("t.txt", c.bytes);
    const files::UserLines read = files::ReadUserLines(dir.win() + "t.txt");
    EXPECT_EQ(read.lines, c.lines);
    EXPECT_EQ(read.lineEnd, c.lineEnd);
    EXPECT_EQ(read.lastLineEnded, c.lastLineEnded);

    // The same reading from an input opened for the data files' rule and switched over.
    TextInput in(dir.win() + "t.txt");
    in.setLineEnds(files::LineEnds::Any);
    std::vector<std::string> lines;
    while (!in.atEnd()) lines.push_back(in.readLine());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(errorOf([&] { in.readLine(); }), platform::errPastEndOfFile);
  }
  // The data files keep their strict reading: a lone LF is part of the line.
  dir.write("t.txt", "a\nb\r\n");
  TextInput data(dir.win() + "t.txt");
  EXPECT_EQ(data.readLine(), "a\nb");
  EXPECT_EQ(data.lineEnd(), "\r\n");
}

// The lines of a text split the plain way, one character at a time: for a user's file at CR LF,
// LF or CR; for a data file at CR LF or CR. With the first line end met, and whether the last
// line had one.
files::UserLines splitPlainly(const std::string& text, files::LineEnds ends) {
  files::UserLines split;
  std::string line;
  bool open = false;   // a line has begun and not ended
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool endsHere = c == '\r' || (c == '\n' && ends == files::LineEnds::Any);
    if (!endsHere) {
      line += c;
      open = true;
      continue;
    }
    std::string end(1, c);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') end += text[++i];
    if (split.lineEnd.empty()) split.lineEnd = end;
    split.lines.push_back(line);
    line.clear();
    open = false;
  }
  split.lastLineEnded = !open && !split.lines.empty();
  if (open) split.lines.push_back(line);
  return split;
}

// Every text of up to six characters of a, CR and LF, read by both rules, reads as the plain
// split reads it: CR LF, LF, lone CR, mixed, blank lines, with and without a final line end.
TEST(TextInputLines, EveryShortMixOfLineEndsReadsAsThePlainSplit) {
  TempDir dir;
  std::vector<std::string> texts{""};
  for (std::size_t from = 0; texts[from].size() < 6; ++from)
    for (char c : {'a', '\r', '\n'}) texts.push_back(texts[from] + c);
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    dir.write("t.txt", text);
    for (files::LineEnds ends : {files::LineEnds::Any, files::LineEnds::Data}) {
      const files::UserLines expected = splitPlainly(text, ends);
      TextInput in(dir.win() + "t.txt", ends);
      std::vector<std::string> lines;
      while (!in.atEnd()) lines.push_back(in.readLine());
      ASSERT_EQ(lines, expected.lines) << (ends == files::LineEnds::Any ? "any" : "data");
      ASSERT_EQ(in.lineEnd(), expected.lineEnd);
      if (!lines.empty()) {
        ASSERT_EQ(in.lastLineEnded(), expected.lastLineEnded);
      }
    }
  }
}

// A long file of each kind of line end reads line for line as its CR LF form.
TEST(TextInputLines, LongFilesOfEachLineEndReadAlike) {
  TempDir dir;
  std::string crlf;
  for (int i = 0; i < 20000; ++i) crlf += "  NORMFLY " + std::to_string(i) + ".00 " + std::string(i % 7, 'x') + "\r\n";
  std::vector<std::string> expected;
  for (std::size_t from = 0, end; (end = crlf.find("\r\n", from)) != std::string::npos; from = end + 2)
    expected.push_back(crlf.substr(from, end - from));
  auto replaced = [&](const std::string& by) {
    std::string out;
    for (std::size_t from = 0, end; (end = crlf.find("\r\n", from)) != std::string::npos; from = end + 2)
      out += crlf.substr(from, end - from) + by;
    return out;
  };
  for (const std::string& end : {std::string("\r\n"), std::string("\n"), std::string("\r")}) {
    SCOPED_TRACE(testing::PrintToString(end));
    dir.write("long.mis", replaced(end));
    const files::UserLines read = files::ReadUserLines(dir.win() + "long.mis");
    EXPECT_EQ(read.lines, expected);
    EXPECT_EQ(read.lineEnd, end);
    EXPECT_TRUE(read.lastLineEnded);
  }
}

// Reads fields by kinds ('T' text, 'I' integer) and gives them as texts.
std::vector<std::string> readFields(TextInput& in, std::string_view kinds) {
  std::vector<std::string> got;
  for (char k : kinds) got.push_back(k == 'T' ? in.readText() : std::to_string(in.readInteger()));
  return got;
}

struct RecordCase {
  std::string bytes;
  std::string kinds;
  std::vector<std::string> fields;
};

TEST(TextInputRecords, ReadFieldsByTheRecordRules) {
  const std::vector<RecordCase> cases = {
      {"\"a b\",12,\"c,d\"\r\n", "TIT", {"a b", "12", "c,d"}},
      // blanks and tabs before a field are skipped; after a closing quote all up to the comma
      {" \t\"x\"  junk ,  y  ,z\r\n", "TTT", {"x", "y", "z"}},
      // a line end ends a field: a short line goes on on the next line
      {"\"a\",\"b\"\r\n\"c\"\r\n", "TTT", {"a", "b", "c"}},
      {"a\rb", "TT", {"a", "b"}},
      {",,\r\nx", "TTTT", {"", "", "", "x"}},
      {"\r\nx", "TT", {"", "x"}},
      // only blanks are trimmed at the end, inner blanks stay; a lone LF is no line end
      {"a b  ,a\nb,c\t", "TTT", {"a b", "a\nb", "c\t"}},
      {"ab\"c\",d", "TT", {"ab\"c\"", "d"}},
      // a quoted field runs to the next quote, also over a line end
      {"\"ab,\r\nc\",d", "TT", {"ab,\r\nc", "d"}},
      {"\"abc", "T", {"abc"}},
      {"12,-7, 3 ,abc,,\"42\",4.5,5.5,12abc,+8,1e2\r\n", "IIIIIIIIIII",
       {"12", "-7", "3", "0", "0", "42", "4", "6", "12", "8", "100"}},
      {"32767,-32768", "II", {"32767", "-32768"}},
      {"1e-400,-0.5,2.5,0.0001e4,1d1", "IIIII", {"0", "0", "2", "1", "10"}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    dir.write("r.ini", c.bytes);
    TextInput in(dir.win() + "r.ini");
    EXPECT_EQ(readFields(in, c.kinds), c.fields);
    // The same fields as views, which stay what they were while reading goes on.
    TextInput again(dir.win() + "r.ini");
    std::vector<std::string_view> views;
    for (char k : c.kinds) {
      if (k == 'T') {
        views.push_back(again.readField());
      } else {
        again.readInteger();
        views.emplace_back();
      }
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
      if (c.kinds[i] == 'T') {
        EXPECT_EQ(views[i], c.fields[i]) << "field " << i + 1;
      }
    }
  }
}

TEST(TextInputRecords, BlankLinesAtTheEndAreNoRecord) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"\"a\",1\r\n", 1},         {"\"a\",1\r\n\r\n", 1}, {"\"a\",1\r\n \t\r\n\r\n", 1},
      {"\"a\",1", 1},               {"", 0},
      {"\r\n", 0},                  {"\"a\",1\r\n\"b\",2\n", 2},
  };
  TempDir dir;
  for (const auto& [bytes, count] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    dir.write("b.ini", bytes);
    TextInput in(dir.win() + "b.ini");
    int records = 0;
    for (; in.moreRecords(); ++records) readFields(in, "TI");
    EXPECT_EQ(records, count);
  }
}

TEST(TextInputRecords, FieldsAndLinesMix) {
  TempDir dir;
  dir.write("m.ini", "head, line\r\n\"r\",1\r\n\"s\" ,2 \r\ntail\r\n");
  TextInput in(dir.win() + "m.ini");
  EXPECT_EQ(in.readLine(), "head, line");
  EXPECT_EQ(readFields(in, "TITI"), (std::vector<std::string>{"r", "1", "s", "2"}));
  EXPECT_EQ(in.readLine(), "tail");
  EXPECT_TRUE(in.atEnd());
}

TEST(TextInputRecords, Errors) {
  struct Case {
    std::string bytes, kinds;
    int error;
  };
  const std::vector<Case> cases = {
      {"\"a\"\r\n", "TT", platform::errPastEndOfFile},
      {"1\r\n  ", "II", platform::errPastEndOfFile},
      {"", "T", platform::errPastEndOfFile},
      {"32768", "I", platform::errOverflow},
      {"-32769", "I", platform::errOverflow},
      {"99999999999999999999999", "I", platform::errOverflow},
      {"32767.5", "I", platform::errOverflow},
      {"1e400", "I", platform::errOverflow},
      {"-2e99999999", "I", platform::errOverflow},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    dir.write("e.ini", c.bytes);
    TextInput in(dir.win() + "e.ini");
    EXPECT_EQ(errorOf([&] { readFields(in, c.kinds); }), c.error);
  }
}

// A machine set to a decimal comma (de_DE, ru_RU) reads the data files as any other does.
TEST(TextInputRecords, NumbersReadTheSameUnderADecimalCommaLocale) {
  struct Restore {
    std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    ~Restore() { std::setlocale(LC_NUMERIC, saved.c_str()); }
  } restore;
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "scripts/install-deps makes this locale";
  TempDir dir;
  dir.write("n.ini", "5.5,2.5,-1.5,0.75e1\r\n");
  TextInput in(dir.win() + "n.ini");
  EXPECT_EQ(readFields(in, "IIII"), (std::vector<std::string>{"6", "2", "-2", "8"}));
  dir.write("o.ini", "32767.5");
  TextInput over(dir.win() + "o.ini");
  EXPECT_EQ(errorOf([&] { over.readInteger(); }), platform::errOverflow);
}

TEST(TextOutput, WritesLinesAndRecordsWithCrLfInAnsi) {
  TempDir dir;
  const std::string path = dir.win() + "o.ini";
  {
    TextOutput out(path);
    out.writeText("a, b");
    out.writeInteger(-5);
    out.writeText("");
    out.endRecord();
    out.writeInteger(7);
    out.endRecord();
    out.writeLine("Äldevrone \u20ac");
    out.write("x");
    out.writeText("q");   // a field after plain text is the first of its record
    out.close();
  }
  const std::string written = "\"a, b\",-5,\"\"\r\n7\r\n\xC4ldevrone \x80\r\nx\"q\"";
  EXPECT_EQ(TempDir::read(dir.path() / "o.ini"), written);
  {
    TextOutput out(path, TextOutput::Mode::Append);
    out.writeLine("more");
  }   // not closed: the file is as it was
  EXPECT_EQ(TempDir::read(dir.path() / "o.ini"), written);
  {
    TextOutput out(path, TextOutput::Mode::Append);
    out.writeLine("more");
    out.close();
  }
  EXPECT_EQ(TempDir::read(dir.path() / "o.ini"), written + "more\r\n");
  // Nothing beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(TextFiles, AllBytesRoundTrip) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += char(b);
  TempDir dir;
  dir.write("all.bin", bytes);
  std::string text;
  {
    TextInput in(dir.win() + "all.bin");
    text = in.readAll();
    EXPECT_TRUE(in.atEnd());
  }
  EXPECT_EQ(text, files::fromAnsi(bytes));
  {
    TextOutput out(dir.win() + "back.bin");
    out.write(text);
    out.close();
  }
  EXPECT_EQ(TempDir::read(dir.path() / "back.bin"), bytes);
}

// The rest of a file read whole: all of it from the start, then nothing; what follows a line read
// before; and a text kept for a span stays whole for the next reader of the span.
TEST(TextFiles, ReadAllGivesTheRestOnce) {
  TempDir dir;
  const std::string whole = "[MAIN]\r\n  MAP caf\xC3\xA9\r\n";
  dir.write("m.mis", "[MAIN]\r\n  MAP caf\xE9\r\n");
  const std::string path = dir.win() + "m.mis";
  {
    TextInput in(path);
    EXPECT_EQ(in.readAll(), whole);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(in.readAll(), "");
    EXPECT_EQ(errorOf([&] { in.readLine(); }), platform::errPastEndOfFile);
  }
  {
    TextInput in(path);
    EXPECT_EQ(in.readLine(), "[MAIN]");
    EXPECT_EQ(in.readAll(), "  MAP caf\xC3\xA9\r\n");
    EXPECT_EQ(in.readAll(), "");
  }
  files::FileContext context;
  files::FileContext::Use use{context};
  files::KeptReads kept{context};
  for (int reader = 1; reader <= 2; ++reader) {
    TextInput in(path);
    EXPECT_TRUE(in.kept());
    EXPECT_EQ(in.readAll(), whole) << "reader " << reader;
  }
}

// A file's bytes decoded where they lie give the text a copy gives, whether the string has room
// for the longer text or must grow.
TEST(TextFiles, DecodingInPlaceIsDecoding) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  const std::vector<std::string> cases = {"", "plain ASCII, longer than a word", "\xE9", "J\xE4ger", "caf\xE9",
                                          "\x80\x81\x9F\xA0\xFF end", all, all + all};
  for (const std::string& bytes : cases) {
    for (std::size_t room : {std::size_t{0}, bytes.size(), 4 * bytes.size()}) {
      std::string text = bytes;
      text.reserve(bytes.size() + room);
      files::decodeAnsi(text);
      EXPECT_EQ(text, files::fromAnsi(bytes)) << testing::PrintToString(bytes) << " with room " << room;
    }
  }
}

TEST(TextFiles, OpenErrors) {
  TempDir dir;
  dir.write("sub/f.txt", "x");
  const std::string root = dir.win();
  struct Case {
    std::string name;
    std::function<void()> open;
    int error;
  };
  const std::vector<Case> cases = {
      {"missing file", [&] { TextInput in(root + "none.txt"); }, platform::errFileNotFound},
      {"missing folder", [&] { TextInput in(root + "no\\f.txt"); }, platform::errPathNotFound},
      {"a folder", [&] { TextInput in(root + "sub"); }, platform::errPathFileAccess},
      {"a file on the way", [&] { TextInput in(root + "sub\\f.txt\\g.txt"); }, platform::errPathNotFound},
      {"write, missing folder", [&] { TextOutput out(root + "no\\f.txt"); }, platform::errPathNotFound},
      {"write, a folder", [&] { TextOutput out(root + "sub\\"); }, platform::errPathFileAccess},
      {"write, unmapped drive", [&] { TextOutput out("Q:\\f.txt"); }, platform::errPathNotFound},
      {"write, a device", [&] { TextOutput out("/dev/full"); out.writeLine("x"); out.close(); },
       platform::errPathFileAccess},
      {"read after close", [&] { TextInput in(root + "sub\\f.txt"); in.close(); in.readLine(); },
       platform::errBadFileName},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.open), c.error) << c.name;
}

// Within a span of kept reads a file is read from the disk once, yet every change made through
// the file layer shows at the next read, and a file open for writing is read as the disk holds it.
TEST(KeptReads, ReadOnceButSeeEveryChangeOfTheFileLayer) {
  TempDir dir;
  files::FileContext context;
  files::FileContext::Use use{context};
  const std::string a = dir.win() + "a.txt";
  const std::string b = dir.win() + "b.txt";
  auto first = [](const std::string& path) { return TextInput(path).readLine(); };
  dir.write("a.txt", "1\r\n");
  dir.write("b.txt", "x\r\n");
  {
    files::KeptReads kept{context};
    EXPECT_EQ(first(a), "1");
    dir.write("a.txt", "2\r\n");   // behind the file layer's back: the kept text stays
    EXPECT_EQ(first(a), "1");
    struct Change {
      std::string name;
      std::function<void()> make;
      std::string seen;
    };
    const std::vector<Change> changes = {
        {"a write",
         [&] {
           TextOutput out(a);
           out.writeLine("3");
           out.close();
         },
         "3"},
        {"a copy", [&] { files::copyFile(b, a); }, "x"},
        {"a deletion and a new file",
         [&] {
           files::deleteFile(a);
           TextOutput out(a, TextOutput::Mode::Append);
           out.writeLine("4");
           out.close();
         },
         "4"},
        {"a new folder", [&] { dir.write("a.txt", "5\r\n"); files::makeFolder(dir.win() + "sub"); }, "5"},
    };
    for (const Change& c : changes) {
      c.make();
      EXPECT_EQ(first(a), c.seen) << c.name;
    }
    // Open for writing: the file is as it was until it is closed, and what a read finds then
    // is not kept.
    TextOutput out(a);
    EXPECT_EQ(TextInput(a).readAll(), "5\r\n");
    out.writeLine("6");
    out.close();
    EXPECT_EQ(first(a), "6");
  }
  // Out of the span nothing is kept.
  dir.write("a.txt", "7\r\n");
  EXPECT_EQ(first(a), "7");
  // A missing file is never kept: it is read once it is there.
  files::KeptReads kept{context};
  const std::string c = dir.win() + "c.txt";
  EXPECT_EQ(errorOf([&] { first(c); }), platform::errFileNotFound);
  dir.write("c.txt", "8\r\n");
  EXPECT_EQ(first(c), "8");
}

// A file read under one spelling of its path and written under another is read anew: the kept
// read is dropped whichever spelling each uses, with "." and ".." names and doubled separators.
TEST(KeptReads, AWriteUnderAnotherSpellingOfThePathDropsTheKeptRead) {
  TempDir dir;
  files::FileContext context;
  files::FileContext::Use use{context};
  files::makeFolder(dir.win() + "sub");
  const std::vector<std::string> spellings = {dir.win() + "a.txt", dir.win() + ".\\a.txt",
                                              dir.win() + "sub\\..\\a.txt", dir.win() + "sub\\\\..\\a.txt"};
  auto first = [](const std::string& path) { return TextInput(path).readLine(); };
  int written = 0;
  for (const std::string& read : spellings)
    for (const std::string& write : spellings) {
      SCOPED_TRACE(read + " read, " + write + " written");
      dir.write("a.txt", "old\r\n");
      files::KeptReads kept{context};
      EXPECT_EQ(first(read), "old");
      const std::string text = std::to_string(++written);
      files::rewriteWhole(write, [&](TextOutput& out) { out.writeLine(text); });
      EXPECT_EQ(first(read), text);
      EXPECT_EQ(first(write), text);
    }
}

// Within a span, whether a file, a folder or a pattern's files are there is asked of the disk once,
// yet every change made through the file layer shows at once; a change under way counts with
// what it makes and removes before it reaches the disk.
TEST(KeptReads, WhetherAFileIsThereIsAskedOnceButEveryChangeOfTheFileLayerShows) {
  TempDir dir;
  files::FileContext context;
  files::FileContext::Use use{context};
  const std::string a = dir.win() + "a.txt", b = dir.win() + "b.txt", pattern = dir.win() + "*.txt",
                    sub = dir.win() + "sub";
  struct Seen {
    bool a, pattern, sub;
    bool operator==(const Seen&) const = default;
  };
  auto seen = [&] { return Seen{files::exists(a), files::exists(pattern), files::exists(sub)}; };
  files::KeptReads kept{context};
  EXPECT_EQ(seen(), (Seen{false, false, false}));
  dir.write("a.txt", "1\r\n");   // behind the file layer's back: the answers stay
  EXPECT_EQ(seen(), (Seen{false, false, false}));
  struct Change {
    std::string name;
    std::function<void()> make;
    Seen after;
  };
  const std::vector<Change> changes = {
      {"a new folder", [&] { files::makeFolder(sub); }, {true, true, true}},
      {"a deletion", [&] { files::deleteFile(a); }, {false, false, true}},
      {"another file written", [&] { files::rewriteWhole(b, [](TextOutput& out) { out.writeLine("2"); }); },
       {false, true, true}},
      {"a folder removed", [&] { files::removeFolder(sub); }, {false, true, false}},
      {"a set that writes one and removes another",
       [&] {
         files::FileSet set;
         set.write(a).writeLine("3");
         set.remove(b);
         set.commit();
       },
       {true, true, false}},
      {"a copy", [&] { files::copyFile(a, b); }, {true, true, false}},
  };
  for (const Change& c : changes) {
    c.make();
    EXPECT_EQ(seen(), c.after) << c.name;
  }
  const std::string c = dir.win() + "c.dat";
  EXPECT_FALSE(files::exists(c));
  {
    files::FileSet change;
    change.gather();
    files::rewriteWhole(c, [](TextOutput& out) { out.writeLine("4"); });
    files::deleteFile(a);
    EXPECT_TRUE(files::exists(c));
    EXPECT_TRUE(files::exists(dir.win() + "*.dat"));
    EXPECT_FALSE(files::exists(a));
    change.abandon();
  }
  // Nothing of an abandoned change is there.
  EXPECT_FALSE(files::exists(c));
  EXPECT_TRUE(files::exists(a));
}

// A file written, alone or with others, drops what was kept of it and of nothing else: a change
// to one file changes no other. The work kept beside a text goes with it, and a text read anew
// has none.
TEST(KeptReads, AWriteDropsTheFilesWrittenWithTheirWork) {
  TempDir dir;
  files::FileContext context;
  files::FileContext::Use use{context};
  const std::string a = dir.win() + "a.txt", b = dir.win() + "b.txt", c = dir.win() + "c.txt";
  auto first = [](const std::string& path) { return TextInput(path).readLine(); };
  auto work = [](const std::string& path) { return TextInput(path).keptWork(); };
  auto give = [](const std::string& path, int value) { TextInput(path).keepWork(std::make_shared<int>(value)); };
  dir.write("a.txt", "1\r\n");
  dir.write("b.txt", "1\r\n");
  dir.write("c.txt", "1\r\n");
  {
    TextInput outside(a);   // no span: nothing kept, no work kept
    EXPECT_FALSE(outside.kept());
    outside.keepWork(std::make_shared<int>(0));
    EXPECT_EQ(outside.keptWork(), nullptr);
  }
  files::KeptReads kept{context};
  for (const std::string& path : {a, b, c}) {
    EXPECT_EQ(first(path), "1");
    EXPECT_TRUE(TextInput(path).kept());
    EXPECT_EQ(work(path), nullptr);
    give(path, 1);
  }
  // Behind the layer's back: all stay as read.
  dir.write("a.txt", "2\r\n");
  dir.write("b.txt", "2\r\n");
  dir.write("c.txt", "2\r\n");
  {
    TextOutput out(a);
    EXPECT_EQ(first(b), "1");   // another file's read stays kept while one is written
    out.writeLine("3");
    out.close();
  }
  EXPECT_EQ(first(a), "3");
  EXPECT_EQ(work(a), nullptr);
  EXPECT_EQ(first(b), "1");
  EXPECT_EQ(*std::static_pointer_cast<int>(work(b)), 1);
  // Two files written together.
  files::rewriteWhole(b, [](TextOutput& out) { out.writeLine("4"); });
  EXPECT_EQ(first(b), "4");
  EXPECT_EQ(work(b), nullptr);
  EXPECT_EQ(first(c), "1");
  {
    files::FileSet set;
    set.write(a).writeLine("5");
    set.write(c).writeLine("5");
    set.commit();
  }
  EXPECT_EQ(first(a), "5");
  EXPECT_EQ(first(c), "5");
  EXPECT_EQ(work(c), nullptr);
  // Work kept beside the new text is that text's.
  give(c, 6);
  EXPECT_EQ(*std::static_pointer_cast<int>(work(c)), 6);
  files::deleteFile(dir.win() + "b.txt");
  EXPECT_EQ(work(c), nullptr);
}

// A file that a set moves into another's place is gone from where it was read: a read of it
// there finds no file, and the place reads the moved text.
TEST(KeptReads, AFileMovedAwayIsNoLongerReadWhereItWas) {
  TempDir dir;
  files::FileContext context;
  files::FileContext::Use use{context};
  const std::string from = dir.win() + "from.txt", to = dir.win() + "to.txt";
  auto first = [](const std::string& path) { return TextInput(path).readLine(); };
  files::rewriteWhole(from, [](TextOutput& out) { out.writeLine("new"); });
  dir.write("to.txt", "old\r\n");
  files::KeptReads kept{context};
  EXPECT_EQ(first(from), "new");
  EXPECT_EQ(first(to), "old");
  {
    files::FileSet set;
    set.move(from, to);
    set.commit();
  }
  EXPECT_EQ(first(to), "new");
  EXPECT_EQ(errorOf([&] { first(from); }), platform::errFileNotFound);
}

// Each program keeps its own reads: the same path goes where its own map takes it, and a change
// made while another program's context was in use shows when the first one comes back.
TEST(KeptReads, EachContextKeepsItsOwn) {
  TempDir dir;
  dir.write("one/f.txt", "1\r\n");
  dir.write("two/f.txt", "2\r\n");
  files::FileContext one, two;
  one.paths().setDriveMapping('c', dir.path() / "one");
  two.paths().setDriveMapping('c', dir.path() / "two");
  auto first = [] { return TextInput("C:\\f.txt").readLine(); };
  files::FileContext::Use useOne{one};
  files::KeptReads keptOne{one};
  EXPECT_EQ(first(), "1");
  {
    files::FileContext::Use useTwo{two};
    files::KeptReads keptTwo{two};
    EXPECT_EQ(first(), "2");
    TextOutput out(dir.win() + "one\\f.txt");
    out.writeLine("3");
    out.close();
    EXPECT_EQ(first(), "2");
  }
  EXPECT_EQ(first(), "3");
}

} // namespace
