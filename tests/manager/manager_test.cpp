// The mission manager window on the shipped data: a real mission of the game taken from the
// game's mission folders through the file dialog, staged, converted and delivered into the
// game's Play menus; its refusals, the cancel, the missing folders, the help and the Exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/common/staging.h"
#include "app/manager/conversions.h"
#include "app/manager/frmVXMM.h"
#include "app/manager/frmVXMMf.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "app/writer/flights/syntax.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_opens.h"
#include "tests/support/fault_phrase.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/line_ends.h"
#include "tests/support/program_fixture.h"
#include "tests/support/reference.h"
#include "tests/support/strict_mission.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramFixture;

const std::string kPlay = "(      Play \xC3\x84ldevrone Mission      )";
const std::string kHeaderName = "Name (    PLAY VXMM Edited Mission NOW   )";
const std::string kHeaderShort = "Short Click ''Brief'' Below to play VXMM Edited Mission.";

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The reference mission with its [MAIN] player line removed: a cooperative mission.
std::string withoutPlayer(std::string mission) {
  const std::string line = "  player I_JG100\r\n";
  mission.erase(mission.find(line), line.size());
  return mission;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The manager's refusal of a mission: the warning the player knows, then the file (as the
// platform names it) and why.
std::string refusal(const std::string& file, const std::string& why) {
  return "You cannot edit this mission.  It is either a DF (Multiplayer Dogfight Arena) mission, or it is a mission "
         "located in the VXMM/VXMG working directory.  Additionally, this mission may have invalid syntax, or it may "
         "be a temporary campaign file that is only used for campaign continuation purposes.\r\n\r\n'" +
         file + "': " + why + ".";
}

// The reference mission without its own born places: sections of that kind left out.
std::string withoutBornPlaces(const std::string& mission) {
  std::string out;
  bool dropped = false;
  for (std::size_t from = 0; from < mission.size();) {
    const std::size_t end = mission.find("\r\n", from) + 2;
    const std::string line = mission.substr(from, end - from);
    if (line[0] == '[') dropped = line.rfind("[BornPlace", 0) == 0;
    if (!dropped) out += line;
    from = end;
  }
  return out;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The born places that the manager gives the reference mission when it has none of its own:
// the last waypoints of its red fighters and bombers, of its German flights (two land at one
// place); then its red carrier. No AI planes: the flyable names.
const std::string kArena =
    "[BornPlace]\r\n  1 3000 99269 165947\r\n  1 3000 73062 200460\r\n  2 3000 54941 175145\r\n"
    "  1 3000 30091 149295\r\n[BornPlace0]\r\n  Yak-1\r\n  TB-3_4M-17\r\n[BornPlace1]\r\n  Yak-1\r\n"
    "  TB-3_4M-17\r\n[BornPlace2]\r\n  Bf-109E-4\r\n  He-111H-2\r\n[BornPlace3]\r\n  Yak-1\r\n  TB-3_4M-17\r\n";

// The reference mission with its own born places keeps them as the only ones: its red carrier
// has a home base of its side on its deck among them, so the arena gives it no second one.
::testing::AssertionResult keepsItsOwnBornPlaces(const std::string& dogfight) {
  const std::string onCarrier = "  1 3000 30090 149295 1 1000 200 0 0 0 5000 50 0 0 0 0 0 3.8 0 1 1 0 0\r\n"
                                "[BornPlace0]\r\n  Bf-109E-4 20\r\n";
  std::size_t sets = 0;
  for (std::size_t at = dogfight.find("[BornPlace]"); at != std::string::npos; at = dogfight.find("[BornPlace]", at + 1))
    ++sets;
  if (sets == 1 && dogfight.find(onCarrier) != std::string::npos &&
      dogfight.find("[BornPlace6]") == std::string::npos &&
      endsWith(dogfight, "  FrontMarker17 51661.35 242585.36 2\r\n"))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << sets << " sets; ends with:\n"
                                       << dogfight.substr(dogfight.size() - std::min<std::size_t>(dogfight.size(), 500));
}

class Manager : public testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* main = nullptr;
  app::frmVXMM* m = nullptr;
  std::vector<std::string> help;   // first lines of the help blocks shown
  int selectorShown = 0;
  // The flight selector's choice: entry of its flight list and position, -1 for what it offers.
  int pickFlight = -1, pickPosition = -1;
  std::vector<std::string> offered;   // its flight list as it was shown
  // Looks at the selector as it was shown, before the choice above is made.
  std::function<void(app::frmVXMMf&)> atSelector;

  void SetUp() override {
    fx.setFolders();
    main = &p.form<app::frmMain>();
    main->Show();
    m = &p.form<app::frmVXMM>();
    fx.host.whenModal("frmTips", [this](ui::Form& form) {
      const std::string text = static_cast<app::frmTips&>(form).txtTips.Text();
      help.push_back(text.substr(0, text.find('\r')));
      form.Hide();
    });
    fx.host.whenModal("frmVXMMf", [this](ui::Form& form) {
      auto& selector = static_cast<app::frmVXMMf&>(form);
      ++selectorShown;
      offered = selector.cmbRegiment.Items();
      if (atSelector) atSelector(selector);
      if (pickFlight >= 0) selector.cmbRegiment.setListIndex(pickFlight);
      if (pickPosition >= 0) selector.cmbPos.setListIndex(pickPosition);
      selector.cmdExit.Press();
    });
    for (const char* name : {"mm_DFTemp.mis", "mm_DFTemp2.mis", "mm_DFCarrier.mis"}) fs::remove(staged(name));
  }

  fs::path reference(const std::string& name) const {
    return testing_support::referenceDir() / "missions" / name;
  }
  // A mission file of the game below its Missions folder; its path as the program names it.
  std::string gameMission(const std::string& folder, const std::string& name, const std::string& bytes) {
    fs::path file = fx.gameDir / "Missions";
    std::string win = fx.gameFolder + "Missions";
    for (std::size_t from = 0; from < folder.size();) {
      const std::size_t to = std::min(folder.find('\\', from), folder.size());
      file /= folder.substr(from, to - from);
      win += "\\" + folder.substr(from, to - from);
      from = to + 1;
    }
    writeFile(file / name, bytes);
    return win + "\\" + name;
  }
  fs::path staged(const std::string& name) const { return ProgramFixture::hostOf(fx.dataFolder + "staging\\" + name); }
  fs::path playFolder(const std::string& menu) const {
    const fs::path missions = fx.gameDir / "Missions";
    if (menu == "single") return missions / "Single" / "NN" / kPlay;
    return missions / "Net" / menu / kPlay;
  }
  std::string delivered(const std::string& menu, const std::string& extension) const {
    return readFile(playFolder(menu) / (p.gCacheName + extension));
  }

  // Runs a play button on the mission chosen in the file dialog.
  void run(ui::CommandButton& button, const std::string& mission) {
    fx.dialogs.chooseFile(mission);
    button.Press();
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    expectDeliveredReadWhole();
  }

  // Every mission that the play menus hold from the manager reads whole in the strict reader:
  // the single form as a single-play mission, the coop and dogfight forms as multiplayer ones.
  // (The test clock names every delivery of a test alike.)
  void expectDeliveredReadWhole() const {
    if (p.gCacheName.empty()) return;
    for (const char* menu : {"single", "coop", "dogfight"}) {
      const fs::path file = playFolder(menu) / (p.gCacheName + ".mis");
      if (!fs::exists(file)) continue;
      const auto form = menu == std::string("single") ? testing_support::MissionForm::Single
                                                      : testing_support::MissionForm::Multiplayer;
      EXPECT_TRUE(testing_support::ReadsWhole(readFile(file), form)) << menu;
    }
  }

  // What the play menus hold now.
  std::map<std::string, std::string> menus() const {
    std::map<std::string, std::string> held;
    for (const char* menu : {"single", "coop", "dogfight"}) held[menu] = delivered(menu, ".mis");
    return held;
  }

  // A mission through the campaign button that plays its own player: it is refused with one box
  // that names the file, and the menus keep what they held, or it is played and every form reads
  // whole in the strict reader. held: what the menus hold, their forms after a play. Whether it
  // was played.
  bool playedWholeOrRefused(const std::string& path, std::map<std::string, std::string>& held) {
    help.clear();
    fx.dialogs.clear();
    fx.dialogs.chooseFile(path).ok().ok();
    m->cmdC2S.Press();
    const std::size_t boxes = fx.dialogs.shown().size() - 1;
    if (help.empty()) {
      EXPECT_EQ(boxes, 1u);
      EXPECT_EQ(fx.dialogs.last().title, "VXMM Error");
      EXPECT_TRUE(contains(fx.dialogs.last().text, "'" + fx.shown(path) + "'")) << fx.dialogs.last().text;
      for (const auto& [menu, before] : held) EXPECT_EQ(delivered(menu, ".mis"), before) << menu;
      return false;
    }
    EXPECT_EQ(help, (std::vector<std::string>{"YOUR CAMPAIGN MISSION IS READY"}));
    EXPECT_EQ(boxes, 0u) << fx.dialogs.last().text;
    for (auto& [menu, form] : held) {
      form = delivered(menu, ".mis");
      EXPECT_TRUE(testing_support::ReadsWhole(form, menu == "single" ? testing_support::MissionForm::Single
                                                                     : testing_support::MissionForm::Multiplayer))
          << menu;
    }
    return true;
  }

  void TearDown() override { expectDeliveredReadWhole(); }
};

TEST_F(Manager, OpensInPlaceOfTheMainWindowAndExitResetsIt) {
  EXPECT_FALSE(m->Visible());
  EXPECT_EQ(m->Caption(), "Aldevrone Mission Manager for Il-2 FB+AEP+PF");
  EXPECT_EQ(m->cmbCountry.ListCount(), 11);
  EXPECT_EQ(m->cmbCountry.Text(), "[RU] USSR");
  EXPECT_EQ(m->cmbCampaign.Items(), (std::vector<std::string>{"Single Player (DGen/DCG)", "Multiplayer (NGen)"}));
  EXPECT_EQ(m->cmbCampaign.ListIndex(), 0);
  EXPECT_EQ(m->chkNoAi.Value(), 1);
  for (ui::CheckBox* box : {&m->chkAI, &m->chkNoLoad, &m->chkFreezeTime}) EXPECT_EQ(box->Value(), 0);
  EXPECT_EQ(m->CarrierText().rfind("HMSIllustriousCV=IJNAkagiCV=", 0), 0u) << m->CarrierText();
  EXPECT_EQ(m->cmdTransfer.Caption(),
            "Copy Stock Missions From Original \"IL-2 Sturmovik\" up to v1.2 Into FB+AEP+PF");

  bool shown = false;
  fx.host.onceModal("frmVXMM", [&](ui::Form&) {
    shown = true;
    EXPECT_FALSE(main->Visible());
    EXPECT_TRUE(m->Visible());
    EXPECT_TRUE(m->Modal());
    EXPECT_FALSE(m->CloseBoxEnabled());
    // The options that the conversions read are the boxes as they are now.
    m->chkFreezeTime.setValue(1);
    m->chkAI.setValue(1);
    const app::ConversionOptions options = app::ManagerConversionOptions(p);
    EXPECT_TRUE(options.freezeTime);
    EXPECT_FALSE(options.noLoad);
    EXPECT_TRUE(options.removeAIOnly);
    m->chkNoLoad.setValue(1);
    m->chkNoAi.setValue(0);
    m->cmbCountry.setText("[JA] Japan");
    m->cmbCampaign.setListIndex(1);
    m->cmdExit.Press();
  });
  main->cmdVXMM.Press();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(main->Visible());
  EXPECT_FALSE(m->Visible());
  EXPECT_EQ(m->cmbCountry.ListIndex(), 0);
  EXPECT_EQ(m->cmbCampaign.ListIndex(), 0);
  EXPECT_EQ(m->chkNoAi.Value(), 1);
  for (ui::CheckBox* box : {&m->chkAI, &m->chkNoLoad, &m->chkFreezeTime}) EXPECT_EQ(box->Value(), 0);
  EXPECT_TRUE(fx.dialogs.shown().empty());

  // The Tools menu item opens it the same way.
  shown = false;
  fx.host.onceModal("frmVXMM", [&](ui::Form&) {
    shown = true;
    EXPECT_FALSE(main->Visible());
    m->cmdExit.Press();
  });
  main->mnuToolsVXMM.userClick();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(main->Visible());
}

TEST_F(Manager, DamagedOrMissingDataFiles) {
  // The window loads again from its files when the main window's button asks for it.
  const fs::path countries = ProgramFixture::hostOf(fx.dataFolder + "mm_country.ini");
  const fs::path carriers = ProgramFixture::hostOf(fx.dataFolder + "mm_carriers.ini");
  auto reopen = [&] {
    p.Unload(*m);
    bool shown = false;
    fx.host.onceModal("frmVXMM", [&](ui::Form& form) {
      shown = true;
      static_cast<app::frmVXMM&>(form).cmdExit.Press();
    });
    fx.click(main->cmdVXMM);
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    m = p.loaded<app::frmVXMM>();
    return shown;
  };

  // Without the carrier list: its box, and the dogfight arenas get no carriers.
  fs::remove(carriers);
  fx.dialogs.ok("Error:  Module1->PrepareSplit");
  EXPECT_TRUE(reopen());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->CarrierText(), "");
  EXPECT_EQ(m->cmbCountry.Text(), "[RU] USSR");

  // A country list that names no country: the window's own box; it opens all the same, and
  // only its own buttons close it.
  writeFile(countries, "");
  fx.dialogs.clear();
  fx.dialogs.ok("Error: VXMM->FormLoad");
  EXPECT_TRUE(reopen());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->cmbCountry.ListCount(), 0);
  EXPECT_FALSE(m->CloseBoxEnabled());

  // Without the country list: the missing-data-file box, and the manager is not shown.
  fs::remove(countries);
  fx.dialogs.clear();
  fx.dialogs.ok("mm_country.ini' was not found");
  EXPECT_FALSE(reopen());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(m, nullptr);
}

