// A data folder or file of the player's folder linked to a disk that is then away: the start's one
// box names the link and where it leads. Without a map's folder, or a file of it, the program works
// on without that map: it is not offered, Randomize Now never draws it and a set-up that names it
// takes the other map; without any other place of the data, the same box says the program cannot
// work until the place is back, and the program ends having changed nothing. The player's links
// stay as they are.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/common/mapfolder.h"
#include "app/random/frmRandom.h"
#include "app/setupfile/setuplayout.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "apps/userfolder.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/shell/shell_support.h"
#include "tests/support/build_paths.h"
#include "tests/support/program_fixture.h"
#include "tests/support/tempdir.h"
#include "tests/userfolder/userfolder_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramFixture;
using testing_support::TempDir;
using Box = ui::ScriptedDialogs::Shown;

using userfolder_test::Environment;
using userfolder_test::Listing;
using userfolder_test::listingOf;

const std::string kData = std::string("ini/") + ALDEV_DATA_VERSION + "/main/";
const std::vector<std::string> kMaps = {"Kuban 1943", "Okinawa (PF)"};
const std::string kOkinawaNotOffered = "The map \"Okinawa (PF)\" is not offered while its place is away.";

// The program as its main function starts it on the player's folder, without windows: the folder
// prepared and the shipped files brought in, the start's box, then the main window's start. Every
// box the player sees, in order.
struct Started {
  std::optional<apps::UserFolder> folder;
  std::optional<ProgramFixture> fx;
  app::frmMain* main = nullptr;
  std::vector<Box> boxes;
  std::vector<std::string> helpTexts;

  Started(const fs::path& shipped, const fs::path& user) {
    ui::ScriptedDialogs first;
    for (int i = 0; i < 8; ++i) first.ok();
    std::ostringstream said;
    folder = apps::PrepareUserProgramFolder(shipped, first, said, app::WorksWithout);
    boxes = first.shown();
    if (!folder) return;
    testing_support::ProgramOptions options;
    options.copyProgramFolder = false;
    options.programDir = user;
    options.scriptedRandom = true;
    fx.emplace(options);
    fx->host.whenModal("frmTips", [this](ui::Form& form) {
      helpTexts.push_back(static_cast<app::frmTips&>(form).txtTips.Text());
      form.Hide();
    });
    for (int i = 0; i < 60; ++i) fx->dialogs.ok();
    for (int i = 0; i < 2000; ++i) fx->scripted.push(0.0);
    fx->program().placesAway = folder->away;
    fx->program().tellStart = apps::StartTeller(fx->dialogs, folder->notices, fx->program().fileContext().takeNotices());
    main = shell_test::start(*fx);
    while (fx->scripted.left() > 0) fx->scripted.next();
    takeBoxes();
  }
  // The boxes of the program shown since, then cleared.
  void takeBoxes() {
    boxes.insert(boxes.end(), fx->dialogs.shown().begin(), fx->dialogs.shown().end());
    fx->dialogs.clear();
    for (int i = 0; i < 60; ++i) fx->dialogs.ok();
  }
  template <class Control>
  void click(Control& control) {
    shell_test::userEvent(fx->program(), [&] { control.userClick(); });
  }
};

class AwayPlaces : public ::testing::Test {
protected:
  TempDir tmp;
  Environment xdg{{"XDG_DATA_HOME", (tmp.path() / "xdg").string()}};
  const fs::path shipped = testing_support::BuiltProgramFolder();
  const fs::path user = tmp.path() / "xdg" / "AldevroneFB";
  const fs::path disk = tmp.path() / "disk";

  void SetUp() override {
    // The player's folder as the first start leaves it, with the game's folder known.
    ui::ScriptedDialogs none;
    std::ostringstream said;
    ASSERT_TRUE(apps::PrepareUserProgramFolder(shipped, none, said));
    ASSERT_TRUE(none.shown().empty()) << none.last().text;
  }

  // The places (relative to the player's folder) moved to the disk, each with a link of the
  // player's at its name, and the disk taken away: where each link leads.
  std::vector<fs::path> takeAway(const std::vector<std::string>& places) {
    std::vector<fs::path> targets;
    for (const std::string& place : places) {
      const fs::path link = user / place, target = disk / fs::path(place).filename();
      fs::create_directories(disk);
      fs::rename(link, target);
      if (fs::is_directory(target))
        fs::create_directory_symlink(target, link);
      else
        fs::create_symlink(target, link);
      targets.push_back(target);
    }
    fs::rename(disk, tmp.path() / "away");
    return targets;
  }
  std::string nowhere(const std::string& place, const fs::path& target) const {
    return "\"" + (user / place).string() + "\" is a link to \"" + target.string() + "\", a place that is not there";
  }
};

