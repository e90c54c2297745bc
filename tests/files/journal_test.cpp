// A change of several files that a program stopped midway left half-made: the next start, or
// the next change, finishes it or undoes it, and nothing of it stays beside the files. And the
// change under way of a command: what the program reads while it gathers, and what reaches the
// disk at its commit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/files/context.h"
#include "platform/files/folders.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"
#include "tests/support/tempdir.h"
#include "tests/support/traced_child.h"

namespace {

namespace fs = std::filesystem;
using files::TextInput;
using files::TextOutput;
using testing_support::AtCall;
using testing_support::SystemCall;
using testing_support::TempDir;

using Tree = std::map<std::string, std::string>;

// Every file below a folder, with its bytes.
Tree readTree(const fs::path& root) {
  Tree tree;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) tree[fs::relative(entry.path(), root).generic_string()] = TempDir::read(entry.path());
  return tree;
}

const testing_support::CallNumbers kChangesFiles{testing_support::kRenameCalls, testing_support::kDeleteCalls};
const testing_support::CallNumbers kFlushes{SYS_fsync, SYS_fdatasync};

// A program's files: its own folder, where it keeps the record of its changes, and two folders
// of files that a change must keep in agreement; these may lie on another disk, reached through
// links the player made.
struct Folders {
  TempDir dir;
  TempDir disk;
  std::string program = dir.win() + "prog\\";
  std::string a = dir.win() + "a\\";
  std::string b = dir.win() + "b\\";

  explicit Folders(bool linked = false) {
    dir.write("prog/keep.ini", "the program's\r\n");
    dir.write("a/one.ini", "old one\r\n");
    dir.write("a/two.ini", "old two\r\n");
    dir.write("a/gone.ini", "old gone\r\n");
    dir.write("b/three.ini", "old three\r\n");
    if (linked)
      for (const char* folder : {"a", "b"}) {
        fs::rename(dir.path() / folder, disk.path() / folder);
        fs::create_directory_symlink(disk.path() / folder, dir.path() / folder);
      }
  }
  // Every file, the other disk's under "disk/".
  Tree read() const {
    Tree tree = readTree(dir.path());
    for (const auto& [name, bytes] : readTree(disk.path())) tree["disk/" + name] = bytes;
    return tree;
  }
};

// Three files replaced, one made, one removed and one rewritten through a copy, in two folders.
void change(const Folders& f) {
  files::FileSet set;
  set.write(f.a + "one.ini").writeLine("new one");
  set.write(f.a + "two.ini").writeLine("new two");
  set.write(f.b + "made.ini").writeLine("made");
  set.remove(f.a + "gone.ini");
  files::rewriteThroughCopy(set, f.b + "three.ini", ".copy", [](TextInput& in, TextOutput& out) {
    out.writeLine(in.readLine() + " and new");
  });
  set.commit();
}

// A change stopped at any rename, delete or flush is all old or all new after the next start or
// the next change; so it is where its folders lie on another disk, reached through links the
// player made. No stop leads to a notice.
TEST(Journal, AChangeStoppedAtAnyRenameDeleteOrFlushIsWholeAtTheNextStartOrTheNextChange) {
  // What the folders hold before the change and after it, unlinked and linked.
  Tree before[2], after[2];
  for (const bool linked : {false, true}) {
    const Folders once(linked);
    files::FileContext context;
    context.keepChangesIn(once.program, {once.dir.win()});
    before[linked] = once.read();
    {
      files::FileContext::Use use{context};
      change(once);
    }
    after[linked] = once.read();
    ASSERT_NE(before[linked], after[linked]);
    EXPECT_EQ(after[linked].count("prog/changes.~journal"), 0u);
  }

  struct Way {
    const char* name;
    const testing_support::CallNumbers& stopsAt;
    bool nextStart;   // else: the next change of the same program finds what was left
    bool linked;
  };
  const Way ways[] = {{"a rename or a delete, the next start", kChangesFiles, true, false},
                      {"a flush, the next start", kFlushes, true, false},
                      {"a rename or a delete, the next change", kChangesFiles, false, false},
                      {"a rename or a delete in linked folders, the next start", kChangesFiles, true, true},
                      {"a rename or a delete in linked folders, the next change", kChangesFiles, false, true}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    int points = 0, oldOnes = 0, newOnes = 0;
    for (int k = 1;; ++k) {
      SCOPED_TRACE("stopped at call " + std::to_string(k));
      const Folders f(way.linked);
      files::FileContext program;
      program.keepChangesIn(f.program, {f.dir.win()});
      int seen = 0;
      const testing_support::TracedEnd end = testing_support::RunTraced(
          [&] {
            files::FileContext::Use use{program};
            change(f);
            return 0;
          },
          {way.stopsAt}, [&](const SystemCall&) { return ++seen == k ? AtCall::Kill : AtCall::Go; });
      if (!end.killed) {
        EXPECT_EQ(end.exitCode, 0);
        break;
      }
      ++points;
      testing::internal::CaptureStderr();
      if (way.nextStart) {
        files::FileContext next;
        next.keepChangesIn(f.program, {f.dir.win()});
        EXPECT_EQ(next.takeNotices().notices, std::vector<std::string>());
      } else {
        files::FileContext::Use use{program};
        files::rewriteWhole(f.program + "keep.ini", [](TextOutput& out) { out.writeLine("the program's"); });
        EXPECT_EQ(program.takeNotices().notices, std::vector<std::string>());
      }
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
      const Tree now = f.read();
      // All as it was, or all new; nothing beside the files.
      EXPECT_TRUE(now == before[way.linked] || now == after[way.linked]) << [&] {
        std::string files;
        for (const auto& [name, bytes] : now) files += name + ": " + bytes + "\n";
        return files;
      }();
      oldOnes += now == before[way.linked];
      newOnes += now == after[way.linked];
    }
    EXPECT_GE(points, 4);
    // Some stops came before the change was decided, some after.
    if (&way.stopsAt == &kChangesFiles) {
      EXPECT_GT(newOnes, 0);
    } else {
      EXPECT_GT(oldOnes, 0);
    }
  }
}