TEST_F(Manager, HelpButtons) {
  struct Case {
    ui::CommandButton& button;
    const char* heading;
  };
  const Case cases[] = {
      {m->Command5, "VXMM - THE MISSION MANAGER"},
      {m->Command1, "PLAY ANY COOP MISSION AS A SINGLE-PLAYER MISSION"},
      {m->Command2, "PLAY ANY CAMPAIGN MISSION AS A SINGLE-PLAYER MISSION"},
      {m->cmdS2M, "COOPERATIVE MULTIPLAYER MISSION"},
      {m->Command3, "PLAY ANY SINGLE-PLAYER MISSION AS ANY FLYABLE FLIGHT"},
      {m->Command6, "TIME AND LOAD OPTIONS"},
      {m->Command7, "AI OPTIONS"},
      {m->Command8, "COUNTRY AND CAMPAIGN FOLDERS"},
      {m->Command4, "PLAY ANY CAMPAIGN MISSION AS ANY FLYABLE FLIGHT"},
      {m->Command9, "COPY THE STOCK MISSIONS OF THE ORIGINAL IL-2 STURMOVIK"},
      {m->cmdC2M, "DOGFIGHT (DF) MULTIPLAYER ARENA"},
  };
  for (const Case& c : cases) {
    help.clear();
    c.button.Press();
    ASSERT_EQ(help.size(), 1u) << c.heading;
    EXPECT_EQ(help[0], c.heading);
    EXPECT_EQ(c.button.BackColor(), &c.button == &m->cmdS2M || &c.button == &m->cmdC2M ? 12640511 : 65535)
        << c.heading;
  }
  // Without the help file the buttons show nothing.
  fs::remove(ProgramFixture::hostOf(fx.dataFolder + "missionDefaults\\VXMMHelp.ini"));
  help.clear();
  m->Command1.Press();
  EXPECT_TRUE(help.empty());
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

REFERENCE_TEST_F(Manager, ACoopMissionPlayedAsTheFlightChosen) {
  // The mission without born places of its own: the arena gets the manager's.
  const std::string original = withoutBornPlaces(readFile(reference("demo_sample.mis")));
  const std::string mission = gameMission("Net\\coop", "demo.mis", withoutPlayer(original));
  gameMission("Net\\coop", "demo.properties", "Name Demo\r\nShort A sample\r\nDescription Take off.\r\n");
  gameMission("Net\\coop", "demo_fr.properties", "Name D\xE9" "mo\r\nDescription D\xE9" "collage.\r\n");
  m->chkFreezeTime.setValue(1);
  // The Soviet fighters, the second position.
  pickFlight = 2;
  pickPosition = 1;
  run(m->cmdM2S, mission);

  EXPECT_EQ(selectorShown, 1);
  // Every flight of the mission starts at once with a flyable aircraft, two of them of the game's
  // generic units g01 and r01.
  EXPECT_EQ(offered, (std::vector<std::string>{"[De] I. JG 1", "[De] Germany (No Unit)", "[Ru] 9th IAP VVS",
                                               "[Ru] Soviet Union (No Unit)"}));
  const auto& dialog = fx.dialogs.shown().front();
  EXPECT_EQ(dialog.kind, ui::ScriptedDialogs::Kind::Open);
  EXPECT_EQ(dialog.text, "Select IL-2/FB/AEP Mission");
  EXPECT_EQ(main->dlgFile.Filter, "Il-2 FB Mission (*.mis)|*.mis");
  EXPECT_EQ(main->dlgFile.InitDir, fx.gameFolder + "Missions\\Net\\coop\\");
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(help, (std::vector<std::string>{"YOUR COOPERATIVE MISSION IS READY TO FLY ALONE"}));
  EXPECT_EQ(m->MousePointer(), 0);

  ASSERT_FALSE(p.gCacheName.empty());
  const std::string single = delivered("single", ".mis");
  EXPECT_TRUE(contains(single, "  CloudHeight 2000.0\r\n  player 9IAP12\r\n  army 1\r\n  playerNum 1\r\n")) << single;
  EXPECT_TRUE(contains(single, "  TIME 12.783334\r\n  TIMECONSTANT 1\r\n"));
  const std::string coop = delivered("coop", ".mis");
  EXPECT_FALSE(contains(coop, "  player "));
  EXPECT_TRUE(contains(coop, "  TIMECONSTANT 1\r\n"));
  EXPECT_TRUE(contains(coop, "  army 2\r\n  playerNum 0\r\n")) << coop.substr(0, 200);
  // The dogfight arena ends with the born places of the mission's flights and of its carrier.
  EXPECT_TRUE(endsWith(delivered("dogfight", ".mis"), kArena)) << delivered("dogfight", ".mis").substr(0, 100);

  for (const char* menu : {"single", "coop", "dogfight"}) {
    EXPECT_EQ(delivered(menu, ".properties"),
              kHeaderName + "\r\nShort A sample\r\nDescription Take off.\r\n") << menu;
    EXPECT_EQ(delivered(menu, "_fr.properties"), kHeaderName + "\r\n" + kHeaderShort + "\r\nDescription D\xE9" "collage.\r\n")
        << menu;
    EXPECT_FALSE(fs::exists(playFolder(menu) / (p.gCacheName + "_ru.properties")));
  }
  // The user's own mission is only read.
  EXPECT_EQ(readFile(fx.gameDir / "Missions" / "Net" / "coop" / "demo.mis"), withoutPlayer(original));
}

REFERENCE_TEST_F(Manager, ACampaignMissionWithItsOwnPlayer) {
  const std::string original = readFile(reference("demo_sample.mis"));
  const std::string mission = gameMission("Campaign\\RU", "demo.mis", original);
  run(m->cmdC2S, mission);

  // No selector: the single form is the mission itself with the manager's briefing header.
  EXPECT_EQ(selectorShown, 0);
  EXPECT_EQ(main->dlgFile.InitDir, fx.gameFolder + "Missions\\Campaign\\RU\\");
  EXPECT_EQ(delivered("single", ".mis"), original);
  // The mission has no briefing: an empty one with the header, for all three forms.
  for (const char* menu : {"single", "coop", "dogfight"})
    EXPECT_EQ(delivered(menu, ".properties"), kHeaderName + "\r\n" + kHeaderShort + "\r\nDescription \r\n") << menu;
  // The dogfight lists were still built from its flights (none were staged before): the carrier
  // offers its side's aircraft beside the mission's own born places.
  EXPECT_TRUE(keepsItsOwnBornPlaces(delivered("dogfight", ".mis")));
  EXPECT_EQ(help, (std::vector<std::string>{"YOUR CAMPAIGN MISSION IS READY"}));

  // The multiplayer campaigns instead: the NGen folder, which this game does not have.
  help.clear();
  m->cmbCampaign.setListIndex(1);
  fx.dialogs.ok("no ''USSR'' country Campaign folder in your installation of IL-2 FB.");
  m->cmdC2S.Press();
  EXPECT_EQ(fx.dialogs.last().title, "VXMM - Campaign Country Folder Not Found");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Information);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

REFERENCE_TEST_F(Manager, EveryFormIsDeliveredWithTheGamesLineEnds) {
  // A mission with its own player, saved by an editor with LF or CR line ends: its single form
  // is the mission as it was, with CR LF as all the forms have them.
  const std::string original = readFile(reference("demo_sample.mis"));
  for (const char* lineEnd : {"\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
    const std::string mission =
        gameMission("Net\\coop", "own.mis", testing_support::withLineEnds(original, lineEnd));
    gameMission("Net\\coop", "own.properties", testing_support::withLineEnds("Name n\r\nDescription d\r\n", lineEnd));
    help.clear();
    run(m->cmdM2S, mission);
    EXPECT_EQ(selectorShown, 0);
    EXPECT_EQ(delivered("single", ".mis"), original);
    for (const char* menu : {"single", "coop", "dogfight"})
      for (const char* extension : {".mis", ".properties"}) {
        const std::string bytes = delivered(menu, extension);
        ASSERT_FALSE(bytes.empty()) << menu << extension;
        EXPECT_EQ(testing_support::withLineEnds(bytes, "\r\n"), bytes) << menu << extension;
      }
  }
}

REFERENCE_TEST_F(Manager, AnyFlightOfASingleAndOfACampaignMission) {
  const std::string original = readFile(reference("demo_sample.mis"));
  m->cmbCountry.setText("[DE] Germany");
  const std::string single = gameMission("Single\\DE", "demo.mis", original);
  // The Soviet fighters, last position: the other side than the mission's own player.
  pickFlight = 2;
  pickPosition = 3;
  run(m->cmdFlight, single);
  EXPECT_EQ(selectorShown, 1);
  EXPECT_EQ(main->dlgFile.InitDir, fx.gameFolder + "Missions\\Single\\DE\\");
  EXPECT_TRUE(contains(delivered("single", ".mis"), "  player 9IAP12\r\n  army 1\r\n  playerNum 3\r\n"));
  EXPECT_EQ(help, (std::vector<std::string>{"YOUR MISSION IS READY, WITH YOUR FLIGHT"}));

  // A campaign mission with its own player: the selector is shown all the same.
  help.clear();
  const std::string campaign = gameMission("Campaign\\DE", "demo.mis", original);
  pickFlight = 0;
  pickPosition = 0;
  run(m->cmdFlight2, campaign);
  EXPECT_EQ(selectorShown, 2);
  EXPECT_TRUE(contains(delivered("single", ".mis"), "  player I_JG100\r\n  army 2\r\n  playerNum 0\r\n"));
  EXPECT_EQ(help, (std::vector<std::string>{"YOUR CAMPAIGN MISSION IS READY, WITH YOUR FLIGHT"}));
}

// Each play mode reads the chosen mission from the disk once, whatever its line ends: its checks
// and its three forms share the one read, and neither the single nor the cooperative form is made
// through a work copy. The flight selector and the single-play conversion read the staged mission
// once between them.
REFERENCE_TEST_F(Manager, EachPlayModeReadsTheMissionOnce) {
  const std::string original = readFile(reference("demo_sample.mis"));
  m->cmbCountry.setText("[DE] Germany");
  struct Case {
    ui::CommandButton& button;
    const char* folder;
    std::string bytes;
  };
  const Case cases[] = {{m->cmdM2S, "Net\\coop", withoutPlayer(original)},
                        {m->cmdC2S, "Campaign\\DE", original},
                        {m->cmdFlight, "Single\\DE", original},
                        {m->cmdFlight2, "Campaign\\DE", original}};
  for (const char* lineEnd : {"\r\n", "\n"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.button.Caption() + testing::PrintToString(std::string(lineEnd)));
      const std::string mission = gameMission(c.folder, "once.mis", testing_support::withLineEnds(c.bytes, lineEnd));
      testing_support::FileOpens missionOpens(ProgramFixture::hostOf(mission).parent_path());
      testing_support::FileOpens stagingOpens(staged("").parent_path());
      help.clear();
      run(c.button, mission);
      ASSERT_EQ(help.size(), 1u);
      const std::map<std::string, int> read = missionOpens.take();
      EXPECT_EQ(read.count("once.mis") ? read.at("once.mis") : 0, 1);
      const std::map<std::string, int> staging = stagingOpens.take();
      for (const char* form : {app::kSingleMissionFile, app::kCoopMissionFile})
        EXPECT_EQ(staging.count(form + std::string(".copy")), 0u) << form;
    }
    const std::string single = fx.dataFolder + "staging\\" + app::kSingleMissionFile;
    writeFile(staged(app::kSingleMissionFile), testing_support::withLineEnds(original, lineEnd));
    testing_support::FileOpens opens(staged("").parent_path());
    EXPECT_TRUE(m->AssignPlayer(single, true));
    const std::map<std::string, int> read = opens.take();
    EXPECT_EQ(read.count(app::kSingleMissionFile) ? read.at(app::kSingleMissionFile) : 0, 1);
    EXPECT_TRUE(contains(readFile(staged(app::kSingleMissionFile)), "  player I_JG100\r\n  army 2\r\n  playerNum 0\r\n"));
  }
}

TEST_F(Manager, MissionsItRefuses) {
  const std::string original = readFile(reference("demo_sample.mis"));
  const std::string arena = readFile(reference("T_1943_Novorossiysk.mis"));
  struct Case {
    const char* what;
    std::string mission;
  };
  const Case cases[] = {
      {"no wing list", gameMission("Net\\coop", "arena.mis", arena)},
      {"no wing list, CR LF", gameMission("Net\\coop", "arena_crlf.mis", testing_support::withLineEnds(arena, "\r\n"))},
      {"a dogfight mission of the game", gameMission("Net\\dogfight", "demo.mis", original)},
      {"this program's own play folder", gameMission("Net\\coop\\" + kPlay, "demo.mis", original)},
      {"an empty file", gameMission("Net\\coop", "empty.mis", "")},
  };
  for (const Case& c : cases) {
    fx.dialogs.clear();
    fx.dialogs.chooseFile(c.mission).ok("You cannot edit this mission.  It is either a DF (Multiplayer Dogfight "
                                        "Arena) mission, or it is a mission located in the VXMM/VXMG working "
                                        "directory.  Additionally, this mission may have invalid syntax, or it may "
                                        "be a temporary campaign file that is only used for campaign continuation "
                                        "purposes.\r\n\r\n'" + fx.shown(c.mission) + "': ");
    m->cmdM2S.Press();
    ASSERT_EQ(fx.dialogs.shown().size(), 2u) << c.what;
    EXPECT_EQ(fx.dialogs.last().title, "VXMM Error") << c.what;
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Exclamation) << c.what;
    EXPECT_FALSE(fs::exists(staged("0_VXMGSingleMission.mis"))) << c.what;
    EXPECT_FALSE(fs::exists(staged("mm_DFTemp.mis"))) << c.what;
  }
  EXPECT_EQ(selectorShown, 0);
  EXPECT_TRUE(help.empty());
  EXPECT_TRUE(p.gCacheName.empty());
}

