// The aircraft database window: its criteria and first search at start-up, searches over the
// shipped database, flag lines that are short or past the catalogue, the empty result, the data
// sheet and picture, OK and Cancel into the flight editor, and the flight editor's database
// button.
#include <gtest/gtest.h>

#include <fstream>

#include "app/common/filehelpers.h"
#include "app/common/helptopics.h"
#include "app/editors/flight/frmFlight.h"
#include "app/shell/frmTips.h"
#include "tests/random/random_support.h"

namespace {

using namespace random_test;

// Items of the ten shipped criterion lists.
// The lists whose facts the game's class list does not give hold their first item alone.
constexpr int kListSizes[app::frmDB1::kCriteria] = {3, 6, 20, 18, 1, 1, 1, 1, 1, 5};
constexpr const char* kNoData =
    "No Data Available.  There are no objects that match your criteria.  Please change your search criteria and try "
    "again.";
const std::string kRule(40, '=');

class Database : public RuleSetTest {
protected:
  app::frmDB1& db() { return database(); }
  std::string picture(const std::string& name) { return fx.dataFolder + "database\\pictures\\" + name; }
  void writeDatabase(const std::string& name, const std::string& bytes) {
    fx.root.write("prog/ini/" ALDEV_DATA_VERSION "/main/database/" + name, bytes);
  }
  // Chooses item index of each criterion list given; the others take item 0.
  void criteria(const std::vector<std::pair<int, int>>& chosen) {
    db().cmdDefault_Click();
    for (auto [list, item] : chosen) db().cmbAir(list).setListIndex(item);
  }
  void search() {
    shell_test::userEvent(p, [&] { db().cmbSearch.userClick(); });
  }
  // A flag line of the shipped lists' layout with "1" at the first item of every list and at
  // the positions given (0-based, over the whole line).
  static std::string flags(const std::vector<std::size_t>& ones = {}, std::size_t length = 57) {
    std::string line(57, '0');
    std::size_t offset = 0;
    for (int size : kListSizes) {
      line[offset] = '1';
      offset += static_cast<std::size_t>(size);
    }
    for (std::size_t at : ones) line[at] = '1';
    return line.substr(0, length);
  }
  // The editor loaded on a flight as the grid click leaves it, with the side's colours.
  app::frmFlight& editorOnRow(int row) {
    fx.host.whenModal("frmFlight", [](ui::Form& form) { form.Hide(); });
    main->flxVXMB.setRow(row);
    shell_test::userEvent(p, [&] { main->flxVXMB_Click(); });
    return p.form<app::frmFlight>();
  }
};

TEST_F(Database, StartsWithItsCriteriaAndAFirstSearch) {
  app::frmDB1& w = db();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.Caption(), "Aircraft Database");
  EXPECT_FALSE(w.CloseBoxEnabled());
  const char* labels[] = {"Player or AI", "Aircraft Type", "Country", "Year", "Day/Night Operations",
                          "Aircraft Size", "Engine(s)", "Wing", "Landing Gear", "Details"};
  for (int i = 0; i < app::frmDB1::kCriteria; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.Label(i).Caption(), labels[i]);
    EXPECT_EQ(w.cmbAir(i).ListCount(), kListSizes[i]);
    EXPECT_EQ(w.cmbAir(i).ListIndex(), 0);
  }
  // The country list lines up with the wizard's country file.
  EXPECT_EQ(w.cmbAir(2).List(0), "All Countries");
  EXPECT_EQ(w.cmbAir(2).List(13), "Finland");
  EXPECT_EQ(w.cmbAir(3).List(16), "1945");
  // Every aircraft of the catalogue, the first one chosen with its sheet and picture: what the
  // game's lists say of it, the figures they do not give not stated.
  EXPECT_EQ(w.lblResults.Caption(), std::to_string(w.cmbResults.ListCount()));
  EXPECT_GT(w.cmbResults.ListCount(), 300);
  EXPECT_EQ(w.cmbResults.Items(), p.form<app::frmFlight>().cmbAircraft.Items());
  EXPECT_EQ(w.cmbResults.Text(), "(F) I-16 Type 24 (1941)");
  EXPECT_EQ(w.txtResults.Text(), "   Type: Flyable Aircraft\r\nCountry: Soviet Union\r\n" + kRule +
                                     "\r\n          Years: 1939-1945\r\nSea Level Speed: n/a Km/h\r\n"
                                     "  Maximum Speed: n/a Km/h\r\nService Ceiling: n/a m\r\n          Range: n/a Km\r\n" +
                                     kRule + "\r\n* 6x Rocket(s)\r\n* 2x Drop Tank(s)\r\n");
  EXPECT_EQ(w.imgResults.Picture(), picture("fighter_red_summer.jpg"));
  EXPECT_TRUE(w.cmdOK.Enabled());
  EXPECT_EQ(w.lblDBInvisible.Caption(), "do not erase");
  EXPECT_EQ(w.cmbSearch.Style(), ui::OptionButton::vbButtonGraphical);
  EXPECT_FALSE(w.cmbSearch.Value());
}

