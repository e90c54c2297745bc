// The mission briefer: opened from the main window, its languages, Open and Save of the game's
// own missions in three languages, the mission information with its header and summary, the
// editing tools and Exit with its question.
#include <fstream>

#include "app/briefing/frmVXMB.h"
#include "platform/error.h"
#include "tests/briefer/briefer_fixture.h"
#include "tests/support/line_ends.h"
#include "tests/support/reference.h"

namespace {

using briefer_test::BrieferTest;
using briefer_test::readBytes;
namespace fs = std::filesystem;

constexpr const char* kNovo = "T_1943_Novorossiysk.mis";
constexpr const char* kNovoRu = "T_1943_Novorossiysk_ru.properties";

std::string lines(std::initializer_list<const char*> all) {
  std::string text;
  for (const char* line : all) text += (text.empty() && line == *all.begin() ? "" : "\r\n") + std::string(line);
  return text;
}

TEST_F(BrieferTest, OpensInPlaceOfTheMainWindowAndExitGivesItBack) {
  EXPECT_FALSE(main->Visible());
  EXPECT_TRUE(vxmb->Visible());
  EXPECT_FALSE(vxmb->Modal());
  EXPECT_EQ(vxmb->Caption(), "Aldevrone Mission Briefer for IL-2 FB+AEP+PF");
  EXPECT_FALSE(vxmb->CloseBoxEnabled());
  EXPECT_EQ(vxmb->cmbLanguage.Items(),
            (std::vector<std::string>{"[en] English", "[de] Deutsch", "[fr] Fran\xC3\xA7" "ais", "[pl] Polski",
                                      "[ru] Russian"}));
  EXPECT_EQ(vxmb->cmbLanguage.Text(), "[en] English");
  EXPECT_EQ(vxmb->cmbType.ListIndex(), 0);
  EXPECT_EQ(vxmb->cmbType.Text(), "(No Mission Type)");
  EXPECT_EQ(vxmb->txtAuthor.Text(), "VXMG/VXMB/VXMM User");
  EXPECT_EQ(vxmb->txtBrief(0).FontName(), "Arial Unicode MS");
  EXPECT_TRUE(vxmb->cmbType.FontBold());
  EXPECT_EQ(vxmb->cmbLanguage.FontName(), "Courier New");
  EXPECT_EQ(vxmb->dtpDate.ValueText(), "3/5/2004");   // today
  EXPECT_EQ(vxmb->chkMP.Value(), 0);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(vxmb->txtBrief(i).Enabled()) << i;

  // No mission open: Exit asks nothing, keeps the author and the font.
  vxmb->txtAuthor.setText("   ");
  fx.click(vxmb->cmdExit);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(program.loaded<app::frmVXMB>(), nullptr);
  EXPECT_TRUE(main->Visible());
  EXPECT_EQ(readBytes(dataPath("missionDefaults\\VXMBAuthor.ini")), "VXMG/VXMB/VXMM User\r\n");
  EXPECT_EQ(readBytes(dataPath("missionDefaults\\VXMBFont.ini")), "Arial Unicode MS\r\n");

  // The Tools menu item opens it again, from its files.
  std::ofstream(dataPath("missionDefaults\\VXMBAuthor.ini"), std::ios::binary | std::ios::trunc) << "Kestrel\r\n";
  fx.click(main->mnuToolsVXMB);
  vxmb = program.loaded<app::frmVXMB>();
  ASSERT_NE(vxmb, nullptr);
  EXPECT_TRUE(vxmb->Visible());
  EXPECT_FALSE(main->Visible());
  EXPECT_EQ(vxmb->txtAuthor.Text(), "Kestrel");
  EXPECT_EQ(vxmb->txtFile.Text(), "");
}

TEST_F(BrieferTest, MissingDataFiles) {
  fx.click(vxmb->cmdExit);
  // Without the base word table the window still opens, after the word table's box.
  fs::remove(dataPath("mb_translate.ini"));
  fx.dialogs.ok("Error: VXMB->DefLanguage");
  openBriefer();
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_TRUE(vxmb->Visible());
  EXPECT_EQ(vxmb->cmbType.Text(), "(No Mission Type)");
  fx.click(vxmb->cmdExit);

  // Without the language list: the missing-data-file box, once, and the program ends.
  fs::remove(dataPath("mb_language.ini"));
  fx.dialogs.ok("mb_language.ini' was not found");
  fx.click(main->cmdVXMB);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(fx.dialogs.shown().size(), 2u);
  EXPECT_EQ(program.loaded<app::frmVXMB>(), nullptr);
  // With no window left, the program ends when the press is over.
  EXPECT_TRUE(program.Ended());
  EXPECT_TRUE(fx.host.ended());
}

REFERENCE_TEST_F(BrieferTest, ExitAsksToSaveAnOpenBriefing) {
  const std::string mission = reference(kNovo);
  reference(kNovoRu);
  language("[ru] Russian");
  open(mission);
  const std::string original = bytes(kNovoRu);
  vxmb->txtName.setText("Changed");

  fx.dialogs.answer(ui::Answer::Cancel, "You are about to Exit VXMB.  Do you wish to save the current briefing file?");
  fx.click(vxmb->cmdExit);
  EXPECT_EQ(fx.dialogs.last().title, "Exiting VXMB");
  EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::YesNoCancel);
  EXPECT_TRUE(vxmb->Visible());
  EXPECT_EQ(vxmb->txtFile.Text(), mission);

