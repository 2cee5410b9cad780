#pragma once

#include <string>

#include <glm/glm.hpp>

// Angles, percentages and number texts for any part of the game. No state.
class CMath {
 public:
  // The unsigned angle between the two vectors in degrees (0 to 180), negative when the y of
  // angle1 × angel2 is below 0. 0 when either vector is zero.
  static float GetAngle(glm::vec3 angle1, glm::vec3 angel2);
  // 100 / number.
  static float GetPercentage(float number);
  // value × percentageValue / 100 in whole numbers, truncated toward zero (clamped to the range
  // of an int where the product would not fit).
  static int GetPercentage(int value, int percentageValue);

  // A count as a short text: below 10,000 the whole number with grouped thousands ("1,234");
  // above, in thousands (K), millions (M), billions (B) or trillions (T) with at most one decimal
  // below 100 of the unit ("12.3K", "100K", "123K", "1.2M", "12.3M"). Each number gets exactly
  // one suffix, the largest unit that keeps the figure under 1,000 after rounding (999,999 is
  // "1M", not "1,000K"). Negative numbers are written in full ("-12,345"); not a number is "0".
  static std::string FormatNumberWithK(double num);
  // The English ordinal: "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd",
  // "23rd", "101st", "111th", "0th", "-1st".
  static std::string GetIndexPostFix(int index);
};
