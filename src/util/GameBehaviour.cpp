/*
 * Gathers small helpers for finding children, drawing unique random numbers, facing a point,
 * setting up a blended material and testing for UI under a point. For the draws, Unique() first
 * makes sure that a free number exists, then DrawUnique() retries until it hits one and appends it
 * to the caller's list, which is the record of what is taken.
 */
#include "util/GameBehaviour.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Canvas.hpp"

namespace {

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Draws until a candidate is new. Called only when one exists, so it ends (every draw has the
// same chance to hit a free one).
int DrawUnique(int maxNum, int factor, std::vector<int>& list) {
  engine::Engine* e = engine::Engine::Current();
  // Serves calls made while no engine exists; static, so its sequence carries on between calls.
  static engine::Random fallback;
  engine::Random& random = e ? e->random() : fallback;
  for (;;) {
    const int candidate = random.Range(0, maxNum) * factor;
    if (!Holds(list, candidate)) {
      list.push_back(candidate);
      return candidate;
    }
  }
}

int Unique(int maxNum, int factor, std::vector<int>& list) {
  bool anyFree = false;
  // Tests each candidate instead of the list's size, since the list may hold duplicates or other
  // numbers. With maxNum 3, factor 2 and a list of 0 and 4, only 2 is free.
  for (int i = 0; i < maxNum && !anyFree; ++i) anyFree = !Holds(list, i * factor);
  if (!anyFree) {
    engine::Log::Write("UniqueRandomNumber: all " + std::to_string(std::max(maxNum, 0)) +
                       " numbers are taken already; no new one can be drawn");
    return GameBehaviour::kNoNumber;
  }
  return DrawUnique(maxNum, factor, list);
}

}  // namespace

std::vector<engine::GameObject*> GameBehaviour::FindSceneObjectsWithTagInChild(const engine::GameObject& parent,
                                                                               const std::string& tag) {
  std::vector<engine::GameObject*> found;
  // Direct children only; deeper descendants are not searched.
  for (engine::Transform* child : parent.transform().Children()) {
    if (child->gameObject().CompareTag(tag)) found.push_back(&child->gameObject());
  }
  return found;
}

int GameBehaviour::UniqueRandomNumber(int maxNum, std::vector<int>& list) { return Unique(maxNum, 1, list); }

int GameBehaviour::UniqueRandomNumber(int maxNum, int offset, std::vector<int>& list) {
  (void)offset;
  return Unique(maxNum, 2, list);
}

glm::quat GameBehaviour::LookAt(glm::vec3 current, glm::vec3 target) {
  const glm::vec3 d = target - current;
  // Height is ignored: a target along +z gives 0 degrees, one along +x gives 90.
  const float degrees = std::atan2(d.x, d.z) * 57.29578f;
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

void GameBehaviour::SetAlphaRendererMode(engine::Material& material) {
  material.SetFloat("_Mode", 2.0f);
  material.SetInt("_SrcBlend", 5);
  material.SetInt("_DstBlend", 10);
  material.SetInt("_ZWrite", 0);
  material.DisableKeyword("_ALPHATEST_ON");
  material.EnableKeyword("_ALPHABLEND_ON");
  material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
  material.renderQueue = 3000;
}

bool GameBehaviour::IsPointerOverUIObject(const engine::Canvas& canvas, glm::vec2 screenPosition) {
  return canvas.Raycast(screenPosition) != nullptr;
}

engine::Transform* GameBehaviour::GetChildTransform(const engine::Transform& trans, const std::string& name) {
  for (engine::Transform* child : trans.Children()) {
    // Depth first: a match below an earlier child wins over a later direct child. `trans` itself
    // is not compared.
    if (child->gameObject().name == name) return child;
    if (engine::Transform* deeper = GetChildTransform(*child, name)) return deeper;
  }
  return nullptr;
}
