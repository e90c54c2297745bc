// The rule-set files: the catalogue's merge and rebuild, the line and block removals, the
// affixes, the wizard's record fields, and the current-set and options files.
#include <gtest/gtest.h>

#include "app/common/filehelpers.h"
#include "platform/files/textfile.h"
#include "tests/random/random_support.h"

namespace {

using namespace random_test;

// Ninety-six hyphens: the rule line that each description block carries between its title line and
// its text, as the expected files below show.
const std::string kHyphens(96, '-');

// With no custom set, each merged file must equal its shipped "_sys" half byte for byte, and no
// "_cus" half may exist.
TEST_F(RuleSetTest, WithoutCustomSetsTheMergedFilesAreTheShippedHalves) {
  for (const char* name : {"rnd_titles", "trans_Set", "rnd_descriptions"}) {
    EXPECT_EQ(read(std::string(name) + ".ini"), read(std::string(name) + "_sys.ini")) << name;
    EXPECT_FALSE(has(std::string(name) + "_cus.ini")) << name;
  }
  EXPECT_EQ(window().cmbPickSet.Items(), kShippedTitles);
  // One set number per line, 0 to 5, matching the six shipped titles in list order.
  EXPECT_EQ(read("trans_Set.ini"), "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n");
  // A rebuild without user halves leaves them so.
  const std::string titles = read("rnd_titles.ini");
  // A rebuild with no user halves must reproduce the merged titles exactly; the bytes read just
  // before are the reference.
  app::AddRandomSet(p, "0", "0", 0, false);
  EXPECT_EQ(read("rnd_titles.ini"), titles);
}

TEST_F(RuleSetTest, ACustomSetJoinsTheUserHalvesAndTheMergedFiles) {
  // The catalogue entry gets the "[Custom] " prefix, the numbers half gets 10000, and the
  // descriptions half gets a block: the marker VXMG plus the number, the quoted title, the hyphen
  // rule, then the text.
  addCustomSet(10000, "Winter Fighters", "(F) Yak-1 (1941),notused,temp,a\r\n");
  EXPECT_EQ(read("rnd_titles_cus.ini"), "[Custom] Winter Fighters\r\n");
  EXPECT_EQ(read("trans_Set_cus.ini"), "10000\r\n");
  EXPECT_EQ(read("rnd_descriptions_cus.ini"),
            crlf({"VXMG10000", "Title:  'Winter Fighters'", kHyphens, "Made for a test."}));
  // A description of several lines keeps them.
  write("rnd_set10001.ini", "(F) Yak-1 (1941),notused,temp,1\r\n");
  // A description holding CR LF is stored as separate lines of the same block, after the earlier
  // block.
  app::AddRandomSet(p, "Two", "First line\r\nSecond line", 10001, true);
  EXPECT_EQ(read("rnd_descriptions_cus.ini"),
            crlf({"VXMG10000", "Title:  'Winter Fighters'", kHyphens, "Made for a test.", "VXMG10001",
                  "Title:  'Two'", kHyphens, "First line", "Second line"}));

  // Each merged file is the shipped half followed by the user half, in that order, with nothing
  // between them.
  for (const char* name : {"rnd_titles", "trans_Set", "rnd_descriptions"})
    EXPECT_EQ(read(std::string(name) + ".ini"), read(std::string(name) + "_sys.ini") + read(std::string(name) + "_cus.ini"))
        << name;
  // The list shows the shipped titles first, then the custom ones in the order they were added.
  std::vector<std::string> titles = kShippedTitles;
  titles.push_back("[Custom] Winter Fighters");
  titles.push_back("[Custom] Two");
  EXPECT_EQ(window().cmbPickSet.Items(), titles);
  // The list chooses again the set the main window names.
  EXPECT_EQ(window().cmbPickSet.Text(), main->lblRndSet.Caption());
  // GetVXText returns the block for 10001 without its marker line, with its lines joined by CR LF
  // and no CR LF at the end.
  EXPECT_EQ(app::GetVXText(p, sets("rnd_descriptions.ini"), 10001),
            "Title:  'Two'\r\n" + kHyphens + "\r\nFirst line\r\nSecond line");
}

TEST_F(RuleSetTest, AFailedRebuildPutsEveryFileBack) {
  addCustomSet(10000, "Kept", "(F) Yak-1 (1941),notused,temp,a\r\n");
  // The three merged files and the three user halves, read before the failing call so each can be
  // compared afterwards.
  const char* const names[] = {"rnd_titles.ini",    "trans_Set.ini",     "rnd_descriptions.ini",
                               "rnd_titles_cus.ini", "trans_Set_cus.ini", "rnd_descriptions_cus.ini"};
  std::vector<std::string> before;
  for (const char* name : names) before.push_back(read(name));
  // The titles are merged before the numbers' shipped half turns out to be missing.
  remove("trans_Set_sys.ini");
  write("rnd_set10001.ini", "(F) Yak-1 (1941),notused,temp,a\r\n");
  // The call throws, yet all six files keep their earlier bytes, including the titles already
  // merged and the user halves that took the new entry.
  EXPECT_THROW(app::AddRandomSet(p, "Lost", "Never stored.", 10001, true), platform::RuntimeError);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(read(names[i]), before[i]) << names[i];
  // A plain rebuild fails the same way and must also leave every file as it was.
  EXPECT_THROW(app::AddRandomSet(p, "0", "0", 0, false), platform::RuntimeError);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(read(names[i]), before[i]) << names[i];
}

TEST_F(RuleSetTest, RemoveVXBlockDropsOneBlockWithItsLines) {
  const std::string three = crlf({"VXMG10000", "a", "b", "VXMG10001", "c", "VXMG10002", "d", "e"});
  struct Case {
    const char* what;
    std::string file, number, left;
  };
  const Case cases[] = {
      {"the middle one of three", three, "10001", crlf({"VXMG10000", "a", "b", "VXMG10002", "d", "e"})},
      {"the last one", three, "10002", crlf({"VXMG10000", "a", "b", "VXMG10001", "c"})},
      {"the first one", three, "10000", crlf({"VXMG10001", "c", "VXMG10002", "d", "e"})},
      {"a number that has no block", three, "10005", three},
      {"a marker whose number only begins the same", crlf({"VXMG1", "x", "VXMG10", "y"}), "1", crlf({"VXMG10", "y"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("blocks.ini", c.file);
    app::RemoveVXBlock(c.number, sets("blocks.ini"));
    EXPECT_EQ(read("blocks.ini"), c.left);
    // RemoveVXBlock may work through a copy named with ".cpy"; after each call no such file is
    // left.
    EXPECT_FALSE(has("blocks.ini.cpy"));
  }
}

// A custom set goes from the user halves by its place, with its description block and its set
// file, and the merged files follow, all at once; when anything fails nothing changes.
TEST_F(RuleSetTest, RemovingACustomSetChangesEveryFileAtOnceOrNone) {
  addCustomSet(10000, "A", "(F) Yak-1 (1941),notused,temp,a\r\n");
  addCustomSet(10001, "B", "(F) Yak-1 (1941),notused,temp,a\r\n");
  // The duplicate title means removal must go by place, not by title: place 2 must take the second
  // "A", not the first.
  addCustomSet(10002, "A", "(F) Yak-1 (1941),notused,temp,a\r\n");   // a title twice
  const std::vector<std::string> names = {"rnd_titles.ini",     "trans_Set.ini",     "rnd_descriptions.ini",
                                          "rnd_titles_cus.ini", "trans_Set_cus.ini", "rnd_descriptions_cus.ini",
                                          "rnd_set10000.ini",   "rnd_set10001.ini",  "rnd_set10002.ini"};
  // Snapshot of all nine files, with "(none)" for a missing one, so a deleted set file also counts
  // as a change.
  auto files = [&] {
    std::vector<std::string> bytes;
    for (const std::string& name : names) bytes.push_back(has(name) ? read(name) : "(none)");
    return bytes;
  };

  // Place 2 is zero-based, the third line of the user halves; the number names the description
  // block and the set file removed with it.
  app::RemoveCustomSet(p, 2, 10002);
  EXPECT_EQ(read("rnd_titles_cus.ini"), crlf({"[Custom] A", "[Custom] B"}));
  EXPECT_EQ(read("trans_Set_cus.ini"), crlf({"10000", "10001"}));
  EXPECT_EQ(read("rnd_descriptions_cus.ini"),
            crlf({"VXMG10000", "Title:  'A'", kHyphens, "Made for a test.", "VXMG10001", "Title:  'B'", kHyphens,
                  "Made for a test."}));
  EXPECT_FALSE(has("rnd_set10002.ini"));
  for (const char* name : {"rnd_titles", "trans_Set", "rnd_descriptions"})
    EXPECT_EQ(read(std::string(name) + ".ini"), read(std::string(name) + "_sys.ini") + read(std::string(name) + "_cus.ini"))
        << name;

  const std::vector<std::string> before = files();
  // A place that the halves do not hold.
  EXPECT_THROW(app::RemoveCustomSet(p, 2, 10001), platform::RuntimeError);
  EXPECT_EQ(files(), before);
  // A half that cannot be replaced, after the other has its new content.
  const auto titles = ProgramFixture::hostOf(sets("rnd_titles_cus.ini"));
  // Making the titles half read-only makes replacing it fail after the numbers half already has
  // its new content.
  std::filesystem::permissions(titles, std::filesystem::perms::owner_read);
  EXPECT_THROW(app::RemoveCustomSet(p, 0, 10000), platform::RuntimeError);
  // Write permission is given back right after the call, before the checks, so a failed
  // expectation cannot leave the file read-only.
  std::filesystem::permissions(titles, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(files(), before);
  // No staging file with the ".~new" suffix may remain beside any of the nine files.
  for (const std::string& name : names) EXPECT_FALSE(has(name + ".~new")) << name;
}

TEST(StripAffixes, TakesAwayAsManyCharactersAsTheAffixesHave) {
  struct Case {
    const char *text, *prefix, *suffix, *result;
  };
  const Case cases[] = {
      {"rnd_set10000.ini", "rnd_set", ".ini", "10000"},
      {"rnd_set10000.ini", "", "", "rnd_set10000.ini"},
      {"abcdef", "xy", "z", "cde"},   // the characters are not compared
      {"abcdef", "", "zz", "abcd"},
      {"\xC3\xA4\xC3\xB6name", "xy", "", "name"},   // characters, not bytes
      {"abc", "abcd", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(app::StripAffixes(c.text, c.prefix, c.suffix), c.result) << c.text;
}

TEST(WriteSetFields, TheUnitAndTeamOfEachWizardStep) {
  struct Case {
    int side;
    const char* countryTeam;
    std::pair<std::string, std::string> written;
  };
  // The country and its team are kept only when that team equals the step's side (1 with "1", 2
  // with "2"); any other side or team gives "temp" and "a".
  const Case cases[] = {
      {1, "1", {"Finland", "1"}},   {1, "2", {"temp", "a"}},   {1, "a", {"temp", "a"}},
      {2, "2", {"Finland", "2"}},   {2, "1", {"temp", "a"}},   {2, "a", {"temp", "a"}},
      {999, "1", {"temp", "a"}},    {999, "2", {"temp", "a"}}, {999, "a", {"temp", "a"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::SetRecordFields(c.side, "Finland", c.countryTeam), c.written) << c.side << " " << c.countryTeam;
}

TEST_F(RuleSetTest, WriteSetAppendsOneRecordAnAircraftFromTheCountryList) {
  const std::vector<std::string> aircraft = {"(F) Yak-1 (1941)", "Li-2 (1942)"};
  {
    files::TextOutput out(sets("rnd_set10000.ini"));
    app::WriteSet(p, 1, 1, aircraft, out);   // record 2: the Soviet air force, red
    // One line is appended per aircraft, in list order. Side 2 does not match this record's team
    // 1, so, as SetRecordFields shows, "temp,a" is written.
    app::WriteSet(p, 2, 1, aircraft, out);
    app::WriteSet(p, 1, 0, aircraft, out);   // record 1: no country, either team
    out.close();
  }
  EXPECT_EQ(read("rnd_set10000.ini"), crlf({"(F) Yak-1 (1941),notused,[Ru] Soviet Union (No Unit),1",
                                            "Li-2 (1942),notused,[Ru] Soviet Union (No Unit),1",
                                            "(F) Yak-1 (1941),notused,temp,a", "Li-2 (1942),notused,temp,a",
                                            "(F) Yak-1 (1941),notused,temp,a", "Li-2 (1942),notused,temp,a"}));
  remove("countries.ini");
  // The box is scripted with its expected text before the call that shows it; without
  // countries.ini, WriteSet writes no line.
  fx.dialogs.ok("''countries.ini'' not found.");
  {
    files::TextOutput out(sets("rnd_set10001.ini"));
    app::WriteSet(p, 1, 0, aircraft, out);
    out.close();
  }
  EXPECT_EQ(read("rnd_set10001.ini"), "");
  EXPECT_EQ(fx.dialogs.last().text, "''countries.ini'' not found.");
}

TEST_F(RuleSetTest, TheCurrentSetFile) {
  // Made at the first start: set 0 with the four boxes' values, and set 0 chosen.
  const auto boxes = [&] {
    // Builds the four lines that follow the set number: the four box values, each ended by CR LF.
    return std::to_string(main->chkRules.Value()) + "\r\n" + std::to_string(main->chkSpawnAll.Value()) + "\r\n" +
           std::to_string(main->chkMultiFlyClear.Value()) + "\r\n" + std::to_string(main->chkNoAi.Value()) + "\r\n";
  };
  // Only the first line is checked, since the box values come from the form's design.
  EXPECT_EQ(read("rnd_currentset.ini").substr(0, 3), "0\r\n");
  EXPECT_EQ(p.gRuleSetNo, 0);
  EXPECT_EQ(window().cmbPickSet.Text(), "(A)(U) Unlimited");
  EXPECT_EQ(main->lblRndSet.Caption(), "(A)(U) Unlimited");

  // Writing stores the number in gRuleSetNo as well as in the file.
  EXPECT_TRUE(window().WriteCurrentSet(3));
  EXPECT_EQ(p.gRuleSetNo, 3);
  EXPECT_EQ(read("rnd_currentset.ini"), "3\r\n" + boxes());

  write("rnd_currentset.ini", "4\r\n1\r\n1\r\n0\r\n1\r\n");
  window().LoadCurrentSet();
  EXPECT_EQ(p.gRuleSetNo, 4);
  // For the shipped sets, the list position equals the set number, so set 4 selects position 4.
  EXPECT_EQ(window().cmbPickSet.ListIndex(), 4);
  EXPECT_EQ(boxes(), "1\r\n1\r\n0\r\n1\r\n");
  EXPECT_TRUE(p.gRulesOn);
  // The boxes' handlers stored what was read.
  EXPECT_EQ(read("rnd_currentset.ini"), "4\r\n1\r\n1\r\n0\r\n1\r\n");

  // A damaged file: its box, and nothing of it is taken: the set and the boxes stay as they were,
  // and so does the file.
  write("rnd_currentset.ini", "2\r\n0\r\nyes\r\n");
  // "yes" is not a number, so the load fails; pending() of 0 below proves this scripted box was
  // shown.
  fx.dialogs.ok("Error:  Random->LoadCurrentSet");
  window().LoadCurrentSet();
  EXPECT_EQ(p.gRuleSetNo, 4);
  EXPECT_EQ(window().cmbPickSet.ListIndex(), 4);
  EXPECT_EQ(main->chkRules.Value(), 1);
  EXPECT_EQ(main->chkSpawnAll.Value(), 1);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  // No box changed, so no box handler rewrote the file, and the damaged bytes stay.
  EXPECT_EQ(read("rnd_currentset.ini"), "2\r\n0\r\nyes\r\n");
}

TEST_F(RuleSetTest, TheOptionsFile) {
  app::frmRandom& w = window();
  const std::vector<ui::CheckBox*> boxes = w.OptionBoxes();
  // The 32 boxes come in a fixed order, and the file holds one line per box in that order.
  ASSERT_EQ(boxes.size(), 32u);
  // No options file ships: the boxes keep their design.
  EXPECT_FALSE(has("rnd_options.ini"));
  EXPECT_EQ(boxes[0], &w.chkWeapon);
  EXPECT_EQ(boxes[20], &w.chkTakeoff);
  EXPECT_EQ(boxes[21], &w.chkDup(0));
  EXPECT_EQ(boxes[31], &w.chkDup(10));

  // Every third box is ticked (0, 3, 6, ...), so a swap of any two neighbouring boxes changes the
  // file.
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setValue(i % 3 == 0 ? 1 : 0);
  w.WriteOptions();
  std::string expected;
  for (std::size_t i = 0; i < boxes.size(); ++i) expected += (i % 3 == 0 ? "1\r\n" : "0\r\n");
  EXPECT_EQ(read("rnd_options.ini"), expected);

  // Every box is ticked first, so the load itself must clear the boxes that the file holds as 0.
  for (ui::CheckBox* box : boxes) box->setValue(1);
  w.LoadRandomOptions();
  for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->Value(), i % 3 == 0 ? 1 : 0) << i;

  // A short file sets the boxes it reaches and leaves the others, without a word.
  write("rnd_options.ini", "0\r\n0\r\n");
  for (ui::CheckBox* box : boxes) box->setValue(1);
  w.LoadRandomOptions();
  EXPECT_EQ(w.chkWeapon.Value(), 0);
  // chkMap is still expected to be 0 while every box past the second stays 1, so chkMap must be
  // box 1 in the order.
  EXPECT_EQ(w.chkMap.Value(), 0);
  EXPECT_EQ(w.chkMissionType.Value(), 1);
  remove("rnd_options.ini");
  // With the file gone, loading changes no box and shows no box.
  w.LoadRandomOptions();
  EXPECT_EQ(w.chkMissionType.Value(), 1);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
