/*
 * Builds the per-finger key names and reads stored integers that may be damaged. ReadRepaired
 * checks presence first, then type through HoldsText, then range, and writes back only when one of
 * the last two checks fails.
 */
#include "core/StoredKeys.hpp"

#include <climits>

#include "platform/Log.hpp"

std::string StoredKeys::FingerKey(int n, std::string_view suffix) {
  return "FINGER_" + std::to_string(n) + "_" + std::string(suffix);
}

std::string StoredKeys::ToeKey(int n, std::string_view suffix) {
  return "TOE_FINGER_" + std::to_string(n) + "_" + std::string(suffix);
}

// A stored 5 fails the first comparison, and a stored INT_MIN passes it but fails the second, so
// no integer is taken for text.
bool StoredKeys::HoldsText(const engine::Store& store, const std::string& key) {
  // Reading a key of the other type gives the default, so two different defaults coming back
  // unchanged means the key is not an integer.
  return store.HasKey(key) && store.GetInt(key, INT_MIN) == INT_MIN && store.GetInt(key, INT_MAX) == INT_MAX;
}

int StoredKeys::ReadRepaired(engine::Store& store, const std::string& key, int lo, int hi, int absentValue,
                             int repairValue) {
  if (!store.HasKey(key)) return absentValue;
  if (HoldsText(store, key)) {
    engine::Log::Write("Stored " + key + " holds text \"" + store.GetString(key) + "\" instead of a number; using " +
                       std::to_string(repairValue));
    store.SetInt(key, repairValue);
    return repairValue;
  }
  const int value = store.GetInt(key, absentValue);
  if (value < lo || value > hi) {
    engine::Log::Write("Stored " + key + " = " + std::to_string(value) + " is outside " + std::to_string(lo) +
                       " to " + std::to_string(hi) + "; using " + std::to_string(repairValue));
    // Storing the repair keeps the next read quiet, provided repairValue itself lies in [lo, hi]:
    // with 1 to 5 and repair 1, a stored 9 is logged once.
    store.SetInt(key, repairValue);
    return repairValue;
  }
  return value;
}
