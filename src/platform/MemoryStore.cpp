/*
 * Keeps ints and strings in one hash map of variants; a write replaces whatever the key held, even
 * a value of the other type.
 */
#include "platform/MemoryStore.hpp"

namespace engine {

int MemoryStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // get_if gives null when the key holds a string, so the default is returned although HasKey is
  // true.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

void MemoryStore::SetInt(const std::string& key, int value) { values_[key] = value; }

bool MemoryStore::HasKey(const std::string& key) const { return values_.contains(key); }

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

}  // namespace engine
