// The main window's help: the "?" buttons and help menu items with their topics, the summaries,
// the mission-type instructions, the About text, the version box, the readme and the web page.
#include <filesystem>

#include "app/common/filehelpers.h"
#include "app/common/maker.h"
#include "tests/shell_launchers/launchers_support.h"

namespace {

namespace fs = std::filesystem;
using launchers_test::MainWindow;

using Help = MainWindow;

// Each button and item, its topic, and the first line of that topic in the shipped help file.
TEST_F(Help, EachButtonAndMenuItemShowsItsTopicOfTheShippedHelpFile) {
  // Two controls may share a topic, so Command10 and Command7 both expect topic 39.
  struct Case {
    const char* control;
    int topic;
    const char* heading;
  };
  const Case cases[] = {
      {"Command2", 21, "TAKE-OFF: FRIEND AND ENEMY"},
      {"cmdHelpPerspective", 22, "GROUND-ATTACK FLIGHT-PERSPECTIVE CONDITION"},
      {"Command3", 23, "EASY WINNING CONDITIONS"},
      {"Command1", 30, "QMT (QUICK MISSION TUNER)"},
      {"Command4", 35, "DEFAULT OBJECTIVES"},
      {"Command9", 36, "VXMB - THE MISSION BRIEFER"},
      {"Command8", 37, "VXMM - THE MISSION MANAGER"},
      {"Command5", 38, "CUSTOM FPS AND SCENERY OPTIONS"},
      {"Command10", 39, "ARTILLERY AND AA"},
      {"Command7", 39, "ARTILLERY AND AA"},
      {"Command11", 40, "EXTERNAL CAMERAS"},
      {"Command12", 41, "FLIGHT GRID VIEWS"},
      {"Command6", 44, "GROUND/SCENERY PRESETS"},
      {"Command13", 47, "DOGFIGHT ARENA OPTIONS"},
      {"Command14", 48, "REQUIRE LANDING AS PRIMARY OBJECTIVE"},
      {"Command15", 49, "GROUND EDITORS"},
      {"mnuFileHelp", 32, "WHERE ARE MY OLD MISSIONS?"},
      {"mnuWhatahell", 19, "WHERE ARE THE OTHER OPTIONS?"},
      {"mnuFileUninstall", 33, "HOW TO UNINSTALL COMPLETELY"},
      {"mnuHelpPF", 45, "PACIFIC FIGHTERS ONLY"},
      {"mnuHelpFB", 46, "FORGOTTEN BATTLES AND AEP ONLY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // The list is cleared before every click, so the size check counts only the text that this one
    // control showed.
    helpTexts.clear();
    click(c.control);
    ASSERT_EQ(helpTexts.size(), 1u);
    // The shown text must equal the whole of the numbered topic as read from mischelp.ini, not
    // just its first line.
    EXPECT_EQ(helpTexts[0], app::GetVXText(p, data("missionDefaults\\mischelp.ini"), c.topic));
    // The heading is the text up to the first '\r'. For topic 21 that is "TAKE-OFF: FRIEND AND
    // ENEMY".
    EXPECT_EQ(helpTexts[0].substr(0, helpTexts[0].find('\r')), c.heading);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
  // After each topic has been shown, the tips form is no longer visible.
  EXPECT_FALSE(p.form<app::frmTips>().Visible());
}

TEST_F(Help, SummariesShowBlockZeroOrNothingWhenTheFileIsMissing) {
  struct Case {
    const char* control;
    const char* file;
  };
  for (const Case& c : {Case{"cmdHelpMap", "SummaryMap.ini"}, Case{"mnuHelpMap", "SummaryMap.ini"},
                        Case{"cmdHelpWin", "SummaryObj.ini"}}) {
    SCOPED_TRACE(c.control);
    // The file holds a line before VXMG0 and a block after VXMG1. Only the single line between the
    // two markers may be shown, so "SummaryMap.ini text" is expected and "before" and "not this"
    // must not appear.
    writeData(std::string("missionDefaults/") + c.file, "before\r\nVXMG0\r\n" + std::string(c.file) + " text\r\nVXMG1\r\nnot this\r\n");
    helpTexts.clear();
    click(c.control);
    ASSERT_EQ(helpTexts.size(), 1u);
    EXPECT_EQ(helpTexts[0], std::string(c.file) + " text");

    fs::remove(testing_support::ProgramFixture::hostOf(data("missionDefaults\\") + c.file));
    helpTexts.clear();
    click(c.control);
    EXPECT_TRUE(helpTexts.empty());
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// The shipped summaries have their text.
TEST_F(Help, ShippedSummaries) {
  click("mnuHelpMap");
  click("cmdHelpWin");
  ASSERT_EQ(helpTexts.size(), 2u);
  EXPECT_FALSE(helpTexts[0].empty());
  EXPECT_FALSE(helpTexts[1].empty());
}

// The map files and both instructions files are written before startProgram, so the started
// program finds them in place.
class Instructions : public MainWindow {
protected:
  void SetUp() override {
    shell_test::writeSmallMaps(fx);
    // Map 3 (Alpha) has instructions of its own, map 7 (Beta) has none.
    writeData("map3/instructions.ini", "VXMG21\r\nAlpha: Air Combat\r\nVXMG22\r\nAlpha: Recon\r\nVXMG24\r\nAlpha: Field\r\n");
    writeData("missionDefaults/instructions.ini",
              "VXMG21\r\nAny: Air Combat\r\nVXMG22\r\nAny: Recon\r\nVXMG23\r\nAny: Attack\r\nVXMG25\r\nAny: Sea\r\n");
    startProgram();
  }
};

TEST_F(Instructions, TheBlockOfTheMissionTypeFromTheMapsOwnFileOrTheDefaultOne) {
  struct Case {
    int map;
    int type;
    const char* shown;   // nullptr: the topic is missing and the window opens empty
  };
  const Case cases[] = {
      {0, 0, "Alpha: Air Combat"}, {0, 1, "Alpha: Recon"}, {0, 3, "Alpha: Field"},
      {0, 2, ""},   // a topic the map's own file lacks: the default file is not asked
      {1, 0, "Any: Sea"},       // map 7, type 25
      {1, 3, "Any: Attack"},    // map 7, type 23: the map's trans_mission.ini gives the topic
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + "/" + std::to_string(c.type));
    f->cmbMap.setListIndex(c.map);
    f->cmbMissionType.setListIndex(c.type);
    // The value 99 matches neither map, so the check below proves that the click itself sets
    // gMapNo from the chosen map: index 0 gives 3, index 1 gives 7.
    p.gMapNo = 99;   // brought back in line with the chosen map
    helpTexts.clear();
    click("cmdInstructions");
    ASSERT_EQ(helpTexts.size(), 1u);
    EXPECT_EQ(helpTexts[0], c.shown);
    EXPECT_EQ(p.gMapNo, c.map == 0 ? 3 : 7);
    EXPECT_FALSE(f->cmdInstructions.Value()) << "the button stays released";
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Instructions, ATableThatFailsShowsTheReadBoxAndNoWindow) {
  // A mission-type line that is no number.
  f->cmbMissionType.setListIndex(1);
  // Index 1 of the table is "abc", which is the line the chosen type 1 reads. The click then shows
  // the critical File Read Error box tagged Main->cmdInstructions, and no help window.
  writeData("map3/trans_mission.ini", "21\r\nabc\r\n23\r\n24\r\n");
  fx.dialogs.ok("Main->cmdInstructions");
  click("cmdInstructions");
  EXPECT_TRUE(helpTexts.empty());
  EXPECT_EQ(fx.dialogs.last().text, "There was an error during File reading. Error Code: Main->cmdInstructions");
  EXPECT_EQ(fx.dialogs.last().title, "File Read Error");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);

  // A table shorter than the mission-type list: the lookup's box, then this one.
  writeData("map3/trans_mission.ini", "21\r\n");
  fx.dialogs.clear();
  // Two answers are primed for the two boxes the click raises: first the lookup's box, then the
  // click's own.
  fx.dialogs.ok("Module1->LoadTranslation").ok("Main->cmdInstructions");
  click("cmdInstructions");
  EXPECT_TRUE(helpTexts.empty());
  EXPECT_EQ(fx.dialogs.shown().size(), 2u);
  // Even after both failures the button is released again.
  EXPECT_FALSE(f->cmdInstructions.Value());
}

TEST_F(Help, AboutShowsFourParagraphsModally) {
  click("mnuHelpAbout");
  ASSERT_EQ(helpTexts.size(), 1u);
  const std::string& text = helpTexts[0];
  std::vector<std::string> paragraphs;
  // The text is split at each blank line, "\r\n\r\n". When find returns npos, substr takes the
  // rest of the text and the loop stops after that last piece. Four blank-line separators would
  // therefore give five paragraphs.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find("\r\n\r\n", start);
    paragraphs.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 4;
  }
  ASSERT_EQ(paragraphs.size(), 4u);
  for (const std::string& paragraph : paragraphs) {
    // Each paragraph must start with "* ", be longer than 20 characters, and hold no '\r', so no
    // single line break may sit inside a paragraph.
    EXPECT_EQ(paragraph.rfind("* ", 0), 0u) << paragraph;
    EXPECT_GT(paragraph.size(), 20u);
    EXPECT_EQ(paragraph.find('\r'), std::string::npos);
  }
  EXPECT_EQ(paragraphs[0].rfind("* Aldevrone Mission Generator (VXMG) Version 5.0.32", 0), 0u);
  for (const char* name : {"IL-2 Sturmovik", "Forgotten Battles", "Aces Expansion Pack", "Pacific Fighters", "Velkarin"})
    EXPECT_NE(paragraphs[0].find(name), std::string::npos) << name;
  EXPECT_NE(text.find(app::maker::kWebAddress), std::string::npos);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Help, VersionBoxWithTheUpgradeOfTheReadmeName) {
  struct Case {
    const char* readme;   // nullptr: no readme.ini
    const char* upgrade;
  };
  // The upgrade is the readme name with the suffix "_README.txt" cut off. "5.0.33_README.txt"
  // gives "5.0.33", while a name that is only the suffix, or is shorter than it, gives "". A
  // missing or empty readme.ini gives the not-available text.
  const Case cases[] = {
      {nullptr, "Upgrade README File not available."},
      {"5.0.33_README.txt\r\n", "5.0.33"},
      {"_README.txt\r\n", ""},   // exactly the suffix
      {"READ.txt\r\n", ""},      // shorter than the suffix: no upgrade named
      {"", "Upgrade README File not available."},   // an empty file names nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readme ? c.readme : "none");
    const fs::path readme = testing_support::ProgramFixture::hostOf(fx.iniFolder + "readme.ini");
    if (c.readme)
      writeIni("readme.ini", c.readme);
    else
      fs::remove(readme);
    fx.dialogs.clear();
    fx.dialogs.ok();
    click("mnuHelpVer");
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    // Only the upgrade line changes between cases; the template line comes from
    // ALDEV_DATA_VERSION.
    EXPECT_EQ(fx.dialogs.last().text, std::string("* VXMG Engine Version:  5.0.32\r\n\r\n"
                                                  "* Major Initialization (INI) Template Version:  ") +
                                          ALDEV_DATA_VERSION + "\r\n\r\n* Upgrade Version:  " + c.upgrade);
    EXPECT_EQ(fx.dialogs.last().title, "VXMG Version Information");
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Information);
    EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::OK);
  }
  EXPECT_TRUE(helpTexts.empty());
}

TEST_F(Help, ReadmeOpensTheNamedFileOfTheProgramFolder) {
  // Before readme.ini names a file, the click shows an error box with no icon and launches
  // nothing.
  fx.dialogs.ok("Error:  README file not found.");
  click("mnuHelpReadme");
  EXPECT_EQ(fx.dialogs.last().text, "Error:  README file not found.");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::None);
  EXPECT_TRUE(fx.launcher.started().empty());

