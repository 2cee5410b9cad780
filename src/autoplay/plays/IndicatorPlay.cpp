// A finger or toe whose indicator asks for work: tap it, and the camera zooms onto it.
#include <vector>

#include "autoplay/plays/Plays.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"

namespace {

// The finger or toe an indicator belongs to: its nearest ancestor tagged as a tap target.
engine::GameObject* Owner(engine::GameObject& indicator) {
  for (engine::Transform* t = indicator.transform().Parent(); t; t = t->Parent()) {
    if (t->gameObject().CompareTag("Finger") || t->gameObject().CompareTag("Nail")) return &t->gameObject();
  }
  return nullptr;
}

}  // namespace

bool IndicatorPlayWants(AutoPlayer& player, engine::GameObject& seen) {
  engine::GameObject* owner = Owner(seen);
  if (!owner) return false;
  const std::optional<glm::vec2> at = player.ScreenOf(glm::vec2(owner->transform().Position()));
  return at && player.OnScreen(*at);
}

AutoTask IndicatorPlay(AutoPlayer& player, engine::GameObject&) {
  // Any finger that asks will do; which one is the player's own (seeded) choice.
  std::vector<engine::GameObject*> asking;
  for (engine::GameObject* indicator : player.FindAllNamed("Indicator")) {
    if (IndicatorPlayWants(player, *indicator)) asking.push_back(Owner(*indicator));
  }
  if (asking.empty()) co_return;
  engine::GameObject* target = asking[static_cast<size_t>(player.Pick(static_cast<int>(asking.size())))];
  const std::optional<glm::vec2> at = player.ScreenOf(glm::vec2(target->transform().Position()));
  if (!at) co_return;
  co_await player.GlideTo(*at);
  co_await player.Tap(*at);
  // The zoom takes about a second; look again once it has landed.
  co_await player.Wait(70);
}
