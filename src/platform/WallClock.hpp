#pragma once

#include <compare>

namespace engine {

// A local date and time as the device's clock shows it (no time zone).
struct LocalDateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..days of the month
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  auto operator<=>(const LocalDateTime&) const = default;
};

// The device's local date and time, for waits that span sessions (a daily gift, a prompt every
// few hours). Game code reaches it through the engine (Engine::clock()), never through the C
// library, so tests drive a fake one. Frame time is a different clock (Time).
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual LocalDateTime Now() const = 0;
};

// The operating system's local clock.
class SystemClock : public WallClock {
 public:
  LocalDateTime Now() const override;
};

// A clock that shows what it is told and moves only when told to (tests).
class FakeClock : public WallClock {
 public:
  explicit FakeClock(LocalDateTime start = {2024, 3, 7, 9, 5, 0}) : now_(start) {}
  LocalDateTime Now() const override { return now_; }
  void Set(const LocalDateTime& t) { now_ = t; }
  // Moves by whole seconds, forwards or (a clock turned back) backwards, across days, months
  // and years.
  void Advance(long long seconds);

 private:
  LocalDateTime now_;
};

// Seconds from 0001-01-01 00:00:00 on the proleptic Gregorian calendar, for comparing and
// subtracting two local times; and back.
long long ToSeconds(const LocalDateTime& t);
LocalDateTime FromSeconds(long long seconds);
int DaysInMonth(int year, int month);

}  // namespace engine
