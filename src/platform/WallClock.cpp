/*
 * Turns calendar times into a count of seconds and back, so that waits can be measured by plain
 * subtraction. Both directions count days through the same two helpers, which keeps them exact
 * inverses for valid dates from year 1 on.
 */
#include "platform/WallClock.hpp"

#include <ctime>

namespace engine {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Whole days before 1 January of year `y`, with leap days counted from the finished years: year 5
// gives 4 * 365 + 1 = 1461.
long long DaysBeforeYear(long long y) {
  const long long py = y - 1;
  return py * 365 + py / 4 - py / 100 + py / 400;
}

}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

long long ToSeconds(const LocalDateTime& t) {
  long long days = DaysBeforeYear(t.year);
  for (int m = 1; m < t.month; ++m) days += DaysInMonth(t.year, m);
  days += t.day - 1;
  return days * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

LocalDateTime FromSeconds(long long seconds) {
  if (seconds < 0) seconds = 0;
  long long days = seconds / 86400;
  long long rest = seconds % 86400;
  LocalDateTime t;
  // Years first (an estimate, then corrected), then months.
  long long year = days / 366 + 1;
  while (DaysBeforeYear(year + 1) <= days) ++year;
  // Dividing by 366 can only guess the year low, so the loop above only steps up. What remains is
  // the day of the year from 0.
  days -= DaysBeforeYear(year);
  t.year = static_cast<int>(year);
  t.month = 1;
  while (days >= DaysInMonth(t.year, t.month)) {
    days -= DaysInMonth(t.year, t.month);
    ++t.month;
  }
  t.day = static_cast<int>(days) + 1;
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

LocalDateTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // On failure the caller gets the default date, 1970-01-01 00:00:00.
  if (!localtime_r(&now, &local)) return {};
  // A leap second reads as the last second of its minute.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          local.tm_sec > 59 ? 59 : local.tm_sec};
}

void FakeClock::Advance(long long seconds) { now_ = FromSeconds(ToSeconds(now_) + seconds); }

}  // namespace engine
