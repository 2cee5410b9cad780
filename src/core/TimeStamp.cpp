/*
 * Turns local date-times into underscore-joined text and back, and measures waits from stamps kept
 * in the store. SecondsSince reads through Read, which relies on Parse to refuse damaged text, and
 * restarts the wait by writing the current time whenever no usable stamp comes back.
 */
#include "core/TimeStamp.hpp"

#include <charconv>
#include <vector>

#include "platform/Log.hpp"

std::string TimeStamp::Format(const LocalDateTime& t) {
  return std::to_string(t.year) + "_" + std::to_string(t.month) + "_" + std::to_string(t.day) + "_" +
         std::to_string(t.hour) + "_" + std::to_string(t.minute) + "_" + std::to_string(t.second);
}

std::optional<LocalDateTime> TimeStamp::Parse(std::string_view text) {
  std::vector<int> fields;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('_', start);
    const std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // A seventh part is refused before it is stored; empty text, a doubled underscore or a
    // trailing one each give an empty part.
    if (part.empty() || fields.size() == 6) return std::nullopt;
    int value = 0;
    // Reading stops at the first non-digit, so "7a" leaves ptr short of the end and is refused; a
    // number too big for int sets ec.
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars accepts a sign; the stamp has none.
    if (ec != std::errc() || ptr != part.data() + part.size() || part.front() == '-') return std::nullopt;
    fields.push_back(value);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (fields.size() != 6) return std::nullopt;
  const LocalDateTime t{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  // Negative parts were refused above, so the time fields need only upper limits; month is checked
  // before DaysInMonth uses it.
  if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > engine::DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

std::optional<LocalDateTime> TimeStamp::Read(const engine::Store& store, const std::string& key) {
  const std::string text = store.GetString(key);
  if (text.empty()) {
    // Two different defaults give the same answer only when an integer is stored, so an empty
    // string stays quiet here.
    if (store.HasKey(key) && store.GetInt(key, -1) == store.GetInt(key, -2)) {
      engine::Log::Write("Stored " + key + " holds a number instead of a time stamp; treating it as never set");
    }
    return std::nullopt;
  }
  auto parsed = Parse(text);
  if (!parsed) {
    engine::Log::Write("Stored " + key + " = \"" + text + "\" is not a time stamp; treating it as never set");
  }
  return parsed;
}

void TimeStamp::Write(engine::Store& store, const std::string& key, const LocalDateTime& t) {
  store.SetString(key, Format(t));
}

std::optional<long long> TimeStamp::SecondsSince(engine::Store& store, const std::string& key, const LocalDateTime& now) {
  const std::optional<LocalDateTime> then = Read(store, key);
  if (then && *then > now) {
    engine::Log::Write("Stored " + key + " = \"" + Format(*then) + "\" is later than the clock's " + Format(now) +
                       " (the clock was turned back); the wait starts again now");
  }
  // A stamp equal to now is kept and gives 0 seconds.
  if (!then || *then > now) {
    Write(store, key, now);
    return std::nullopt;
  }
  return engine::ToSeconds(now) - engine::ToSeconds(*then);
}