TEST_F(Database, SearchesTheShippedDatabase) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> chosen;   // list, item
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"built in Finland",
       {{2, 13}},
       {"(F) D.XXI-Sarja3-Early (1939)", "(F) D.XXI-Sarja3-Late (1941)", "D.XXI-Sarja3-Sarvanto (1939)",
        "D.XXI-Sarja4 (1941)", "(F) F2A-B239 (1939)", "(F) Gladiator 1 J8A (1939)"}},
      {"torpedo carriers of 1942",
       {{9, 3}, {3, 13}},
       {"(F) Ju-88 A-4 (1942)", "(F) He-111 H-6 (1942)", "B5N2 Kate (1941)", "(F) G4M1-11 Betty (1941)",
        "Il-4 DB3T (1936)", "Il-4 IL4 (1936)", "(F) A-20 C (1941)", "TBF1 (1942)", "Swordfish 1 (1936)",
        "(F) Ju-88 A17 (1942)", "(F) Ju-88 A4torp (1941)", "CantZ 1007 bis (1940)", "(F) SM79i (1937)"}},
      {"gliders", {{1, 2}}, {"G-11 (Glider) (1942)", "Me-321 Gigant (Glider) (1941)"}},
      {"AI-only seaplanes",
       {{0, 2}, {1, 1}},
       {"Ar-196 A-3 (Seaplane) (1940)", "PBN-1 Nomad (Seaplane) (1943)", "H8K1 (Seaplane) (1941)",
        "MBR-2 AM34 (Seaplane) (1937)"}},
      {"Polish", {{2, 10}}, {"(F) P-11 C (1934)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    criteria(c.chosen);
    search();
    EXPECT_EQ(db().cmbResults.Items(), c.found);
    EXPECT_EQ(db().lblResults.Caption(), std::to_string(c.found.size()));
    EXPECT_EQ(db().cmbResults.ListIndex(), 0);
    EXPECT_TRUE(db().cmdOK.Enabled());
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Database, FlagLinesThatAreShortOrPastTheCatalogueDoNotMatch) {
  // Position 4 is "Seaplane": item 1 of the type list, whose items start at position 3. The
  // last list's items start at position 52.
  const int aircraft = p.form<app::frmFlight>().cmbAircraft.ListCount();
  std::vector<std::string> lines(static_cast<std::size_t>(aircraft), flags());
  lines[0] = flags({4});                    // a seaplane
  lines[1] = flags({4}, 52);                // cut off before the last list
  lines[2] = flags({4});
  lines[2][3] = '0';                        // a seaplane that fails the type list's first item
  lines[3] = "1";                           // just the first position
  lines.push_back(flags({4}));              // a line past the catalogue: no aircraft of it
  writeDatabase("airDB.ini", crlf(lines));
  criteria({{1, 1}});
  search();
  EXPECT_EQ(db().cmbResults.Items(), (std::vector<std::string>{"(F) I-16 Type 24 (1941)", "(F) Yak-1 (1941)"}));
  EXPECT_EQ(db().lblResults.Caption(), "2");
  // With the default criteria every whole line of the catalogue but the three broken ones.
  criteria({});
  search();
  EXPECT_EQ(db().lblResults.Caption(), std::to_string(aircraft - 3));
  EXPECT_EQ(db().cmbResults.List(0), "(F) I-16 Type 24 (1941)");
  EXPECT_EQ(db().cmbResults.List(1), p.form<app::frmFlight>().cmbAircraft.List(4));
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Database, AnEmptyResultShowsThePlaceholderAndCancelSearchesAgain) {
  criteria({{3, 1}});   // 1930: no aircraft of the game served then
  search();
  EXPECT_EQ(db().cmbResults.Items(), std::vector<std::string>{"No Object Available"});
  EXPECT_EQ(db().cmbResults.ListIndex(), 0);
  EXPECT_EQ(db().lblResults.Caption(), "0");
  EXPECT_EQ(db().txtResults.Text(), kNoData);
  EXPECT_EQ(db().imgResults.Picture(), picture("nothingsummer.jpg"));
  EXPECT_FALSE(db().cmdOK.Enabled());
  // Choosing the placeholder shows no sheet.
  db().txtResults.setText("");
  db().cmbResults.setListIndex(-1);
  db().cmbResults.setListIndex(0);
  EXPECT_EQ(db().txtResults.Text(), "");

  // Cancel only acts for the flight editor; then it brings back the default criteria and their
  // aircraft before it hides.
  db().Show();
  db().cmdCancel.Press();
  EXPECT_TRUE(db().Visible());
  EXPECT_EQ(db().lblResults.Caption(), "0");
  db().lblDBInvisible.setCaption("FlightEditor");
  db().cmdCancel.Press();
  EXPECT_FALSE(db().Visible());
  EXPECT_EQ(db().cmbAir(3).ListIndex(), 0);
  EXPECT_EQ(db().lblResults.Caption(), std::to_string(p.form<app::frmFlight>().cmbAircraft.ListCount()));
  EXPECT_TRUE(db().cmdOK.Enabled());
}

TEST_F(Database, TheDataSheetAndItsPicture) {
  app::frmDB1& w = db();
  auto show = [&](const std::string& name) {
    w.cmbResults.Clear();
    w.cmbResults.AddItem(name);
    w.lblResults.setCaption("1");
    w.txtResults.setText("before");
    w.imgResults.clearPicture();
    w.cmbResults.setListIndex(0);
  };
  // Every armament line whose value is not "0", in field order.
  show("(F) Il-2M Late (1943)");
  EXPECT_EQ(w.txtResults.Text(), "   Type: Flyable Aircraft\r\nCountry: Soviet Union\r\n" + kRule +
                                     "\r\n          Years: 1942-1945\r\nSea Level Speed: n/a Km/h\r\n"
                                     "  Maximum Speed: n/a Km/h\r\nService Ceiling: n/a m\r\n          Range: n/a Km\r\n" +
                                     kRule + "\r\n* 4x Rocket(s)\r\n");
  // A name listed in the catalogue only with the flyable mark finds its record.
  show("Ju-87 D-5 (1943)");
  EXPECT_EQ(w.txtResults.Text().rfind("   Type: Flyable Aircraft\r\nCountry: Germany\r\n", 0), 0u);
  EXPECT_EQ(w.imgResults.Picture(), picture("fighter_blue_summer.jpg"));
  // An aircraft without a picture of its own shows the blank one.
  show("(F) Spitfire 9 C (1943)");
  EXPECT_EQ(w.txtResults.Text().rfind("   Type: Flyable Aircraft\r\nCountry: Great Britain\r\n", 0), 0u);
  EXPECT_EQ(w.imgResults.Picture(), picture("nothingsummer.jpg"));
  // A name the catalogue does not hold changes nothing.
  w.txtResults.setText("kept");
  w.cmbResults.AddItem("Spitfire");
  w.cmbResults.setListIndex(1);
  EXPECT_EQ(w.txtResults.Text(), "kept");

  // A picture that is missing gives the season's blank picture; on a winter map the winter ones.
  std::filesystem::remove(ProgramFixture::hostOf(picture("twin_red_summer.jpg")));
  show("Li-2 (1942)");
  EXPECT_EQ(w.imgResults.Picture(), picture("nothingsummer.jpg"));
  EXPECT_EQ(w.txtResults.Text().rfind("   Type: AI Aircraft\r\nCountry: Soviet Union\r\n", 0), 0u);
  main->cmbMap.Click = ui::Event<>::Handler{};
  main->cmbMap.AddItem("Test (Winter)");
  main->cmbMap.setListIndex(main->cmbMap.ListCount() - 1);
  show("Li-2 (1942)");
  EXPECT_EQ(w.imgResults.Picture(), picture("twin_red_winter.jpg"));

  // A sheet file shorter than the catalogue shows no sheet, never another aircraft's.
  writeDatabase("airStatDB.ini", crlf({"\"Fighter\",\"Soviet Union\",\"1939\",\"1943\",\"440\",\"489\",\"9700\","
                                       "\"700\",\"4\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"6\",\"200\",\"0\","
                                       "\"2\",\"0\""}));
  show("Li-2 (1942)");
  EXPECT_EQ(w.txtResults.Text(), "");
  EXPECT_EQ(w.imgResults.Picture(), picture("nothingwinter.jpg"));
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// The sheet is that of the first record of the aircraft's name: a record damaged further on in
// the catalogue, which no lookup of this aircraft reaches, takes nothing away.
TEST_F(Database, TheSheetNeedsTheCatalogueOnlyUpToItsAircraft) {
  app::frmDB1& w = db();
  std::ofstream(ProgramFixture::hostOf(fx.dataFolder + "fd_Aircraft.ini"), std::ios::binary | std::ios::app)
      << "\"Broken\"\r\n";
  w.cmbResults.Clear();
  w.cmbResults.AddItem("(F) Il-2M Late (1943)");
  w.lblResults.setCaption("1");
  w.txtResults.setText("before");
  w.cmbResults.setListIndex(0);
  EXPECT_EQ(w.txtResults.Text().rfind("   Type: Flyable Aircraft\r\nCountry: Soviet Union\r\n", 0), 0u);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Database, MissingFiles) {
  // A missing database file during a search: a box that names it, no results, the window usable.
  std::filesystem::remove(ProgramFixture::hostOf(fx.dataFolder + "database\\airDB.ini"));
  fx.dialogs.ok("airDB.ini");
  search();
  EXPECT_EQ(fx.dialogs.last().text, "The File '" + ProgramFixture::shown(fx.dataFolder + "database\\airDB.ini") +
                                        "' was not found, or file data is corrupt.");
  EXPECT_EQ(db().cmbResults.Items(), std::vector<std::string>{"No Object Available"});
  EXPECT_EQ(db().lblResults.Caption(), "0");

  // A missing criterion list while the window loads shuts the windows down with its name.
  ProgramFixture again;
  again.setFolders();
  std::filesystem::remove(ProgramFixture::hostOf(again.dataFolder + "database\\cmbAir(7).ini"));
  again.dialogs.ok("cmbAir(7).ini");
  ui::guardEvent(again.program(), [&] { again.program().form<app::frmDB1>(); });
  ASSERT_EQ(again.dialogs.shown().size(), 1u);
  EXPECT_EQ(again.dialogs.last().text, "The File '" + ProgramFixture::shown(again.dataFolder + "database\\cmbAir(7).ini") +
                                           "' was not found, or file data is corrupt.\r\nThis application may terminate.");
  EXPECT_EQ(again.program().loaded<app::frmDB1>(), nullptr);
}

TEST_F(Database, OkTakesTheAircraftIntoTheFlightEditor) {
  app::frmFlight& editor = editorOnRow(1);
  editor.cmbAircraft.setText("(F) I-16 Type 24 (1941)");
  app::frmDB1& w = db();
  struct Case {
    const char* what;
    std::string chosen;
    std::string aircraft;   // the editor's afterwards
  };
  const Case cases[] = {
      {"the flight's own aircraft", "(F) I-16 Type 24 (1941)", "(F) I-16 Type 24 (1941)"},
      {"another aircraft", "Li-2 (1942)", "Li-2 (1942)"},
      {"without the flyable mark", "Yak-1 (1941)", "(F) Yak-1 (1941)"},
      // The mark goes on without a blank for these, which the shipped catalogue does not write.
      {"an ace without the mark", "La-5FN (Ace) (1943)", "(F) I-16 Type 24 (1941)"},
      {"a name no list holds", "Spitfire", "(F) I-16 Type 24 (1941)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor.cmbAircraft.setText("(F) I-16 Type 24 (1941)");
    w.lblDBInvisible.setCaption("FlightEditor");
    w.cmbResults.Clear();
    w.cmbResults.AddItem(c.chosen);
    w.cmbResults.setListIndex(0);
    w.Show();
    w.cmdOK.Press();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(editor.cmbAircraft.Text(), c.aircraft);
  }

  // With the rules on, the first record of the side gives the unit; team "a" and the other
  // side's records give none.
  main->chkRules.setValue(1);
  editor.cmbAircraft.setText("(F) Yak-1 (1941)");
  const std::string yakUnit = editor.cmbRegiment.Text();
  editor.cmbAircraft.setText("(F) La-5F (1943)");
  const std::string chosenUnit = editor.cmbRegiment.List(2);
  ASSERT_NE(editor.cmbRegiment.Text(), chosenUnit);
  addCustomSet(10000, "A set of the test", crlf({"(F) Yak-1 (1941),notused," + chosenUnit + ",a",
                                  "(F) Yak-1 (1941),notused," + chosenUnit + ",2",
                                  "(F) La-5F (1943),notused,temp,a", "(F) La-5F (1943),notused," + chosenUnit + ",1",
                                  "(F) La-5F (1943),notused," + editor.cmbRegiment.List(4) + ",1"}));
  write("rnd_currentset.ini", "10000\r\n1\r\n0\r\n0\r\n0\r\n");
  w.cmbResults.setBackColor(ui::kRed);
  struct RuleCase {
    const char* aircraft;
    std::string unit;
  };
  for (const RuleCase& c : {RuleCase{"(F) Yak-1 (1941)", yakUnit}, RuleCase{"(F) La-5F (1943)", chosenUnit}}) {
    SCOPED_TRACE(c.aircraft);
    editor.cmbAircraft.setText("(F) I-16 Type 24 (1941)");
    w.cmbResults.Clear();
    w.cmbResults.AddItem(c.aircraft);
    w.cmbResults.setListIndex(0);
    w.cmdOK.Press();
    EXPECT_EQ(editor.cmbAircraft.Text(), c.aircraft);
    EXPECT_EQ(editor.cmbRegiment.Text(), c.unit);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Database, TheFlightEditorsDatabaseButton) {
  app::frmFlight& editor = editorOnRow(5);   // a blue flight
  editor.cmbAircraft.setText("(F) Bf-109 G-2 (1942)");
  db().cmbAir(2).setListIndex(12);           // the Luftwaffe
  std::vector<std::string> offered;
  std::string chosen;
  fx.host.onceModal("frmDB1", [&](ui::Form& form) {
    offered = db().cmbResults.Items();
    chosen = db().cmbResults.Text();
    EXPECT_EQ(form.Modal(), true);
    form.Hide();
  });
  shell_test::userEvent(p, [&] { editor.cmdDB.userClick(); });
  // A search with the criteria as they stand, the flight's aircraft chosen, the side's colours.
  EXPECT_EQ(offered.size(), 82u);
  EXPECT_EQ(chosen, "(F) Bf-109 G-2 (1942)");
  EXPECT_EQ(db().lblDBInvisible.Caption(), "FlightEditor");
  EXPECT_EQ(db().cmbResults.BackColor(), ui::kBlue);
  EXPECT_EQ(db().cmbResults.ForeColor(), ui::kWhite);
  EXPECT_EQ(db().tabDB1.Tab(), 0);

  // A result listed without the flyable mark is found for the marked aircraft; an aircraft that
  // is not listed takes the first result.
  addCustomSet(10000, "A set of the test", crlf({"Bf-109 G-2 (1942),notused,temp,2", "(F) Fw-190 A-5 (1943),notused,temp,2"}));
  write("rnd_currentset.ini", "10000\r\n1\r\n0\r\n0\r\n0\r\n");
  p.gRulesOn = true;
  main->LoadRandomSetAircraft(2);
  fx.host.onceModal("frmDB1", [&](ui::Form& form) {
    chosen = db().cmbResults.Text();
    form.Hide();
  });
  shell_test::userEvent(p, [&] { editor.cmdDB.userClick(); });
  EXPECT_EQ(chosen, "Bf-109 G-2 (1942)");
  EXPECT_EQ(db().lblResults.Caption(), "2");   // no search with the rules on
  editor.cmbAircraft.setText("Li-2 (1942)");
  db().cmbResults.setListIndex(1);
  fx.host.onceModal("frmDB1", [&](ui::Form& form) {
    chosen = db().cmbResults.Text();
    form.Hide();
  });
  shell_test::userEvent(p, [&] { editor.cmdDB.userClick(); });
  EXPECT_EQ(chosen, "Bf-109 G-2 (1942)");
}

TEST_F(Database, RightClickCancelsAndTheHelpButton) {
  db().lblDBInvisible.setCaption("FlightEditor");
  for (bool onPicture : {false, true}) {
    db().Show();
    if (onPicture) db().imgResults.userMouseUp(2);
    else db().userMouseUp(2);
    EXPECT_FALSE(db().Visible()) << onPicture;
  }
  // A left click does nothing; while the wizard runs Cancel is off and so is the right click.
  db().Show();
  db().imgResults.userMouseUp(1);
  EXPECT_TRUE(db().Visible());
  db().cmdCancel.setEnabled(false);
  db().imgResults.userMouseUp(2);
  EXPECT_TRUE(db().Visible());

  std::string shown;
  fx.host.onceModal("frmTips", [&](ui::Form& form) {
    shown = static_cast<app::frmTips&>(form).txtTips.Text();
    form.Hide();
  });
  db().cmdDisable.Press();
  EXPECT_EQ(shown, app::GetVXText(p, fx.dataFolder + "missionDefaults\\mischelp.ini", app::kHelpWithoutDatabase));
  EXPECT_EQ(shown.rfind("EDITING FLIGHTS WITHOUT THE AIRCRAFT DATABASE", 0), 0u);
}

} // namespace