// The change made by a program of the folders and stopped at its first rename, once it was
// decided (see Journal); whether it was stopped there.
bool stoppedOnceDecided(const Folders& f) {
  files::FileContext program;
  program.keepChangesIn(f.program, {f.dir.win()});
  return testing_support::RunTraced(
             [&] {
               files::FileContext::Use use{program};
               change(f);
               return 0;
             },
             {testing_support::kRenameCalls}, [&](const SystemCall&) { return AtCall::Kill; })
      .killed;
}

// A start over the folders' program: what it tells the player.
std::vector<std::string> startOver(const Folders& f) {
  files::FileContext next;
  next.keepChangesIn(f.program, {f.dir.win()});
  return next.takeNotices().notices;
}

// Stopped after the change was decided; then the player points one folder's link elsewhere, at a
// copy of the folder as it was. The record says which folder each of the change's folders was
// when it began: the start finishes the change in the folder that is still the same, leaves
// alone the one the link names now and the one it named before, sets the record aside, and says
// so once, naming the file and both folders.
TEST(Journal, AFolderThatALinkChangedSinceTheChangeBeganIsLeftAlone) {
  const Folders f(true);
  fs::copy(f.disk.path() / "b", f.disk.path() / "b of before");
  ASSERT_TRUE(stoppedOnceDecided(f));
  const fs::path record = f.dir.path() / "prog" / "changes.~journal";
  const std::string written = TempDir::read(record);
  // Readable by a person: what it is, then each folder of the change as spelt and where it lay.
  EXPECT_EQ(written.rfind("# AldevroneFB: the changes of files under way, form 2\n", 0), 0u) << written;
  for (const char* folder : {"a", "b"}) {
    struct stat status {};
    ASSERT_EQ(::stat((f.disk.path() / folder).c_str(), &status), 0);
    EXPECT_NE(written.find("\t" + (f.dir.path() / folder).string() + "\t" + (f.disk.path() / folder).string() + "\t" +
                           std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + "\n"),
              std::string::npos)
        << written;
  }
  const Tree killed = f.read();
  fs::remove(f.dir.path() / "b");
  fs::create_directory_symlink(f.disk.path() / "b of before", f.dir.path() / "b");

  testing::internal::CaptureStderr();
  files::FileContext next;
  next.keepChangesIn(f.program, {f.dir.win()});
  const std::string said = testing::internal::GetCapturedStderr();
  const std::vector<std::string> told = next.takeNotices().notices;
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(said, told[0] + "\n");
  EXPECT_EQ(next.takeNotices().notices, std::vector<std::string>());   // once
  const std::string aside = (f.dir.path() / "prog" / "changes.~journal.set-aside").string();
  EXPECT_EQ(told[0].rfind("The record of unfinished changes \"" + record.string() + "\" names \"" +
                              (f.dir.path() / "b").string() + "/",
                          0),
            0u)
      << told[0];
  EXPECT_NE(told[0].find("\" in a folder that was \"" + (f.disk.path() / "b").string() + "\" when the change began and is \"" +
                         (f.disk.path() / "b of before").string() + "\" now"),
            std::string::npos)
      << told[0];
  EXPECT_NE(told[0].find("set aside as \"" + aside + "\"."), std::string::npos) << told[0];
  EXPECT_EQ(TempDir::read(aside), written);
  const Tree now = f.read();
  // a/ is finished; b/ of before is as the player put it; what the stop left in the b/ the link
  // named is as it was left.
  auto below = [](const Tree& tree, const std::string& folder) {
    Tree files;
    for (const auto& [name, bytes] : tree)
      if (name.rfind(folder, 0) == 0) files[name.substr(folder.size())] = bytes;
    return files;
  };
  EXPECT_EQ(below(now, "disk/a/"), (Tree{{"one.ini", "new one\r\n"}, {"two.ini", "new two\r\n"}}));
  EXPECT_EQ(below(now, "disk/b/"), below(killed, "disk/b/"));
  EXPECT_EQ(readTree(f.disk.path() / "b of before"), (Tree{{"three.ini", "old three\r\n"}}));
}

