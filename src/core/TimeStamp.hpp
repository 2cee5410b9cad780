#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Store.hpp"

// A local date and time as the game stores it (no time zone: the device's local clock).
struct LocalDateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..days of the month
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  auto operator<=>(const LocalDateTime&) const = default;
};

// The stored time stamp string: year, month, day, hour, minute and second as decimal integers
// without leading zeros, joined by "_" (7 March 2024, 09:05:12 is "2024_3_7_9_5_12").
class TimeStamp {
 public:
  static std::string Format(const LocalDateTime& t);
  // Exactly six "_"-separated decimal fields forming a real calendar date and time; anything
  // else (empty, text, missing or extra fields, 31 February, hour 24, ...) gives nothing.
  // Leading zeros are accepted.
  static std::optional<LocalDateTime> Parse(std::string_view text);

  // The stamp stored under `key`. Absent or empty gives nothing quietly; a damaged value gives
  // nothing with one log line and is left in the store (the next write replaces it), so a
  // reader treats it as "never happened".
  static std::optional<LocalDateTime> Read(const engine::Store& store, const std::string& key);
  static void Write(engine::Store& store, const std::string& key, const LocalDateTime& t);

  // Seconds from 0001-01-01 00:00:00 on the proleptic calendar, for comparing and subtracting
  // two local stamps.
  static long long ToSeconds(const LocalDateTime& t);
  static int DaysInMonth(int year, int month);
};
