#pragma once

#include <string>
#include <unordered_map>
#include <variant>

#include "platform/Store.hpp"

namespace engine {

// The in-memory twin of the persistent store, for unit tests of game code and for runs that must
// leave nothing on disk. Same type rule: a key holds either an int or a string, and reading it as
// the other type gives the default. Commit() has nothing to make durable.
class MemoryStore : public Store {
 public:
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  void SetInt(const std::string& key, int value) override;
  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
  void SetString(const std::string& key, const std::string& value) override;
  void Commit() override {}

  // A run kept in memory only tells the player so (no data directory); tests set it too.
  std::string SaveProblem() const override { return saveProblem_; }
  void SetSaveProblem(std::string problem) { saveProblem_ = std::move(problem); }

 private:
  std::unordered_map<std::string, std::variant<int, std::string>> values_;
  std::string saveProblem_;
};

}  // namespace engine
