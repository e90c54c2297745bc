// The rule-set wizard of the aircraft database: the proposed set number, the file names it
// refuses, the six step paths with the records each step writes, the finish with its defaults,
// the catalogue entry and the text editor, and its failures.
#include <gtest/gtest.h>

#include "app/shell/frmTips.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/random/random_support.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/small_disk.h"

namespace {

using namespace random_test;
using ui::Answer;

constexpr const char* kIdle = "Create New Rule Set";
constexpr const char* kNaming =
    "You cannot deviate from the Rule Set file naming convention. You will need to start the Rule Set making process "
    "over.";
constexpr const char* kOriginal =
    "You cannot overwrite an original VXMG Rule Set, which are those numbered under 10000. You will need to start the "
    "Rule Set making process over.";

class Wizard : public RuleSetTest {
protected:
  void SetUp() override {
    RuleSetTest::SetUp();
    // The introduction in the help window.
    fx.host.whenModal("frmTips", [&](ui::Form& form) {
      introduction = static_cast<app::frmTips&>(form).txtTips.Text();
      form.Hide();
    });
  }
  app::frmDB1& db() { return database(); }
  void press() {
    shell_test::userEvent(p, [&] { db().cmdNewRule.userClick(); });
  }
  // Searches the aircraft of one country (position in the country list).
  void searchCountry(int position, int type = 0) {
    db().cmdDefault_Click();
    db().cmbAir(2).setListIndex(position);
    db().cmbAir(1).setListIndex(type);
    db().cmbSearch.setValue(true);
  }
  std::string setFile(int n) { return sets("rnd_set" + std::to_string(n) + ".ini"); }
  std::string marker() { return db().cmdNewRule.Caption().substr(0, 4); }
  // Starts a run: the save dialog answered with path, then the questions.
  void start(const std::string& path, std::vector<Answer> answers) {
    fx.dialogs.chooseFile(path);
    for (Answer a : answers) fx.dialogs.answer(a);
    press();
  }
  // The finish's boxes: title, description(s), the fine-tune question.
  void finishWith(std::optional<std::string> title, std::vector<std::optional<std::string>> descriptions,
                  Answer fineTune = Answer::No) {
    fx.dialogs.typed(std::move(title));
    for (auto& d : descriptions) fx.dialogs.typed(std::move(d));
    fx.dialogs.answer(fineTune);
  }
  void expectIdle() {
    EXPECT_EQ(db().cmdNewRule.Caption(), kIdle);
    EXPECT_EQ(db().cmdNewRule.Top(), app::frmDB1::kIdleTop);
    EXPECT_EQ(db().cmdNewRule.Width(), app::frmDB1::kIdleWidth);
    EXPECT_TRUE(db().cmdOK.Enabled());
    EXPECT_TRUE(db().cmdCancel.Enabled());
    EXPECT_FALSE(db().SetFileOpen());
  }
  std::string introduction;
};

constexpr int kVVS = 1, kFinland = 13, kLuftwaffe = 12, kAll = 0;
// The Marine Corps flies the Navy's aircraft: no aircraft of the database is its own.
constexpr int kMarines = 4;
constexpr int kTypeGlider = 2;

TEST_F(Wizard, ProposesTheFirstFreeNumberAndRefusesOtherNames) {
  write("rnd_set10000.ini", "");
  write("rnd_set10001.ini", "");
  write("trans_Set_cus.ini", "10002\r\n");   // catalogued, its file gone
  app::AddRandomSet(p, "0", "0", 0, false);
  struct Case {
    const char* what;
    std::string chosen;     // "" cancels
    std::string box;        // "" none
  };
  const std::string folder = fx.dataFolder + "RandomSets\\";
  const Case cases[] = {
      {"cancelled", "", ""},
      {"a shipped number", folder + "rnd_set42.ini", kOriginal},
      {"another name", folder + "myset.ini", kNaming},
      {"not a number", folder + "rnd_set1x000.ini", kNaming},
      {"a leading zero", folder + "rnd_set010003.ini", kNaming},
      {"another extension", folder + "rnd_set10003.txt", kNaming},
      {"another folder", fx.dataFolder + "rnd_set10003.ini",
       "Rule Sets are kept in the data folder's RandomSets folder. You will need to start the Rule Set making process "
       "over."},
      {"a number with a file", folder + "rnd_set10001.ini",
       "Rule Set number 10001 is in use already. You will need to start the Rule Set making process over."},
      {"a catalogued number", folder + "rnd_set10002.ini",
       "Rule Set number 10002 is in use already. You will need to start the Rule Set making process over."},
      {"past the set numbers", folder + "rnd_set40000.ini", "Error: DB1->cmdNewRule_Click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx.dialogs.clear();
    introduction.clear();
    fx.dialogs.chooseFile(c.chosen.empty() ? std::nullopt : std::optional<std::string>(c.chosen));
    if (!c.box.empty()) fx.dialogs.ok();
    press();
    EXPECT_EQ(introduction.rfind("CREATING A NEW RULE SET", 0), 0u);
    ASSERT_GE(fx.dialogs.shown().size(), 1u);
    const auto& dialog = fx.dialogs.shown().front();
    EXPECT_EQ(dialog.kind, ui::ScriptedDialogs::Kind::Save);
    EXPECT_EQ(dialog.text, "Create New Rule Set (DO NOT CHANGE FILE NAME FORMAT)");
    EXPECT_EQ(main->dlgFile.InitDir, fx.dataFolder + "RandomSets");
    EXPECT_EQ(main->dlgFile.Filter, "Configuration File (*.ini)|*.ini|All Files (*.*)|*.*");
    if (c.chosen.empty()) {
      EXPECT_EQ(main->dlgFile.FileName, setFile(10003));
    }
    if (!c.box.empty()) {
      EXPECT_EQ(fx.dialogs.last().text, c.box);
      if (c.box[0] != 'E') {
        EXPECT_EQ(fx.dialogs.last().title, "VXMG Error");
        EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);
      }
    }
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    expectIdle();
    EXPECT_FALSE(has("rnd_set10003.ini"));
    EXPECT_FALSE(has("rnd_set42.ini"));
    EXPECT_EQ(read("rnd_set10001.ini"), "");
  }
}

TEST_F(Wizard, TheSixStepPaths) {
  struct Case {
    const char* what;
    std::vector<Answer> answers;        // restriction, then red and blue or aircraft
    std::vector<std::string> markers;   // the steps in order
    std::vector<std::string> teams;     // the team field of each step's records
  };
  using A = Answer;
  const Case cases[] = {
      {"two red, two blue", {A::Yes, A::Yes, A::Yes}, {"[00]", "[01]", "[02]", "[03]"}, {"1", "1", "2", "2"}},
      {"two red, one blue", {A::Yes, A::Yes, A::No}, {"[00]", "[01]", "[05]"}, {"1", "1", "2"}},
      {"one red, two blue", {A::Yes, A::No, A::Yes}, {"[04]", "[02]", "[03]"}, {"1", "2", "2"}},
      {"one red, one blue", {A::Yes, A::No, A::No}, {"[04]", "[05]"}, {"1", "2"}},
      {"either team, two searches", {A::No, A::Yes}, {"[06]", "[07]"}, {"a", "a"}},
      {"either team, one search", {A::No, A::No}, {"[08]"}, {"a"}},
  };
  int n = 10000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx.dialogs.clear();
    start(setFile(n), c.answers);
    EXPECT_EQ(db().cmdNewRule.Top(), app::frmDB1::kStepTop);
    EXPECT_EQ(db().cmdNewRule.Width(), app::frmDB1::kStepWidth);
    EXPECT_EQ(db().cmdNewRule.Height(), app::frmDB1::kStepHeight);
    EXPECT_FALSE(db().cmdOK.Enabled());
    EXPECT_FALSE(db().cmdCancel.Enabled());
    std::string expected;
    for (std::size_t k = 0; k < c.markers.size(); ++k) {
      EXPECT_EQ(marker(), c.markers[k]);
      // Gliders of the step's own team's country, or of any country for either team.
      const bool red = c.teams[k] == "1";
      searchCountry(c.teams[k] == "a" ? kAll : red ? kVVS : kLuftwaffe, kTypeGlider);
      // The country's unit, which the flight grid's unit list of its side holds.
      const std::string unit = c.teams[k] == "a" ? "temp" : red ? "[Ru] Soviet Union (No Unit)" : "[De] Germany (No Unit)";
      for (const std::string& found : db().cmbResults.Items()) expected += found + ",notused," + unit + "," + c.teams[k] + "\r\n";
      if (k + 1 == c.markers.size()) finishWith(std::nullopt, {std::nullopt});
      press();
    }
    expectIdle();
    EXPECT_EQ(read("rnd_set" + std::to_string(n) + ".ini"), expected);
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ++n;
  }
  // Each run is catalogued with the default title and description.
  EXPECT_EQ(read("trans_Set_cus.ini"), "10000\r\n10001\r\n10002\r\n10003\r\n10004\r\n10005\r\n");
  EXPECT_EQ(read("rnd_titles_cus.ini"), crlf({"[Custom] Custom Set No. 0", "[Custom] Custom Set No. 1",
                                              "[Custom] Custom Set No. 2", "[Custom] Custom Set No. 3",
                                              "[Custom] Custom Set No. 4", "[Custom] Custom Set No. 5"}));
  EXPECT_EQ(window().cmbPickSet.List(11), "[Custom] Custom Set No. 5");
  const std::string descriptions = read("rnd_descriptions_cus.ini");
  EXPECT_EQ(descriptions.rfind("VXMG10000\r\nTitle:  'Custom Set No. 0'\r\n" + std::string(96, '-') +
                                   "\r\nCustom Set No.0\r\nVXMG10001\r\n",
                               0),
            0u)
      << descriptions;
}

