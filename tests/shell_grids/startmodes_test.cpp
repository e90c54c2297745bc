// What each start mode of a flight means, as the flight editor's list of modes describes them.
#include <gtest/gtest.h>

#include <string>

#include "app/common/flightgrid.h"

namespace grids_test {
namespace {

struct ModeCase {
  int mode;
  bool airStart, wave, carrier, startsOnCarrier, landsOnCarrier, originalFliesOver, clonesFlyOver;
  int withoutCarrier, flyOver;
};

// Read off the editor's captions: "7 - Air Start at Combat Zone", "8 - No. 7 with Wave
// Spawn", "13 - Carrier Landing/Runway Start", ...
const ModeCase kModes[] = {
    // mode air   wave   carr   start  land   orig   clones without flyover
    {0, false, false, false, false, false, false, true, 0, 3},
    {1, false, true, false, false, false, false, false, 1, 4},
    {2, false, false, false, false, false, false, false, 2, 3},
    {3, false, false, false, false, false, true, true, 3, 3},
    {4, false, true, false, false, false, true, true, 4, 4},
    {5, false, false, false, false, false, true, false, 5, 3},
    {6, false, true, false, false, false, true, false, 6, 4},
    {7, true, false, false, false, false, false, false, 7, 7},
    {8, true, true, false, false, false, false, false, 8, 8},
    {9, false, false, true, true, true, false, false, 2, 9},
    {10, false, true, true, true, true, false, false, 1, 10},
    {11, true, false, true, true, true, false, false, 7, 11},
    {12, true, true, true, true, true, false, false, 8, 12},
    {13, false, false, true, false, true, false, false, 2, 13},
    {14, false, true, true, false, true, false, false, 1, 14},
    {15, false, false, true, true, false, false, false, 2, 15},
    {16, false, true, true, true, false, false, false, 1, 16},
};

// Each mode is put to every predicate twice, once as the integer and once as its decimal text. The
// text form is checked only for the predicates that also have a string overload here: air start,
// wave, the two carrier ends and StartModeOf.
TEST(StartModes, EachModeAsTheEditorDescribesIt) {
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    EXPECT_EQ(app::IsAirStart(c.mode), c.airStart);
    EXPECT_EQ(app::IsWaveMode(c.mode), c.wave);
    EXPECT_EQ(app::IsCarrierMode(c.mode), c.carrier);
    EXPECT_EQ(app::StartsOnCarrier(c.mode), c.startsOnCarrier);
    EXPECT_EQ(app::LandsOnCarrier(c.mode), c.landsOnCarrier);
    EXPECT_EQ(app::OriginalFliesOver(c.mode), c.originalFliesOver);
    EXPECT_EQ(app::ClonesFlyOver(c.mode), c.clonesFlyOver);
    // The table's expectations for the carrier modes: 9, 13 and 15 fall back to 2; 10, 14 and 16
    // fall back to 1; 11 falls back to 7 and 12 to 8. Every mode from 0 to 8 maps to itself.
    EXPECT_EQ(app::WithoutCarrier(c.mode), c.withoutCarrier);
    // The table's expectations: modes 0, 2, 3 and 5 give 3, and modes 1, 4 and 6 give 4. Every
    // mode from 7 to 16 gives itself.
    EXPECT_EQ(app::FlyOverMode(c.mode), c.flyOver);
    // A cell holds the mode as its plain number.
    const std::string cell = std::to_string(c.mode);
    // A valid cell parses back to the same number, so "12" yields 12.
    EXPECT_EQ(app::StartModeOf(cell), c.mode);
    EXPECT_EQ(app::IsAirStart(cell), c.airStart);
    EXPECT_EQ(app::IsWaveMode(cell), c.wave);
    EXPECT_EQ(app::StartsOnCarrier(cell), c.startsOnCarrier);
    EXPECT_EQ(app::LandsOnCarrier(cell), c.landsOnCarrier);
  }
}

// A cell must be the bare decimal of a mode from 0 to 16. A leading zero, surrounding spaces, 17,
// a sign or a letter all count as no mode. The string predicates then answer false instead of
// treating the cell as mode 0 or mode 7.
TEST(StartModes, ACellThatHoldsNoModeAnswersNo) {
  for (const char* cell : {"", "07", " 7", "7 ", "17", "-1", "+7", "x"}) {
    SCOPED_TRACE(std::string("cell '") + cell + "'");
    EXPECT_FALSE(app::StartModeOf(cell).has_value());
    EXPECT_FALSE(app::IsAirStart(cell));
    EXPECT_FALSE(app::IsWaveMode(cell));
    EXPECT_FALSE(app::StartsOnCarrier(cell));
    EXPECT_FALSE(app::LandsOnCarrier(cell));
    EXPECT_FALSE(app::ClonesFlyOver(cell));
  }
}

} // namespace
} // namespace grids_test
