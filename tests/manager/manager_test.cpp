// The mission manager window on the shipped data: a real mission of the game taken from the
// game's mission folders through the file dialog, staged, converted and delivered into the
// game's Play menus; its refusals, the cancel, the missing folders, the help and the Exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/manager/conversions.h"
#include "app/manager/frmVXMM.h"
#include "app/manager/frmVXMMf.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "tests/support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramFixture;

const std::string kPlay = "(      Play \xC3\x84ldevrone Mission      )";
const std::string kHeaderName = "Name (    PLAY VXMM Edited Mission NOW   )";
const std::string kHeaderShort = "Short Click ''Brief'' Below to play VXMM Edited Mission.";

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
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

// The born places that the manager gives the reference mission: the last waypoints of its red
// fighters, of its German flights (two land at one place) and of its bombers of a unit the
// catalogue lacks, which count as blue; then its red carrier. No AI planes: the flyable names.
const std::string kArena =
    "[BornPlace]\r\n  1 3000 99269 165947\r\n  2 3000 54941 175145\r\n  2 3000 73062 200460\r\n"
    "  1 3000 30091 149295\r\n[BornPlace0]\r\n  Yak-1\r\n[BornPlace1]\r\n  Bf-109E-4\r\n  He-111H-2\r\n"
    "  TB-3_4M-17\r\n[BornPlace2]\r\n  Bf-109E-4\r\n  He-111H-2\r\n  TB-3_4M-17\r\n[BornPlace3]\r\n"
    "  Yak-1\r\n";

::testing::AssertionResult endsWithTheArena(const std::string& dogfight) {
  if (dogfight.size() >= kArena.size() && dogfight.compare(dogfight.size() - kArena.size(), kArena.size(), kArena) == 0)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "ends with:\n" << dogfight.substr(dogfight.size() - std::min<std::size_t>(dogfight.size(), 500));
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
      if (pickFlight >= 0) selector.cmbRegiment.setListIndex(pickFlight);
      if (pickPosition >= 0) selector.cmbPos.setListIndex(pickPosition);
      selector.cmdExit.Press();
    });
    for (const char* name : {"mm_DFTemp.mis", "mm_DFTemp2.mis", "mm_DFCarrier.mis"}) fs::remove(staged(name));
  }

  fs::path reference(const std::string& name) const {
    return fs::path(ALDEV_REFERENCE_DIR) / "missions" / name;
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
  }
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
    main->cmdVXMM.Press();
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

