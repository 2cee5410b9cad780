#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Store.hpp"
#include "platform/WallClock.hpp"

using LocalDateTime = engine::LocalDateTime;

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

  // Seconds from the stamp under `key` to `now`, for waits that span sessions. A stamp that is
  // absent, damaged or later than `now` (the clock was turned back) starts the wait again: `now`
  // is stored under `key` and the answer is empty, so no gift or prompt comes early and a
  // broken clock can never make one come again and again.
  static std::optional<long long> SecondsSince(engine::Store& store, const std::string& key, const LocalDateTime& now);
};
