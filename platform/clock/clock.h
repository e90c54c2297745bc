#pragma once
// Date, time of day and the program's one random generator. All injectable, so tests can fix
// the time and script the draws.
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

} // namespace platform
