// The sanitising step offers two bottles; which one the player takes is a seeded choice. The
// spray: carry its nozzle over the back of the hand, clear of the germ marks, and let the mist
// do the rest.
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "autoplay/plays/Plays.hpp"
#include "autoplay/plays/ToolPlayKit.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"

namespace {

// A mark's radius and a margin for the nozzle's aim.
constexpr float kClearOfMarks = 0.45f;

// A spot on the back of the hand that no germ mark covers (the mist must reach the skin): the
// first of a few, from the middle of the back outwards, clear of every mark.
glm::vec2 ClearSpot(AutoPlayer& player, const engine::GameObject& hand) {
  const glm::vec2 centre(hand.transform().Position());
  const glm::vec2 spots[] = {{0.2f, -1.0f}, {0.0f, 0.0f}, {0.4f, -2.0f}, {-0.4f, -2.2f}, {0.3f, -2.8f}};
  const std::vector<engine::GameObject*> marks = player.WithTag("SanitizableDart");
  glm::vec2 best = centre + spots[0];
  float bestClearance = -1.0f;
  for (glm::vec2 offset : spots) {
    float clearance = std::numeric_limits<float>::max();
    for (const engine::GameObject* mark : marks) {
      clearance = std::min(clearance, glm::length(glm::vec2(mark->transform().Position()) - (centre + offset)));
    }
    if (clearance >= kClearOfMarks) return centre + offset;
    if (clearance > bestClearance) {
      bestClearance = clearance;
      best = centre + offset;
    }
  }
  return best;
}

}  // namespace

bool SpraySanitizerPlayWants(AutoPlayer& player, engine::GameObject&) {
  return !player.WithTag("SanitizableDart").empty();
}

AutoTask SpraySanitizerPlay(AutoPlayer& player, engine::GameObject& seen) {
  if (player.Pick(2) == 0) {
    if (engine::GameObject* bottle = player.Find("HandSanitizer")) co_await HandSanitizerPlay(player, *bottle);
    co_return;
  }
  engine::Handle<engine::GameObject> tool(&seen);
  co_await WaitForToolAtRest(player, tool);
  std::vector<engine::GameObject*> hands = player.WithTag("Hand");
  if (!tool || hands.empty()) co_return;
  engine::Handle<engine::Transform> nozzle = tool->transform().Find("RayPoint");
  engine::Handle<engine::Transform> mist = nozzle ? nozzle->Find("Mist") : nullptr;
  if (!nozzle || !mist) co_return;
  const glm::vec2 spot = ClearSpot(player, *hands.front());

  engine::Handle<engine::Transform> grip(&tool->transform());
  co_await player.Grab(grip);
  std::function<std::optional<glm::vec2>()> onHand = [spot]() -> std::optional<glm::vec2> { return spot; };
  std::function<bool()> sprayed = [mist] { return mist && mist->gameObject().ActiveSelf(); };
  co_await player.HoldTipOn(grip, nozzle, std::move(onHand), std::move(sprayed), 300);
  player.Release();
  // The mist spreads and the marks fade.
  co_await player.Wait(30);
  player.Midway();
  // Two seconds of mist, then the bottle sinks and the next step comes.
  std::function<bool()> gone = [tool] { return !tool || tool->IsDestroyRequested(); };
  co_await player.WaitUntil(std::move(gone), 240);
}
