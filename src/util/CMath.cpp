#include "util/CMath.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// "#,0": the number rounded to a whole one, thousands grouped with commas.
std::string Grouped(double num) {
  const double rounded = std::round(num);
  const bool negative = rounded < 0.0;
  // Past 2^63 a double has no units left to show; the text is capped there.
  const double magnitude = std::min(std::fabs(rounded), 9.2e18);
  std::string digits = std::to_string(static_cast<std::uint64_t>(magnitude));
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<std::size_t>(i)];
  }
  return (negative && out != "0" ? "-" : "") + out;
}

// "0.#": at least one integer digit, at most one decimal, rounded; no trailing ".0".
std::string OneDecimal(double num) {
  const double tenths = std::round(num * 10.0);
  const long long whole = static_cast<long long>(tenths) / 10;
  const long long decimal = static_cast<long long>(tenths) % 10;
  std::string out = Grouped(static_cast<double>(whole));
  if (decimal != 0) {
    // One digit, appended as a character: GCC 12 misreads "." + std::to_string() at -O2 as a
    // copy of impossible length and warns.
    out += '.';
    out += static_cast<char>('0' + (decimal < 0 ? -decimal : decimal));
  }
  return out;
}

}  // namespace

float CMath::GetAngle(glm::vec3 angle1, glm::vec3 angel2) {
  const float lengths = glm::length(angle1) * glm::length(angel2);
  if (lengths <= 0.0f) return 0.0f;
  const float cosine = std::clamp(glm::dot(angle1, angel2) / lengths, -1.0f, 1.0f);
  const float degrees = glm::degrees(std::acos(cosine));
  return glm::cross(angle1, angel2).y < 0.0f ? -degrees : degrees;
}

float CMath::GetPercentage(float number) { return 100.0f / number; }

int CMath::GetPercentage(int value, int percentageValue) {
  const long long product = static_cast<long long>(value) * percentageValue / 100;
  return static_cast<int>(std::clamp<long long>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string CMath::FormatNumberWithK(double num) {
  if (std::isnan(num)) return "0";
  if (num < 10000.0) return Grouped(num);
  static const char* const kUnits[] = {"K", "M", "B", "T"};
  double unit = 1000.0;
  for (int k = 0; k < 4; ++k, unit *= 1000.0) {
    const double v = num / unit;
    const bool last = k == 3;
    // The figure as it will be shown; a figure that rounds up to 1,000 moves to the next unit.
    const double shown = v < 100.0 ? std::round(v * 10.0) / 10.0 : std::round(v);
    if (shown >= 1000.0 && !last) continue;
    return (v < 100.0 ? OneDecimal(v) : Grouped(v)) + kUnits[k];
  }
  return Grouped(num / 1e12) + "T";
}

std::string CMath::GetIndexPostFix(int index) {
  const long long n = index < 0 ? -static_cast<long long>(index) : index;
  const char* suffix = "th";
  if (n % 100 < 11 || n % 100 > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(index) + suffix;
}
