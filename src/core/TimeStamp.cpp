#include "core/TimeStamp.hpp"

#include <charconv>
#include <vector>

#include "platform/Log.hpp"

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days from 0001-01-01 to the given date.
long long DaysFromStart(int y, int m, int d) {
  long long days = 0;
  const long long py = y - 1;
  days += py * 365 + py / 4 - py / 100 + py / 400;
  for (int mm = 1; mm < m; ++mm) days += TimeStamp::DaysInMonth(y, mm);
  return days + (d - 1);
}

}  // namespace

int TimeStamp::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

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
    if (part.empty() || fields.size() == 6) return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars accepts a sign; the stamp has none.
    if (ec != std::errc() || ptr != part.data() + part.size() || part.front() == '-') return std::nullopt;
    fields.push_back(value);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (fields.size() != 6) return std::nullopt;
  const LocalDateTime t{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

std::optional<LocalDateTime> TimeStamp::Read(const engine::Store& store, const std::string& key) {
  const std::string text = store.GetString(key);
  if (text.empty()) {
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

long long TimeStamp::ToSeconds(const LocalDateTime& t) {
  return DaysFromStart(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}