TEST_F(Manager, ACoopMissionPlayedAsTheFlightChosen) {
  const std::string original = readFile(reference("demo_sample.mis"));
  const std::string mission = gameMission("Net\\coop", "demo.mis", withoutPlayer(original));
  gameMission("Net\\coop", "demo.properties", "Name Demo\r\nShort A sample\r\nDescription Take off.\r\n");
  gameMission("Net\\coop", "demo_fr.properties", "Name D\xE9" "mo\r\nDescription D\xE9" "collage.\r\n");
  m->chkFreezeTime.setValue(1);
  // The Soviet fighters, the second position.
  pickFlight = 2;
  pickPosition = 1;
  run(m->cmdM2S, mission);

  EXPECT_EQ(selectorShown, 1);
  // Every flight of the mission starts at once with a flyable aircraft; the game's generic units
  // g01 and r01 are not in the catalogue.
  EXPECT_EQ(offered, (std::vector<std::string>{"[De] I. JG 1", "VXNOTHING", "[Ru] 9th IAP VVS", "VXNOTHING"}));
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
  EXPECT_TRUE(endsWithTheArena(delivered("dogfight", ".mis")));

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

TEST_F(Manager, ACampaignMissionWithItsOwnPlayer) {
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
  // The dogfight lists were still built from its flights (none were staged before).
  EXPECT_TRUE(endsWithTheArena(delivered("dogfight", ".mis")));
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

TEST_F(Manager, AnyFlightOfASingleAndOfACampaignMission) {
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

TEST_F(Manager, MissionsItRefuses) {
  const std::string original = readFile(reference("demo_sample.mis"));
  const std::string arena = readFile(reference("T_1943_Novorossiysk.mis"));
  struct Case {
    const char* what;
    std::string mission;
  };
  const Case cases[] = {
      {"no wing list", gameMission("Net\\coop", "arena.mis", arena)},
      {"a dogfight mission of the game", gameMission("Net\\dogfight", "demo.mis", original)},
      {"this program's own play folder", gameMission("Net\\coop\\" + kPlay, "demo.mis", original)},
  };
  for (const Case& c : cases) {
    fx.dialogs.clear();
    fx.dialogs.chooseFile(c.mission).ok("You cannot edit this mission.");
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

TEST_F(Manager, AFailedStepDeliversNothing) {
  // A flyable flight of a unit that the catalogue lacks has no side to fly for: the single-play
  // conversion fails, and neither the mission nor the success text follows.
  std::string mission = withoutPlayer(readFile(reference("demo_sample.mis")));
  for (std::size_t at; (at = mission.find("I_JG100")) != std::string::npos;) mission.replace(at, 7, "zz0100");
  const std::string path = gameMission("Net\\coop", "unknown.mis", mission);
  pickFlight = 0;
  fx.dialogs.chooseFile(path).ok("Error:  Module1->convert2SPFile");
  m->cmdM2S.Press();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(offered.front(), "VXNOTHING");
  EXPECT_TRUE(p.gCacheName.empty());
  EXPECT_FALSE(fs::exists(playFolder("single")));
  EXPECT_TRUE(help.empty());
  EXPECT_EQ(m->MousePointer(), 0);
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

TEST_F(Manager, AMissionWithoutBriefingNeverGetsTheLastOne) {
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

TEST_F(Manager, ACarrierListWithABlankLastLineNamesOnlyItsCarriers) {
  // A hand-edited carrier list that ends with a line of blanks: that line names no carrier, so
  // the mission's trains, tanks and other ships stay as they are in the arena.
  const fs::path carriers = ProgramFixture::hostOf(fx.dataFolder + "mm_carriers.ini");
  writeFile(carriers, readFile(carriers) + "  \r\n");
  p.Unload(*m);
  m = &p.form<app::frmVXMM>();
  const std::string mission = gameMission("Campaign\\RU", "demo.mis", readFile(reference("demo_sample.mis")));
  run(m->cmdC2S, mission);
  const std::string dogfight = delivered("dogfight", ".mis");
  EXPECT_TRUE(endsWithTheArena(dogfight));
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
  fx.dialogs.ok("The data file '" + fx.dataFolder + "mm_country.ini' is damaged: record 2, field 'country'");
  m = &p.form<app::frmVXMM>();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "Data File Error");
  EXPECT_EQ(m->cmbCountry.Items(), (std::vector<std::string>{"[RU] USSR", "[DE] Germany"}));
  EXPECT_EQ(m->cmbCountry.Text(), "[RU] USSR");
  EXPECT_EQ(m->CarrierText().rfind("HMSIllustriousCV=", 0), 0u);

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

TEST_F(Manager, AFlightWithoutPlanesGivesThePlayerNoPlace) {
  // A hand-edited flight of no planes offers no position: the player would get none in the
  // mission ("playerNum -1"), so the single-play conversion refuses it and nothing is delivered.
  std::string mission = withoutPlayer(readFile(reference("demo_sample.mis")));
  const std::string planes = "[9IAP12]\r\n  Planes 4\r\n";
  mission.replace(mission.find(planes), planes.size(), "[9IAP12]\r\n  Planes 0\r\n");
  const std::string path = gameMission("Net\\coop", "noplanes.mis", mission);
  pickFlight = 2;
  fx.dialogs.chooseFile(path).ok("Error:  Module1->convert2SPFile");
  m->cmdM2S.Press();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(selectorShown, 1);
  EXPECT_TRUE(p.gCacheName.empty());
  EXPECT_FALSE(fs::exists(playFolder("single")));
  EXPECT_TRUE(help.empty());
}

} // namespace
