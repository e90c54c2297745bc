// An objective line turned into the other side's objective.
#include <gtest/gtest.h>

#include "app/writer/flights/targetside.h"

namespace {

using app::SwapTargetSide;

TEST(SwapTargetSide, Cases) {
  struct Case {
    const char* line;
    const char* swapped;
  };
  const Case cases[] = {
      // Attacks become defences: fields 3 and 4 "1 40" for ground objects and bridges, the size
      // of a flight objective swapped; the rest of the line and the indentation stay.
      {"  1 0 0 0 500 42 60000 70000 300 3_Chief 0", "  6 0 1 40 500 42 60000 70000 300 3_Chief 0"},
      {"  0 1 0 0 100 r0100", "  5 1 0 0 25 r0100"},
      {"  0 2 0 0 250 g0101", "  5 2 0 0 750 g0101"},
      {"  0 0 0 0 750 g0101", "  5 0 0 0 250 g0101"},
      {"  0 0 0 0 500 g0101", "  5 0 0 0 500 g0101"},
      {"  1 2 0 0 750 5 1000 2000 500", "  6 2 1 40 250 5 1000 2000 500"},
      {"  2 1 0 0 500 0 34000 56000 100", "  7 1 1 40 500 0 34000 56000 100"},
      // Only the first eleven characters are looked at: a four-digit size matches too.
      {"  0 0 0 0 2500 r0100", "  5 0 0 0 7500 r0100"},
      // The way back changes only the first three fields.
      {"  6 2 1 40 250 5 1000 2000 500", "  1 2 0 40 250 5 1000 2000 500"},
      {"  5 1 0 0 25 r0100", "  0 1 0 0 25 r0100"},
      {"  5 0 1 0 750 r0100", "  0 0 1 0 750 r0100"},
      {"  7 0 1 40 500 0 34000 56000 100", "  2 0 0 40 500 0 34000 56000 100"},
      {"  4 1 1 0 500 r0101", "  0 1 0 0 500 r0101"},
      // Other attack forms by their first five characters.
      {"  0 0 1 0 500 r0100", "  5 0 1 0 500 r0100"},
      {"  1 1 1 0 500 3 1 2 3", "  6 1 1 0 500 3 1 2 3"},
      {"  2 2 0 20 500 0 1 2 3", "  7 2 1 20 500 0 1 2 3"},
      {"1 0 0 0 500 42", "6 0 1 40 500 42"},
      // Nothing the other side can take over.
      {"  3 0 0 0 500 r0100", "VXNOTHING"},
      {"  8 1 0 0 500", "VXNOTHING"},
      {"  4 0 0 0 500", "VXNOTHING"},
      {"  0 3 0 0 500", "VXNOTHING"},
      {"", "VXNOTHING"},
      {"  0 0", "VXNOTHING"},
  };
  for (const Case& c : cases) EXPECT_EQ(SwapTargetSide(c.line), c.swapped) << "'" << c.line << "'";
}

TEST(SwapTargetSide, EveryAttackOfTheLongForms) {
  const char* const sizes[][2] = {{"250", "750"}, {"500", "500"}, {"750", "250"}, {"100", "25"}};
  for (const char* k : {"0", "1", "2"}) {
    const std::string c = k;
    for (auto [from, to] : sizes) {
      EXPECT_EQ(SwapTargetSide("  0 " + c + " 0 0 " + from + " x"), "  5 " + c + " 0 0 " + to + " x");
      EXPECT_EQ(SwapTargetSide("  1 " + c + " 0 0 " + from + " x"), "  6 " + c + " 1 40 " + to + " x");
    }
    EXPECT_EQ(SwapTargetSide("  2 " + c + " 0 0 500 x"), "  7 " + c + " 1 40 500 x");
    // A bridge of another size is a short form: only the first three fields change.
    EXPECT_EQ(SwapTargetSide("  2 " + c + " 0 0 250 x"), "  7 " + c + " 1 0 250 x");
  }
}

} // namespace