  fx.dialogs.answer(ui::Answer::No, "You are about to Exit VXMB.");
  fx.click(vxmb->cmdExit);
  EXPECT_EQ(program.loaded<app::frmVXMB>(), nullptr);
  EXPECT_TRUE(main->Visible());
  EXPECT_EQ(bytes(kNovoRu), original);

  // Yes saves over the file without the overwrite question.
  openBriefer();
  language("[ru] Russian");
  open(mission);
  vxmb->txtName.setText("Changed");
  fx.dialogs.answer(ui::Answer::Yes, "You are about to Exit VXMB.");
  fx.click(vxmb->cmdExit);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  // The game's file ends its lines with LF alone, and so does its briefing saved again.
  EXPECT_EQ(bytes(kNovoRu).rfind("Name Changed\nShort ", 0), 0u);
  EXPECT_EQ(program.loaded<app::frmVXMB>(), nullptr);
}

TEST_F(BrieferTest, LanguageSwitch) {
  language("[de] Deutsch");
  const auto& notice = fx.dialogs.last();
  EXPECT_EQ(notice.title, "VXMB Language Translation Message");
  EXPECT_EQ(notice.buttons, ui::Buttons::OKCancel);
  EXPECT_EQ(notice.icon, ui::Icon::Information);
  EXPECT_NE(notice.text.find("compatibility.\r\n\r\nFor the next few seconds"), std::string::npos);
  EXPECT_NE(notice.text.find("disappear momentarily until the operation is complete."), std::string::npos);
  EXPECT_TRUE(vxmb->Visible());
  EXPECT_EQ(program.ScreenMousePointer(), ui::vbDefault);
  // Types and words decoded from their escapes.
  EXPECT_EQ(vxmb->cmbType.ListIndex(), 0);
  EXPECT_EQ(vxmb->cmbType.List(10), "\xC3\x9C" "bung");
  EXPECT_EQ(vxmb->Word(11), "M\xC3\xA4rz");
  EXPECT_EQ(vxmb->Word(36), "BESCHREIBUNG");

  // Cancel keeps everything as it was.
  fx.dialogs.answer(ui::Answer::Cancel, "Please wait");
  vxmb->cmbLanguage.setText("[fr] Fran\xC3\xA7" "ais");
  EXPECT_EQ(vxmb->cmbLanguage.Text(), "[de] Deutsch");
  EXPECT_EQ(vxmb->Word(11), "M\xC3\xA4rz");
  EXPECT_TRUE(vxmb->Visible());
  // The chosen language again: nothing to do.
  vxmb->cmbLanguage_Click();
  EXPECT_EQ(fx.dialogs.pending(), 0u);

  // A language without files of its own asks nothing and takes the default types and words.
  fs::remove(dataPath("mb_mistype_pl.ini"));
  fs::remove(dataPath("mb_translate_pl.ini"));
  language("[pl] Polski", false);
  EXPECT_EQ(vxmb->cmbType.List(10), "Training");
  EXPECT_EQ(vxmb->Word(11), "March");

  // Bracketed entries keep their escapes.
  std::ofstream(dataPath("mb_mistype_de.ini"), std::ios::binary | std::ios::trunc)
      << "(Keine)\r\n[\\u00C4ltere Typen]\r\nAlt \\u00C4]\r\n\\u00C4rger\r\n";
  language("[de] Deutsch");
  EXPECT_EQ(vxmb->cmbType.Items(),
            (std::vector<std::string>{"(Keine)", "[\\u00C4ltere Typen]", "Alt \\u00C4]", "\xC3\x84rger"}));

  // A word table too long for the window fails the change: the window and the pointer come back.
  std::string tooLong;
  for (int i = 0; i < 102; ++i) tooLong += "w\r\n";
  std::ofstream(dataPath("mb_translate_fr.ini"), std::ios::binary | std::ios::trunc) << tooLong;
  language("[fr] Fran\xC3\xA7" "ais");
  EXPECT_TRUE(vxmb->Visible());
  EXPECT_EQ(program.ScreenMousePointer(), ui::vbDefault);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

REFERENCE_TEST_F(BrieferTest, OpenAndSaveInThreeLanguages) {
  const std::string mission = reference(kNovo);
  reference(kNovoRu);
  const std::string original = bytes(kNovoRu);

  // English has no file of its own beside this mission.
  open(mission, false);
  EXPECT_EQ(fx.dialogs.last().title, "Briefing/Properties File Not Found");
  EXPECT_EQ(vxmb->txtFile.Text(), mission);
  EXPECT_EQ(vxmb->txtFile.SelStart(), static_cast<int>(mission.size()));
  EXPECT_EQ(vxmb->txtName.Text(), "");

  // Russian reads the game's own team briefing.
  language("[ru] Russian");
  fx.dialogs.answer(ui::Answer::No, "Save Current File Before Opening New One?");
  open(mission);
  EXPECT_EQ(vxmb->txtName.Text(), "Novorossiysk");
  EXPECT_EQ(vxmb->txtShort.Text(), "\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xBE\xD1\x80\xD0\xBE\xD1\x81\xD1\x81\xD0\xB8\xD0\xB9"
                                   "\xD1\x81\xD0\xBA 1943 (\xD0\xB4\xD0\xBE\xD0\xB3\xD1\x84\xD0\xB0\xD0\xB9\xD1\x82)\r\n");
  EXPECT_EQ(vxmb->chkMP.Value(), 1);
  EXPECT_TRUE(vxmb->txtBrief(2).Enabled());
  EXPECT_EQ(vxmb->txtBrief(2).Text().rfind("\xD0\xA6\xD0\x95\xD0\x9B\xD0\x98:\r\n===================\r\nG16.4", 0), 0u);
  EXPECT_EQ(vxmb->txtBrief(3).Text().rfind("\xD0\xA6\xD0\x95\xD0\x9B\xD0\x98:\r\n===================\r\nJ11.5", 0), 0u);
  EXPECT_EQ(vxmb->txtBrief(2).SelStart(), 0);
  // Saved over its own file, byte for byte as the game wrote it.
  fx.dialogs.answer(ui::Answer::Yes, "Overwrite?");
  fx.click(vxmb->cmdSave);
  EXPECT_EQ(fx.dialogs.last().title, "Save");
  EXPECT_EQ(bytes(kNovoRu), original);
  fx.dialogs.answer(ui::Answer::No, "Overwrite?");
  vxmb->txtName.setText("Not written");
  fx.click(vxmb->cmdSave);
  EXPECT_EQ(bytes(kNovoRu), original);

  // German writes the texts as they stand to a file of its own, without a question.
  vxmb->txtName.setText("Noworossijsk");
  vxmb->txtBrief(0).setText("Stra\xC3\x9F" "e\r\nzwei");
  language("[de] Deutsch");
  fx.click(vxmb->cmdSave);
  const std::string german = bytes("T_1943_Novorossiysk_de.properties");
  EXPECT_EQ(german.rfind("Name Noworossijsk\nShort \\u041D\\u043E", 0), 0u);
  // The text for both teams stands where the file had it: after the team sections.
  EXPECT_NE(german.find("\nDescription <ARMY NONE>\\u0414"), std::string::npos);
  EXPECT_EQ(german.substr(german.size() - 25), "</ARMY>Stra\\u00DFe\\nzwei\n");

  // English writes the default file; the next opening in English reads it.
  language("[en] English", false);
  vxmb->chkMP.setValue(0);
  fx.click(vxmb->cmdSave);
  EXPECT_EQ(bytes("T_1943_Novorossiysk.properties").rfind("Name Noworossijsk\n", 0), 0u);
  EXPECT_EQ(bytes("T_1943_Novorossiysk.properties").find("<ARMY"), std::string::npos);
  fx.dialogs.answer(ui::Answer::No, "Save Current File");
  open(mission);
  EXPECT_EQ(vxmb->txtBrief(0).Text(), "Stra\xC3\x9F" "e\r\nzwei");
  EXPECT_EQ(vxmb->chkMP.Value(), 0);
  // Polish has no file of its own to save to: the default one.
  language("[pl] Polski");
  vxmb->txtName.setText("Polish");
  fx.dialogs.answer(ui::Answer::Yes, "Overwrite?");
  fx.click(vxmb->cmdSave);
  EXPECT_EQ(bytes("T_1943_Novorossiysk.properties").rfind("Name Polish\n", 0), 0u);
  EXPECT_FALSE(fs::exists(fx.gameDir / "Missions" / "T_1943_Novorossiysk_pl.properties"));

  // Cancelling the dialog keeps the open briefing.
  fx.dialogs.answer(ui::Answer::No, "Save Current File");
  fx.dialogs.chooseFile(std::nullopt);
  fx.click(vxmb->cmdOpen);
  EXPECT_EQ(vxmb->txtFile.Text(), mission);
  EXPECT_EQ(vxmb->txtName.Text(), "Polish");
}

TEST_F(BrieferTest, OpenWithoutAMissionsFolder) {
  fs::remove_all(fx.gameDir / "Missions");
  fx.dialogs.ok("You will not be able to perform this operation because the ''" + fx.shown(fx.gameFolder + "Missions\\") +
                "'' folder was not found.");
  fx.click(vxmb->cmdOpen);
  EXPECT_EQ(fx.dialogs.last().title, "VXMB - Missions Folder Not Found");
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(vxmb->txtFile.Text(), "");
}

// The mission information of the game's own missions in English and German.
REFERENCE_TEST_F(BrieferTest, MissionInformation) {
  const struct {
    const char* mission;
    const char* language;
    app::frmVXMB::MissionInfo info;
  } cases[] = {
      {"demo_sample.mis", "[en] English",
       {"?", "1247h", "Poor", "2000 m", "I. JG 1", "Blue/Axis Army", "Flight Leader", "4", "Bf-109 E-4 (1940)",
        "Default", "1", "1"}},
      {"demo_sample.mis", "[de] Deutsch",
       {"?", "1247h", "Schlecht", "2000 m", "I. JG 1", "Blaue Seite/Achse", "Schwarmf\xC3\xBChrer", "4",
        "Bf-109 E-4 (1940)", "Default", "1", "1"}},
      {kNovo, "[en] English",
       {"Kuban 1943", "1035h", "Hazy", "1200 m", "", "Blue/Axis Army", "Flight Leader", "", "?", "?", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mission) + " " + c.language);
    if (vxmb->cmbLanguage.Text() != c.language) language(c.language, std::string(c.language) != "[en] English");
    if (!vxmb->txtFile.Text().empty()) fx.dialogs.answer(ui::Answer::No, "Save Current File");
    open(reference(c.mission), false);
    const auto& got = vxmb->Info();
    const auto& want = c.info;
    EXPECT_EQ(got.map, want.map);
    EXPECT_EQ(got.time, want.time);
    EXPECT_EQ(got.weather, want.weather);
    EXPECT_EQ(got.cloudHeight, want.cloudHeight);
    EXPECT_EQ(got.unit, want.unit);
    EXPECT_EQ(got.side, want.side);
    EXPECT_EQ(got.position, want.position);
    EXPECT_EQ(got.planes, want.planes);
    EXPECT_EQ(got.aircraft, want.aircraft);
    EXPECT_EQ(got.loadout, want.loadout);
    EXPECT_EQ(got.squadron, want.squadron);
    EXPECT_EQ(got.flight, want.flight);
  }
}

TEST_F(BrieferTest, WingNamesUnitsAndMissionsThisProgramDoesNotKnow) {
  // Sections and keys of later releases, a player wing of a shipped unit, odd lines.
  const std::string mission = missionFile(
      "odd.mis",
      "[MAIN]\r\n  MAP Kuban/load.ini\r\n  TIME 9.25\r\n  CloudType 0\r\n  CloudHeight 1000.0\r\n  player 2SAPVMF12\r\n"
      "  SomethingNew 7\r\n[MDS]\r\n  MDS_Radar_X 1\r\n[Unknown Section]\r\nno key at all\r\n\r\n"
      "[2SAPVMF12]\r\n  Planes 2\r\n  Class air.YAK_1\r\n  weapons nothing_known\r\n  skin0 x.bmp\r\n[Chiefs]\r\n");
  open(mission, false);
  const auto& got = vxmb->Info();
  EXPECT_EQ(got.map, "Kuban 1943");
  EXPECT_EQ(got.time, "0915h");
  EXPECT_EQ(got.weather, "Clear");
  EXPECT_EQ(got.cloudHeight, "1000 m");
  EXPECT_EQ(got.squadron, "2");
  EXPECT_EQ(got.flight, "3");
  EXPECT_EQ(got.unit, "2nd SAP VVS VMF");
  // No army line: the unit's side; no position line: "0".
  EXPECT_EQ(got.side, "Red/Allied Army");
  EXPECT_EQ(got.position, "0");
  EXPECT_EQ(got.aircraft, "Yak-1 (1941)");
  EXPECT_EQ(got.loadout, "?");
  EXPECT_EQ(got.planes, "2");

  // An unknown unit, and values that the tables have no words for.
  fx.dialogs.answer(ui::Answer::No, "Save Current File");
  open(missionFile("unit.mis", "[MAIN]\r\n  player zz9901\r\n  army 1\r\n[zz9901]\r\n"), false);
  EXPECT_EQ(vxmb->Info().unit, "?");
  EXPECT_EQ(vxmb->Info().side, "Red/Allied Army");
  for (const char* bad : {"  CloudType 7\r\n", "  playerNum 4\r\n", "  TIME 9.x\r\n"}) {
    SCOPED_TRACE(bad);
    fx.dialogs.ok("Error: VXMB->GetMissionInfo");
    vxmb->GetMissionInfo(missionFile("bad.mis", std::string("[MAIN]\r\n") + bad));
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_EQ(vxmb->Info().unit, "?");   // kept from the last good reading
  }
  fx.dialogs.ok("Error: VXMB->GetMissionInfo");
  vxmb->GetMissionInfo(fx.gameFolder + "Missions\\missing.mis");
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

REFERENCE_TEST_F(BrieferTest, HeaderAndSummary) {
  const std::string demo = reference("demo_sample.mis");
  // Nothing is inserted without a mission.
  vxmb->txtBrief(0).SetFocus();
  fx.click(vxmb->cmdHead);
  fx.click(vxmb->cmdSummary);
  EXPECT_EQ(vxmb->txtBrief(0).Text(), "");
  EXPECT_EQ(vxmb->txtShort.Text(), "");

  open(demo, false);
  vxmb->txtTitle.setText("Baltic Morning");
  vxmb->dtpDate.setValueText("6/15/1940");
  vxmb->txtBrief(0).setText("Bridge");
  vxmb->txtBrief(0).SetFocus();
  vxmb->txtBrief(0).setSelStart(2);
  fx.click(vxmb->cmdHead);
  const std::string header =
      lines({"Blue/Axis Army", "Title: \"Baltic Morning\"", "", "Date: Saturday, 15 June 1940", "Time: 1247h",
             "Weather: Poor", "Cloud Height: 2000 m", "Map: ?", "", "Aircraft Type: Bf-109 E-4 (1940)", "Load: Default",
             "Unit: I. JG 1, Sq. 1, Flt. 1", "Flight Leader in a flight of 4 aircraft", "", "DESCRIPTION:", "", "",
             "OBJECTIVES:", "", "", "ENEMY ACTIVITY:", "", "", "NOTES:", "Briefing written by VXMG/VXMB/VXMM User."});
  // The caret inside the word splits it around the header.
  EXPECT_EQ(vxmb->txtBrief(0).Text(), "Br" + header + "idge");

  vxmb->cmbType.setListIndex(2);
  vxmb->txtShort.setText("");
  fx.click(vxmb->cmdSummary);
  EXPECT_EQ(vxmb->txtShort.Text(), lines({"\"Baltic Morning\"", "Aircraft: Bf-109 E-4 (1940)", "", "Date: 15 June 1940",
                                          "Mission Type: Patrol", "", "Author: VXMG/VXMB/VXMM User"}));

  // Without a player, in German: no side line and no flight lines; the first type is none.
  language("[de] Deutsch");
  fx.dialogs.answer(ui::Answer::No, "Save Current File");
  open(reference(kNovo), false);
  vxmb->dtpDate.setValueText("7/12/1943");
  vxmb->txtAuthor.setText("Kestrel");
  vxmb->txtBrief(3).SetFocus();   // a team box, greyed: still the active field
  fx.click(vxmb->cmdHead);
  EXPECT_EQ(vxmb->txtBrief(3).Text(),
            lines({"", "Datum: Montag, 12 Juli 1943", "Uhrzeit: 1035h", "Wetter: Dunstig",
                   "Wolkenh\xC3\xB6he: 1200 m", "Karte: Kuban 1943", "", "BESCHREIBUNG:", "", "", "ZIELE:", "", "",
                   "FEINDLICHE AKTIVIT\xC3\x84T:", "", "", "HINWEISE:", "Einsatzbesprechung von Kestrel."}));
  fx.click(vxmb->cmdSummary);
  EXPECT_EQ(vxmb->txtShort.Text(),
            lines({"", "Datum: 12 Juli 1943", "Einsatzart: ", "", "Verfasser: Kestrel"}));

  // The script box and the other fields take no header.
  for (ui::TextBox* box : {&vxmb->txtBrief(4), &vxmb->txtShort, &vxmb->txtTitle}) {
    const std::string before = box->Text();
    box->SetFocus();
    fx.click(vxmb->cmdHead);
    EXPECT_EQ(box->Text(), before) << box->Name();
  }
}

TEST_F(BrieferTest, EditingTools) {
  ui::TextBox& text = vxmb->txtBrief(0);
  text.setText("abcdef");
  text.SetFocus();
  text.setSelStart(3);
  fx.click(vxmb->cmdLine1);
  EXPECT_EQ(text.Text(), "abc" + std::string(64, '-') + "def");
  text.setSelStart(0);
  fx.click(vxmb->cmdLine2);
  EXPECT_EQ(text.Text().substr(0, 36), std::string(35, '=') + "a");

  // The window's other controls leave no field active; the tools keep the active one.
  vxmb->cmdFonts.SetFocus();
  EXPECT_EQ(vxmb->ActiveField(), app::frmVXMB::kNoField);
  const std::string kept = text.Text();
  fx.click(vxmb->cmdLine1);
  fx.click(vxmb->cmdClear);
  EXPECT_EQ(text.Text(), kept);
  vxmb->txtShort.setText("summary");
  vxmb->txtShort.SetFocus();
  vxmb->cmdLine1.SetFocus();
  EXPECT_EQ(vxmb->ActiveField(), app::frmVXMB::kShort);
  fx.click(vxmb->cmdLine1);   // lines go into briefing boxes only
  EXPECT_EQ(vxmb->txtShort.Text(), "summary");
  fx.click(vxmb->cmdClear);
  EXPECT_EQ(vxmb->txtShort.Text(), "");

  // Clear All keeps the author, the date and the language.
  vxmb->txtName.setText("n");
  vxmb->txtTitle.setText("t");
  vxmb->cmbType.setListIndex(3);
  vxmb->dtpDate.setValueText("6/15/1940");
  fx.click(vxmb->cmdClearAll);
  for (ui::TextBox* box : {&vxmb->txtName, &vxmb->txtTitle, &text}) EXPECT_EQ(box->Text(), "") << box->Name();
  EXPECT_EQ(vxmb->cmbType.ListIndex(), 0);
  EXPECT_EQ(vxmb->txtAuthor.Text(), "VXMG/VXMB/VXMM User");
  EXPECT_EQ(vxmb->dtpDate.ValueText(), "6/15/1940");

  // Expand only while the script box is usable; the box can't be unticked meanwhile.
  fx.click(vxmb->cmdExpand);
  EXPECT_EQ(vxmb->txtBrief(4).Width(), 3735);
  vxmb->chkMP.setValue(1);
  fx.click(vxmb->cmdExpand);
  EXPECT_FALSE(vxmb->chkMP.Visible());
  EXPECT_EQ(vxmb->txtBrief(4).Width(), 5295);
  EXPECT_EQ(vxmb->txtBrief(4).Height(), 2535);
  EXPECT_FALSE(vxmb->cmdExpand.Visible());
  EXPECT_TRUE(vxmb->cmdShrink.Visible());
  fx.click(vxmb->cmdShrink);
  EXPECT_TRUE(vxmb->chkMP.Visible());
  EXPECT_EQ(vxmb->txtBrief(4).Width(), 3735);
  EXPECT_EQ(vxmb->txtBrief(4).Height(), 615);

  // The arena script sample: only with a mission open; asks before it overwrites.
  fx.click(vxmb->cmdFBD);
  EXPECT_EQ(vxmb->txtBrief(4).Text(), "");
  vxmb->txtFile.setText(missionFile("x.mis", "[MAIN]\r\n"));
  fx.click(vxmb->cmdFBD);
  EXPECT_EQ(vxmb->txtBrief(4).Text().rfind("// Sample arena script\r\n// Lines between", 0), 0u);
  vxmb->txtBrief(4).setText("mine");
  fx.dialogs.answer(ui::Answer::No, "This will overwrite your current code.  Do you wish to continue?");
  fx.click(vxmb->cmdFBD);
  EXPECT_EQ(fx.dialogs.last().title, "Overwrite FBDaemon Code?");
  EXPECT_EQ(vxmb->txtBrief(4).Text(), "mine");
  fs::remove(dataPath("mb_FBDSample.ini"));
  fx.dialogs.answer(ui::Answer::Yes, "overwrite your current code").ok("FBDaemon Sample Script file not found.");
  fx.click(vxmb->cmdFBD);
  EXPECT_EQ(fx.dialogs.last().title, "File Not Found");
  EXPECT_EQ(vxmb->txtBrief(4).Text(), "mine");
  fx.click(vxmb->cmdWeb);
  ASSERT_EQ(fx.launcher.started().size(), 1u);
  EXPECT_EQ(fx.launcher.started()[0].program, app::frmVXMB::kFBDaemonWebAddress);
}

TEST_F(BrieferTest, FontAndHelp) {
  fx.dialogs.chooseFont("Courier New");
  fx.click(vxmb->cmdFonts);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&vxmb->txtName, &vxmb->txtShort, &vxmb->txtAuthor,
                                                            &vxmb->txtTitle, &vxmb->txtBrief(4), &vxmb->cmbType}) {
    EXPECT_EQ(c->FontName(), "Courier New") << c->Name();
    EXPECT_TRUE(c->FontBold()) << c->Name();
    EXPECT_EQ(c->FontSize(), 8) << c->Name();
  }
  fx.dialogs.chooseFont(std::nullopt);
  fx.click(vxmb->cmdFonts);
  EXPECT_EQ(vxmb->txtBrief(0).FontName(), "Courier New");
  fx.click(vxmb->cmdExit);
  openBriefer();
  EXPECT_EQ(vxmb->FontName(), "Courier New");
  EXPECT_EQ(vxmb->txtBrief(0).FontName(), "Courier New");

  fx.click(vxmb->cmhHelp);
  fx.click(vxmb->cmdH(6));
  ASSERT_EQ(helpTexts.size(), 2u);
  EXPECT_EQ(helpTexts[0].rfind("MISSION BRIEFER\r\n", 0), 0u);
  EXPECT_EQ(helpTexts[1].rfind("BRIEFING LANGUAGE\r\n", 0), 0u);
  fs::remove(dataPath("missionDefaults\\VXMBHelp.ini"));
  fx.click(vxmb->cmdH(0));
  EXPECT_EQ(helpTexts.size(), 2u);
}

} // namespace

