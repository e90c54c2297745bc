// The suggestions by country and year: which set line a country and a mission year select, the
// fixed choices of the Other Objects tab, Suggest All Ground and Suggest All, the boxes of a
// suggestion that cannot finish, and the year list that moves the year label and the briefing date.
#include "app/briefing/frmBrief.h"
#include "app/shell/frmMain.h"
#include "platform/files/textfile.h"
#include "tests/editors_ground/ground_support.h"

namespace {

using namespace ground_test;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Five red and four blue countries, trains named after the set line that names them: line i of
// the trains' set file is "Ti,Ti", so a slot shows the line it came from.
struct Lines {
  explicit Lines(const std::string& trainSets = "") {
    g.writeData("database/g_cred.ini", "[nn] No Country (Default)\r\n[ru] Soviet Union\r\n[us] United States\r\n"
                                       "[gb] Great Britain\r\n[r4] Red Four\r\n[r5] Red Five\r\n");
    g.writeData("database/g_cblue.ini",
                "[nn] No Country (Default)\r\n[de] Germany\r\n[fi] Finland\r\n[it] Italy\r\n[ja] Japan\r\n");
    g.writeData("database/g_csub.ini", "\"[Ru]\",\"[ru] Soviet Union\"\r\n");
    std::string trains, sets;
    for (int i = 0; i < 27; ++i) {
      trains += "\"T" + std::to_string(i) + "\",\"Trains.T" + std::to_string(i) + "\",\"tt\",\"0\",\"\",\"\"\r\n";
      // The last line has more entries than a side has slots.
      sets += "T" + std::to_string(i) + ",T" + std::to_string(i) + (i == 26 ? ",T0,T1" : "") + "\r\n";
    }
    g.writeData("database/g_mtrain.ini", trains);
    g.writeData("database/g_cset(3).ini", trainSets.empty() ? sets : trainSets);
  }
  Ground g;
};

TEST(GroundSuggest, CountryAndYearSelectTheirSetLine) {
  Lines l;
  frmGround& f = l.g.form();
  ASSERT_TRUE(l.g.fx.dialogs.shown().empty());
  struct Case {
    int red, blue;
    const char* year;
    const char* redSlots;   // both red slots
    const char* blueSlots;
  };
  const std::vector<Case> cases = {
      {2, 1, "1943", "T4", "T16"},  {2, 1, "1944", "T5", "T17"},
      {0, 2, "1942", "Default", "T19"},   // 3 x (6 - 1) + 4
      {1, 1, "1941", "T0", "T15"},  {1, 1, "1942", "T1", "T16"},   // the blue line does not follow the red country
      {1, 1, "1947", "T2", "T17"},  {1, 1, "1936", "T0", "T15"},  {1, 1, "1935", "T0", "T15"},
      {1, 1, "1948", "T0", "T15"},  {1, 0, "1943", "T1", "Default"},
      {5, 4, "1944", "T14", "T26"},   // the last line: entries past a side's slots are ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.red) + "/" + std::to_string(c.blue) + " in " + c.year);
    chooseEverywhere(f, 1);
    f.cmbCountry(0).setListIndex(c.red);
    f.cmbCountry(1).setListIndex(c.blue);
    f.lblYear.setCaption(c.year);
    f.cmdGSet(3).setValue(true);
    EXPECT_EQ(f.cmbT3(0).Text(), c.redSlots);
    EXPECT_EQ(f.cmbT3(1).Text(), c.redSlots);
    EXPECT_EQ(f.cmbT3(2).Text(), c.blueSlots);
    EXPECT_EQ(f.cmbT3(3).Text(), c.blueSlots);
    // Nothing else moves: the other tabs, the countries, the year, the mode, the grid.
    EXPECT_EQ(choices(f, 2), "1,1,1,1,1,1,1,1,1,1,1,1,1,1");
    EXPECT_EQ(f.cmbCountry(0).ListIndex(), c.red);
    EXPECT_EQ(f.lblYear.Caption(), c.year);
    EXPECT_TRUE(f.optDefault.Value());
    EXPECT_EQ(f.flxr.TextMatrix(1, 4), "0");
  }
  // The line last used stays selected in the hidden set list.
  EXPECT_EQ(f.cmbGSet(3).ListIndex(), 26);
  EXPECT_TRUE(l.g.fx.dialogs.shown().empty());
}

TEST(GroundSuggest, ASuggestionThatCannotFinishKeepsWhatItSetAndSaysWhy) {
  // Twenty lines; line 5 has one entry and line 6 names no train.
  std::string sets;
  for (int i = 0; i < 20; ++i)
    sets += (i == 4 ? std::string("T4") : i == 5 ? std::string("T5,Nothing") : "T" + std::to_string(i) + ",T0") + "\r\n";
  Lines l(sets);
  l.g.fx.dialogs.ok("Error:  frmGround->LoadGSets");
  frmGround& f = l.g.form();
  const std::string file = "database\\g_cset(3).ini";
  struct Case {
    int red, blue;
    const char* year;
    const char* says;
    const char* after;   // the four trains' slots
  };
  const std::vector<Case> cases = {
      {2, 1, "19x3", "Moving Trains: the mission year \"19x3\" is no whole number.", "1,1,1,1"},
      {2, 1, "", "Moving Trains: the mission year \"\" is no whole number.", "1,1,1,1"},
      {2, 1, "1943", "Moving Trains: database\\g_cset(3).ini, line 5 has fewer than 2 entries.", "6,1,1,1"},
      {2, 1, "1944", "Moving Trains: database\\g_cset(3).ini, line 6: \"Nothing\" is no entry of its list.", "7,1,1,1"},
      {1, 4, "1941",
       "Moving Trains: database\\g_cset(3).ini has no line 25 for \"[ja] Japan\" in 1941.", "2,2,1,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    chooseEverywhere(f, 1);
    f.cmbCountry(0).setListIndex(c.red);
    f.cmbCountry(1).setListIndex(c.blue);
    f.lblYear.setCaption(c.year);
    l.g.fx.dialogs.ok();
    f.cmdGSet(3).setValue(true);
    EXPECT_EQ(l.g.fx.dialogs.last().text, std::string("Error: frmGround->cmdGSet\r\n\r\n") + c.says);
    EXPECT_EQ(choices(f, 3), c.after);
  }
  EXPECT_EQ(l.g.fx.dialogs.shown().size(), 1u + cases.size());

  // The Static Aircraft suggestion has its own box.
  f.lblYear.setCaption("1943.5");
  l.g.fx.dialogs.ok();
  f.cmdSet.setValue(true);
  EXPECT_EQ(l.g.fx.dialogs.last().text,
            "Error: frmGround->cmdSet.\r\n\r\nStatic Aircraft: the mission year \"1943.5\" is no whole number.");
  EXPECT_EQ(l.g.fx.dialogs.last().buttons, ui::Buttons::OK);
}

TEST(GroundSuggest, OtherObjectsTakeTheStandardConfigurationWhateverTheCountriesAndYear) {
  Ground g;
  frmGround& f = g.form();
  for (const char* year : {"1939", "1944", "no year"}) {
    chooseEverywhere(f, 2);
    f.cmbCountry(0).setListIndex(year[0] == '1' ? 2 : 0);
    f.lblYear.setCaption(year);
    f.cmdGSet(8).setValue(true);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(f.cmbT8(s).Text(), "Air Raid Siren");
      EXPECT_EQ(f.cmbT9(s).Text(), "Search Light");
    }
    EXPECT_EQ(f.cmbT10(0).Text(), "Light 4 - Bright White");
    EXPECT_EQ(f.cmbT11(0).Text(), "Smoke 7 - Thin Short White");
    EXPECT_EQ(f.cmbT12(0).Text(), "Fire 3 - Small");
    EXPECT_EQ(f.cmbT13(0).Text(), "Remove");
    EXPECT_EQ(choices(f, 7), "2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2");
  }
  EXPECT_TRUE(g.fx.dialogs.shown().empty());

  // A catalogue without one of the names: the box names it, and nothing after it is chosen.
  Ground other;
  other.writeData("database/g_ssearch.ini", "\"Search Light B\",\"vehicles.lights.Searchlight$SL_ManualBlue\",\"sl\","
                                            "\"0\",\"\",\"\"\r\n");
  frmGround& o = other.form();
  chooseEverywhere(o, 1);
  other.fx.dialogs.ok();
  o.cmdGSet(8).setValue(true);
  EXPECT_EQ(other.fx.dialogs.last().text,
            "Error: frmGround->cmdGSet\r\n\r\nOther Objects: \"Search Light\" is no entry of the Search Lights list.");
  EXPECT_EQ(o.cmbT8(0).Text(), "Air Raid Siren");
  EXPECT_EQ(choices(o, 9), "1,1");
  EXPECT_EQ(choices(o, 8), "2,1");   // slot 1 comes after the failing light of slot 0
}

TEST(GroundSuggest, StaticAircraftAndTheGroundTabsFromTheShippedSets) {
  Ground g;
  frmGround& f = g.form();
  chooseEverywhere(f, 1);
  f.cmbCountry(0).setListIndex(1);   // [ru] Soviet Union
  f.cmbCountry(1).setListIndex(1);   // [de] Germany
  f.lblYear.setCaption("1943");

  // Suggest All Ground leaves the static aircraft alone.
  f.cmdSuggAllG.setValue(true);
  EXPECT_EQ(choices(f, 4), "1,1,1,1,1,1,1,1,1,1,1,1,1,1");
  EXPECT_EQ(f.cmbT0(0).Text(), "GAZ-67 Jeep");
  EXPECT_EQ(f.cmbT0(5).Text(), "Opel Blitz Truck");
  EXPECT_EQ(f.cmbT3(0).Text(), "Soviet Armoured Train");
  EXPECT_EQ(f.cmbT13(0).Text(), "Remove");

  // Suggest All: the aircraft first, then every ground tab again.
  chooseEverywhere(f, 1);
  f.lblYear.setCaption("1944");
  f.cmdSuggAll.setValue(true);
  // The newest of each kind that the game's list dates to the period.
  const std::vector<std::string> red = {"(F) I-250 (1946)",    "(F) Il-10 (1945)",
                                        "(F) Pe-2 Series359 (1944)", "G-11 (Glider) (1942)",
                                        "MBR-2 AM34 (Seaplane) (1937)", "Li-2 (1942)",
                                        "U-2 VS (1942)"};
  const std::vector<std::string> blue = {"(F) Do-335 V13 (1946)",        "(F) Ju-87 D-5 (1943)",
                                         "Ju-88 Mistel Lower Part (1944)", "Me-321 Gigant (Glider) (1941)",
                                         "Ar-196 A-3 (Seaplane) (1940)",  "He-111Z Zwilling (1942)",
                                         "Fw-189 A2 (1941)"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(f.cmbT4(k).Text(), red[k]);
    EXPECT_EQ(f.cmbT4(7 + k).Text(), blue[k]);
  }
  EXPECT_EQ(f.cmbT0(0).Text(), "GAZ-67 Jeep");
  EXPECT_EQ(f.cmbT8(1).Text(), "Air Raid Siren");
  // A second run gives the same choices.
  std::vector<std::string> first;
  for (int c = 0; c < app::kGroundCategories; ++c) first.push_back(choices(f, c));
  f.cmdSuggAll.setValue(true);
  for (int c = 0; c < app::kGroundCategories; ++c) EXPECT_EQ(choices(f, c), first[c]);
  EXPECT_TRUE(g.fx.dialogs.shown().empty());

  // A year that is no number: every ground tab named in one box, the Other Objects tab filled.
  chooseEverywhere(f, 1);
  f.lblYear.setCaption("?");
  g.fx.dialogs.ok();
  f.cmdSuggAllG.setValue(true);
  ASSERT_EQ(g.fx.dialogs.shown().size(), 1u);
  const std::string text = g.fx.dialogs.last().text;
  EXPECT_EQ(text.rfind("Error: frmGround->cmdSuggAllG\r\n\r\nMoving Vehicles: the mission year \"?\"", 0), 0u) << text;
  for (const char* tab : {"Moving Armor", "Moving Ships", "Moving Trains", "Static Artillery & Armor", "Static Ships",
                          "Static Vehicles"})
    EXPECT_TRUE(contains(text, std::string("\r\n\r\n") + tab + ": the mission year")) << tab;
  EXPECT_FALSE(contains(text, "Static Aircraft"));
  EXPECT_EQ(f.cmbT10(0).Text(), "Light 4 - Bright White");
}

TEST(GroundSuggest, SuggestAllGoesOnPastAFailedAircraftSuggestion) {
  Ground g;
  // The first red line names an aircraft that the catalogue does not hold, at its third entry.
  std::string sets;
  {
    files::TextInput in(g.fx.dataFolder + "database\\g_cset.ini");
    bool first = true;
    while (!in.atEnd()) {
      std::string line = in.readLine();
      if (first) line = "(F) I-16 Type 24 (1941),(F) SBD-3 Dauntless (1942),No Such Plane,G-11 (Glider) (1942),"
                        "MBR-2 (Seaplane) (1936),C-47 Skytrain (1941),R-5 Reconnaissance (1936)";
      sets += line + "\r\n";
      first = false;
    }
  }
  g.writeData("database/g_cset.ini", sets);
  g.fx.dialogs.ok("Error:  frmGround->LoadPlaneCountries");
  frmGround& f = g.form();
  chooseEverywhere(f, 1);
  f.cmbCountry(0).setListIndex(1);
  f.lblYear.setCaption("1939");
  g.fx.dialogs.ok();
  f.cmdSuggAll.setValue(true);
  ASSERT_EQ(g.fx.dialogs.shown().size(), 2u);
  EXPECT_EQ(g.fx.dialogs.last().text,
            "Error: frmGround->cmdSet.\r\n\r\nStatic Aircraft: database\\g_cset.ini, line 1: \"No Such Plane\" is no "
            "entry of its list.");
  // The two slots set before the fault keep their aircraft; the rest keep theirs.
  EXPECT_EQ(f.cmbT4(0).Text(), "(F) I-16 Type 24 (1941)");
  EXPECT_EQ(f.cmbT4(1).Text(), "(F) SBD-3 Dauntless (1942)");
  for (int s = 2; s < 14; ++s) EXPECT_EQ(f.cmbT4(s).ListIndex(), 1) << s;
  // Suggest All Ground ran all the same: the red half from the Soviet line, the blue half Default.
  EXPECT_EQ(f.cmbT0(0).Text(), "GAZ-AA Truck");
  EXPECT_EQ(f.cmbT0(5).Text(), "Default");
  EXPECT_EQ(f.cmbT8(0).Text(), "Air Raid Siren");
}

// The year list in the started program, where the briefing window stands.
TEST(GroundYear, TheYearListMovesTheLabelAndTheBriefingDate) {
  ProgramFixture fx;
  app::frmMain* main = shell_test::start(fx);
  ASSERT_NE(main, nullptr);
  app::Program& p = fx.program();
  frmGround& f = p.form<frmGround>();
  app::frmBrief& brief = p.form<app::frmBrief>();
  EXPECT_EQ(f.lblYear.Caption(), "1939");
  EXPECT_EQ(f.cmbYear.ListIndex(), -1);   // nothing shown until the player picks a year
  EXPECT_EQ(brief.dtpDate.Value(), (ui::Date{1939, 9, 1}));

  // A pick by the user on the Static Aircraft tab: the label and the date's year, the day and
  // month kept.
  shell_test::userEvent(p, [&] { f.optCustom.userClick(); });
  f.sst1.userSelectTab(4);
  shell_test::userEvent(p, [&] { f.cmbYear.userSelect(f.cmbYear.FindExact("1944")); });
  EXPECT_EQ(f.lblYear.Caption(), "1944");
  EXPECT_EQ(brief.dtpDate.Value(), (ui::Date{1944, 9, 1}));
  EXPECT_FALSE(brief.Visible());
  // A later suggestion uses period 2.
  f.cmbCountry(0).setListIndex(1);
  f.cmdGSet(0).setValue(true);
  EXPECT_EQ(f.cmbT0(0).Text(), "GAZ-67 Jeep");

  struct Case {
    ui::Date before;
    const char* year;
    ui::Date after;
  };
  const std::vector<Case> cases = {
      {{1944, 2, 29}, "1940", {1940, 2, 29}},   // both leap years
      {{1940, 2, 29}, "1941", {1941, 2, 28}},   // no 29 February in 1941
      {{1939, 12, 31}, "1936", {1936, 12, 31}},
      {{1943, 3, 1}, "1947", {1947, 3, 1}},
  };
  for (const Case& c : cases) {
    brief.dtpDate.setValue(c.before);
    shell_test::userEvent(p, [&] { f.cmbYear.userSelect(f.cmbYear.FindExact(c.year)); });
    EXPECT_EQ(brief.dtpDate.Value(), c.after) << c.year;
    EXPECT_EQ(f.lblYear.Caption(), c.year);
  }

  // The briefing's OK sets the year label from its date; the year list keeps its last pick,
  // and the suggestions follow the label.
  brief.dtpDate.setValue({1942, 5, 3});
  shell_test::userEvent(p, [&] { main->cmdBrief.Press(); });
  shell_test::userEvent(p, [&] { brief.OKButton.userClick(); });
  EXPECT_EQ(f.lblYear.Caption(), "1942");
  EXPECT_EQ(f.cmbYear.Text(), "1947");
  f.cmdGSet(0).setValue(true);
  EXPECT_EQ(f.cmbT0(0).Text(), "GAZ-67 Jeep");   // period 1
  f.lblYear.setCaption("1941");
  f.cmdGSet(0).setValue(true);
  EXPECT_EQ(f.cmbT0(0).Text(), "GAZ-AA Truck");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
