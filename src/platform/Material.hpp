#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

// The render settings of a lit 3D shader: named number properties, shader keywords and the
// render queue. The 2D renderer of this game does not read it (sprites and the UI blend by
// alpha on their own); it is kept for lit 3D art and the helpers that prepare it.
struct Material {
  std::map<std::string, float> floats;
  std::set<std::string> keywords;
  int renderQueue = 2000;

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  void SetInt(const std::string& name, int value) { floats[name] = static_cast<float>(value); }
  float GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
  }
  void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords.count(keyword) != 0; }
};

}  // namespace engine