// What a start keeps of a record is written before the record goes: its copy set aside, or what
// of it waits for folders that are away. Where that write fails (a folder stands at the name it
// goes to), the record it came from stays at its name as it was, and the player is told so: of
// the record of changes and of the record of what waits alike.
TEST(Journal, ARecordStaysAsItWasWhereWhatIsKeptOfItCannotBeWritten) {
  auto away = [](const Folders& f, const char* folder) {
    fs::rename(f.disk.path() / folder, f.disk.path() / (std::string(folder) + " away"));
  };
  struct Case {
    const char* what;
    std::function<void(const Folders&)> since;   // what the player did since the stop
    const char* blocked;                         // the name beside the records that a folder takes
    const char* stays;                           // the record that stays as it was
    const char* said;                            // what its notice says of it
  };
  const Case cases[] = {
      {"what waits, from the record of changes", [&](const Folders& f) { away(f, "b"); },
       "changes.~journal.pending.~new", "changes.~journal",
       "\" names files in folders that are not there now, and what it says of them could not be kept for when they "
       "are back in \""},
      {"the record of changes, set aside",
       [](const Folders& f) {
         fs::copy(f.disk.path() / "b", f.disk.path() / "b of before");
         fs::remove(f.dir.path() / "b");
         fs::create_directory_symlink(f.disk.path() / "b of before", f.dir.path() / "b");
       },
       "changes.~journal.set-aside", "changes.~journal", "\" now, changed by a link since: the files there are left as they are, and it could not be set aside as \""},
      {"the record of what waits, set aside",
       [&](const Folders& f) {
         away(f, "b");
         startOver(f);
         const fs::path pending = f.dir.path() / "prog" / "changes.~journal.pending";
         std::string later = TempDir::read(pending);
         later.replace(later.find("form 2\n"), 7, "form 3\n");
         f.dir.write("prog/changes.~journal.pending", later);
       },
       "changes.~journal.pending.set-aside", "changes.~journal.pending",
       "\" is of a later form than this AldevroneFB reads: the files it names are left as they are, and it could not be "
       "set aside as \""},
      {"the record of what waits, written anew",
       [&](const Folders& f) {
         away(f, "a");
         away(f, "b");
         startOver(f);
         fs::rename(f.disk.path() / "a away", f.disk.path() / "a");
       },
       "changes.~journal.pending.~new", "changes.~journal.pending", "\" could not be written anew ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Folders f(true);
    ASSERT_TRUE(stoppedOnceDecided(f));
    c.since(f);
    const fs::path prog = f.dir.path() / "prog";
    f.dir.write("prog/" + std::string(c.blocked) + "/in the way", "");
    const std::string record = TempDir::read(prog / c.stays);
    testing::internal::CaptureStderr();
    const std::vector<std::string> told = startOver(f);
    const std::string said = testing::internal::GetCapturedStderr();
    const Tree now = readTree(prog);
    EXPECT_EQ(now, (Tree{{"keep.ini", "the program's\r\n"}, {c.stays, record}, {c.blocked + std::string("/in the way"), ""}}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(said, told[0] + "\n");
    EXPECT_EQ(told[0].rfind("The record of unfinished changes \"" + (prog / c.stays).string() + "\"", 0), 0u) << told[0];
    EXPECT_NE(told[0].find(c.said), std::string::npos) << told[0];
    EXPECT_TRUE(told[0].ends_with("): the record is kept as it is, and is read again at the next start.")) << told[0];
  }
}

// A record of a later form than this program reads - one that may say more than it knows, or one
// whose first line tells no form - is acted on in nothing: it is set aside whole, with its notice.
TEST(Journal, ARecordOfALaterFormIsSetAsideWithoutActingOnIt) {
  const Folders f;
  const std::string a = (f.dir.path() / "a").string();
  const std::string lines = "+\t1\t" + a + "/one.ini.~new\t" + a + "/one.ini\to\n-\t1\t" + a + "/gone.ini\n!\t1\n";
  for (const char* head : {"# AldevroneFB: the changes of files under way, form 3\n", "# AldevroneFB: the changes\n",
                           "# AldevroneFB: the changes of files under way, form 99999999999\n"}) {
    SCOPED_TRACE(head);
    fs::remove(f.dir.path() / "prog" / "changes.~journal.set-aside");
    f.dir.write("a/one.ini.~new", "new one\r\n");
    const Tree before = readTree(f.dir.path());
    f.dir.write("prog/changes.~journal", head + lines);
    testing::internal::CaptureStderr();
    files::FileContext next;
    next.keepChangesIn(f.program, {f.dir.win()});
    const std::string said = testing::internal::GetCapturedStderr();
    Tree now = readTree(f.dir.path());
    EXPECT_EQ(now["prog/changes.~journal.set-aside"], head + lines);
    now.erase("prog/changes.~journal.set-aside");
    EXPECT_EQ(now, before);
    const std::vector<std::string> told = next.takeNotices().notices;
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(said, told[0] + "\n");
    EXPECT_NE(told[0].find("is of a later form than this AldevroneFB reads"), std::string::npos) << told[0];
  }
}

// A record escaped as the journal writes its paths: tab between the fields.
std::string recordLine(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
  return line + "\n";
}

// What a start tells of the parts of changes that wait for their folders: each folder is not
// there, or another folder stands at its place; a folder that a link led elsewhere when the
// changes began is named with the folder it was then, any other once. The words are right for
// one change or folder and for several.
TEST(Journal, WhatWaitsForFoldersIsToldInWordsRightForOneAndForSeveral) {
  enum How { Gone, Replaced, GoneLinked };
  struct Case {
    std::vector<How> folders;   // "a", "b", "c" in turn
    std::vector<bool> decided;  // of each change, which has files in every folder
    std::string said;           // after "keeps what "
  };
  const std::string tail = ", and the files there are left as they are till then.";
  const Case cases[] = {
      {{Gone}, {true}, "a change left in \"@a\", which is not there now: the change is finished there once that very "
                       "folder is back"},
      {{GoneLinked}, {false}, "a change left in \"@a\" (the folder \"#a\" when the change began), which is not there "
                              "now: the change is undone there once that very folder is back"},
      {{Replaced}, {true}, "a change left in \"@a\", where another folder stands now: the change is finished there "
                           "once that very folder is back"},
      {{Gone, Gone}, {true}, "a change left in \"@a\", which is not there now, and in 1 other folder, which is not "
                             "there either: the change is finished in each once that very folder is back"},
      {{Replaced, Replaced}, {true}, "a change left in \"@a\", where another folder stands now, and in 1 other "
                                     "folder, where another folder stands too: the change is finished in each once "
                                     "that very folder is back"},
      {{Gone, Replaced}, {true}, "a change left in \"@a\", which is not there now, and in 1 other folder, where "
                                 "another folder stands now: the change is finished in each once that very folder "
                                 "is back"},
      {{Replaced, Gone}, {true}, "a change left in \"@a\", where another folder stands now, and in 1 other folder, "
                                 "which is not there now: the change is finished in each once that very folder is "
                                 "back"},
      {{Gone, GoneLinked, Gone}, {true}, "a change left in \"@a\", which is not there now, and in 2 other folders, "
                                         "which are not there either: the change is finished in each once that very "
                                         "folder is back"},
      {{Gone, Replaced, Replaced}, {true}, "a change left in \"@a\", which is not there now, and in 2 other folders, "
                                           "where other folders stand now: the change is finished in each once that "
                                           "very folder is back"},
      {{Replaced, Replaced, Replaced}, {true}, "a change left in \"@a\", where another folder stands now, and in 2 "
                                               "other folders, where other folders stand too: the change is finished "
                                               "in each once that very folder is back"},
      {{Replaced, Gone, Replaced}, {true}, "a change left in \"@a\", where another folder stands now, and in 2 other "
                                           "folders, which are not there now or where other folders stand now: the "
                                           "change is finished in each once that very folder is back"},
      {{GoneLinked}, {true, true}, "2 changes left in \"@a\" (the folder \"#a\" when the changes began), which is "
                                   "not there now: the changes are finished there once that very folder is back"},
      {{Gone, Gone}, {true, false}, "2 changes left in \"@a\", which is not there now, and in 1 other folder, which "
                                    "is not there either: the changes are finished or undone, each as its record "
                                    "says, in each once that very folder is back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    TempDir dir, disk;
    std::string record = "# AldevroneFB: the changes of files under way, form 2\n";
    for (std::size_t change = 1; change <= c.decided.size(); ++change) {
      const std::string number = std::to_string(change);
      for (std::size_t i = 0; i < c.folders.size(); ++i) {
        const fs::path folder = dir.path() / std::string(1, static_cast<char>('a' + i));
        std::string then = folder.string(), identity = "1:2";
        if (c.folders[i] == GoneLinked) then = (disk.path() / folder.filename()).string();
        if (c.folders[i] == Replaced) {
          // Not the folder the change began in: its file number is another.
          fs::create_directory(folder);
          struct stat status {};
          ASSERT_EQ(::stat(folder.c_str(), &status), 0);
          identity = std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino + 1);
        }
        record += recordLine({"@", number, folder.string(), then, identity}) +
                  recordLine({"+", number, (folder / "x.ini.~new").string(), (folder / "x.ini").string(), "o"});
      }
      if (c.decided[change - 1]) record += recordLine({"!", number});
    }
    dir.write("prog/changes.~journal", record);
    std::string expected = c.said + tail;
    for (std::size_t at; (at = expected.find('@')) != std::string::npos;) expected.replace(at, 1, dir.path().string() + "/");
    for (std::size_t at; (at = expected.find('#')) != std::string::npos;) expected.replace(at, 1, disk.path().string() + "/");
    testing::internal::CaptureStderr();
    files::FileContext next;
    next.keepChangesIn(dir.win() + "prog\\", {dir.win()});
    testing::internal::GetCapturedStderr();
    const files::RecoveryNotices told = next.takeNotices();
    EXPECT_EQ(told.notices, std::vector<std::string>{"The record of unfinished changes \"" +
                                                     (dir.path() / "prog" / "changes.~journal.pending").string() +
                                                     "\" keeps what " + expected});
    EXPECT_FALSE(told.recordSetAside);
  }
}

// A record that names files elsewhere - one written by hand, or one that came with a folder
// moved or copied from another place - acts only on the files below the folders the program
// writes as the disk resolves them; the others stay as they are, and the record is set aside
// with one line saying so. A file named through a link inside the folders - one that points out
// of them, or the first of a chain that leads out - is a file elsewhere, whatever the entry asks.
TEST(Journal, ARecordNamingFilesOutsideTheFoldersTheProgramWritesLeavesThemAlone) {
  const Folders f;
  TempDir elsewhere;
  elsewhere.write("victim.txt", "the user's\n");
  elsewhere.write("kept.txt", "kept\n");
  elsewhere.write("kept.txt.~new", "over it\n");
  elsewhere.write("kept.txt.~old", "the user's old\n");
  elsewhere.write("work.copy", "a file of the user's\n");
  TempDir between;   // where the second link of a chain stands
  fs::create_directory_symlink(elsewhere.path(), f.dir.path() / "a" / "out");
  fs::create_directory_symlink(elsewhere.path(), between.path() / "second");
  fs::create_directory_symlink(between.path() / "second", f.dir.path() / "b" / "first");
  // A relative path names a file of the folder the program was started in.
  elsewhere.write("started here/relative.txt", "relative\n");
  const fs::path startedIn = fs::current_path();
  fs::current_path(elsewhere.path() / "started here");
  const std::string outside = elsewhere.path().string();
  const std::string a = (f.dir.path() / "a").string();
  struct Case {
    std::string what;
    std::string records;
    bool insideDone;   // the change's own file below the program's folders is finished
  };
  std::vector<Case> cases{
      {"a removal outside",
       recordLine({"+", "1", a + "/one.ini.~new", a + "/one.ini", "o"}) + recordLine({"-", "1", outside + "/victim.txt"}) +
           recordLine({"!", "1"}),
       true},
      {"a new content outside, put in place",
       recordLine({"+", "1", outside + "/kept.txt.~new", outside + "/kept.txt", "o"}) + recordLine({"!", "1"}), false},
      {"a new content from outside over a file of the program's",
       recordLine({"+", "1", outside + "/victim.txt", a + "/two.ini", "o"}) + recordLine({"!", "1"}), false},
      {"a work copy outside", recordLine({"~", "1", outside + "/work.copy"}), false},
      {"a relative path", recordLine({"-", "1", "relative.txt"}) + recordLine({"!", "1"}), false},
      {"a way out of the program's folder",
       recordLine({"-", "1", a + "/../../" + elsewhere.path().filename().string() + "/victim.txt"}) +
           recordLine({"!", "1"}),
       false},
  };
  // The same in the form that says which folder each lay in when the change began, each as it is
  // now: a record that says so of a folder spelt outside is no more believed.
  const std::size_t spelledOutside = cases.size();
  for (std::size_t i = 0; i < spelledOutside; ++i) {
    std::string folders, seen;
    for (std::size_t at = 0, end; (end = cases[i].records.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = cases[i].records.substr(at, end - at);
      if (line[0] == '!') continue;
      for (std::size_t tab = line.find('\t', 2); tab != std::string::npos; tab = line.find('\t', tab + 1)) {
        const std::string field = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        const fs::path folder = fs::path(field).parent_path();
        if (field.find('/') == std::string::npos || seen.find("|" + folder.string() + "|") != std::string::npos) continue;
        seen += "|" + folder.string() + "|";
        struct stat status {};
        folders += ::stat(folder.c_str(), &status) != 0
                       ? recordLine({"@", "1", folder.string(), "-"})
                       : recordLine({"@", "1", folder.string(), fs::canonical(folder).string(),
                                     std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino)});
      }
    }
    cases.push_back({cases[i].what + ", in the form with folders",
                     "# AldevroneFB: the changes of files under way, form 2\n" + folders + cases[i].records,
                     cases[i].insideDone});
  }
  const std::pair<std::string, std::string> links[] = {
      {"through a link inside that points out", a + "/out"},
      {"through a chain of two links whose first stands inside", (f.dir.path() / "b" / "first").string()}};
  for (const auto& [way, out] : links) {
    cases.push_back({"a removal " + way,
                     recordLine({"+", "1", a + "/one.ini.~new", a + "/one.ini", "o"}) +
                         recordLine({"-", "1", out + "/victim.txt"}) + recordLine({"!", "1"}),
                     true});
    cases.push_back({"a new content put in place " + way,
                     recordLine({"+", "1", out + "/kept.txt.~new", out + "/kept.txt", "o"}) + recordLine({"!", "1"}),
                     false});
    cases.push_back({"a new content undone " + way,
                     recordLine({"+", "1", out + "/kept.txt.~new", out + "/kept.txt", "o"}), false});
    cases.push_back({"a new content and a removal undone " + way,
                     recordLine({"+", "1", out + "/kept.txt.~new", out + "/kept.txt", "o"}) +
                         recordLine({"-", "1", out + "/victim.txt"}) + recordLine({"<", "1"}),
                     false});
    cases.push_back({"a work copy " + way, recordLine({"~", "1", out + "/work.copy"}), false});
  }
  const Tree outsideBefore = readTree(elsewhere.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.dir.write("a/one.ini", "old one\r\n");
    f.dir.write("a/one.ini.~new", "new one\r\n");
    const Tree before = readTree(f.dir.path());
    f.dir.write("prog/changes.~journal", c.records);
    testing::internal::CaptureStderr();
    {
      files::FileContext next;
      next.keepChangesIn(f.program, {f.dir.win()});
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(readTree(elsewhere.path()), outsideBefore);
    EXPECT_EQ(readTree(between.path()), Tree{});
    Tree now = readTree(f.dir.path());
    EXPECT_EQ(now.count("prog/changes.~journal"), 0u);
    EXPECT_EQ(now["prog/changes.~journal.set-aside"], c.records);
    now.erase("prog/changes.~journal.set-aside");
    Tree expected = before;
    expected.erase("prog/changes.~journal.set-aside");
    if (c.insideDone) {
      expected["a/one.ini"] = "new one\r\n";
      expected.erase("a/one.ini.~new");
    }
    EXPECT_EQ(now, expected);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("set aside as \"" + (f.dir.path() / "prog" / "changes.~journal.set-aside").string() + "\""),
              std::string::npos)
        << said;
  }
  fs::current_path(startedIn);
}

// The folders reached through a link the user made, and a link inside them that stays inside:
// the record is spelt through the links or not, and its changes are finished all the same.
TEST(Journal, FoldersReachedThroughTheUsersOwnLinksKeepWorking) {
  TempDir dir;
  dir.write("real/prog/keep.ini", "the program's\r\n");
  dir.write("real/a/one.ini", "old one\r\n");
  dir.write("real/a/one.ini.~new", "new one\r\n");
  dir.write("real/b/two.ini", "old two\r\n");
  dir.write("real/b/gone.ini", "old gone\r\n");
  fs::create_directory_symlink(dir.path() / "real", dir.path() / "via");
  fs::create_directory_symlink("../b", dir.path() / "real" / "a" / "inner");
  const std::string via = (dir.path() / "via").string(), real = (dir.path() / "real").string();
  dir.write("real/b/two.ini.~new", "new two\r\n");
  dir.write("real/prog/changes.~journal",
            recordLine({"+", "1", via + "/a/one.ini.~new", via + "/a/one.ini", "o"}) +
                recordLine({"+", "1", real + "/a/inner/two.ini.~new", real + "/a/inner/two.ini", "o"}) +
                recordLine({"-", "1", via + "/a/inner/gone.ini"}) + recordLine({"!", "1"}));
  testing::internal::CaptureStderr();
  {
    files::FileContext next;
    next.keepChangesIn(via + "\\prog\\", {via + "\\"});
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(readTree(dir.path() / "real"), (Tree{{"prog/keep.ini", "the program's\r\n"},
                                                 {"a/one.ini", "new one\r\n"},
                                                 {"b/two.ini", "new two\r\n"}}));
}

// One file saved alone where the user chose, outside the folders, and stopped before its new
// content took its place: that new content beside it goes, the file stays, and nothing is said.
// A link at the new content's name is left.
TEST(Journal, AFileSavedAloneElsewhereAndStoppedLeavesNothingBesideIt) {
  const Folders f;
  TempDir documents;
  documents.write("mine.vxmg", "old set-up\r\n");
  const std::string mine = (documents.path() / "mine.vxmg").string();
  const std::string record = recordLine({"+", "1", mine + ".~new", mine, "o"});
  for (bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link at the name" : "the new content");
    TempDir other;
    const fs::path pointed = other.write("other.txt", "other\n");
    if (link)
      fs::create_symlink(pointed, mine + ".~new");
    else
      documents.write("mine.vxmg.~new", "new set-up\r\n");
    f.dir.write("prog/changes.~journal", record);
    testing::internal::CaptureStderr();
    {
      files::FileContext next;
      next.keepChangesIn(f.program, {f.dir.win()});
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(f.dir.path() / "prog" / "changes.~journal"));
    EXPECT_FALSE(fs::exists(f.dir.path() / "prog" / "changes.~journal.set-aside"));
    EXPECT_EQ(TempDir::read(mine), "old set-up\r\n");
    EXPECT_EQ(fs::is_symlink(mine + ".~new"), link);
    EXPECT_EQ(TempDir::read(pointed), "other\n");
    fs::remove(mine + ".~new");
  }
}

// A record line whose change number is no number, or one out of range, is no record: the lines
// of it are passed over and the other changes of the record are finished as they would be.
TEST(Journal, ARecordLineWithoutAChangeNumberIsPassedOver) {
  const Folders f;
  const std::string a = (f.dir.path() / "a").string();
  f.dir.write("a/one.ini.~new", "new one\r\n");
  const std::string finished = recordLine({"+", "1", a + "/one.ini.~new", a + "/one.ini", "o"}) + recordLine({"!", "1"});
  for (const char* number : {"x", "", "99999999999", "-99999999999"}) {
    SCOPED_TRACE(std::string("\"") + number + "\"");
    f.dir.write("a/one.ini", "old one\r\n");
    f.dir.write("a/one.ini.~new", "new one\r\n");
    f.dir.write("prog/changes.~journal", recordLine({"-", number, a + "/two.ini"}) + finished +
                                             recordLine({"-", number, a + "/gone.ini"}) + recordLine({"!", number}));
    {
      files::FileContext next;
      next.keepChangesIn(f.program, {f.dir.win()});
    }
    const Tree now = readTree(f.dir.path());
    EXPECT_EQ(now.count("prog/changes.~journal"), 0u);
    EXPECT_EQ(now.count("a/one.ini.~new"), 0u);
    EXPECT_EQ(TempDir::read(f.dir.path() / "a" / "one.ini"), "new one\r\n");
    EXPECT_EQ(TempDir::read(f.dir.path() / "a" / "two.ini"), "old two\r\n");
    EXPECT_EQ(TempDir::read(f.dir.path() / "a" / "gone.ini"), "old gone\r\n");
  }
}

// Only a file of its own at the record's name is a record: a link there goes, and the file it
// points to is neither read as a record nor touched.
TEST(Journal, ALinkAtTheRecordsNameIsNoRecord) {
  const Folders f;
  const std::string a = (f.dir.path() / "a").string();
  const std::string planted = recordLine({"-", "1", a + "/one.ini"}) + recordLine({"!", "1"});
  TempDir elsewhere;
  const fs::path target = elsewhere.write("record.txt", planted);
  const Tree before = readTree(f.dir.path());
  fs::create_symlink(target, f.dir.path() / "prog" / "changes.~journal");
  files::FileContext next;
  next.keepChangesIn(f.program, {f.dir.win()});
  EXPECT_FALSE(fs::exists(fs::symlink_status(f.dir.path() / "prog" / "changes.~journal")));
  EXPECT_EQ(TempDir::read(target), planted);
  EXPECT_EQ(readTree(f.dir.path()), before);   // one.ini is still there
}

// A program's files with its context in use.
class ChangeUnderWay : public ::testing::Test {
protected:
  const Folders f;
  files::FileContext context;
  std::optional<files::FileContext::Use> use;
  Tree before;

  void SetUp() override {
    context.keepChangesIn(f.program, {f.dir.win()});
    use.emplace(context);
    before = readTree(f.dir.path());
  }
};

// A change under way gathers every change of files made meanwhile: the program reads the files
// as the change will leave them, and the disk holds them only after its commit.
TEST_F(ChangeUnderWay, IsWhatTheProgramReadsAndReachesTheDiskWhole) {
  files::FileSet change;
  change.gather();
  change.write(f.a + "one.ini").writeLine("new one");
  files::rewriteWhole(f.b + "made.ini", [](TextOutput& out) { out.writeLine("made"); });
  files::deleteFile(f.a + "gone.ini");
  // A set of its own joins it whole at its commit.
  {
    files::FileSet own;
    own.write(f.a + "two.ini").writeLine("new two");
    own.copy(f.a + "one.ini", f.b + "copy of one.ini");   // one as the change makes it
    own.commit();
  }
  files::rewriteThroughCopy(f.a + "one.ini", ".copy", [](TextInput& in, TextOutput& out) {
    out.writeLine(in.readLine() + " again");
  });
  EXPECT_EQ(TextInput(f.a + "one.ini").readLine(), "new one again");
  EXPECT_EQ(TextInput(f.b + "copy of one.ini").readLine(), "new one");
  EXPECT_TRUE(files::exists(f.b + "made.ini"));
  EXPECT_FALSE(files::exists(f.a + "gone.ini"));
  EXPECT_THROW(TextInput(f.a + "gone.ini"), platform::RuntimeError);
  EXPECT_EQ(files::listNames(f.a + "*.ini"), (std::vector<std::string>{"one.ini", "two.ini"}));
  EXPECT_EQ(files::listNames(f.b + "*.*"), (std::vector<std::string>{"copy of one.ini", "made.ini", "three.ini"}));
  EXPECT_EQ(files::fileLength(f.b + "made.ini"), 6);
  // Nothing on the disk yet, no work copy either.
  EXPECT_EQ(readTree(f.dir.path()), before);

  change.commit();
  Tree after = before;
  after["a/one.ini"] = "new one again\r\n";
  after["a/two.ini"] = "new two\r\n";
  after.erase("a/gone.ini");
  after["b/made.ini"] = "made\r\n";
  after["b/copy of one.ini"] = "new one\r\n";
  EXPECT_EQ(readTree(f.dir.path()), after);
  // Once committed it gathers no more: a file written now changes at once.
  files::rewriteWhole(f.b + "made.ini", [](TextOutput& out) { out.writeLine("later"); });
  EXPECT_EQ(TempDir::read(f.dir.path() / "b" / "made.ini"), "later\r\n");
}

TEST_F(ChangeUnderWay, AbandonedLeavesEveryFileAsItWasAndGathersNoMore) {
  {
    files::FileSet change;
    change.gather();
    files::rewriteWhole(f.a + "one.ini", [](TextOutput& out) { out.writeLine("new one"); });
    files::deleteFile(f.a + "two.ini");
    change.abandon();
    EXPECT_EQ(TextInput(f.a + "two.ini").readLine(), "old two");
    files::rewriteWhole(f.a + "marker.ini", [](TextOutput&) {});
  }
  Tree after = before;
  after["a/marker.ini"] = "";
  EXPECT_EQ(readTree(f.dir.path()), after);
  // A change that is never committed leaves nothing either.
  {
    files::FileSet change;
    change.gather();
    files::copyFile(f.a + "one.ini", f.b + "one.ini");
  }
  EXPECT_EQ(readTree(f.dir.path()), after);
}

} // namespace