// A place that is away (or a few), and the map not offered for it; none where the program
// cannot work.
struct Case {
  const char* what;
  std::vector<std::string> places;   // relative to the player's folder
  std::string awayMap;
  std::string told = "";   // the box's line on the map not offered, after the link's
  std::vector<std::string> folders = {};   // of the player's own beside them, made empty
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class AwayPlace : public AwayPlaces, public ::testing::WithParamInterface<Case> {};

// The start's one box; without a map's folder or a file of it the program comes up, offers the
// other map alone, makes a mission and never draws the map that is away in many draws of Randomize
// Now; without any other place the program ends with the player's folder as it was.
TEST_P(AwayPlace, OneBoxTellsWhatIsAwayAndTheProgramWorksOnOrEnds) {
  const Case& c = GetParam();
  const std::vector<fs::path> targets = takeAway(c.places);
  for (const std::string& folder : c.folders) fs::create_directories(user / folder);
  const Listing before = listingOf(user);

  Started start(shipped, user);
  ASSERT_EQ(start.boxes.size(), 1u) << start.boxes.back().text;
  const Box& box = start.boxes[0];
  for (std::size_t i = 0; i < c.places.size(); ++i) {
    std::error_code noLink;
    EXPECT_EQ(fs::read_symlink(user / c.places[i], noLink), targets[i]);
  }
  if (c.awayMap.empty()) {
    std::string text;
    for (std::size_t i = 0; i < c.places.size(); ++i) text += nowhere(c.places[i], targets[i]) + ".\n\n";
    text += std::string("AldevroneFB cannot work until ") + (c.places.size() == 1 ? "the place is" : "the places are") +
            " back: the start ends here and has changed nothing, and your links and files stay as they are.";
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_FALSE(start.folder);
    EXPECT_EQ(listingOf(user), before);
    return;
  }
  EXPECT_EQ(box.text, "While it started, AldevroneFB found these things:\n\n" + nowhere(c.places[0], targets[0]) +
                          ": the start leaves the link as it is and brings nothing through it.\n\n" + c.told);
  ASSERT_NE(start.main, nullptr);
  app::frmMain& main = *start.main;
  ProgramFixture& fx = *start.fx;
  EXPECT_TRUE(main.Visible());
  std::vector<std::string> offered;
  for (const std::string& map : kMaps)
    if (map != c.awayMap) offered.push_back(map);
  EXPECT_EQ(main.cmbMap.Items(), offered);
  EXPECT_EQ(main.cmbMap.Text(), offered[0]);

  // A mission on the map that is there.
  start.click(main.cmdMakeMission);
  start.takeBoxes();
  EXPECT_EQ(start.boxes.size(), 1u) << start.boxes.back().text;
  ASSERT_EQ(start.helpTexts.size(), 1u);
  EXPECT_EQ(start.helpTexts[0].rfind("The mission was successfully created.", 0), 0u) << start.helpTexts[0];

  // Randomize Now with every option on draws the map that is there, however it draws.
  app::frmRandom& rules = fx.program().form<app::frmRandom>();
  rules.chkDupAll.setValue(1);
  rules.btnOK.Press();
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 0; i < 40000; ++i) fx.scripted.push(uniform(engine));
    start.click(main.cmdRndGen);
    while (fx.scripted.left() > 0) fx.scripted.next();
    ASSERT_FALSE(fx.program().Ended());
    EXPECT_EQ(main.cmbMap.Text(), offered[0]);
  }
  start.takeBoxes();
  EXPECT_EQ(start.boxes.size(), 1u) << start.boxes.back().text;
}

