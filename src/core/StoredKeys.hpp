#pragma once

#include <string>
#include <string_view>

#include "platform/Store.hpp"

// Names of the per-finger keys and careful readers for stored values that may have been damaged
// (edited by hand, written by an older build). A damaged value is repaired in place with one log
// line; nothing else in the store is touched.
class StoredKeys {
 public:
  // "FINGER_<n>_<suffix>" with suffix "SHAPE", "COLOR" or "PATTERN"; n is 1..5.
  static std::string FingerKey(int n, std::string_view suffix);
  // "TOE_FINGER_<n>_<suffix>" with suffix "COLOR" or "PATTERN".
  static std::string ToeKey(int n, std::string_view suffix);

  // True when the key exists but holds text where an integer is expected.
  static bool HoldsText(const engine::Store& store, const std::string& key);

  // Reads an integer key that must lie in [lo, hi]. An absent key reads as `absentValue` (not
  // repaired). Text, or a number outside the range, is replaced by `repairValue`, which is
  // stored and returned, and one line says what was found.
  static int ReadRepaired(engine::Store& store, const std::string& key, int lo, int hi, int absentValue,
                          int repairValue);
};