namespace {

using briefer_test::BrieferTest;

TEST_F(BrieferTest, AFailedSaveAtExitKeepsTheWindowAndNamesTheFile) {
  const std::string mission = missionFile("kuban.mis", "[MAIN]\r\n  MAP Kuban/load.ini\r\n");
  missionFile("kuban.properties", "Name Kuban\r\nShort s\r\nDescription d\r\n");
  open(mission);
  vxmb->txtName.setText("Changed");
  vxmb->txtBrief(0).setText("Typed for an hour");
  // The mission's folder is gone meanwhile (a drive taken away, a folder renamed).
  const fs::path away = fx.gameDir / "Missions away";
  fs::rename(fx.gameDir / "Missions", away);
  const std::string target = fx.shown(fx.gameFolder + "Missions\\kuban.properties");
  fx.dialogs.answer(ui::Answer::Yes, "You are about to Exit VXMB.")
      .ok("Error: VXMB->cmdSave\r\n\r\nThe briefing was not saved to '" + target + "': Path not found.");
  fx.click(vxmb->cmdExit);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(fx.dialogs.last().text,
            "Error: VXMB->cmdSave\r\n\r\nThe briefing was not saved to '" + target + "': Path not found.");
  ASSERT_EQ(program.loaded<app::frmVXMB>(), vxmb);
  EXPECT_TRUE(vxmb->Visible());
  EXPECT_FALSE(main->Visible());
  EXPECT_EQ(vxmb->txtFile.Text(), mission);
  EXPECT_EQ(vxmb->txtName.Text(), "Changed");
  EXPECT_EQ(vxmb->txtBrief(0).Text(), "Typed for an hour");

  // Opening another mission after a failed save keeps this one too.
  fx.dialogs.answer(ui::Answer::Yes, "Save Current File Before Opening New One?").ok("Error: VXMB->cmdSave");
  fx.click(vxmb->cmdOpen);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(vxmb->txtBrief(0).Text(), "Typed for an hour");

  // With the folder back, the same Exit saves and closes.
  fs::rename(away, fx.gameDir / "Missions");
  fx.dialogs.answer(ui::Answer::Yes, "You are about to Exit VXMB.");
  fx.click(vxmb->cmdExit);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(bytes("kuban.properties"), "Name Changed\r\nShort s\r\nDescription Typed for an hour\r\n");
  EXPECT_EQ(program.loaded<app::frmVXMB>(), nullptr);
  EXPECT_TRUE(main->Visible());
}

REFERENCE_TEST_F(BrieferTest, TheGamesBriefingInBothLineEndFormsSavedAsItWasRead) {
  const std::string mission = reference(kNovo);
  reference(kNovoRu);
  const std::string lf = bytes(kNovoRu);
  // Its CR LF copy, with the blank line an editor may leave at the end.
  const std::string crlf = testing_support::withLineEnds(lf, "\r\n") + "\r\n";
  language("[ru] Russian");
  for (const std::string& original : {lf, crlf}) {
    SCOPED_TRACE(original == lf ? "LF" : "CR LF");
    missionFile(kNovoRu, original);
    fx.dialogs.clear();
    if (vxmb->txtFile.Text() != "") fx.dialogs.answer(ui::Answer::No, "Save Current File Before Opening New One?");
    open(mission);
    const std::string red = vxmb->txtBrief(2).Text();
    EXPECT_EQ(vxmb->txtBrief(0).Text(), "\r\n");
    // Saved without edits: byte for byte.
    fx.dialogs.answer(ui::Answer::Yes, "Overwrite?");
    fx.click(vxmb->cmdSave);
    EXPECT_EQ(bytes(kNovoRu), original);
    // Edited: the edit, and the file's line ends and last lines as they were.
    vxmb->txtName.setText("Novorossiysk 1943");
    fx.dialogs.answer(ui::Answer::Yes, "Overwrite?");
    fx.click(vxmb->cmdSave);
    std::string expected = original;
    expected.replace(expected.find("Name Novorossiysk"), 17, "Name Novorossiysk 1943");
    EXPECT_EQ(bytes(kNovoRu), expected);
    fx.dialogs.answer(ui::Answer::No, "Save Current File Before Opening New One?");
    open(mission);
    EXPECT_EQ(vxmb->txtBrief(2).Text(), red);
    EXPECT_EQ(vxmb->txtBrief(0).Text(), "\r\n");
  }
}

REFERENCE_TEST_F(BrieferTest, ABriefingSavedWithAByteOrderMarkLosesNothing) {
  // The game's Russian briefing as an editor of the platform saves it, the mark at its head.
  const std::string mission = reference(kNovo);
  reference(kNovoRu);
  const std::string original = "\xEF\xBB\xBF" + bytes(kNovoRu);
  missionFile(kNovoRu, original);
  language("[ru] Russian");
  open(mission);
  EXPECT_EQ(vxmb->txtName.Text(), "Novorossiysk");
  const std::string summary = vxmb->txtShort.Text();
  EXPECT_EQ(summary.rfind("\u041D\u043E\u0432\u043E", 0), 0u);
  // The blue team's text edited and saved: the name, the summary and the rest are all there.
  vxmb->txtBrief(3).setText("Edited");
  fx.dialogs.answer(ui::Answer::Yes, "Overwrite?");
  fx.click(vxmb->cmdSave);
  std::string expected = original;
  const std::size_t blue = expected.find("<ARMY BLUE>") + 11;
  expected.replace(blue, expected.find("</ARMY>", blue) - blue, "Edited");
  EXPECT_EQ(bytes(kNovoRu), expected);
  fx.dialogs.answer(ui::Answer::No, "Save Current File Before Opening New One?");
  open(mission);
  EXPECT_EQ(vxmb->txtName.Text(), "Novorossiysk");
  EXPECT_EQ(vxmb->txtShort.Text(), summary);
  EXPECT_EQ(vxmb->txtBrief(3).Text(), "Edited");
}

TEST_F(BrieferTest, ABriefingWithoutANameGetsNoneOnSave) {
  const std::string mission = missionFile("plain.mis", "[MAIN]\r\n  MAP Kuban/load.ini\r\n");
  missionFile("plain.properties", "Short s\r\nDescription d\r\n");
  open(mission);
  EXPECT_EQ(vxmb->txtName.Text(), "");
  vxmb->txtBrief(0).setText("d2");
  fx.dialogs.answer(ui::Answer::Yes, "Overwrite?");
  fx.click(vxmb->cmdSave);
  EXPECT_EQ(bytes("plain.properties"), "Short s\r\nDescription d2\r\n");
}

TEST_F(BrieferTest, TextLikeATeamTagStaysInItsBoxThroughSaves) {
  const std::string mission = missionFile("tags.mis", "[MAIN]\r\n  MAP Kuban/load.ini\r\n");
  missionFile("tags.properties", "Name n\r\nShort s\r\nDescription Write \\u003CARMY RED> before red text\r\n");
  open(mission);
  EXPECT_EQ(vxmb->chkMP.Value(), 0);
  EXPECT_EQ(vxmb->txtBrief(0).Text(), "Write <ARMY RED> before red text");
  for (int save = 0; save < 2; ++save) {
    vxmb->txtName.setText("n" + std::to_string(save));
    fx.dialogs.answer(ui::Answer::Yes, "Overwrite?");
    fx.click(vxmb->cmdSave);
    fx.dialogs.answer(ui::Answer::No, "Save Current File Before Opening New One?");
    open(mission);
    EXPECT_EQ(vxmb->chkMP.Value(), 0);
    EXPECT_EQ(vxmb->txtBrief(0).Text(), "Write <ARMY RED> before red text");
    EXPECT_EQ(vxmb->txtBrief(2).Text(), "");
  }
  EXPECT_EQ(bytes("tags.properties"), "Name n1\r\nShort s\r\nDescription Write \\u003CARMY RED> before red text\r\n");
}

} // namespace
