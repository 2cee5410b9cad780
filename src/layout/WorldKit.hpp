#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/GameObject.hpp"
#include "platform/SpriteRenderer.hpp"

// Builders shared by the world scenes (hand, foot, final result, tools).
struct WorldKit {
  // Draw order inside the world's one sorting layer.
  enum Order : int {
    kTable = -10,
    kSkin = 0,
    kNail = 1,
    kMark = 2,
    kPaint = 2,
    kStamps = 3,
    kPattern = 4,
    kGloss = 5,
    kCuticle = 6,
    kHangnail = 7,
    kClippings = 8,
    kIndicator = 10,
  };

  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec3 position = glm::vec3(0.0f));
  static engine::SpriteRenderer& Draw(engine::GameObject& o, const std::string& file, int order, int variant = 0);
  // A gentle endless bob of `o`'s local y, so an indicator reads as "tap here".
  static void Bob(engine::GameObject& o, float height);
  // The bouncing arrow that asks for work on what it points at (its tip 0.2 below its centre),
  // inactive until shown.
  static engine::GameObject& Indicator(engine::GameObject& parent, const std::string& name, glm::vec3 position, float scale);
};