REFERENCE_TEST_F(Manager, AMissionAndBriefingWithAByteOrderMarkArePlayed) {
  // As an editor of the platform saves them: the mark, then the text.
  const std::string original = readFile(reference("demo_sample.mis"));
  const std::string mission = gameMission("Campaign\\RU", "marked.mis", "\xEF\xBB\xBF" + original);
  gameMission("Campaign\\RU", "marked.properties",
              "\xEF\xBB\xBFName Demo\r\nShort Caf\xC3\xA9\r\nDescription \xD0\x96 \\u0416\r\n");
  run(m->cmdC2S, mission);
  // The mark is read past: the mission is the game's own text, with its own player.
  EXPECT_EQ(selectorShown, 0);
  EXPECT_EQ(delivered("single", ".mis"), original);
  for (const char* menu : {"single", "coop", "dogfight"})
    EXPECT_EQ(delivered(menu, ".properties"), kHeaderName + "\r\nShort Caf\\u00E9\r\nDescription \\u0416 \\u0416\r\n")
        << menu;
  EXPECT_EQ(help, (std::vector<std::string>{"YOUR CAMPAIGN MISSION IS READY"}));
}

TEST_F(Manager, CancelAndMissingFolders) {
  fs::create_directories(fx.gameDir / "Missions" / "Net" / "coop");
  fx.dialogs.chooseFile(std::nullopt);
  m->cmdM2S.Press();
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_FALSE(fs::exists(staged("0_VXMGSingleMission.mis")));
  EXPECT_FALSE(fs::exists(fx.gameDir / "Missions" / "Single"));
  EXPECT_TRUE(help.empty());

  // No single-play folder for the country: the offer to make it; No leaves it, Yes makes it
  // and nothing else happens.
  m->cmbCountry.setText("[FI] Finland");
  const fs::path finland = fx.gameDir / "Missions" / "Single" / "FI";
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    fx.dialogs.clear();
    fx.dialogs.answer(answer, "You will not be able to perform this operation because there is no ''Finland'' "
                              "country folder for SP in your installation of IL-2 FB.\r\n\r\nWould you like for "
                              "VXMM to create it for you now?");
    m->cmdFlight.Press();
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(fx.dialogs.last().title, "VXMM - SP Country Folder Not Found");
    EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Information);
    EXPECT_EQ(fs::exists(finland), answer == ui::Answer::Yes);
  }
  EXPECT_TRUE(fs::is_empty(finland));
  EXPECT_FALSE(fs::exists(staged("0_VXMGSingleMission.mis")));

  // A campaign folder that is missing is only reported.
  fx.dialogs.clear();
  fx.dialogs.ok("no ''Finland'' country Campaign folder in your installation of IL-2 FB.");
  m->cmdFlight2.Press();
  EXPECT_EQ(fx.dialogs.last().title, "VXMM - Campaign Country Folder Not Found");
  EXPECT_FALSE(fs::exists(fx.gameDir / "Missions" / "Campaign" / "FI"));
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

REFERENCE_TEST_F(Manager, AFailedStepDeliversNothing) {
  // A hand-edited flight of five planes offers a fifth position, which no flight of the game
  // has: the single-play conversion fails, its box names the mission chosen, and neither the
  // mission nor the success text follows.
  std::string mission = withoutPlayer(readFile(reference("demo_sample.mis")));
  const std::string planes = "[9IAP12]\r\n  Planes 4\r\n";
  mission.replace(mission.find(planes), planes.size(), "[9IAP12]\r\n  Planes 5\r\n");
  const std::string path = gameMission("Net\\coop", "five.mis", mission);
  pickFlight = 2;
  pickPosition = 4;
  fx.dialogs.chooseFile(path).ok("Error:  Module1->convert2SPFile\r\n\r\n'" + fx.shown(path) +
                                 "' was not converted: no place in the flight for the player (position 5).");
  m->cmdM2S.Press();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(selectorShown, 1);
  EXPECT_TRUE(p.gCacheName.empty());
  EXPECT_FALSE(fs::exists(playFolder("single")));
  EXPECT_TRUE(help.empty());
  EXPECT_EQ(m->MousePointer(), 0);
}

// The smallest mission of a flight whose unit the catalogue lacks: "zz01" flies a Bf-109 E-4.
std::string unknownUnitMission(const std::string& main, const std::string& lists) {
  return "[MAIN]\r\n  MAP Kuban/load.ini\r\n  TIME 12.0\r\n  CloudType 0\r\n  CloudHeight 1000.0\r\n" + main +
         "[Wing]\r\n  zz0100\r\n[zz0100]\r\n  Planes 2\r\n  Class air.BF_109E4\r\n  Fuel 100\r\n"
         "  weapons default\r\n[zz0100_Way]\r\n  TAKEOFF 110786.20 105034.00 0 0\r\n"
         "  NORMFLY 120000.00 110000.00 500.0 300.0\r\n  LANDING 110786.20 105034.00 0 0\r\n" + lists;
}

TEST_F(Manager, AFlightOfAUnitThisProgramLacksFliesOnTheSideTheMissionGivesIt) {
  struct Case {
    const char* what;
    std::string main, lists;
    const char* army;   // nullptr: the mission gives the flight no side
  };
  const Case cases[] = {
      {"a born place of the blue side offers its aircraft", "  army 1\r\n  playerNum 0\r\n",
       "[BornPlace]\r\n  1 3000 100000 100000\r\n  2 3000 120000 110000\r\n[BornPlace0]\r\n  Yak-1\r\n"
       "[BornPlace1]\r\n  Bf-109E-4\r\n",
       "2"},
      {"the red scouts fly it", "  army 2\r\n  playerNum 0\r\n", "[MDS_Scouts_Red]\r\n  Bf-109E-4\r\n", "1"},
      {"it is the player's own flight", "  player zz0100\r\n  army 2\r\n  playerNum 0\r\n", "", "2"},
      {"both sides offer it", "  army 1\r\n  playerNum 0\r\n",
       "[MDS_Scouts_Red]\r\n  Bf-109E-4\r\n[MDS_Scouts_Blue]\r\n  Bf-109E-4\r\n", nullptr},
      {"no list names it", "  army 1\r\n  playerNum 0\r\n", "", nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = gameMission("Single\\RU", "unknown" + std::to_string(n++) + ".mis",
                                         unknownUnitMission(c.main, c.lists));
    fx.dialogs.clear();
    help.clear();
    p.gCacheName.clear();
    offered.clear();
    std::vector<std::string> seen;
    atSelector = [&](app::frmVXMMf& f) { seen = {f.lbl1team.Caption(), f.lbl1plane.Caption()}; };
    pickFlight = 0;
    pickPosition = 1;
    if (!c.army) {
      fx.dialogs.chooseFile(path).ok("The mission '" + fx.shown(path) +
                                     "' has no flight that a player can fly from the start, "
                                     "so it cannot be played as a single-player mission:\r\n\r\nzz0100: its unit "
                                     "zz01 is unknown to this program and the mission gives it no side");
      m->cmdFlight.Press();
      EXPECT_EQ(fx.dialogs.pending(), 0u);
      EXPECT_EQ(fx.dialogs.last().title, "VXMM - No Flyable Flight");
      EXPECT_TRUE(offered.empty());
      EXPECT_TRUE(p.gCacheName.empty());
      continue;
    }
    run(m->cmdFlight, path);
    // Shown by its unit code, on its side; flown as chosen.
    EXPECT_EQ(offered, (std::vector<std::string>{"zz01"}));
    EXPECT_EQ(seen, (std::vector<std::string>{c.army, "(F) Bf-109 E-4 (1940)"}));
    EXPECT_TRUE(contains(delivered("single", ".mis"), std::string("  player zz0100\r\n  army ") + c.army +
                                                          "\r\n  playerNum 1\r\n"))
        << delivered("single", ".mis");
    EXPECT_EQ(help, (std::vector<std::string>{"YOUR MISSION IS READY, WITH YOUR FLIGHT"}));
  }
}

TEST_F(Manager, TheStockMissionTransferButton) {
  // No: nothing happens.
  fx.dialogs.answer(ui::Answer::No, "VXMM will attempt to copy all stock missions from the original Il-2");
  m->cmdTransfer.Press();
  EXPECT_EQ(fx.dialogs.last().title, "Proceed?");
  EXPECT_EQ(fx.dialogs.pending(), 0u);

  // The older game from the registry, one mission of it by the transfer script.
  const fs::path old = fx.root.path() / "old game";
  writeFile(old / "Missions" / "Single" / "RU" / "Moscow" / "Moscow01.mis", "[MAIN]\r\n");
  writeFile(ProgramFixture::hostOf(fx.dataFolder + "mm_orimis.ini"),
            "\"Missions\\Single\\RU\\Moscow\",\"Missions\\Single\\RU\\IL-2 Sturmovik - Moscow\"\r\n");
  fx.registryDirectory("SOFTWARE\\Ubi Soft\\IL-2 Sturmovik", old.string());
  fx.dialogs.answer(ui::Answer::Yes, "Do you wish to proceed?")
      .answer(ui::Answer::Yes, "Windows Registry Check was successful.")
      .ok("Missions Transfered Successfully.");
  m->Show();
  m->cmdTransfer.Press();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(m->mOldGameFolder, old.string() + "\\");
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(readFile(fx.gameDir / "Missions" / "Single" / "RU" / "IL-2 Sturmovik - Moscow" / "Moscow01.mis"),
            "[MAIN]\r\n");
}

REFERENCE_TEST_F(Manager, AMissionWithoutBriefingNeverGetsTheLastOne) {
  const std::string original = readFile(reference("demo_sample.mis"));
  const std::string first = gameMission("Campaign\\RU", "first.mis", original);
  gameMission("Campaign\\RU", "first.properties", "Name First\r\nShort Earlier\r\nDescription Old text.\r\n");
  run(m->cmdC2S, first);
  ASSERT_TRUE(contains(delivered("single", ".properties"), "Old text."));

  const std::string second = gameMission("Campaign\\RU", "second.mis", original);
  run(m->cmdC2S, second);
  for (const char* name : {"0_VXMGSingleMission.properties", "0_VXMGCoopMission.properties",
                           "0_VXMGDogfightMission.properties"})
    EXPECT_EQ(readFile(staged(name)), kHeaderName + "\r\n" + kHeaderShort + "\r\nDescription \r\n") << name;
  for (const char* menu : {"single", "coop", "dogfight"})
    EXPECT_FALSE(contains(delivered(menu, ".properties"), "Old text.")) << menu;
}

} // namespace

