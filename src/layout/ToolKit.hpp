#pragma once

#include <string>

#include <glm/glm.hpp>

#include "layout/WorldKit.hpp"
#include "platform/Color.hpp"
#include "platform/GameObject.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Transform.hpp"

// Builders shared by the tool templates. A tool lies on the towel with its tip up: its object is
// on the tools layer (what the drag controller picks up), drawn over the hand with a soft shadow,
// with a box collider over its art (the grip) and a child at its working point.
struct ToolKit {
  // Draw order of tools inside the world's sorting layer: above the hand, its nails and hints.
  static constexpr int kShadowOrder = 20;
  static constexpr int kToolOrder = 21;
  static constexpr int kEffectOrder = 24;

  // The shape of the grip collider: a box, or a capsule for tools whose Part switches their
  // capsules on and off.
  enum class Grip { Box, Capsule };

  struct Tool {
    engine::GameObject& root;
    // On the child "Art" (animator tracks use the path "Art").
    engine::SpriteRenderer& art;
    // The working point, named `tipName`, at `tipOffset` from the art's centre.
    engine::Transform& tip;
  };
  // `size` is the art's world size at scale 1; `tipOffset` comes from the art README. `hold` is
  // the point of the art (from its centre) that sits at the tool's origin, the point that follows
  // the finger: a long tool held near its working end reaches the edges of the hand without the
  // finger leaving the screen.
  static Tool Build(engine::GameObject& root, const std::string& file, glm::vec2 size, glm::vec2 tipOffset,
                    const std::string& tipName, Grip grip = Grip::Box, glm::vec2 hold = glm::vec2(0.0f));

  // The world builders, for tool templates.
  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
    return WorldKit::Child(parent, name, position);
  }
  static engine::SpriteRenderer& Draw(engine::GameObject& o, const std::string& file, int order) {
    return WorldKit::Draw(o, file, order);
  }

  // The "pick me up" hint: the mint arrow bobbing over `at`, its tip pointing down at it.
  // Inactive; the tool shows it while it waits.
  static engine::GameObject& Hint(engine::GameObject& parent, const std::string& name, glm::vec3 at, float scale);

  // A short-lived spray of soft dots in the tool's own frame, along +y from `at`: mist, dust,
  // clippings. Inactive; the tool shows it while it works.
  static engine::ParticleSystem& Spray(engine::GameObject& parent, const std::string& name, glm::vec3 at,
                                       const std::string& sprite, engine::Color color, float spreadDegrees);
};