INSTANTIATE_TEST_SUITE_P(
    Places, AwayPlace,
    ::testing::Values(Case{"Okinawas_map_folder", {kData + "map2"}, "Okinawa (PF)", kOkinawaNotOffered},
                      // The shipped defaults name Kuban.
                      Case{"Kubans_map_folder", {kData + "map1"}, "Kuban 1943",
                           "The map \"Kuban 1943\" is not offered while its place is away: the defaults name it, and "
                           "were read with the map \"Okinawa (PF)\" and the mission type \"Air Combat: Patrol over the "
                           "Fleet\"."},
                      Case{"a_file_of_Okinawas_map_folder", {kData + "map2/0_baseassign.ini"}, "Okinawa (PF)",
                           kOkinawaNotOffered},
                      Case{"the_rule_sets_folder", {kData + "RandomSets"}, ""},
                      Case{"the_aircraft_databases_folder", {kData + "database"}, ""},
                      Case{"the_regiments_file", {kData + "fd_Regiments.ini"}, ""},
                      Case{"the_version_file", {"ini/currentversion.ini"}, ""},
                      Case{"both_maps_folders", {kData + "map1", kData + "map2"}, ""},
                      // A folder that the map list does not name is no map.
                      Case{"both_maps_folders_beside_a_folder_no_map_list_names",
                           {kData + "map1", kData + "map2"},
                           "",
                           "",
                           {kData + "map3"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

// The last state and a set-up file of the player's name Okinawa, whose folder is then away: the
// start's one box tells of the link, the last state is read with Kuban; opening the set-up file
// says in one box that it is read with Kuban, and the mission type Kuban does not offer with
// Kuban's first; the rest of it is read, and a mission is made. The file stays as it was.
TEST_F(AwayPlaces, ASetUpThatNamesAMapAwayIsReadWithTheOtherMap) {
  const std::string setup = "okinawa.vxmg";
  {
    Started first(shipped, user);
    ASSERT_NE(first.main, nullptr);
    ASSERT_TRUE(first.boxes.empty()) << first.boxes[0].text;
    app::frmMain& main = *first.main;
    ProgramFixture& fx = *first.fx;
    fx.dialogs.clear();
    main.cmbMap.setListIndex(1);
    ASSERT_EQ(main.cmbMap.Text(), "Okinawa (PF)");
    main.cmbMissionType.setListIndex(3);
    ASSERT_EQ(main.cmbMissionType.Text(), "Attack Enemy Ships");
    fx.dialogs.typed("Ships at dawn");
    first.click(main.btnMissionName);
    fx.dialogs.chooseFile(fx.dataFolder + "save\\" + setup);
    first.click(main.mnuFileSave);
    main.cmbMissionType.setListIndex(1);
    ASSERT_EQ(main.cmbMissionType.Text(), "Intercept Enemy Bombers");
    fx.dialogs.ok();
    first.click(main.mnuToolsDefaultLast);
    first.click(main.cmdExit);
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ASSERT_TRUE(fx.program().Ended());
  }
  const fs::path saved = user / (kData + "save/" + setup);
  const std::string bytes = TempDir::read(saved);
  ASSERT_NE(bytes.find("Okinawa (PF)"), std::string::npos);
  const std::vector<fs::path> targets = takeAway({kData + "map2"});

  Started start(shipped, user);
  ASSERT_EQ(start.boxes.size(), 1u) << start.boxes.back().text;
  EXPECT_NE(start.boxes[0].text.find(nowhere(kData + "map2", targets[0])), std::string::npos) << start.boxes[0].text;
  ASSERT_NE(start.main, nullptr);
  app::frmMain& main = *start.main;
  ProgramFixture& fx = *start.fx;
  EXPECT_EQ(main.cmbMap.Text(), "Kuban 1943");
  EXPECT_EQ(main.cmbMissionType.Text(), "Intercept Enemy Bombers");
  EXPECT_EQ(main.lblMissionName.Caption(), "Ships at dawn");

  fx.dialogs.clear();
  fx.dialogs.chooseFile(fx.dataFolder + "save\\" + setup).ok();
  main.cmbMissionType.setListIndex(4);
  main.lblMissionName.setCaption("Something else");
  start.click(main.mnuFileOpen);
  ASSERT_EQ(fx.dialogs.shown().size(), 2u);   // the open dialog, then one box
  const Box& box = fx.dialogs.shown()[1];
  EXPECT_EQ(box.text, saved.string() + " names the map \"Okinawa (PF)\", which is away (" +
                          nowhere(kData + "map2", targets[0]) +
                          "): the set-up is read with the map \"Kuban 1943\" in its place. Its mission type \"Attack "
                          "Enemy Ships\", which that map does not offer, became \"Air Combat: Patrol the Front\".");
  EXPECT_EQ(box.icon, ui::Icon::Information);
  EXPECT_EQ(main.cmbMap.Text(), "Kuban 1943");
  EXPECT_EQ(main.cmbMissionType.Text(), "Air Combat: Patrol the Front");
  EXPECT_EQ(main.lblMissionName.Caption(), "Ships at dawn");

  fx.dialogs.clear();
  start.click(main.cmdMakeMission);
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
  ASSERT_EQ(start.helpTexts.size(), 1u);
  EXPECT_EQ(start.helpTexts[0].rfind("The mission was successfully created.", 0), 0u) << start.helpTexts[0];
  EXPECT_EQ(TempDir::read(saved), bytes);
  EXPECT_TRUE(fs::is_symlink(user / (kData + "map2")));
}

// The last state names Okinawa and one of its mission types when Okinawa's folder goes away: the
// start's one box says that Okinawa is not offered and what the last state was read with, and the
// exit keeps Okinawa and its type in the last state. A start while it is still away says so again
// (not the link, told before); with the disk back, the next start is on them. Once the player
// chooses another mission type while the place is away, the last state keeps the player's choice.
TEST_F(AwayPlaces, TheLastStateKeepsTheMapThatIsAwayUntilThePlayerChoosesAnother) {
  const fs::path lastState = user / (kData + "LoadLastData.ini");
  // The map and mission type that the last state names.
  auto named = [&] {
    std::vector<std::string> lines;
    std::istringstream in(TempDir::read(lastState));
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
    return std::pair{lines.at(app::SetupLineOfList(&app::frmMain::cmbMap) - 1),
                     lines.at(app::SetupLineOfList(&app::frmMain::cmbMissionType) - 1)};
  };
  const std::pair<std::string, std::string> okinawa{"Okinawa (PF)", "Attack Enemy Ships"};
  auto exit = [](Started& start) {
    start.click(start.main->cmdExit);
    ASSERT_TRUE(start.fx->program().Ended());
  };
  {
    Started first(shipped, user);
    ASSERT_NE(first.main, nullptr);
    first.fx->dialogs.clear();
    first.fx->dialogs.ok();
    first.click(first.main->mnuToolsDefaultLast);
    first.main->cmbMap.setText(okinawa.first);
    first.main->cmbMissionType.setText(okinawa.second);
    exit(first);
  }
  ASSERT_EQ(named(), okinawa);
  const std::vector<fs::path> targets = takeAway({kData + "map2"});
  const std::string readWith =
      "The map \"Okinawa (PF)\" is not offered while its place is away: the last state names it, and was read with "
      "the map \"Kuban 1943\" and the mission type \"Air Combat: Patrol the Front\". Until you choose another map "
      "or mission type, the last state keeps \"Okinawa (PF)\" and \"Attack Enemy Ships\" for when the place is "
      "back.";
  {
    Started away(shipped, user);
    ASSERT_NE(away.main, nullptr);
    ASSERT_EQ(away.boxes.size(), 1u) << away.boxes.back().text;
    EXPECT_EQ(away.boxes[0].text, "While it started, AldevroneFB found these things:\n\n" +
                                      nowhere(kData + "map2", targets[0]) +
                                      ": the start leaves the link as it is and brings nothing through it.\n\n" +
                                      readWith);
    EXPECT_EQ(away.main->cmbMap.Text(), "Kuban 1943");
    EXPECT_EQ(away.main->cmbMissionType.Text(), "Air Combat: Patrol the Front");
    exit(away);
  }
  EXPECT_EQ(named(), okinawa);
  {
    Started again(shipped, user);
    ASSERT_NE(again.main, nullptr);
    ASSERT_EQ(again.boxes.size(), 1u) << again.boxes.back().text;
    EXPECT_EQ(again.boxes[0].text, "While it started, AldevroneFB found this:\n\n" + readWith);
    exit(again);
  }
  EXPECT_EQ(named(), okinawa);

  fs::rename(tmp.path() / "away", disk);
  {
    Started back(shipped, user);
    ASSERT_NE(back.main, nullptr);
    EXPECT_TRUE(back.boxes.empty()) << back.boxes[0].text;
    EXPECT_EQ(back.main->cmbMap.Text(), okinawa.first);
    EXPECT_EQ(back.main->cmbMissionType.Text(), okinawa.second);
    exit(back);
  }
  EXPECT_EQ(named(), okinawa);

  fs::rename(disk, tmp.path() / "away");
  {
    Started chosen(shipped, user);
    ASSERT_NE(chosen.main, nullptr);
    chosen.main->cmbMissionType.setText("Intercept Enemy Bombers");
    exit(chosen);
  }
  EXPECT_EQ(named(), (std::pair<std::string, std::string>{"Kuban 1943", "Intercept Enemy Bombers"}));
}

} // namespace