namespace {

REFERENCE_TEST_F(Manager, ACarrierListWithABlankLastLineNamesOnlyItsCarriers) {
  // A hand-edited carrier list that ends with a line of blanks: that line names no carrier, so
  // the mission's trains, tanks and other ships stay as they are in the arena.
  const fs::path carriers = ProgramFixture::hostOf(fx.dataFolder + "mm_carriers.ini");
  writeFile(carriers, readFile(carriers) + "  \r\n");
  p.Unload(*m);
  m = &p.form<app::frmVXMM>();
  const std::string mission = gameMission("Campaign\\RU", "demo.mis", readFile(reference("demo_sample.mis")));
  run(m->cmdC2S, mission);
  const std::string dogfight = delivered("dogfight", ".mis");
  EXPECT_TRUE(keepsItsOwnBornPlaces(dogfight));
  EXPECT_TRUE(contains(dogfight, "  8_Chief_df ships.Ship$USSLexingtonCV2 1 ")) << dogfight.substr(0, 3000);
  EXPECT_FALSE(contains(dogfight, "6_Chief_df"));
}

} // namespace

namespace {

TEST_F(Manager, ACountryEntryWithoutItsFolderCodeIsNamedAndLeftOut) {
  // An entry whose code between the brackets is missing would name a folder of the game that no
  // country has ("USSR" gives "SS"), and mode 3 would offer to make it.
  const fs::path countries = ProgramFixture::hostOf(fx.dataFolder + "mm_country.ini");
  writeFile(countries, "[RU] USSR\r\nFinland\r\n[DE] Germany\r\n\r\n");
  p.Unload(*m);
  fx.dialogs.ok("The data file '" + fx.shown(fx.dataFolder + "mm_country.ini") + "' is damaged: record 2, field 'country'");
  m = &p.form<app::frmVXMM>();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "Data File Error");
  EXPECT_EQ(m->cmbCountry.Items(), (std::vector<std::string>{"[RU] USSR", "[DE] Germany"}));
  EXPECT_EQ(m->cmbCountry.Text(), "[RU] USSR");
  EXPECT_EQ(m->CarrierText().rfind("HMSIllustriousCV=", 0), 0u);

  // Blank lines name no country: they are left out without a box.
  writeFile(countries, "[RU] USSR\r\n\r\n[DE] Germany\r\n  \r\n\r\n");
  p.Unload(*m);
  fx.dialogs.clear();
  m = &p.form<app::frmVXMM>();
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(m->cmbCountry.Items(), (std::vector<std::string>{"[RU] USSR", "[DE] Germany"}));

  // A list that holds no good entry: that one box, and the window opens all the same.
  writeFile(countries, "Finland\r\n");
  p.Unload(*m);
  fx.dialogs.clear();
  fx.dialogs.ok("mm_country.ini' is damaged: record 1, field 'country'");
  m = &p.form<app::frmVXMM>();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(m->cmbCountry.ListCount(), 0);
  EXPECT_FALSE(m->CloseBoxEnabled());
}

} // namespace

namespace {

REFERENCE_TEST_F(Manager, AFlightWithoutPlanesIsNotOffered) {
  // A hand-edited flight of no planes has no position for the player: the selector does not
  // offer it, and says why when it is the mission's own player's.
  std::string mission = readFile(reference("demo_sample.mis"));
  const std::string planes = "[I_JG100]\r\n  Planes 4\r\n";
  mission.replace(mission.find(planes), planes.size(), "[I_JG100]\r\n  Planes 0\r\n");
  m->cmbCountry.setText("[DE] Germany");
  const std::string path = gameMission("Single\\DE", "noplanes.mis", mission);
  std::string cannotFly;
  atSelector = [&](app::frmVXMMf& f) { cannotFly = f.lblCannotFly.Caption(); };
  run(m->cmdFlight, path);
  EXPECT_EQ(selectorShown, 1);
  EXPECT_EQ(offered,
            (std::vector<std::string>{"[De] Germany (No Unit)", "[Ru] 9th IAP VVS", "[Ru] Soviet Union (No Unit)"}));
  EXPECT_EQ(cannotFly, "This flight cannot be flown: it has no planes (Planes 0).");
  EXPECT_TRUE(contains(delivered("single", ".mis"), "\r\n  player g0101\r\n  army 2\r\n  playerNum 0\r\n"));
  EXPECT_EQ(help, (std::vector<std::string>{"YOUR MISSION IS READY, WITH YOUR FLIGHT"}));
}

} // namespace

namespace {

// A section's lines, its header left out, with CR LF whatever the mission's line ends were.
std::string sectionOf(const std::string& mission, const std::string& header) {
  const std::string text = "\r\n" + testing_support::withLineEnds(mission, "\r\n");
  const std::size_t at = text.find("\r\n" + header + "\r\n");
  if (at == std::string::npos) return "(no " + header + ")";
  const std::size_t from = at + header.size() + 4;
  const std::size_t to = text.find("\r\n[", from - 2);
  return text.substr(from, to == std::string::npos ? std::string::npos : to + 2 - from);
}

// What the game would refuse in a delivered form: a line against its syntax, a line end other
// than CR LF, or a wing of the list without its section or its route.
::testing::AssertionResult playable(const std::string& mission) {
  if (const std::string fault = testing_support::phrase(app::MissionSyntaxFault(mission)); !fault.empty())
    return ::testing::AssertionFailure() << fault;
  if (!testing_support::onlyCrLf(mission)) return ::testing::AssertionFailure() << "a line end other than CR LF";
  const std::string wings = sectionOf(mission, "[Wing]");
  for (std::size_t from = 0; from < wings.size();) {
    const std::size_t end = wings.find("\r\n", from);
    const std::string wing = wings.substr(from + 2, end - from - 2);
    from = end + 2;
    for (const std::string& section : {"[" + wing + "]", "[" + wing + "_Way]"})
      if (mission.find("\r\n" + section + "\r\n") == std::string::npos)
        return ::testing::AssertionFailure() << "no section " << section;
  }
  return ::testing::AssertionSuccess();
}

REFERENCE_TEST_F(Manager, TheMissionsOwnSideFlightAndPositionInBothLineEndForms) {
  const std::string shipped = readFile(reference("demo_sample.mis"));
  const std::string swapped = sectionOf(
      readFile(testing_support::SourceFolder() / "tests/manager/golden/demo_single.mis"), "[Target]");
  ASSERT_NE(sectionOf(shipped, "[Target]"), swapped);
  m->cmbCountry.setText("[DE] Germany");
  for (const char* lineEnd : {"\r\n", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
    const std::string mission = gameMission("Single\\DE", "demo.mis", testing_support::withLineEnds(shipped, lineEnd));

    // The selector shows the mission's blue player with its flight and position chosen; after
    // another pick, Default gives them back.
    std::vector<std::string> seen;
    ui::Color team = 0;
    atSelector = [&](app::frmVXMMf& f) {
      team = f.lblTeam.ForeColor();
      seen = {f.lblTeam.Caption(), f.lblFlt.Caption(), f.lbl2sq.Caption(), f.lbl2flt.Caption(), f.lblPos.Caption(),
              f.lblPlane.Caption(), f.cmbRegiment.Text(), f.cmbPos.Text(), f.lblDefault.Caption(),
              f.lblCannotFly.Caption()};
      f.cmbRegiment.setListIndex(2);
      f.cmbPos.setListIndex(3);
      f.cmdDefaults.Press();
      seen.push_back(std::to_string(f.cmbRegiment.ListIndex()) + "/" + f.cmbPos.Text());
    };
    pickFlight = pickPosition = -1;
    run(m->cmdFlight, mission);
    EXPECT_EQ(seen, (std::vector<std::string>{"2 - Blue/Axis Team Perspective", "[De] I. JG 1", "1", "1", "1",
                                              "(F) Bf-109 E-4 (1940)", "[De] I. JG 1", "1", "0", "", "0/1"}));
    EXPECT_EQ(team, 16711680);
    // Every flight starts at once with a flyable aircraft; the game's generic units are known.
    EXPECT_EQ(offered, (std::vector<std::string>{"[De] I. JG 1", "[De] Germany (No Unit)", "[Ru] 9th IAP VVS",
                                                 "[Ru] Soviet Union (No Unit)"}));
    // Its own flight keeps the mission's objectives.
    std::string single = delivered("single", ".mis");
    EXPECT_TRUE(contains(single, "\r\n  CloudHeight 2000.0\r\n  player I_JG100\r\n  army 2\r\n  playerNum 0\r\n"));
    EXPECT_EQ(sectionOf(single, "[Target]"), sectionOf(shipped, "[Target]"));
    for (const char* menu : {"single", "coop", "dogfight"}) EXPECT_TRUE(playable(delivered(menu, ".mis"))) << menu;
    EXPECT_EQ(help, (std::vector<std::string>{"YOUR MISSION IS READY, WITH YOUR FLIGHT"}));

    // The other side's flight: the objectives change sides.
    atSelector = nullptr;
    pickFlight = 2;
    pickPosition = 1;
    help.clear();
    run(m->cmdFlight, mission);
    single = delivered("single", ".mis");
    EXPECT_TRUE(contains(single, "\r\n  player 9IAP12\r\n  army 1\r\n  playerNum 1\r\n"));
    EXPECT_EQ(sectionOf(single, "[Target]"), swapped);
    for (const char* menu : {"single", "coop", "dogfight"}) EXPECT_TRUE(playable(delivered(menu, ".mis"))) << menu;
    EXPECT_EQ(help, (std::vector<std::string>{"YOUR MISSION IS READY, WITH YOUR FLIGHT"}));
    help.clear();
  }
}

REFERENCE_TEST_F(Manager, AMissionsOwnFlightThatCannotBeFlownFromTheStart) {
  const std::string shipped = readFile(reference("demo_sample.mis"));
  struct Case {
    const char* from;
    const char* to;
    const char* why;
  };
  const Case cases[] = {
      {"[I_JG100]\r\n  Planes 4\r\n", "[I_JG100]\r\n  Planes 4\r\n  StartTime 10\r\n", "it starts late (StartTime 10)"},
      // A test build of the game's makers, which is no aircraft of this program.
      {"Class air.BF_109E4", "Class air.MIG_15", "its aircraft MIG_15 is unknown to this program"},
      {"Class air.BF_109E4", "Class air.LI_2", "its aircraft Li-2 (1942) is not flyable"},
      {"Class air.BF_109E4", "Class air.Do217_K1", "its aircraft Do217-K1 (1943) is not flyable"},
  };
  m->cmbCountry.setText("[DE] Germany");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string mission = shipped;
    mission.replace(mission.find(c.from), std::string(c.from).size(), c.to);
    const std::string path = gameMission("Single\\DE", "late.mis", testing_support::withLineEnds(mission, "\n"));
    std::vector<std::string> seen;
    atSelector = [&](app::frmVXMMf& f) {
      seen = {f.lblFlt.Caption(), f.lblCannotFly.Caption(), f.lblDefault.Caption(), f.cmbRegiment.Text(),
              f.cmbPos.Text()};
    };
    help.clear();
    run(m->cmdFlight, path);
    // The flight is named and why it is not offered; the first flight offered is chosen.
    EXPECT_EQ(seen, (std::vector<std::string>{"[De] I. JG 1", std::string("This flight cannot be flown: ") + c.why + ".",
                                              "", "[De] Germany (No Unit)", "1"}));
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);   // the file dialog alone: no error box
    EXPECT_TRUE(contains(delivered("single", ".mis"), "\r\n  player g0101\r\n  army 2\r\n  playerNum 0\r\n"));
    EXPECT_EQ(help, (std::vector<std::string>{"YOUR MISSION IS READY, WITH YOUR FLIGHT"}));
    fx.dialogs.clear();

    // Played with its own player, the mission goes as it is, without a box.
    const std::string campaign = gameMission("Campaign\\DE", "late.mis", mission);
    help.clear();
    run(m->cmdC2S, campaign);
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(delivered("single", ".mis"), mission);
    EXPECT_EQ(help, (std::vector<std::string>{"YOUR CAMPAIGN MISSION IS READY"}));
    fx.dialogs.clear();
  }
}

