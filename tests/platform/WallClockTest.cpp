// The wall clock: local times counted in seconds and back, a fake clock moved across days,
// months and years, and the system clock's answer.
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/WallClock.hpp"

namespace {

// The dates include the first day of year 1, leap days in 2000 and 2024, and 1 March 2100, a year
// divisible by 4 that has no leap day.
TEST(WallClock, SecondsAndBackGiveTheSameLocalTime) {
  const engine::LocalDateTime times[] = {{1, 1, 1, 0, 0, 0},      {1970, 1, 1, 0, 0, 0},  {2024, 2, 29, 23, 59, 59},
                                         {2023, 12, 31, 23, 59, 59}, {2100, 3, 1, 12, 0, 0}, {2000, 2, 29, 6, 7, 8}};
  for (const auto& t : times) {
    SCOPED_TRACE(std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day));
    EXPECT_EQ(engine::FromSeconds(engine::ToSeconds(t)), t);
  }
  // The differences show that the leap day is counted: two days from 28 February to 1 March in
  // 2024, one in 2023.
  EXPECT_EQ(engine::ToSeconds({2024, 3, 1, 0, 0, 0}) - engine::ToSeconds({2024, 2, 28, 0, 0, 0}), 2 * 86400);
  EXPECT_EQ(engine::ToSeconds({2023, 3, 1, 0, 0, 0}) - engine::ToSeconds({2023, 2, 28, 0, 0, 0}), 86400);
}

TEST(WallClock, AFakeClockMovesForwardsAndBackAcrossTheCalendar) {
  engine::FakeClock clock({2023, 12, 31, 22, 30, 0});
  // Two hours from 22:30 on 31 December carry over day, month and year at once.
  clock.Advance(2 * 3600);
  EXPECT_EQ(clock.Now(), (engine::LocalDateTime{2024, 1, 1, 0, 30, 0}));
  // 31 days lead to 1 February and 28 more to the 29th.
  clock.Advance(59 * 86400);
  EXPECT_EQ(clock.Now(), (engine::LocalDateTime{2024, 2, 29, 0, 30, 0}));
  // Undoes the 59 days, then goes back one more day and the half hour, to midnight.
  clock.Advance(-60 * 86400 - 1800);
  EXPECT_EQ(clock.Now(), (engine::LocalDateTime{2023, 12, 31, 0, 0, 0}));
}

TEST(WallClock, TheEngineGivesTheSystemClockUnlessReplaced) {
  engine::Engine engine;
  // The real time can't be known here, so only the ranges of its fields are checked.
  const engine::LocalDateTime now = engine.clock().Now();
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, engine::DaysInMonth(now.year, now.month));
  EXPECT_LE(now.hour, 23);
  // The engine takes ownership of the new clock, and clock() answers from it at once, with no
  // frame run.
  engine.SetClock(std::make_unique<engine::FakeClock>(engine::LocalDateTime{2021, 3, 7, 9, 5, 0}));
  EXPECT_EQ(engine.clock().Now(), (engine::LocalDateTime{2021, 3, 7, 9, 5, 0}));
}

}  // namespace