  writeIni("readme.ini", "5.0.33_README.txt\r\n");
  fx.root.write("prog/5.0.33_README.txt", "What is new\r\n");
  click("mnuHelpReadme");
  ASSERT_EQ(fx.launcher.started().size(), 1u);
  // The named file is opened as a document, at the program folder joined by a backslash to the
  // name.
  EXPECT_EQ(fx.launcher.started()[0].program, fx.programFolder + "\\5.0.33_README.txt");
  EXPECT_TRUE(fx.launcher.started()[0].document);

  // A name that would lead out of the program folder opens nothing.
  for (const char* name : {"..\\..\\secret.txt", "C:\\Windows\\win.ini", "sub/../x.txt"}) {
    // A parent step, an absolute path and a ".." in the middle are each refused with the
    // Main->mnuHelpReadme_Click box, and the launch count stays at the one earlier launch.
    writeIni("readme.ini", std::string(name) + "\r\n");
    fx.dialogs.ok("Error:  Main->mnuHelpReadme_Click");
    click("mnuHelpReadme");
    EXPECT_EQ(fx.launcher.started().size(), 1u) << name;
  }
  // No primed answer is left over, so every refused name did show its box.
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(Help, WebPageOpensTheMakersAddress) {
  // The menu item's caption is the address itself, and clicking it launches that same address as a
  // document.
  EXPECT_EQ(f->mnuHelpWeb.Caption(), app::maker::kWebAddress);
  EXPECT_TRUE(f->mnuHelpWeb.Visible());
  click("mnuHelpWeb");
  ASSERT_EQ(fx.launcher.started().size(), 1u);
  EXPECT_EQ(fx.launcher.started()[0].program, app::maker::kWebAddress);
  EXPECT_TRUE(fx.launcher.started()[0].document);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// The Help menu as it stands: separators after the tutorial, tool-tip, web, readme and
// uninstall items.
TEST_F(Help, HelpMenuOrder) {
  std::vector<std::string> items;
  // Separators are recorded as "-" by their caption, and every other item by its name, so the list
  // checks the order of items and separators alike.
  for (ui::Menu* item : f->mnuHelp.SubItems()) items.push_back(item->Caption() == "-" ? "-" : item->Name());
  const std::vector<std::string> expected = {"mnuHelpTutorial", "-", "mnuHelpMap", "mnuHelpTooltip", "-",
                                             "mnuHelpWeb", "-", "mnuHelpAbout", "mnuHelpVer", "mnuHelpReadme",
                                             "-", "mnuFileUninstall", "-", "mnuHelpPF", "mnuHelpFB"};
  EXPECT_EQ(items, expected);
}

} // namespace