REFERENCE_TEST_F(Manager, AMissionWithoutAFlightToFlyIsRefusedWithItsFlightsNamed) {
  // A real mission of transports and bombers that this program cannot give a player.
  std::string mission = readFile(reference("demo_sample.mis"));
  const std::pair<const char*, const char*> changes[] = {
      {"Class air.BF_109E4", "Class air.Do217_K1"},
      {"Class air.HE_111H2", "Class air.JU_52_3MG4E"},
      {"[9IAP12]\r\n  Planes 4\r\n  OnlyAI 1\r\n  Skill 2\r\n  Class air.YAK_1",
       "[9IAP12]\r\n  Planes 4\r\n  OnlyAI 1\r\n  Skill 2\r\n  StartTime 20\r\n  Class air.PE_2SERIES110"},
      {"Class air.TB_3_4M_17", "Class air.LI_2"},
  };
  for (const auto& [from, to] : changes) mission.replace(mission.find(from), std::string(from).size(), to);
  // The box names the mission.
  const auto box = [&](const std::string& path) {
    return "The mission '" + fx.shown(path) +
           "' has no flight that a player can fly from the start, so it cannot be played as a single-player mission:"
           "\r\n\r\nI_JG100: its aircraft Do217-K1 (1943) is not flyable\r\ng0101: its "
           "aircraft Ju-52 3MG4E (1939) is not flyable\r\n9IAP12: it starts late (StartTime 20)\r\nr0113: its aircraft "
           "Li-2 (1942) is not flyable";
  };
  // Without a player line (a flight must be chosen) and with one, in the mode that always chooses.
  struct Case {
    ui::CommandButton& button;
    std::string path;
  };
  m->cmbCountry.setText("[DE] Germany");
  const Case cases[] = {
      {m->cmdM2S, gameMission("Net\\coop", "transports.mis", withoutPlayer(mission))},
      {m->cmdFlight, gameMission("Single\\DE", "transports.mis", testing_support::withLineEnds(mission, "\n"))},
  };
  for (const Case& c : cases) {
    fx.dialogs.clear();
    fx.dialogs.chooseFile(c.path).ok(box(c.path));
    c.button.Press();
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ASSERT_EQ(fx.dialogs.shown().size(), 2u);
    EXPECT_EQ(fx.dialogs.last().text, box(c.path));
    EXPECT_EQ(fx.dialogs.last().title, "VXMM - No Flyable Flight");
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Exclamation);
  }
  EXPECT_EQ(selectorShown, 0);
  EXPECT_TRUE(p.gCacheName.empty());
  EXPECT_FALSE(fs::exists(playFolder("single")));
  EXPECT_TRUE(help.empty());
  EXPECT_EQ(m->MousePointer(), 0);
}

} // namespace

namespace {

REFERENCE_TEST_F(Manager, AMissionTheGameWouldNotLoadIsRefusedNamingTheLine) {
  const std::string shipped = readFile(reference("demo_sample.mis"));
  // Cut inside a route: the last line has lost its height and speed, and the wings after it
  // their sections.
  const std::size_t inRoute = shipped.find("  NORMFLY 98006.52 1674") + 20;
  const std::string cutWaypoint =
      "line 119: \"NORMFLY 98006.52 1\" of [9IAP12_Way] is cut short: it lacks the height and speed of a waypoint";
  // The smallest mission of a line cut short: its last [NStationary] line ends inside its class.
  const std::string small =
      "[MAIN]\r\n  MAP Kurland/load.ini\r\n  TIME 12.0\r\n  CloudType 0\r\n  CloudHeight 1000.0\r\n  player g0101\r\n"
      "  army 2\r\n  playerNum 0\r\n[Wing]\r\n  g0101\r\n[g0101]\r\n  Planes 1\r\n  Class air.BF_109E4\r\n"
      "[g0101_Way]\r\n  TAKEOFF 54195.82 176315.53 0 0\r\n[NStationary]\r\n  0_Static vehicles.artillery.Artil";
  const std::string cutObject = "line 17: \"0_Static vehicles.artillery.Artil\" of [NStationary] is cut short: it lacks "
                                "the army, x, y and heading of a stationary object";
  // The same line with its line end: nothing cut it, and it lacks what the game needs.
  const std::string shortObject = "line 17: \"0_Static vehicles.artillery.Artil\" of [NStationary] is incomplete: it "
                                  "lacks the army, x, y and heading of a stationary object";
  struct Case {
    std::string bytes;
    std::string fault;
  };
  const Case cases[] = {
      {small, cutObject},
      {testing_support::withLineEnds(small, "\n"), cutObject},
      {small + "\r\n", shortObject},
      {shipped.substr(0, inRoute), cutWaypoint},
      {testing_support::withLineEnds(shipped.substr(0, inRoute), "\n"), cutWaypoint},
      // Cut at the end of that waypoint: the wings after it have lost their sections.
      {shipped.substr(0, shipped.find("\r\n", inRoute)), "line 59: the wing r0113 has no section [r0113]"},
      // Cut at the end of a line: the last wing of the list has no section.
      {shipped.substr(0, shipped.find("[r0113]\r\n")), "line 59: the wing r0113 has no section [r0113]"},
      {testing_support::withLineEnds(shipped.substr(0, shipped.find("[r0113_Way]\r\n")), "\n"),
       "line 59: the wing r0113 has no section [r0113_Way]"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const std::string mission = gameMission("Campaign\\RU", "cut" + std::to_string(n++) + ".mis", c.bytes);
    fx.dialogs.clear();
    fx.dialogs.chooseFile(mission).ok(refusal(fx.shown(mission), c.fault));
    m->cmdC2S.Press();
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ASSERT_EQ(fx.dialogs.shown().size(), 2u);
    EXPECT_EQ(fx.dialogs.last().text, refusal(fx.shown(mission), c.fault));
    EXPECT_EQ(fx.dialogs.last().title, "VXMM Error");
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Exclamation);
    EXPECT_FALSE(fs::exists(staged("0_VXMGSingleMission.mis")));
    EXPECT_FALSE(fs::exists(staged("mm_DFTemp.mis")));
  }
  EXPECT_TRUE(p.gCacheName.empty());
  EXPECT_TRUE(help.empty());
  EXPECT_EQ(m->MousePointer(), 0);
}

} // namespace

namespace {

// The text with each pair's first text replaced by its second, at its first place.
std::string changed(std::string text, std::initializer_list<std::pair<std::string, std::string>> changes) {
  for (const auto& [from, to] : changes) text.replace(text.find(from), from.size(), to);
  return text;
}

// The dogfight menus as they stand: the play folder and the played-mission cache's.
std::map<std::string, std::string> dogfightMenus(const fs::path& game) {
  std::map<std::string, std::string> menus;
  const fs::path dogfight = game / "Missions" / "Net" / "dogfight";
  if (!fs::exists(dogfight)) return menus;
  for (const auto& [name, bytes] : testing_support::FolderSnapshot(dogfight))
    if (name.find("Play") != std::string::npos || name.find("Saved") != std::string::npos) menus[name] = bytes;
  return menus;
}

REFERENCE_TEST_F(Manager, AnArenaNoPlayerCouldTakeOffInIsLeftOut) {
  const std::string shipped = readFile(reference("demo_sample.mis"));
  // The flights in aircraft that have no dogfight name a player can fly: the German ones none
  // at all, the Li-2 only as an AI plane.
  const std::initializer_list<std::pair<std::string, std::string>> unnamed = {
      {"Class air.BF_109E4", "Class air.Do217_K1"},
      {"Class air.HE_111H2", "Class air.JU_52_3MG4E"},
      {"Class air.YAK_1", "Class air.LI_2"},
      {"Class air.TB_3_4M_17", "Class air.LI_2"},
  };
  const std::string noNames = changed(withoutBornPlaces(shipped), unnamed);
  // The red carrier a gunboat: no born place of its own either.
  const std::pair<std::string, std::string> noCarrier = {"Ships.USSLexingtonCV2", "Ships.G5"};
  const std::string noNamesNoCarrier = changed(noNames, {noCarrier});
  const std::string namesWhy =
      "no aircraft of its flights has a dogfight name for an arena without AI planes (\"Do NOT allow AI planes "
      "(Non-Flyables) in DF Arena\" is ticked)";
  // Its own born places, none of a side, kept as the arena's only ones.
  std::string ownUnsided = changed(shipped, {noCarrier});
  for (std::size_t at = ownUnsided.find("[BornPlace]\r\n") + 13; ownUnsided[at] != '['; at = ownUnsided.find('\n', at) + 1)
    ownUnsided[at + 2] = '0';

  struct Case {
    const char* what;
    std::string mission;
    std::string why;
    std::string arenaHolds;   // in the staged arena, which stays in the staging folder
  };
  const Case cases[] = {
      {"no dogfight name, the carrier's born place of no side", noNames, namesWhy,
       "\r\n[BornPlace]\r\n  0 3000 30091 149295\r\n[BornPlace0]\r\n"},
      {"no dogfight name, no born place", noNamesNoCarrier, namesWhy, "\r\n[BornPlace]\r\n"},
      {"its own born places, none of a side", ownUnsided, "it has no born place of the red or the blue side",
       "\r\n[BornPlace]\r\n  0 3000 54649 176113 1 1000 "},
  };
  // The menus hold a mission with its arena.
  run(m->cmdC2S, gameMission("Campaign\\RU", "before.mis", shipped));
  ASSERT_EQ(help.size(), 1u);
  const std::map<std::string, std::string> dogfight = dogfightMenus(fx.gameDir);
  ASSERT_TRUE(contains(delivered("dogfight", ".mis"), "[BornPlace0]"));
  int n = 0;
  for (const Case& c : cases)
    for (const char* lineEnd : {"\r\n", "\n"}) {
      SCOPED_TRACE(std::string(c.what) + (lineEnd[0] == '\n' ? ", LF" : ", CR LF"));
      const std::string path =
          gameMission("Campaign\\RU", "arena" + std::to_string(n++) + ".mis", testing_support::withLineEnds(c.mission, lineEnd));
      const std::string notice = "The mission '" + fx.shown(path) +
                                 "' is in the single-player and cooperative menus, but it cannot be played as a "
                                 "dogfight arena: " + c.why + ".  The dogfight menu keeps what it held.";
      help.clear();
      fx.dialogs.clear();
      fx.dialogs.chooseFile(path).ok(notice);
      m->cmdC2S.Press();
      EXPECT_EQ(fx.dialogs.pending(), 0u);
      ASSERT_EQ(fx.dialogs.shown().size(), 2u);
      EXPECT_EQ(fx.dialogs.last().text, notice);
      EXPECT_EQ(fx.dialogs.last().title, "VXMM - No Dogfight Arena");
      EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Exclamation);
      // The single and cooperative forms are played, and the success text follows the notice.
      EXPECT_EQ(help, (std::vector<std::string>{"YOUR CAMPAIGN MISSION IS READY"}));
      EXPECT_EQ(delivered("single", ".mis"), c.mission);
      EXPECT_EQ(delivered("coop", ".mis"), readFile(staged(app::kCoopMissionFile)));
      expectDeliveredReadWhole();
      // The arena stays staged; the dogfight menus keep what they held.
      const std::string arena = readFile(staged(app::kDogfightMissionFile));
      EXPECT_TRUE(contains(arena, c.arenaHolds)) << arena.substr(arena.size() - std::min<std::size_t>(arena.size(), 300));
      EXPECT_FALSE(contains(arena, "\r\n  1 3000 ") || contains(arena, "\r\n  2 3000 "));
      EXPECT_EQ(dogfightMenus(fx.gameDir), dogfight);
    }
  EXPECT_EQ(m->MousePointer(), 0);

  // With AI planes allowed the Li-2 is offered: the red flights' places and the carrier's.
  m->chkNoAi.setValue(0);
  fx.dialogs.clear();
  help.clear();
  run(m->cmdC2S, gameMission("Campaign\\RU", "allowed.mis", testing_support::withLineEnds(noNames, "\n")));
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(help, (std::vector<std::string>{"YOUR CAMPAIGN MISSION IS READY"}));
  const std::string arena = delivered("dogfight", ".mis");
  EXPECT_TRUE(endsWith(arena, "[BornPlace]\r\n  1 3000 99269 165947\r\n  1 3000 73062 200460\r\n"
                              "  1 3000 30091 149295\r\n[BornPlace0]\r\n  Li-2\r\n[BornPlace1]\r\n  Li-2\r\n"
                              "[BornPlace2]\r\n  Li-2\r\n"))
      << arena.substr(arena.size() - std::min<std::size_t>(arena.size(), 300));
}

