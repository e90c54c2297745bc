#pragma once
// The tests' clock, fixed where the test sets it, and random draws from the test's list.
#include <deque>
#include <string>

#include "platform/clock/clock.h"

namespace platform {

class FixedClock : public Clock {
public:
  explicit FixedClock(DateTime at) : at_(at) {}
  DateTime now() const override { return at_; }
  void set(DateTime at) { at_ = at; }

private:
  DateTime at_;
};

// A draw that no script answered. It is not a std::exception, so no procedure's error trap
// turns it into a box: the test fails with its text.
struct UnscriptedDraw {
  std::string what;
};

// Answers from a list; when the list runs out it throws UnscriptedDraw, so a test notices a
// draw it did not expect.
class ScriptedRandom : public Random {
public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::deque<double> draws) : draws_(std::move(draws)) {}
  void push(double r) { draws_.push_back(r); }
  void stir(double) override { ++stirs_; }
  double next() override;
  int stirs() const { return stirs_; }
  std::size_t left() const { return draws_.size(); }

private:
  std::deque<double> draws_;
  int stirs_ = 0;
};

} // namespace platform