TEST_F(Wizard, TheFinish) {
  start(setFile(10000), {Answer::No, Answer::No});
  ASSERT_EQ(marker(), "[08]");
  searchCountry(kFinland);
  // A description that begins "VXMG" is asked for again; in small letters it is taken.
  finishWith("Finnish Skies", {"VXMG forever", "vxmg is fine"}, Answer::Yes);
  press();
  expectIdle();
  const auto& shown = fx.dialogs.shown();
  ASSERT_EQ(shown.size(), 7u);   // dialog, two questions, title, two descriptions, fine-tune
  EXPECT_EQ(shown[3].title, "Enter Rule Set Title");
  EXPECT_EQ(shown[3].defaultText, "Rule Set Title");
  EXPECT_EQ(shown[4].title, "Enter a short description for the Rule Set");
  EXPECT_EQ(shown[4].defaultText, "Enter description here");
  EXPECT_EQ(shown[5].title, "Enter a short description for the Rule Set");
  EXPECT_EQ(shown[6].title, "Fine Tune Your Custom Rule Set?");
  EXPECT_EQ(shown[6].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(shown[1].title, "Select Team Restriction or No Restriction");
  EXPECT_EQ(shown[1].icon, ui::Icon::Question);
  EXPECT_EQ(shown[2].title, "Select One or Two Aircraft Criteria");
  // The text editor on the new file, without a shell.
  ASSERT_EQ(fx.launcher.started().size(), 1u);
  EXPECT_EQ(fx.launcher.started()[0].program, setFile(10000));
  EXPECT_TRUE(fx.launcher.started()[0].document);
  EXPECT_EQ(read("rnd_set10000.ini"), crlf({"(F) D.XXI-Sarja3-Early (1939),notused,temp,a",
                                            "(F) D.XXI-Sarja3-Late (1941),notused,temp,a",
                                            "D.XXI-Sarja3-Sarvanto (1939),notused,temp,a", "D.XXI-Sarja4 (1941),notused,temp,a",
                                            "(F) F2A-B239 (1939),notused,temp,a", "(F) Gladiator 1 J8A (1939),notused,temp,a"}));
  EXPECT_EQ(read("rnd_titles_cus.ini"), "[Custom] Finnish Skies\r\n");
  EXPECT_EQ(read("rnd_descriptions_cus.ini"),
            crlf({"VXMG10000", "Title:  'Finnish Skies'", std::string(96, '-'), "vxmg is fine"}));
  EXPECT_EQ(window().cmbPickSet.List(6), "[Custom] Finnish Skies");
}

TEST_F(Wizard, CountriesTeamsAndEmptySearches) {
  start(setFile(10000), {Answer::Yes, Answer::No, Answer::No});
  ASSERT_EQ(marker(), "[04]");
  // A red step with a blue country: every aircraft for either team.
  searchCountry(kFinland);
  // OK is back after a search, as every search brings it; Cancel stays off.
  EXPECT_TRUE(db().cmdOK.Enabled());
  EXPECT_FALSE(db().cmdCancel.Enabled());
  press();
  ASSERT_EQ(marker(), "[05]");
  // A search that found nothing adds nothing, not its placeholder.
  searchCountry(kMarines);
  ASSERT_EQ(db().cmbResults.Items(), std::vector<std::string>{"No Object Available"});
  finishWith("Mixed", {"Made by a test."});
  press();
  expectIdle();
  EXPECT_EQ(read("rnd_set10000.ini"), crlf({"(F) D.XXI-Sarja3-Early (1939),notused,temp,a",
                                            "(F) D.XXI-Sarja3-Late (1941),notused,temp,a",
                                            "D.XXI-Sarja3-Sarvanto (1939),notused,temp,a", "D.XXI-Sarja4 (1941),notused,temp,a",
                                            "(F) F2A-B239 (1939),notused,temp,a", "(F) Gladiator 1 J8A (1939),notused,temp,a"}));
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(Wizard, MissingTexts) {
  // Without the step texts the button does nothing at all.
  remove("instructions.ini");
  press();
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_TRUE(introduction.empty());
  expectIdle();

  // A step text that is missing stops the start before anything is written.
  write("instructions.ini", crlf({"VXMG0", "[00] first", "VXMG500", "Intro"}));
  fx.dialogs.ok();
  press();
  EXPECT_EQ(fx.dialogs.last().text, "Error: DB1->cmdNewRule_Click");
  expectIdle();
  EXPECT_FALSE(has("rnd_set10000.ini"));
}

TEST_F(Wizard, AMissingCountryFileWritesNothingAndMovesOn) {
  start(setFile(10000), {Answer::No, Answer::Yes});
  remove("countries.ini");
  searchCountry(kVVS);
  fx.dialogs.ok("''countries.ini'' not found.");
  press();
  EXPECT_EQ(marker(), "[07]");
  // A country past the end of the file: the box of the record writer, and the step moves on.
  write("countries.ini", crlf({"\"All Countries\",a"}));
  searchCountry(kVVS);
  fx.dialogs.ok("Error: DB1->WriteSet");
  finishWith(std::nullopt, {std::nullopt});
  press();
  expectIdle();
  EXPECT_EQ(read("rnd_set10000.ini"), "");
  EXPECT_EQ(read("trans_Set_cus.ini"), "10000\r\n");
}

// The set cannot be written where the RandomSets folder is full or a file of the catalogue is
// read-only: one box names the file and the system's reason and says that neither the set nor
// its entry was written; the folder holds what it held, the list is as it was, and the wizard is
// idle for the next run.
TEST_F(Wizard, ASetThatCannotBeWrittenGivesOneBoxAndLeavesNothing) {
  namespace fs = std::filesystem;
  addCustomSet(10000, "First", "(F) Yak-1 (1941),notused,temp,a\r\n");
  const fs::path folder = ProgramFixture::hostOf(sets("rnd_titles.ini")).parent_path();
  testing_support::SmallDisk disk(folder, 16 << 20, testing_support::SmallDisk::keepFiles);
  const std::string full = disk.mounted() ? "Disk full (No space left on device)" : "Disk full (File too large)";
  struct Case {
    const char* what;
    std::string locked;   // a file made read-only; "": the folder is full
    std::string file;     // the file the box names
  };
  const Case cases[] = {
      {"the titles read-only", "rnd_titles.ini", "rnd_titles.ini"},
      {"the numbers' user half read-only", "trans_Set_cus.ini", "trans_Set_cus.ini"},
      {"the descriptions' user half read-only", "rnd_descriptions_cus.ini", "rnd_descriptions_cus.ini"},
      {"the folder full", "", "rnd_set10001.ini"},
  };
  const std::vector<std::string> list = window().cmbPickSet.Items();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = testing_support::FolderSnapshot(folder);
    fx.dialogs.clear();
    start(setFile(10001), {Answer::No, Answer::No});
    ASSERT_EQ(marker(), "[08]");
    searchCountry(kFinland);
    const fs::path locked = folder / c.locked;
    if (c.locked.empty())
      disk.leave(0);
    else
      fs::permissions(locked, fs::perms::owner_read);
    const std::string box = "Error: DB1->cmdNewRule_Click";
    // No question about fine-tuning a file that is not there.
    fx.dialogs.typed("Lost").typed("Never saved");
    fx.dialogs.ok(box);
    try {
      press();
    } catch (const ui::ScriptError& error) {
      ADD_FAILURE() << error.what;
    }
    if (c.locked.empty())
      disk.clear();
    else
      fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    // The dialog, two questions, the title and the description at the finish, and the box.
    ASSERT_EQ(fx.dialogs.shown().size(), 6u);
    const std::string text = fx.dialogs.last().text;
    const std::string head = box + "\r\n\r\nThe Rule Set 'Lost' was not saved: neither its file '" + (folder / "rnd_set10001.ini").string() +
                             "' nor its entry in the list of Rule Sets was written.\r\n\r\nError ";
    EXPECT_EQ(text.substr(0, head.size()), head) << text;
    EXPECT_NE(text.find(": " + (c.locked.empty() ? full : "Permission denied") + ": " + (folder / c.file).string()),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("\r\n", head.size()), std::string::npos) << text;
    EXPECT_TRUE(fx.launcher.started().empty());
    expectIdle();
    EXPECT_EQ(testing_support::FolderSnapshot(folder), before);
    EXPECT_EQ(window().cmbPickSet.Items(), list);
  }
  // With room again the same number is proposed, and the set is written with its entry.
  fx.dialogs.clear();
  start(setFile(10001), {Answer::No, Answer::No});
  searchCountry(kFinland);
  finishWith("Saved", {"At last"});
  press();
  expectIdle();
  EXPECT_TRUE(has("rnd_set10001.ini"));
  EXPECT_EQ(read("trans_Set_cus.ini"), "10000\r\n10001\r\n");
  EXPECT_EQ(window().cmbPickSet.List(7), "[Custom] Saved");
}

} // namespace