// The smallest mission of an ordinary aircraft that has no dogfight name: two Yak-9s over the
// Kuban. Its single and cooperative forms are played; the arena is left out with its notice.
REFERENCE_TEST_F(Manager, AYak9MissionIsPlayedWithoutAnArena) {
  const std::string mission =
      "[MAIN]\r\n  MAP Kuban/load.ini\r\n  TIME 12.0\r\n  CloudType 0\r\n  CloudHeight 1000.0\r\n  army 1\r\n"
      "  playerNum 0\r\n[Wing]\r\n  r0100\r\n[r0100]\r\n  Planes 2\r\n  Skill 1\r\n  Class air.YAK_9\r\n"
      "  Fuel 100\r\n  weapons default\r\n[r0100_Way]\r\n  TAKEOFF 110786.20 105034.00 0 0\r\n"
      "  NORMFLY 120000.00 110000.00 1000.00 300.00\r\n  LANDING 110786.20 105034.00 0 0\r\n";
  // The menus hold a mission with its arena.
  run(m->cmdC2S, gameMission("Campaign\\RU", "before.mis", readFile(reference("demo_sample.mis"))));
  ASSERT_TRUE(contains(delivered("dogfight", ".mis"), "[BornPlace0]"));
  for (const char* lineEnd : {"\r\n", "\n"}) {
    SCOPED_TRACE(lineEnd[1] ? "CR LF" : "LF");
    const std::string path = gameMission("Single\\RU", "yak9.mis", testing_support::withLineEnds(mission, lineEnd));
    const std::map<std::string, std::string> dogfight = dogfightMenus(fx.gameDir);
    help.clear();
    fx.dialogs.clear();
    pickFlight = pickPosition = 0;
    fx.dialogs.chooseFile(path).ok("The mission '" + fx.shown(path) +
                                   "' is in the single-player and cooperative menus, but it cannot be played as a "
                                   "dogfight arena: " + "no aircraft of its flights has a dogfight name for an arena "
                                   "without AI planes (\"Do NOT allow AI planes (Non-Flyables) in DF Arena\" is ticked)."
                                   "  The dogfight menu keeps what it held.");
    m->cmdFlight.Press();
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_EQ(fx.dialogs.shown().size(), 2u);
    EXPECT_EQ(help, (std::vector<std::string>{"YOUR MISSION IS READY, WITH YOUR FLIGHT"}));
    EXPECT_TRUE(contains(delivered("single", ".mis"), "  CloudHeight 1000.0\r\n  player r0100\r\n  army 1\r\n  playerNum 0\r\n"));
    EXPECT_TRUE(contains(delivered("coop", ".mis"), "  army 1\r\n  playerNum 0\r\n[Wing]\r\n  r0100\r\n"));
    for (const char* menu : {"single", "coop"})
      EXPECT_TRUE(fs::exists(playFolder(menu) / (p.gCacheName + ".properties"))) << menu;
    EXPECT_EQ(dogfightMenus(fx.gameDir), dogfight);
    expectDeliveredReadWhole();
  }
  // Without the bar on AI planes the Yak-9 has no dogfight name either.
  m->chkNoAi.setValue(0);
  help.clear();
  fx.dialogs.clear();
  const std::string path = gameMission("Single\\RU", "yak9ai.mis", mission);
  fx.dialogs.chooseFile(path).ok("cannot be played as a dogfight arena: no aircraft of its flights has a dogfight "
                                 "name.  The dogfight menu keeps what it held.");
  m->cmdFlight.Press();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(help, (std::vector<std::string>{"YOUR MISSION IS READY, WITH YOUR FLIGHT"}));
}

// A carrier without a home base of its side among the mission's own born places gets one; when
// its side's flights offer no aircraft the arena could fly from it, it belongs to no side.
REFERENCE_TEST_F(Manager, ACarriersHomeBaseWithoutAircraftBelongsToNoSide) {
  const std::string shipped = readFile(reference("demo_sample.mis"));
  // The mission's home base on the red carrier's deck moved ashore; the red flights in aircraft
  // that an arena without AI planes cannot offer.
  const std::string mission =
      changed(shipped, {{"  1 3000 30090 149295 ", "  1 3000 60090 149295 "},
                        {"Class air.YAK_1", "Class air.LI_2"},
                        {"Class air.TB_3_4M_17", "Class air.LI_2"}});
  for (const char* lineEnd : {"\r\n", "\n"}) {
    SCOPED_TRACE(lineEnd[1] ? "CR LF" : "LF");
    help.clear();
    run(m->cmdC2S, gameMission("Campaign\\RU", "carrier.mis", testing_support::withLineEnds(mission, lineEnd)));
    EXPECT_EQ(help, (std::vector<std::string>{"YOUR CAMPAIGN MISSION IS READY"}));
    const std::string arena = delivered("dogfight", ".mis");
    EXPECT_TRUE(contains(arena, "\r\n  1 3000 60090 149295 1 1000 200 0 0 0 5000 50 0 0 0 0 0 3.8 0 1 1 0 0\r\n"
                                "  0 3000 30091 149295\r\n[BornPlace0]\r\n"))
        << sectionOf(arena, "[BornPlace]");
    EXPECT_TRUE(endsWith(arena, "  FrontMarker17 51661.35 242585.36 2\r\n[BornPlace6]\r\n"));
  }
  // The blue carrier's side has aircraft: its home base is the blue side's.
  const std::string blue = changed(mission, {{"  8_Chief Ships.USSLexingtonCV2 1 0 2 1.0", "  8_Chief Ships.USSLexingtonCV2 2 0 2 1.0"}});
  run(m->cmdC2S, gameMission("Campaign\\RU", "blue.mis", blue));
  const std::string arena = delivered("dogfight", ".mis");
  EXPECT_TRUE(contains(arena, "\r\n  2 3000 30091 149295\r\n[BornPlace0]\r\n")) << sectionOf(arena, "[BornPlace]");
  EXPECT_TRUE(endsWith(arena, "[BornPlace6]\r\n  Bf-109E-4\r\n  He-111H-2\r\n"));
}

} // namespace

namespace {

// Whether a delivered form has the layout the game's own editor writes: each line ended by CR
// LF, a section name at the start of its line, every key indented by two blanks, no blank after
// a line's words.
::testing::AssertionResult inTheGamesLayout(const std::string& mission) {
  if (!endsWith(mission, "\r\n")) return ::testing::AssertionFailure() << "no line end after the last line";
  for (std::size_t start = 0; start < mission.size();) {
    const std::size_t end = mission.find("\r\n", start);
    const std::string line = mission.substr(start, end - start);
    start = end + 2;
    const bool section = !line.empty() && line[0] == '[';
    const bool key = line.size() > 2 && line.compare(0, 2, "  ") == 0 && line[2] != ' ';
    if ((!section && !key) || line.back() == ' ' || line.find('\t') != std::string::npos)
      return ::testing::AssertionFailure() << "the line \"" << line << "\"";
  }
  return ::testing::AssertionSuccess();
}

// The text with each of its lines (without their CR LF) changed; the last line's end is kept as
// it was.
std::string eachLine(const std::string& text, const std::function<std::string(const std::string&, int)>& change) {
  std::string out;
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    out += change(text.substr(start, end - start), number++);
    if (end < text.size()) out += "\r\n";
    start = end + 2;
  }
  return out;
}

