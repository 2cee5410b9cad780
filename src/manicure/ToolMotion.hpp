#pragma once

#include <glm/glm.hpp>

#include "platform/Tween.hpp"

namespace engine {
class Transform;
}

// The moves every tool makes, each tool with its own numbers:
//   placed by the pool: scale 0.8 at once, local y snapped to -7, risen to 0 over 0.5 s;
//   picked up (first drag step): scale 1 and its working angle over 0.3 s;
//   let go: back to scale 0.8 and upright over 0.3 s;
//   finished: sunk to local y -7 over 0.5 s.
// Each returns the tween that ends the move, for its completion callback.
namespace ToolMotion {

constexpr float kRestScale = 0.8f;
constexpr float kHiddenY = -7.0f;

// A zero-length snap lands on the next tween update, just before the rise starts from it.
engine::Tween Arrive(engine::Transform& tool, float seconds = 0.5f, float scale = kRestScale);
engine::Tween PickUp(engine::Transform& tool, float angleDegrees, float seconds = 0.3f, float scale = 1.0f);
engine::Tween PutDown(engine::Transform& tool, float seconds = 0.3f, float scale = kRestScale);
engine::Tween Sink(engine::Transform& tool, float seconds = 0.5f);

// The tool's world-space rotation about z as a vector of Euler degrees.
inline glm::vec3 ZAngle(float degrees) { return {0.0f, 0.0f, degrees}; }

}  // namespace ToolMotion
