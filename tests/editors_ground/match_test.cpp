// Matching the parked aircraft with the mission's planes: each side's country from its flights'
// units, the aircraft suggestion for them, then the flights' own aircraft in the slots of their
// type, the lowest flight and the player's own flight winning; the box of a failed lookup.
#include "app/common/flightgrid.h"
#include "app/shell/frmMain.h"
#include "tests/editors_ground/ground_support.h"

namespace {

using namespace ground_test;
using app::kGridAircraft;
using app::kGridPlanes;
using app::kGridUnit;

struct Flight {
  const char* planes;
  const char* aircraft;
  const char* unit;
};
const Flight kNone{"0", "(F) Yak-1 (1941)", "[Ru] 1 GIAP"};
const Flight kYak{"4", "(F) Yak-1 (1941)", "[Ru] 1 GIAP"};
const Flight kLa5{"2", "(F) La-5F (1943)", "[Ru] 2 GIAP"};
const Flight kIl2{"4", "(F) Il-2M Late (1943)", "[Ru] 3 ShAP"};
const Flight kP40{"4", "(F) P-40 E (1941)", "[US] 8th FG"};
const Flight kBf109{"4", "(F) Bf-109 G-2 (1942)", "[De] JG 52"};
const Flight kJu87{"3", "(F) Ju-87 D-5 (1943)", "[De] StG 2"};

class Matching : public ::testing::Test {
protected:
  void SetUp() override {
    main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    f = p.loaded<frmGround>();
    ASSERT_NE(f, nullptr);
    // The user's way to the button: custom mode, then the Static Aircraft tab.
    shell_test::userEvent(p, [&] { f->optCustom.userClick(); });
    f->sst1.userSelectTab(4);
  }
  // The eight flight rows, then the flight the player flies (0: only AI).
  void flights(const std::vector<Flight>& rows, int playerFlight) {
    for (int r = 1; r <= 8; ++r) {
      const Flight& flight = rows[r - 1];
      main->flxVXMB.setTextMatrix(r, kGridPlanes, flight.planes);
      main->flxVXMB.setTextMatrix(r, kGridAircraft, flight.aircraft);
      main->flxVXMB.setTextMatrix(r, kGridUnit, flight.unit);
    }
    main->cmbPlayFlight.setListIndex(playerFlight);
  }
  void press(ui::CommandButton& button) {
    shell_test::userEvent(p, [&] { button.userClick(); });
  }
  // The static aircraft slots given, by the names they show.
  void expectSlots(const std::vector<std::pair<int, const char*>>& slots) {
    for (auto [slot, name] : slots) EXPECT_EQ(f->cmbT4(slot).Text(), name) << "slot " << slot;
  }

  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* main = nullptr;
  frmGround* f = nullptr;
};

TEST_F(Matching, CountriesFromTheFlightsAndTheirAircraftInTheSlotsOfTheirType) {
  struct Case {
    const char* name;
    std::vector<Flight> rows;
    int playerFlight;
    int red, blue;   // the countries chosen
    std::vector<std::pair<int, const char*>> slots;
  };
  const std::vector<Case> cases = {
      {"only AI: the first rows that take part give the countries",
       {kNone, kNone, kYak, kNone, kNone, kBf109, kNone, kNone}, 0, 1, 1,
       {{0, "(F) Yak-1 (1941)"}, {1, "(F) Il-2 1940 Late (1941)"}, {7, "(F) Bf-109 G-2 (1942)"},
        {8, "(F) Ju-87 B2 (1939)"}}},
      {"among the flights of a side the lowest row wins; no flight of the other side",
       {kLa5, kIl2, kYak, kNone, kNone, kNone, kNone, kNone}, 0, 1, 0,
       {{0, "(F) La-5F (1943)"}, {1, "(F) Il-2M Late (1943)"}, {7, "Default"}, {13, "Default"}}},
      {"the player's flight gives the country and wins its slot",
       {kP40, kYak, kLa5, kNone, kJu87, kBf109, kNone, kNone}, 2, 1, 1,
       {{0, "(F) Yak-1 (1941)"}, {7, "(F) Bf-109 G-2 (1942)"}, {8, "(F) Ju-87 D-5 (1943)"}}},
      {"the player flies flight 1 of the United States",
       {kP40, kNone, kNone, kNone, kJu87, kNone, kNone, kNone}, 1, 2, 1,
       {{0, "(F) P-40 E (1941)"}, {2, "B-17 D (1941)"}, {7, "(F) Bf-109 E7 (1941)"},
        {8, "(F) Ju-87 D-5 (1943)"}}},
      {"nobody flies: no countries and every slot Default",
       {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}, 0, 0, 0,
       {{0, "Default"}, {3, "Default"}, {6, "Default"}, {7, "Default"}, {13, "Default"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flights(c.rows, c.playerFlight);
    f->chkMatch.setValue(0);
    chooseEverywhere(*f, 1);
    press(f->cmdMatch);
    EXPECT_EQ(f->cmbCountry(0).ListIndex(), c.red);
    EXPECT_EQ(f->cmbCountry(1).ListIndex(), c.blue);
    expectSlots(c.slots);
    // Only the static aircraft tab changes, and nothing random takes part.
    EXPECT_EQ(choices(*f, 3), "1,1,1,1");
    std::vector<std::string> once = {choices(*f, 4), f->cmbCountry(0).Text(), f->cmbCountry(1).Text()};
    press(f->cmdMatch);
    EXPECT_EQ((std::vector<std::string>{choices(*f, 4), f->cmbCountry(0).Text(), f->cmbCountry(1).Text()}), once);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Matching, SelectedCountriesStayAndThePlayersFlightIsNotPutFirst) {
  flights({kP40, kYak, kLa5, kNone, kNone, kNone, kNone, kNone}, 2);
  f->cmbCountry(0).setListIndex(3);   // [gb] Great Britain
  f->cmbCountry(1).setListIndex(2);   // [fi] Finland
  f->chkMatch.setValue(1);
  press(f->cmdMatch);
  EXPECT_EQ(f->cmbCountry(0).Text(), "[gb] Great Britain");
  EXPECT_EQ(f->cmbCountry(1).Text(), "[fi] Finland");
  EXPECT_EQ(f->chkMatch.Value(), 1);
  // Row 1 is handled last among rows 4 to 1, and the player's row 2 not again.
  expectSlots({{0, "(F) P-40 E (1941)"}, {5, "C-47 (1939)"}, {7, "(F) D.XXI-Sarja3-Late (1941)"}});
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Matching, FlyingForBlueSwapsTheHalves) {
  main->optBlue.setValue(true);
  flights({kBf109, kJu87, kNone, kNone, kYak, kNone, kNone, kNone}, 1);
  press(f->cmdMatch);
  EXPECT_EQ(f->cmbCountry(0).Text(), "[ru] Soviet Union");
  EXPECT_EQ(f->cmbCountry(1).Text(), "[de] Germany");
  expectSlots({{7, "(F) Bf-109 G-2 (1942)"}, {8, "(F) Ju-87 D-5 (1943)"}, {0, "(F) Yak-1 (1941)"},
               {1, "(F) Il-2 1940 Late (1941)"}});
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Matching, TheFirstLookupThatFailsEndsItWithItsBox) {
  const Flight stranger{"2", "(F) Yak-1 (1941)", "[Xx] Nowhere"};
  const Flight wrongSide{"2", "(F) Yak-1 (1941)", "[De] JG 52"};
  const Flight unknownPlane{"2", "Unknown Plane", "[Ru] 4 GIAP"};
  const Flight accented{"2", "(F) Yak-1 (1941)", "[\xC3\x84\xC3\x96] Unit"};   // "[ÄÖ]": four characters
  struct Case {
    std::vector<Flight> rows;
    const char* says;
    int red, blue;
    std::vector<std::pair<int, const char*>> slots;
  };
  const std::vector<Case> cases = {
      // The red country is set; the blue one and the slots keep the Default press.
      {{kYak, kNone, kNone, kNone, stranger, kNone, kNone, kNone},
       "Flight row 5: the unit prefix \"[Xx]\" is not in database\\g_csub.ini.", 1, 0, {{0, "Default"}}},
      {{accented, kNone, kNone, kNone, kBf109, kNone, kNone, kNone},
       "Flight row 1: the unit prefix \"[\xC3\x84\xC3\x96]\" is not in database\\g_csub.ini.", 0, 0, {{0, "Default"}}},
      {{wrongSide, kNone, kNone, kNone, kBf109, kNone, kNone, kNone},
       "Flight row 1: \"[de] Germany\" is not in the Red/Allies country list.", 0, 0, {{0, "Default"}}},
      // The suggestion ran; row 4 stops the matching before rows 3 to 1.
      {{kYak, kNone, kNone, unknownPlane, kBf109, kNone, kNone, kNone},
       "Flight row 4: the aircraft \"Unknown Plane\" is not in database\\g_sairplane.ini.", 1, 1,
       {{0, "(F) I-16 Type 24 (1941)"}, {1, "(F) Il-2 1940 Late (1941)"}, {7, "(F) Bf-109 E7 (1941)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    flights(c.rows, 0);
    chooseEverywhere(*f, 1);
    fx.dialogs.ok();
    press(f->cmdMatch);
    EXPECT_EQ(fx.dialogs.last().text, std::string("Error:  frmGround->cmdMatch\r\n\r\n") + c.says);
    EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::OK);
    EXPECT_EQ(f->cmbCountry(0).ListIndex(), c.red);
    EXPECT_EQ(f->cmbCountry(1).ListIndex(), c.blue);
    expectSlots(c.slots);
  }

  // Match Planes & Suggest Ground suggests the ground tabs even after a failed matching.
  flights(cases[0].rows, 0);
  chooseEverywhere(*f, 1);
  fx.dialogs.ok("Error:  frmGround->cmdMatch");
  press(f->cmdAll);
  EXPECT_EQ(f->cmbT0(0).Text(), "GAZ-AA Truck");   // the Soviet line of 1939
  EXPECT_EQ(f->cmbT0(5).Text(), "Default");        // no blue country
  EXPECT_EQ(f->cmbT8(0).Text(), "Air Raid Siren");
  EXPECT_EQ(fx.dialogs.shown().size(), cases.size() + 1);
}

} // namespace