// Real missions of the game as players hand-edit them, through the four play buttons: what the
// game reads is played, with the flight and position the player has or chooses; what it could not
// load is refused naming the line and what is wrong with it. Each in CR LF and in LF form.
REFERENCE_TEST_F(Manager, RealMissionsThroughTheFourPlayButtons) {
  const std::string shipped = readFile(reference("demo_sample.mis"));
  const std::string lastLine = std::to_string(std::count(shipped.begin(), shipped.end(), '\n'));
  const std::string trailing = eachLine(shipped, [](const std::string& line, int n) {
    return line + (n % 3 == 0 ? "\t" : n % 3 == 1 ? " " : "  \t");
  });
  const std::string indented = eachLine(shipped, [](const std::string& line, int n) {
    if (line.rfind("  ", 0) != 0) return line;
    return std::string(n % 3 == 0 ? " " : n % 3 == 1 ? "    " : "\t") + line.substr(2);
  });
  const std::string noPlace = changed(shipped, {{"  playerNum 0\r\n", ""}});
  const std::string noArmy = changed(shipped, {{"  army 2\r\n", ""}});
  const std::string noArmyNoPlace = changed(shipped, {{"  army 2\r\n  playerNum 0\r\n", ""}});
  const std::string gaz = "  2_Chief Vehicles.GAZ67";
  const std::string noWing = changed(shipped, {{"  player I_JG100\r\n", "  player I_JG199\r\n"}});
  const std::string noPlanes = changed(shipped, {{"[I_JG100]\r\n  Planes 4", "[I_JG100]\r\n  Planes 0"}});
  const std::string beyond =
      changed(shipped, {{"  playerNum 0\r\n", "  playerNum 3\r\n"},
                        {"[I_JG100]\r\n  Planes 4", "[I_JG100]\r\n  Planes 2"}});
  const std::string beforeChiefs = "[Chiefs]\r\n";
  // Sections written twice, as a mod's editor writes its own: a mod's section, alike or not, is
  // passed on as it stands; a section the game reads, alike, goes to the forms once.
  const std::string mod = "[MDS_BornPlace_1_1_RRR]\r\n  1 1 1\r\n";
  const std::string modTwice = changed(shipped, {{"[Bridge]\r\n", mod + mod + "[Bridge]\r\n"}});
  const std::string modDiffers =
      changed(shipped, {{"[Bridge]\r\n", mod + "[MDS_BornPlace_1_1_RRR]\r\n  1 1 2\r\n[Bridge]\r\n"}});
  const auto sectionAt = [&](const std::string& head, const std::string& next) {
    const std::size_t at = shipped.find(head);
    return shipped.substr(at, shipped.find(next, at) - at);
  };
  const std::string chiefs = sectionAt("[Chiefs]\r\n", "[0_Chief_Road]\r\n");
  const std::string wing = sectionAt("[g0101]\r\n", "[g0101_Way]\r\n");
  const std::string head = sectionAt("[MAIN]\r\n", "[SEASON]\r\n");
  // A copy of [Chiefs] whose words stand apart by other blanks and tabs: the game reads words.
  const std::string chiefsSpaced = eachLine(chiefs, [](const std::string& line, int) {
    if (line.rfind("  ", 0) != 0) return line;
    std::string spaced = "  ";
    for (const char c : line.substr(2)) spaced += c == ' ' ? std::string(" \t  ") : std::string(1, c);
    return spaced;
  });

  const std::string own = "\r\n  CloudHeight 2000.0\r\n  player I_JG100\r\n  army 2\r\n  playerNum 0\r\n[SEASON]\r\n";
  // The Soviet fighters' second plane, as the player chooses it in the selector.
  const std::string chosen = "\r\n  CloudHeight 2000.0\r\n  player 9IAP12\r\n  army 1\r\n  playerNum 1\r\n[SEASON]\r\n";
  struct Row {
    const char* what;
    std::string mission;
    std::string fault;        // why it is refused; "" when it is played
    std::string ownForm;      // the single form where the mission's own player flies; "": none does
    std::string cannotFly;    // what the selector says of the mission's own player's flight
  };
  const Row rows[] = {
      {"no line end after the last line", shipped.substr(0, shipped.size() - 2), "", shipped, ""},
      {"blanks and tabs after the lines' words", trailing, "", shipped, ""},
      {"keys indented by one or four blanks or a tab", indented, "", shipped, ""},
      // The single form gets the lines the mission lacks: its player's side and the first place.
      {"no playerNum line", noPlace, "", shipped, ""},
      {"no army line", noArmy, "", shipped, ""},
      {"no army and no playerNum line", noArmyNoPlace, "", shipped, ""},
      {"a player of a wing the list lacks", noWing, "", "",
       "This flight cannot be flown: its wing is not in the mission's wing list."},
      {"a player of a flight of no planes", noPlanes, "", "",
       "This flight cannot be flown: it has no planes (Planes 0)."},
      {"a player beyond the planes of the flight", beyond, "", "",
       "This flight has no plane at the mission's position 4: it has 2 planes."},
      {"no [MAIN] line", changed(shipped, {{"[MAIN]\r\n", ""}}),
       "line 1: \"MAP Kurland/load.ini\" stands before the first section: the mission does not begin with [MAIN]", "",
       ""},
      {"a second [MAIN]", shipped + "[MAIN]\r\n  army 1\r\n",
       "line " + std::to_string(std::stoi(lastLine) + 1) +
           ": a second [MAIN] section; the first is on line 1, and the game reads only one",
       "", ""},
      {"a second wing list", changed(shipped, {{beforeChiefs, "[WING]\r\n  g0101\r\n" + beforeChiefs}}),
       "line 136: a second wing list [WING]; the first, [Wing], is on line 55, and the game reads only one", "", ""},
      {"a wing's section twice", changed(shipped, {{beforeChiefs, "[g0101]\r\n  Planes 2\r\n" + beforeChiefs}}),
       "line 136: a second section [g0101] of the wing g0101; the first is on line 88, and the game reads only one", "",
       ""},
      {"a second [Chiefs]", shipped + "[Chiefs]\r\n  9_Chief Vehicles.GAZ67 1\r\n",
       "line " + std::to_string(std::stoi(lastLine) + 1) +
           ": a second [Chiefs] section; the first is on line 136, and the game reads only one",
       "", ""},
      {"a second [BornPlace]", changed(shipped, {{"[StaticCamera]\r\n", "[BornPlace]\r\n  1 3000 1 1\r\n[StaticCamera]\r\n"}}),
       "line 605: a second [BornPlace] section; the first is on line 579, and the game reads only one", "", ""},
      {"a mod's section twice alike", modTwice, "", modTwice, ""},
      {"a mod's section twice with other lines", modDiffers, "", modDiffers, ""},
      {"[Chiefs] twice alike", changed(shipped, {{chiefs, chiefs + chiefs}}), "", shipped, ""},
      {"[Chiefs] twice, other blanks between the words", changed(shipped, {{chiefs, chiefs + chiefsSpaced}}), "",
       shipped, ""},
      {"a wing's section twice alike", changed(shipped, {{beforeChiefs, wing + beforeChiefs}}), "", shipped, ""},
      {"[MAIN] twice alike", shipped + head, "", shipped, ""},
      {"a chief without its army", changed(shipped, {{gaz + " 1\r\n", gaz + "\r\n"}}),
       "line 139: \"2_Chief Vehicles.GAZ67\" of [Chiefs] is incomplete: it lacks the army of a chief", "", ""},
      {"a chief without its class and army", changed(shipped, {{gaz + " 1\r\n", "  2_Chief\r\n"}}),
       "line 139: \"2_Chief\" of [Chiefs] is incomplete: it lacks the class and army of a chief", "", ""},
      {"a chief's army that is no number", changed(shipped, {{gaz + " 1\r\n", gaz + " red\r\n"}}),
       "line 139: \"2_Chief Vehicles.GAZ67 red\" of [Chiefs] holds \"red\" as the army of a chief, where the game "
       "reads a whole number",
       "", ""},
      // Cut in [Chiefs]: in a chief's line, or after it, where the chiefs have lost their roads.
      {"cut in a chief's line", shipped.substr(0, shipped.find(gaz) + gaz.size()),
       "line 139: \"2_Chief Vehicles.GAZ67\" of [Chiefs] is cut short: it lacks the army of a chief", "", ""},
      {"cut after a chief's line", shipped.substr(0, shipped.find(gaz) + gaz.size() + 4),
       "line 137: the chief 0_Chief has no road [0_Chief_Road]", "", ""},
  };
  struct Button {
    ui::CommandButton& button;
    const char* folder;
    bool keepsOwnPlayer;   // plays the mission's own player when it has a plane
    const char* done;      // the help block's heading
  };
  m->cmbCountry.setText("[DE] Germany");
  const Button buttons[] = {
      {m->cmdM2S, "Net\\coop", true, "YOUR COOPERATIVE MISSION IS READY TO FLY ALONE"},
      {m->cmdC2S, "Campaign\\DE", true, "YOUR CAMPAIGN MISSION IS READY"},
      {m->cmdFlight, "Single\\DE", false, "YOUR MISSION IS READY, WITH YOUR FLIGHT"},
      {m->cmdFlight2, "Campaign\\DE", false, "YOUR CAMPAIGN MISSION IS READY, WITH YOUR FLIGHT"},
  };
  std::string cannotFly;
  atSelector = [&](app::frmVXMMf& f) {
    cannotFly = f.lblCannotFly.Caption();
    f.cmbRegiment.setText("[Ru] 9th IAP VVS");
    f.cmbPos.setListIndex(1);
  };
  int n = 0;
  for (const Row& row : rows)
    for (const char* lineEnd : {"\r\n", "\n"})
      for (const Button& b : buttons) {
        SCOPED_TRACE(std::string(row.what) + ", " + b.button.Caption() + (lineEnd[1] ? ", CR LF" : ", LF"));
        const std::string name = "hand" + std::to_string(n++) + ".mis";
        const std::string path = gameMission(b.folder, name, testing_support::withLineEnds(row.mission, lineEnd));
        const int shown = selectorShown;
        // What the menus held before: a refused mission leaves it.
        std::map<std::string, std::string> menus;
        for (const char* menu : {"single", "coop", "dogfight"}) menus[menu] = delivered(menu, ".mis");
        help.clear();
        cannotFly = "(not shown)";
        fx.dialogs.clear();
        if (!row.fault.empty()) {
          const std::string box = refusal(fx.shown(path), row.fault);
          fx.dialogs.chooseFile(path).ok(box);
          b.button.Press();
          EXPECT_EQ(fx.dialogs.pending(), 0u);
          ASSERT_EQ(fx.dialogs.shown().size(), 2u);
          EXPECT_EQ(fx.dialogs.last().text, box);
          EXPECT_EQ(fx.dialogs.last().title, "VXMM Error");
          EXPECT_EQ(selectorShown, shown);
          for (const auto& [menu, before] : menus) EXPECT_EQ(delivered(menu, ".mis"), before) << menu;
          EXPECT_TRUE(help.empty());
          continue;
        }
        run(b.button, path);
        EXPECT_EQ(fx.dialogs.shown().size(), 1u);
        EXPECT_EQ(help, (std::vector<std::string>{b.done}));
        const std::string single = delivered("single", ".mis");
        if (b.keepsOwnPlayer && !row.ownForm.empty()) {
          EXPECT_EQ(selectorShown, shown);
          EXPECT_EQ(single, row.ownForm);
        } else {
          EXPECT_EQ(selectorShown, shown + 1);
          EXPECT_EQ(cannotFly, row.cannotFly);
          EXPECT_TRUE(contains(single, chosen)) << single.substr(0, 300);
        }
        if (b.keepsOwnPlayer && row.ownForm == shipped) {
          EXPECT_TRUE(contains(single, own));
        }
        for (const char* menu : {"single", "coop", "dogfight"}) {
          const std::string form = delivered(menu, ".mis");
          EXPECT_TRUE(playable(form)) << menu;
          EXPECT_TRUE(inTheGamesLayout(form)) << menu;
        }
        // The carrier has its home base on its deck: the arena keeps it and adds no other.
        const std::string arena = delivered("dogfight", ".mis");
        EXPECT_TRUE(contains(arena, "\r\n  1 3000 30090 149295 1 1000 "));
        EXPECT_FALSE(contains(arena, "\r\n  1 3000 30091 149295\r\n"));
        EXPECT_FALSE(contains(arena, "[BornPlace6]"));
      }
  EXPECT_EQ(m->MousePointer(), 0);
}

} // namespace

namespace {

// The last line of each section of a mission (CR LF) that has lines: its section and where the
// line stands.
struct LastLine {
  std::string section;
  std::size_t start, end;
};

std::vector<LastLine> lastLinesOf(const std::string& mission) {
  std::vector<LastLine> lines;
  std::string section;
  std::size_t lastStart = std::string::npos, lastEnd = 0;
  const auto closeSection = [&] {
    if (lastStart != std::string::npos) lines.push_back({section, lastStart, lastEnd});
  };
  for (std::size_t start = 0; start < mission.size();) {
    const std::size_t end = mission.find("\r\n", start);
    if (mission[start] == '[') {
      closeSection();
      section = mission.substr(start, end - start);
      lastStart = std::string::npos;
    } else {
      lastStart = start;
      lastEnd = end;
    }
    start = end + 2;
  }
  closeSection();
  return lines;
}

// Where a real mission may be cut, as a copy or a download stopped part way leaves it: inside
// the last line of each section that has lines (in the middle of its text, so inside a word or
// between two), and at a few points drawn once. Never between a CR and its LF.
struct Cut {
  std::string where;
  std::size_t at;
};

std::vector<Cut> cutsOf(const std::string& mission) {
  std::vector<Cut> cuts;
  for (const LastLine& line : lastLinesOf(mission))
    cuts.push_back({"in the last line of " + line.section, line.start + (line.end - line.start + 1) / 2});
  for (std::size_t at : {97u, 1733u, 4099u, 8807u, 12011u, 17389u, 21577u, 23011u}) {
    if (at >= mission.size()) continue;
    if (mission[at - 1] == '\r') ++at;
    cuts.push_back({"at byte " + std::to_string(at), at});
  }
  return cuts;
}

// A mission cut anywhere is played, every form of it reading whole in the strict reader, or it
// is refused with one box that names the file, and the game's menus keep what they held.
REFERENCE_TEST_F(Manager, AMissionCutAnywhereIsPlayedWholeOrRefused) {
  const std::string shipped = readFile(reference("demo_sample.mis"));
  const std::vector<Cut> cuts = cutsOf(shipped);
  std::map<std::string, std::string> held = menus();
  int n = 0, played = 0;
  for (const char* lineEnd : {"\r\n", "\n"})
    for (const Cut& cut : cuts) {
      SCOPED_TRACE(cut.where + (lineEnd[1] ? ", CR LF" : ", LF"));
      const std::string path = gameMission("Campaign\\RU", "cut" + std::to_string(n++) + ".mis",
                                           testing_support::withLineEnds(shipped.substr(0, cut.at), lineEnd));
      if (playedWholeOrRefused(path, held)) ++played;
    }
  // A mission cut in the aircraft lists of its born places is still whole, and is played.
  EXPECT_GT(played, 0);
}

} // namespace

namespace {

// A mission whose head has no army line: every form gets one, for the side its single form
// flies for, as the single form does.
REFERENCE_TEST_F(Manager, EveryFormOfAMissionWithoutItsArmyLineGetsOne) {
  const std::string noArmy = changed(readFile(reference("demo_sample.mis")), {{"  army 2\r\n", ""}});
  struct Button {
    ui::CommandButton& button;
    const char* folder;
    const char* army;   // the mission's own blue player's side, or the red flight chosen
  };
  m->cmbCountry.setText("[DE] Germany");
  const Button buttons[] = {{m->cmdM2S, "Net\\coop", "2"},
                            {m->cmdC2S, "Campaign\\DE", "2"},
                            {m->cmdFlight, "Single\\DE", "1"},
                            {m->cmdFlight2, "Campaign\\DE", "1"}};
  pickFlight = 2;
  int n = 0;
  for (const char* lineEnd : {"\r\n", "\n"})
    for (const Button& b : buttons) {
      SCOPED_TRACE(b.button.Caption() + (lineEnd[1] ? ", CR LF" : ", LF"));
      help.clear();
      run(b.button, gameMission(b.folder, "noarmy" + std::to_string(n++) + ".mis",
                                testing_support::withLineEnds(noArmy, lineEnd)));
      ASSERT_EQ(help.size(), 1u);
      for (const char* menu : {"single", "coop", "dogfight"}) {
        const std::string head = sectionOf(delivered(menu, ".mis"), "[MAIN]");
        EXPECT_TRUE(contains(head, "\r\n  army " + std::string(b.army) + "\r\n")) << menu << ":\n" << head;
      }
    }
}

} // namespace

