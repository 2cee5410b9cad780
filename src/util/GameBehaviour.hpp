#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Material.hpp"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

// Scene queries, unique random picks and angles, for any part of the game. No state.
class GameBehaviour {
 public:
  // The direct children of `parent` (not deeper ones) tagged `tag`, in child order.
  static std::vector<engine::GameObject*> FindSceneObjectsWithTagInChild(const engine::GameObject& parent,
                                                                         const std::string& tag);

  // Draws integers uniformly from 0 to maxNum - 1 until one is not in `list`, appends it and
  // returns it. When every one of them is in the list already (or maxNum < 1) no number can be
  // drawn: it returns kNoNumber, with a log line, and leaves the list as it is.
  static constexpr int kNoNumber = -1;
  static int UniqueRandomNumber(int maxNum, std::vector<int>& list);
  // The same with each candidate twice the drawn integer (an even number from 0 to
  // 2 × (maxNum - 1)); `offset` does not enter the result.
  static int UniqueRandomNumber(int maxNum, int offset, std::vector<int>& list);

  // A turn about the world's up axis by atan2(dx, dz) degrees towards `target`; the height
  // difference does not count.
  static glm::quat LookAt(glm::vec3 current, glm::vec3 target);

  // Switches a material of the standard lit shader to its transparent fade mode.
  static void SetAlphaRendererMode(engine::Material& material);

  // True when a UI element of `canvas` that takes pointer events lies under `screenPosition`.
  static bool IsPointerOverUIObject(const engine::Canvas& canvas, glm::vec2 screenPosition);

  // A descendant of `trans` named `name`, or null: the children in order, each child's own
  // descendants searched before its next sibling.
  static engine::Transform* GetChildTransform(const engine::Transform& trans, const std::string& name);
};
