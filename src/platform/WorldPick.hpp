#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;
class Collider2D;
class Engine;

// What a finger on the screen touches in the world: the collider under a screen point, seen
// through the main camera (or `camera`). The one policy for every world touch (dragging tools,
// tapping fingers and toes, the automatic player's aim): a UI raycast target under the point
// hides the world behind it, so a press on a button or a panel never also picks a tool or zooms
// onto a finger. Null when nothing is hit, the UI covers the point, or there is no camera.
Collider2D* PickWorld(Engine& engine, glm::vec2 screen, const Camera* camera = nullptr, int layerMask = ~0);

// The collider under a world point, ignoring the UI: what a tool's tip touches.
Collider2D* PickWorldPoint(Engine& engine, glm::vec2 world, int layerMask = ~0);

}  // namespace engine
