#pragma once
// Date, time of day and the program's one random generator. All injectable, so tests can fix
// the time and script the draws.
#include <deque>
#include <memory>
#include <random>
#include <string>

namespace platform {

struct DateTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  double fraction = 0;   // of the second

  double secondsOfDay() const { return hour * 3600.0 + minute * 60.0 + second + fraction; }
  long dayNumber() const; // days since 30 December 1899
};

class Clock {
public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

class SystemClock : public Clock {
public:
  DateTime now() const override;
};

class FixedClock : public Clock {
public:
  explicit FixedClock(DateTime at) : at_(at) {}
  DateTime now() const override { return at_; }
  void set(DateTime at) { at_ = at; }

private:
  DateTime at_;
};

// Seeded once, stirred (not reset) before each draw, so draws in quick succession differ.
class Random {
public:
  virtual ~Random() = default;
  virtual void stir(double seed) = 0;
  virtual double next() = 0;   // uniform in [0, 1)
};

class SystemRandom : public Random {
public:
  SystemRandom();
  void stir(double seed) override;
  double next() override;

private:
  std::mt19937_64 engine_;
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
