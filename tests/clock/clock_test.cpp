/*
 * Tests the platform clock and random sources. Day numbers count from 30 December 1899, and the
 * system clock gives a plausible local time. The system random source keeps giving new draws when
 * it is stirred again and again with the same value. The scripted source answers in order and
 * throws UnscriptedDraw past its script; the program's traps and event guard let that error
 * through to the test.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/common/traps.h"
#include "platform/clock/clock.h"
#include "tests/support/program_fixture.h"

namespace {
using platform::DateTime;

TEST(Clock, DayNumberCountsFrom30December1899) {
  struct Case {
    int y, m, d;
    long days;
  };
  // 1900-03-01 gives 61: 2 for 1 January, then 31 days of January and 28 of February, so 1900
  // counts as no leap year.
  const Case cases[] = {{1899, 12, 30, 0}, {1899, 12, 29, -1}, {1900, 1, 1, 2},
                        {1900, 3, 1, 61},  {2000, 1, 1, 36526}, {2004, 3, 5, 38051}};
  for (const auto& c : cases) {
    DateTime t;
    t.year = c.y;
    t.month = c.m;
    t.day = c.d;
    EXPECT_EQ(t.dayNumber(), c.days) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(Clock, SystemClockGivesAPlausibleLocalTime) {
  const DateTime t = platform::SystemClock().now();
  EXPECT_GE(t.year, 2024);
  EXPECT_TRUE(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31);
  EXPECT_TRUE(t.secondsOfDay() >= 0 && t.secondsOfDay() < 86400);
  EXPECT_TRUE(t.fraction >= 0 && t.fraction < 1);
}

TEST(Random, StirringWithTheSameSeedDoesNotRepeatDraws) {
  platform::SystemRandom random;
  std::set<double> draws;
  for (int i = 0; i < 100; ++i) {
    random.stir(12345.5);   // the same time of day, as in quick succession
    const double r = random.next();
    EXPECT_TRUE(r >= 0 && r < 1);
    draws.insert(r);
  }
  // All 100 draws differ, so stirring with a value already used does not restart the sequence.
  EXPECT_EQ(draws.size(), 100u);
}

TEST(Random, ScriptedAnswersInOrderAndRefusesUnexpectedDraws) {
  platform::ScriptedRandom random({0.5, 0.25});
  random.stir(1);
  EXPECT_EQ(random.next(), 0.5);
  EXPECT_EQ(random.next(), 0.25);
  // stirs counts the calls to stir, not the draws.
  EXPECT_EQ(random.stirs(), 1);
  EXPECT_THROW(random.next(), platform::UnscriptedDraw);
}

// A test's missing draw must fail the test, never be taken for the program's own error.
TEST(Random, AnUnscriptedDrawPassesTheProgramsTraps) {
  testing_support::ProgramFixture fx({.scriptedRandom = true});
  app::Program& p = fx.program();
  EXPECT_THROW(app::Trapped(p, "Error: somewhere", [&] { p.random().next(); }), platform::UnscriptedDraw);
  EXPECT_THROW(ui::guardEvent(p, [&] { p.random().next(); }), platform::UnscriptedDraw);
  // No box was shown, so neither trap turned the throw into the program's own error message.
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
