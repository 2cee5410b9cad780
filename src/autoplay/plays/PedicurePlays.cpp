// The pedicure's own steps on the sole: tap the basin and wait for the wash; pop every blister
// with the remover; grind every callus away with the machine.
#include <functional>
#include <vector>

#include "autoplay/plays/Plays.hpp"
#include "autoplay/plays/ToolPlayKit.hpp"
#include "platform/GameObject.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Transform.hpp"

namespace {

// A blister or callus still there: drawn at (nearly) full strength. Popped and ground ones fade.
bool StillThere(const engine::GameObject& o) {
  const engine::SpriteRenderer* sprite = o.GetComponent<engine::SpriteRenderer>();
  return sprite && sprite->color.a > 0.9f;
}

std::vector<engine::GameObject*> Remaining(AutoPlayer& player, const char* tag) {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* o : player.WithTag(tag)) {
    if (StillThere(*o)) out.push_back(o);
  }
  return out;
}

// Holds the tool's tip on each remaining mark with `tag` until it fades, nearest first.
AutoTask WorkEach(AutoPlayer& player, engine::Handle<engine::GameObject> tool, const char* tag) {
  engine::Handle<engine::Transform> tip = tool ? tool->transform().Find("RayPoint") : nullptr;
  if (!tip) co_return;
  engine::Handle<engine::Transform> grip(&tool->transform());
  co_await player.Grab(grip);
  bool first = true;
  for (int guard = 0; guard < 16 && tool; ++guard) {
    engine::GameObject* next = NearestTo(Remaining(player, tag), glm::vec2(tip ? tip->Position() : glm::vec3(0.0f)));
    if (!next) break;
    engine::Handle<engine::GameObject> mark(next);
    std::function<std::optional<glm::vec2>()> onMark = [mark] { return LivePosition(mark); };
    std::function<bool()> gone = [mark] { return !mark || !StillThere(*mark); };
    co_await player.HoldTipOn(grip, tip, std::move(onMark), std::move(gone), 600);
    if (first) player.Midway();
    first = false;
  }
  player.Release();
  std::function<bool()> away = [tool] { return !tool || tool->IsDestroyRequested(); };
  co_await player.WaitUntil(std::move(away), 240);
}

}  // namespace

AutoTask BasinPlay(AutoPlayer& player, engine::GameObject& seen) {
  engine::Handle<engine::GameObject> basin(&seen);
  engine::Handle<engine::Transform> hint = seen.transform().Find("Indicator");
  // It asks to be tapped once it has risen into view.
  std::function<bool()> asking = [hint] { return hint && hint->gameObject().ActiveSelf(); };
  co_await player.WaitUntil(std::move(asking), 120);
  if (!basin) co_return;
  const std::optional<glm::vec2> at = player.ScreenOf(glm::vec2(basin->transform().Position()));
  if (!at) co_return;
  co_await player.Tap(*at);
  co_await player.Wait(60);
  player.Midway();
  std::function<bool()> away = [basin] { return !basin || basin->IsDestroyRequested(); };
  co_await player.WaitUntil(std::move(away), 600);
}

AutoTask BlisterRemoverPlay(AutoPlayer& player, engine::GameObject& tool) {
  engine::Handle<engine::GameObject> handle(&tool);
  co_await WaitForToolAtRest(player, handle);
  co_await WorkEach(player, handle, "Blister");
}

AutoTask CallusRemoverPlay(AutoPlayer& player, engine::GameObject& tool) {
  engine::Handle<engine::GameObject> handle(&tool);
  co_await WaitForToolAtRest(player, handle);
  co_await WorkEach(player, handle, "Calluse");
}
