#pragma once

#include <string>

namespace engine {

// The key-value store: integers and strings under string keys. Reads come from memory; writes go
// to memory at once and reach durable storage in Commit(), which the engine calls once at the end
// of every frame, so one frame's writes land together or not at all.
// Reading an absent key (or a key holding the other type) gives the default.
class Store {
 public:
  virtual ~Store() = default;
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  // Makes this frame's writes durable; a no-op when nothing changed.
  virtual void Commit() = 0;

  // Empty while progress is being saved; otherwise a short sentence for the player saying that
  // (and why) it is not, for as long as that lasts.
  virtual std::string SaveProblem() const { return {}; }
  // Called by the engine before a scene is (re)built, when no scene reads the store.
  virtual void BeforeSceneLoad() {}
};

}  // namespace engine
