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

  struct Tool {
    engine::GameObject& root;
    // On the child "Art" (animator tracks use the path "Art").
    engine::SpriteRenderer& art;
    // The working point, named `tipName`, at `tipOffset` from the art's centre.
    engine::Transform& tip;
  };
  // `size` is the art's world size at scale 1; `tipOffset` comes from the art README.
  static Tool Build(engine::GameObject& root, const std::string& file, glm::vec2 size, glm::vec2 tipOffset,
                    const std::string& tipName);

  // The world builders, for tool templates.
  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
    return WorldKit::Child(parent, name, position);
  }
  static engine::SpriteRenderer& Draw(engine::GameObject& o, const std::string& file, int order) {
    return WorldKit::Draw(o, file, order);
  }

  // A short-lived spray of soft dots in the tool's own frame, along +y from `at`: mist, dust,
  // clippings. Inactive; the tool shows it while it works.
  static engine::ParticleSystem& Spray(engine::GameObject& parent, const std::string& name, glm::vec3 at,
                                       const std::string& sprite, engine::Color color, float spreadDegrees);
};
