// Choosing an aircraft: its loadouts, the unit lists of the flight's side in the side's
// colours, the type scroll and the country scroll, and the failures on the way.
#include <string>
#include <vector>

#include "tests/editors_flight/flight_fixture.h"

namespace flight_test {
namespace {

using Items = std::vector<std::string>;

const Items kRedUnits = {"[US] USA (No Unit)", "[US] 8th FG", "[GB] No. 1 Sqn"};
const Items kBlueUnits = {"[Ja] Japan (No Unit)", "[Ja] 201 Kokutai", "[De] JG 52", "[It] 4 Stormo"};

class ChoiceTest : public FlightTest {
protected:
  ChoiceTest() {
    sides();
    editRow(1);
  }
  app::frmFlight& f = loadEditors(p);
};

TEST_F(ChoiceTest, AircraftFillsItsLoadoutsFromItsCatalogue) {
  struct Case {
    Aircraft aircraft;
    Items loadouts;
  };
  const Case cases[] = {
      {P40, {"Default", "2x500lb", "6x100lb"}},           // records 1 to 3
      {A6M2, {"Default", "2x60kg"}},                      // records 4 and 5
      {Carrier, {"Default"}},                             // record 6
      {Special, {"Warhead", "Empty"}},                    // the special catalogue, three fields a record
      {Remote, {"Remote Default"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aircraft);
    f.cmbAircraft.setListIndex(c.aircraft);
    EXPECT_EQ(f.cmbLoadout.Items(), c.loadouts);
    EXPECT_EQ(f.cmbLoadout.ListIndex(), 0);
  }
}

TEST_F(ChoiceTest, ChoosingTheSameAircraftAgainResetsLoadoutAndUnit) {
  f.cmbAircraft.setListIndex(P40);
  f.cmbLoadout.setListIndex(2);
  f.cmbRegiment.setListIndex(2);
  f.cmdPlaneClick.Press();
  EXPECT_EQ(f.cmbLoadout.ListIndex(), 0);
  EXPECT_EQ(f.cmbRegiment.Text(), "[US] 8th FG");
}

TEST_F(ChoiceTest, UnitListsFollowTheSideOfTheEditedRow) {
  struct Case {
    int row;
    Aircraft aircraft;
    ui::Color colour;
    Items countries;
    Items units;
    std::string unit;   // the aircraft's default unit of that side
  };
  const Case cases[] = {
      {1, P40, ui::kRed, {"[US] United States", "[GB] Great Britain", "[RU] Soviet Union"}, kRedUnits, "[US] 8th FG"},
      {5, A6M2, ui::kBlue, {"[Ja] Japan", "[De] Germany", "[It] Italy"}, kBlueUnits, "[De] JG 52"},
      // A default of 0 selects no unit; 1 the first.
      {1, A6M2, ui::kRed, {"[US] United States", "[GB] Great Britain", "[RU] Soviet Union"}, kRedUnits, ""},
      {6, Carrier, ui::kBlue, {"[Ja] Japan", "[De] Germany", "[It] Italy"}, kBlueUnits, "[Ja] Japan (No Unit)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    editRow(c.row);
    f.cmbAircraft.setListIndex(-1);
    f.cmbAircraft.setListIndex(c.aircraft);
    EXPECT_EQ(f.cmbCountry.Items(), c.countries);
    EXPECT_EQ(f.cmbRegiment.Items(), c.units);
    EXPECT_EQ(f.cmbRegiment.Text(), c.unit);
    EXPECT_EQ(f.cmbCountry.ListIndex(), -1);
    for (ui::ComboBox* list : {&f.cmbCountry, &f.cmbRegiment, &f.cmbSquadron, &f.cmbFlight}) {
      EXPECT_EQ(list->BackColor(), c.colour) << list->Name();
      EXPECT_EQ(list->ForeColor(), ui::kWhite) << list->Name();
    }
    EXPECT_EQ(f.UnitListSide(), c.colour == ui::kRed ? app::Side::Red : app::Side::Blue);
    // The grid's current cell is back in column 1 of the edited row.
    EXPECT_EQ(main().flxVXMB.Row(), c.row);
    EXPECT_EQ(main().flxVXMB.Col(), 1);
  }
  EXPECT_EQ(f.mDefaultRedUnit, 1);
  EXPECT_EQ(f.mDefaultBlueUnit, 1);
}

TEST_F(ChoiceTest, ARowWithoutASideColourLeavesTheUnitListsEmpty) {
  f.cmbAircraft.setListIndex(P40);
  ASSERT_EQ(f.cmbRegiment.ListCount(), 3);
  main().flxVXMB.setCol(0);
  main().flxVXMB.setCellBackColor(ui::kWhite);
  f.cmdPlaneClick.Press();
  EXPECT_EQ(f.cmbRegiment.ListCount(), 0);
  EXPECT_EQ(f.cmbCountry.ListCount(), 0);
  EXPECT_EQ(f.cmbRegiment.BackColor(), ui::kRed);   // the colours stay
  EXPECT_EQ(f.cmbLoadout.ListIndex(), 0);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(ChoiceTest, NoAircraftSelectedReadsNoRecordAndChangesNothingElse) {
  f.cmbAircraft.setListIndex(P40);
  f.cmbCloneTakeOff.setListIndex(5);
  f.cmbAircraft.setListIndex(-1);
  EXPECT_EQ(f.cmbLoadout.ListCount(), 0);
  EXPECT_EQ(f.cmbRegiment.Text(), "[US] 8th FG");
  EXPECT_EQ(f.cmbCloneTakeOff.ListIndex(), 5);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(ChoiceTest, AMissingLoadoutCatalogueEndsTheHandlerSilently) {
  f.cmbAircraft.setListIndex(P40);
  data("fd_SpecialWeapons.ini", nullptr);
  f.cmbAircraft.setListIndex(Special);
  EXPECT_EQ(f.cmbLoadout.ListCount(), 0);
  EXPECT_EQ(f.cmbRegiment.Text(), "[US] 8th FG");   // the unit lists were not reached
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// A failure while filling the unit lists names the file that failed.
TEST_F(FlightTest, UnitListFailuresNameTheFileThatFailed) {
  struct Case {
    const char* what;
    const char* file;      // the file changed
    const char* content;   // null: removed
    int row;
    const char* named;
    const char* damage;    // the box's text after the file's name, for a file that is there
  };
  const Case cases[] = {
      {"missing red countries", "fd_countryred.ini", nullptr, 1, "fd_countryred.ini", ""},
      {"empty red countries", "fd_countryred.ini", "", 1, "fd_countryred.ini",
       ": it cannot be read through (Input past end of file)."},
      {"missing blue countries", "fd_countryblue.ini", nullptr, 5, "fd_countryblue.ini", ""},
      {"missing regiments", "fd_Regiments.ini", nullptr, 1, "fd_Regiments.ini", ""},
      {"red column without its end", "fd_Regiments.ini",
       "\"[US] USA (No Unit)\",\"r1\",\"0\",\"0\",\"x\",\"y\"\r\n", 1, "fd_Regiments.ini",
       ": the unit list has no end record \"0\"."},
      {"default unit past the list", "fd_Regiments.ini",
       "\"[US] USA (No Unit)\",\"r1\",\"0\",\"0\",\"x\",\"y\"\r\n\"0\",\"0\",\"0\",\"0\",\"x\",\"y\"\r\n", 1,
       "fd_Regiments.ini", ": it cannot be read through (Invalid property value)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CataloguedProgram fresh;
    testing_support::ProgramFixture& other = fresh.fx;
    app::Program& q = other.program();
    fresh.sides();   // the start-up, on the whole catalogue
    writeData(other, c.file, c.content);
    q.form<app::frmMain>().flxVXMB.setRow(c.row);
    app::frmFlight& editor = q.form<app::frmFlight>();
    other.dialogs.ok();
    // A user's choice: the shutdown unloads the editor while its handler runs.
    ui::guardEvent(q, [&] { editor.cmbAircraft.userSelect(P40); });   // default red unit 2, blue 0
    ASSERT_EQ(other.dialogs.shown().size(), 1u);
    if (!c.content) {
      // Only a missing file takes the shutdown.
      EXPECT_EQ(other.dialogs.last().text, "The File '" + other.shown(other.dataFolder + c.named) +
                                               "' was not found, or file data is corrupt.\r\n"
                                               "This application may terminate.");
      EXPECT_EQ(q.loaded<app::frmFlight>(), nullptr);
    } else {
      EXPECT_EQ(other.dialogs.last().text,
                "The data file '" + other.shown(other.dataFolder + c.named) + "' is damaged" + c.damage);
      EXPECT_EQ(other.dialogs.last().title, "Data File Error");
      EXPECT_NE(q.loaded<app::frmFlight>(), nullptr);
      EXPECT_TRUE(q.form<app::frmMain>().Visible());
    }
  }
}

// ---- Type scroll

TEST_F(FlightTest, TypeScrollJumpsToTheAircraftItsTableNames) {
  struct Case {
    const char* what;
    const char* table;   // fd_craftjumpval.ini; null: missing
    int entry;
    int expected;        // aircraft index afterwards; -1 stays unselected
  };
  const Case cases[] = {
      {"first entry", "0\r\n3\r\n7\r\n", 0, 0},
      {"second entry", "0\r\n3\r\n7\r\n", 1, 3},
      {"last entry", "0\r\n3\r\n7\r\n", 2, 7},
      {"no table", nullptr, 1, -1},
      {"short table", "0\r\n3\r\n", 2, -1},
      {"empty table", "", 0, -1},
      {"index past the aircraft", "0\r\n3\r\n8\r\n", 2, -1},
      {"negative index", "0\r\n-1\r\n", 1, -1},
      {"not a number", "0\r\nP-40\r\n", 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CataloguedProgram fresh;
    testing_support::ProgramFixture& other = fresh.fx;
    writeData(other, "fd_craftjumpval.ini", c.table);
    app::Program& q = other.program();
    fresh.sides();
    app::frmFlight& editor = loadEditors(q);
    editor.cmbAircraft.setListIndex(-1);
    editor.cmbAirScroll.setListIndex(c.entry);
    EXPECT_EQ(editor.cmbAircraft.ListIndex(), c.expected);
    if (c.expected >= 0) {
      EXPECT_FALSE(editor.cmbLoadout.Items().empty());   // the aircraft handler ran
    }
    EXPECT_TRUE(other.dialogs.shown().empty());
  }
}

// ---- Country scroll

TEST_F(ChoiceTest, CountryScrollFindsTheFirstUnitOfTheCountry) {
  f.cmbAircraft.setListIndex(P40);
  struct Case {
    const char* country;
    std::string unit;
  };
  const Case cases[] = {
      {"[GB] Great Britain", "[GB] No. 1 Sqn"},
      {"[US] United States", "[US] USA (No Unit)"},   // the first unit matches at once
      // No unit of the country: the search ends at the end of the list.
      {"[RU] Soviet Union", "[GB] No. 1 Sqn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    f.cmbCountry.setText(c.country);
    EXPECT_EQ(f.cmbRegiment.Text(), c.unit);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(ChoiceTest, CountryScrollLeavesTheUnitWithAFreeSquadronAndFlight) {
  setUnitCells(2, "[GB] No. 1 Sqn", "1", "1");
  f.cmbAircraft.setListIndex(P40);
  f.cmbSquadron.setListIndex(0);
  f.cmbFlight.setListIndex(0);
  f.cmbCountry.setText("[GB] Great Britain");
  EXPECT_EQ(f.cmbRegiment.Text(), "[GB] No. 1 Sqn");
  EXPECT_EQ(f.cmbSquadron.Text(), "1");
  EXPECT_EQ(f.cmbFlight.Text(), "2");
}

} // namespace
} // namespace flight_test

namespace flight_test {
namespace {

TEST_F(ChoiceTest, AircraftChoiceResetsTheAdvancedFeaturesForTheNewAircraft) {
  app::frmSkin& skin = p.form<app::frmSkin>();
  skin.chkAI.setValue(1);
  skin.chkRandom(2).setValue(1);
  f.cmbAircraft.setListIndex(Special);
  EXPECT_EQ(skin.chkAI.Value(), 0);
  EXPECT_EQ(skin.chkRandom(2).Value(), 0);
  // The skin lists belong to the chosen aircraft: its line of the skin catalogue.
  const std::string folder = p.gSkinFolder;
  f.cmbAircraft.setListIndex(P40);
  EXPECT_NE(p.gSkinFolder, folder);
}

} // namespace
} // namespace flight_test