namespace {

// What the game reads passes the check as it stands: a mod's key written without a value in a
// section of the mod's own, a head's army of no side, the constants switched off. Through each
// play button, with the time and load boxes ticked and not, every form is played and reads
// whole: the cooperative and dogfight heads hold the constants the boxes ask for, once, and the
// single form flies for the side of the player's flight.
REFERENCE_TEST_F(Manager, WhatTheGameReadsIsPlayedInEveryForm) {
  const std::string shipped = readFile(reference("demo_sample.mis"));
  struct Row {
    const char* what;
    std::string mission;
  };
  const Row rows[] = {
      {"a mod's key without a value in [MDS]",
       changed(shipped, {{"[MDS_Scouts_Red]\r\n", "  ZutiNextMission_RedWon\r\n[MDS_Scouts_Red]\r\n"}})},
      {"army 3", changed(shipped, {{"  army 2\r\n", "  army 3\r\n"}})},
      {"TIMECONSTANT 0", changed(shipped, {{"  TIME 12.783334\r\n", "  TIME 12.783334\r\n  TIMECONSTANT 0\r\n"}})},
      {"WEAPONSCONSTANT 0", changed(shipped, {{"  CloudType 3\r\n", "  WEAPONSCONSTANT 0\r\n  CloudType 3\r\n"}})},
  };
  struct Button {
    ui::CommandButton& button;
    const char* folder;
    const char* done;
  };
  m->cmbCountry.setText("[DE] Germany");
  const Button buttons[] = {
      {m->cmdM2S, "Net\\coop", "YOUR COOPERATIVE MISSION IS READY TO FLY ALONE"},
      {m->cmdC2S, "Campaign\\DE", "YOUR CAMPAIGN MISSION IS READY"},
      {m->cmdFlight, "Single\\DE", "YOUR MISSION IS READY, WITH YOUR FLIGHT"},
      {m->cmdFlight2, "Campaign\\DE", "YOUR CAMPAIGN MISSION IS READY, WITH YOUR FLIGHT"},
  };
  const auto count = [](const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  int n = 0;
  for (const Row& row : rows)
    for (const bool ticked : {false, true})
      for (const Button& b : buttons) {
        SCOPED_TRACE(std::string(row.what) + ", " + b.button.Caption() + (ticked ? ", boxes ticked" : ""));
        m->chkFreezeTime.setValue(ticked ? 1 : 0);
        m->chkNoLoad.setValue(ticked ? 1 : 0);
        help.clear();
        fx.dialogs.clear();
        // A box would be a refusal: it is answered, and shown by the failure.
        fx.dialogs.chooseFile(gameMission(b.folder, "reads" + std::to_string(n++) + ".mis", row.mission)).ok();
        b.button.Press();
        if (fx.dialogs.shown().size() != 1u) {
          ADD_FAILURE() << "refused: " << fx.dialogs.last().text;
          continue;
        }
        EXPECT_EQ(help, (std::vector<std::string>{b.done}));
        expectDeliveredReadWhole();
        const std::string single = sectionOf(delivered("single", ".mis"), "[MAIN]");
        EXPECT_TRUE(contains(single, "\r\n  army 1\r\n") || contains(single, "\r\n  army 2\r\n")) << single;
        for (const char* menu : {"coop", "dogfight"}) {
          const std::string head = sectionOf(delivered(menu, ".mis"), "[MAIN]");
          for (const char* constant : {"TIMECONSTANT", "WEAPONSCONSTANT"}) {
            EXPECT_EQ(count(head, constant), ticked ? 1u : 0u) << menu << ":\n" << head;
            EXPECT_EQ(count(head, "  " + std::string(constant) + " 1\r\n"), ticked ? 1u : 0u) << menu << ":\n" << head;
          }
          if (row.what == std::string("army 3")) {
            EXPECT_TRUE(contains(head, "\r\n  army 3\r\n")) << menu << ":\n" << head;
          }
        }
      }
}

// Lines that releases and mods write, in the middle of their sections: the file goes on after
// them, so nothing cut them, and the game reads them. Through each play button every form is
// played, with the line as it stands.
REFERENCE_TEST_F(Manager, LinesOfOtherReleasesAndModsInTheMiddleOfTheirSectionsArePlayedAsTheyStand) {
  const std::string shipped = readFile(reference("demo_sample.mis"));
  const std::string place = "  2 3000 54846 180467 1 1000 200 0 0 0 5000 50 0 0 0 0 0 3.8 0 1 1 1 1";
  const std::string stationary = "  61_Static vehicles.stationary.Stationary$Wagon2";
  const std::string area = "  1 2 0 0 250 111054 202564 1500\r\n";
  struct Row {
    const char* what;
    std::string section;   // the line's, to show it where a form lacks the line
    std::string line;
    std::string mission;
  };
  // A born place in place of the second, or a line put before one of its section's.
  const auto placeOf = [&](const char* what, const std::string& line) {
    return Row{what, "[BornPlace]", line, changed(shipped, {{place + "\r\n", line + "\r\n"}})};
  };
  const auto before = [&](const char* what, const std::string& section, const std::string& next,
                          const std::string& line) {
    return Row{what, section, line, changed(shipped, {{next, line + "\r\n" + next}})};
  };
  const Row rows[] = {
      before("a static plane of eight words", "[NStationary]", stationary,
             "  99_Static vehicles.planes.Plane$B_25C25 1 10425.54 12025.40 360.00 0.0 null"),
      placeOf("a born place of 20 numbers", place.substr(0, place.rfind(" 1 1 1"))),
      placeOf("a born place of 21 numbers", place.substr(0, place.rfind(" 1 1"))),
      placeOf("a born place of 22 numbers", place.substr(0, place.rfind(" 1"))),
      placeOf("a born place of army 3", "  3" + place.substr(3)),
      before("an area objective of nine numbers", "[Target]", area, "  1 0 0 0 500 17355 5803 100 1"),
  };
  struct Button {
    ui::CommandButton& button;
    const char* folder;
  };
  m->cmbCountry.setText("[DE] Germany");
  const Button buttons[] = {
      {m->cmdM2S, "Net\\coop"}, {m->cmdC2S, "Campaign\\DE"}, {m->cmdFlight, "Single\\DE"}, {m->cmdFlight2, "Campaign\\DE"}};
  int n = 0;
  for (const Row& row : rows)
    for (const char* lineEnd : {"\r\n", "\n"})
      for (const Button& b : buttons) {
        SCOPED_TRACE(std::string(row.what) + ", " + b.button.Caption() + (lineEnd[1] ? ", CR LF" : ", LF"));
        help.clear();
        fx.dialogs.clear();
        // A box would be a refusal: it is answered, and shown by the failure.
        fx.dialogs.chooseFile(gameMission(b.folder, "middle" + std::to_string(n++) + ".mis",
                                          testing_support::withLineEnds(row.mission, lineEnd)))
            .ok();
        b.button.Press();
        if (fx.dialogs.shown().size() != 1u) {
          ADD_FAILURE() << "refused: " << fx.dialogs.last().text;
          continue;
        }
        EXPECT_EQ(help.size(), 1u);
        expectDeliveredReadWhole();
        for (const char* menu : {"single", "coop", "dogfight"}) {
          const std::string form = delivered(menu, ".mis");
          EXPECT_TRUE(contains(form, row.line + "\r\n")) << menu << ":\n" << sectionOf(form, row.section);
        }
      }
}

// A mission cut after a word of the last line of one of its sections, as a copy stopped part
// way leaves it: the line keeps its first words, and the file ends there, with the line's end or
// without. Never between a CR and its LF.
struct WordCut {
  std::string where;
  std::size_t kept;   // bytes of the mission
  bool lineEnd;
  std::string of(const std::string& mission) const { return mission.substr(0, kept) + (lineEnd ? "\r\n" : ""); }
};

std::vector<WordCut> wordCutsOf(const std::string& mission) {
  std::vector<WordCut> cuts;
  for (const LastLine& last : lastLinesOf(mission)) {
    const std::string line = mission.substr(last.start, last.end - last.start);
    int words = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
      if (line[at] == ' ' || (at > 0 && line[at - 1] != ' ')) continue;
      // A word starts here: the cut after the word before it.
      if (words > 0) {
        std::size_t end = at;
        while (line[end - 1] == ' ') --end;
        const std::string where = last.section + "'s last line after word " + std::to_string(words);
        cuts.push_back({where, last.start + end, false});
        cuts.push_back({where + " and its line end", last.start + end, true});
      }
      ++words;
    }
  }
  return cuts;
}

// The real multiplayer mission with a flight of its side for the player to choose: it has none
// of its own, and no player.
std::string arenaWithAFlight() {
  const std::string arena = testing_support::withLineEnds(
      readFile(testing_support::referenceDir() / "missions" / "T_1943_Novorossiysk.mis"), "\r\n");
  return changed(arena, {{"[SEASON]\r\n",
                          "[Wing]\r\n  I_JG100\r\n[I_JG100]\r\n  Planes 4\r\n  Skill 1\r\n  Class air.BF_109E4\r\n"
                          "  Fuel 100\r\n  weapons default\r\n[I_JG100_Way]\r\n  TAKEOFF 54195.82 176315.53 0 0 &0\r\n"
                          "  NORMFLY 65742.46 164118.70 1500.00 350.00 &0\r\n  LANDING 54941.97 175145.39 0 0 &0\r\n"
                          "[SEASON]\r\n"}});
}

// The cuts of a section's last line after each word from the first to the last given: "[X]'s
// last line after word N".
std::vector<std::string> afterWords(const std::string& section, int first, int last) {
  std::vector<std::string> cuts;
  for (int words = first; words <= last; ++words)
    cuts.push_back(section + "'s last line after word " + std::to_string(words));
  return cuts;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Each cut after a word of a section's last line, of a single mission and of a multiplayer one,
// in CR LF and LF: it is refused with one box, and the menus keep what they held, or it is
// played and every form reads whole in the strict reader.
// Where the file stops before the line's end, the line may be a copy stopped part way: what is
// played has a shape the game's releases write, and the mission as it was given reads whole in
// the strict reader, its last line too. Such shapes are played: a born place of an older
// release's four or five numbers or of a mod's twenty to twenty-two, a static plane of a mod's
// eight words, a mod's key without its value.
// Where the line's end follows it, the file went on after the line, and nothing cut it: it is a
// line as a release or a mod writes it, refused only where it lacks the words the game needs,
// and never as cut short. A born place of six numbers and more, a static plane from its place on,
// are played.
REFERENCE_TEST_F(Manager, AMissionCutAfterAnyWordOfASectionsLastLineIsPlayedWholeOrRefused) {
  struct Mission {
    const char* name;
    std::string text;
    testing_support::MissionForm form;
    std::vector<std::string> readByTheGame;    // cuts of it that are played, with their line end or without
    std::vector<std::string> readInTheFile;    // cuts of it that are played with their line end
    int refused = 0, played = 0;
  };
  Mission missions[] = {
      {"demo_sample.mis", readFile(reference("demo_sample.mis")), testing_support::MissionForm::Single,
       joined({afterWords("[BornPlace]", 4, 5), afterWords("[BornPlace]", 20, 22)}),
       afterWords("[BornPlace]", 6, 19)},
      {"T_1943_Novorossiysk.mis", arenaWithAFlight(), testing_support::MissionForm::Multiplayer,
       joined({afterWords("[BornPlace]", 4, 5), afterWords("[BornPlace]", 20, 22), afterWords("[NStationary]", 8, 8),
               {"[MDS]'s last line after word 1", "[RespawnTime]'s last line after word 1"}}),
       joined({afterWords("[BornPlace]", 6, 19), afterWords("[NStationary]", 6, 7), afterWords("[NStationary]", 9, 11)})}};
  std::map<std::string, int> played;   // each cut, played in how many forms of line end
  std::map<std::string, std::string> held = menus();
  int n = 0;
  for (Mission& mission : missions)
    for (const WordCut& cut : wordCutsOf(mission.text))
      for (const char* lineEnd : {"\r\n", "\n"}) {
        SCOPED_TRACE(std::string(mission.name) + ", " + cut.where + (lineEnd[1] ? ", CR LF" : ", LF"));
        const std::string path = gameMission("Campaign\\RU", "wordcut" + std::to_string(n++ % 8) + ".mis",
                                             testing_support::withLineEnds(cut.of(mission.text), lineEnd));
        if (!playedWholeOrRefused(path, held)) {
          ++mission.refused;
          if (cut.lineEnd) {
            EXPECT_FALSE(contains(fx.dialogs.last().text, "cut short")) << fx.dialogs.last().text;
          }
          continue;
        }
        ++mission.played;
        ++played[std::string(mission.name) + ", " + cut.where];
        if (!cut.lineEnd && lineEnd[1]) {
          EXPECT_TRUE(testing_support::ReadsWhole(cut.of(mission.text), mission.form));
        }
      }
  for (const Mission& mission : missions) {
    std::printf("%s: %d cuts refused, %d played\n", mission.name, mission.refused, mission.played);
    for (const std::string& cut : mission.readByTheGame)
      for (const std::string& where : {cut, cut + " and its line end"})
        EXPECT_EQ(played[std::string(mission.name) + ", " + where], 2) << mission.name << ", " << where;
    for (const std::string& cut : mission.readInTheFile) {
      EXPECT_EQ(played[std::string(mission.name) + ", " + cut + " and its line end"], 2) << mission.name << ", " << cut;
      EXPECT_EQ(played[std::string(mission.name) + ", " + cut], 0) << mission.name << ", " << cut;
    }
  }
}

} // namespace
