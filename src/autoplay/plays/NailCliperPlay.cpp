// The nail clipper: hold its jaw on the tip of each long nail until the snap cuts it (the
// finger's or toe's indicator goes out), nearest nail first, then let go; the clipper sinks and
// the next step comes.
#include <functional>
#include <optional>
#include <vector>

#include "autoplay/plays/Plays.hpp"
#include "autoplay/plays/ToolPlayKit.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"

namespace {

// The fingers and toes whose indicator still asks for a cut (a toe carries the tag "Nail" of
// its tap target, like the long nail it holds).
std::vector<engine::GameObject*> Waiting(AutoPlayer& player) {
  std::vector<engine::GameObject*> out;
  for (const char* tag : {"Finger", "Nail"}) {
    for (engine::GameObject* digit : player.WithTag(tag)) {
      const engine::Transform* indicator = digit->transform().Find("Indicator");
      if (indicator && indicator->gameObject().ActiveSelf() && digit->transform().Find("CuttableNail")) out.push_back(digit);
    }
  }
  return out;
}

bool Asking(const engine::Handle<engine::GameObject>& finger) {
  const engine::Transform* indicator = finger ? finger->transform().Find("Indicator") : nullptr;
  return indicator && indicator->gameObject().ActiveSelf();
}

}  // namespace

AutoTask NailCliperPlay(AutoPlayer& player, engine::GameObject& seen) {
  engine::Handle<engine::GameObject> tool(&seen);
  co_await WaitForToolAtRest(player, tool);
  if (!tool) co_return;
  engine::Handle<engine::Transform> jaw = tool->transform().Find("RayPoint");
  if (!jaw) co_return;

  engine::Handle<engine::Transform> grip(&tool->transform());
  co_await player.Grab(grip);
  bool first = true;
  for (;;) {
    const std::vector<engine::GameObject*> waiting = Waiting(player);
    if (waiting.empty() || !tool || !jaw) break;
    engine::Handle<engine::GameObject> finger(NearestTo(waiting, glm::vec2(jaw->Position())));
    engine::Handle<engine::Transform> nail = finger->transform().Find("CuttableNail");
    engine::Handle<engine::Transform> holder(&tool->transform());
    // The jaw goes over the free edge, where a clipper cuts.
    std::function<std::optional<glm::vec2>()> tipOfNail = [nail]() -> std::optional<glm::vec2> {
      if (!nail || !nail->gameObject().ActiveInHierarchy()) return std::nullopt;
      return glm::vec2(nail->TransformPoint({0.0f, 0.35f, 0.0f}));
    };
    std::function<bool()> cut = [finger] { return !Asking(finger); };
    co_await player.HoldTipOn(holder, jaw, std::move(tipOfNail), std::move(cut), 600);
    if (Asking(finger)) break;
    if (first) player.Midway();
    first = false;
  }
  player.Release();
  std::function<bool()> gone = [tool] { return !tool || tool->IsDestroyRequested(); };
  co_await player.WaitUntil(std::move(gone), 120);
}
