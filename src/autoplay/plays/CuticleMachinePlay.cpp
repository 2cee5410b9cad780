// The cuticle machine: hold its tip on the zoomed finger's cuticle until both stages are gone
// (the machine changes its nozzle by itself), then on the next finger the camera moves to. When
// the nozzle on the machine does not fit what is left of the cuticle, put the machine down and
// press the nozzle button that fits.
#include <functional>
#include <optional>
#include <string>

#include "autoplay/plays/Plays.hpp"
#include "autoplay/plays/ToolPlayKit.hpp"
#include "platform/GameObject.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Button.hpp"

namespace {

// Is the full cuticle still drawn? (Otherwise only the thin remainder is left.)
bool FullCuticleShown(const engine::Handle<engine::GameObject>& cuticle) {
  engine::Transform* full = cuticle ? cuticle->transform().Find("Cuticle1") : nullptr;
  if (!full || !full->gameObject().ActiveSelf()) return false;
  const engine::SpriteRenderer* art = full->gameObject().GetComponent<engine::SpriteRenderer>();
  return art && art->color.a >= 0.99f;
}

// The bit the machine shows.
bool SlimBitShown(const engine::Handle<engine::GameObject>& tool) {
  engine::Transform* art = tool ? tool->transform().Find("Art") : nullptr;
  engine::Transform* nozzle = art ? art->Find("Nozzle") : nullptr;
  const engine::SpriteRenderer* bit = nozzle ? nozzle->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  return bit && bit->sprite.file.find("slim") != std::string::npos;
}

engine::GameObject* CuticleInView(AutoPlayer& player) {
  engine::GameObject* finger = FingerInView(player);
  if (!finger) return nullptr;
  std::vector<engine::GameObject*> cuticles = TouchableBelow(*finger, "Cuticle");
  return cuticles.empty() ? nullptr : cuticles.front();
}

}  // namespace

AutoTask CuticleMachinePlay(AutoPlayer& player, engine::GameObject& seen) {
  engine::Handle<engine::GameObject> tool(&seen);
  co_await WaitForToolAtRest(player, tool);
  if (!tool) co_return;
  engine::Handle<engine::Transform> tip = tool->transform().Find("RayPoint");
  engine::Handle<engine::Transform> grip(&tool->transform());
  if (!tip) co_return;
  co_await player.Grab(grip);
  bool first = true;
  // Ten stages on five fingers, with room for a nozzle change or two.
  for (int round = 0; round < 16 && tool; ++round) {
    engine::GameObject* found = CuticleInView(player);
    if (!found) break;
    engine::Handle<engine::GameObject> cuticle(found);
    const bool fullStage = FullCuticleShown(cuticle);
    std::function<std::optional<glm::vec2>()> onCuticle = [cuticle] { return TouchPoint(cuticle); };
    // Done when this stage is gone: the full cuticle starts fading, or the remainder's collider
    // is off. A nozzle that does not fit shows no progress; it is changed below.
    std::function<bool()> stageGone = [cuticle, fullStage] {
      return !TouchPoint(cuticle) || (fullStage && !FullCuticleShown(cuticle));
    };
    std::function<bool()> until = stageGone;
    co_await player.HoldTipOn(grip, tip, std::move(onCuticle), std::move(until), 150);
    if (!tool) break;
    if (stageGone()) {
      // The nozzle changes 0.4 s after a stage; after the second, the camera moves on.
      co_await player.Wait(30);
      // The remainder shows now, under the round nozzle.
      if (first) player.Midway();
      first = false;
      co_await WaitForCameraAtRest(player, 120);
      continue;
    }
    // No progress: the wrong nozzle. Put the machine down and press the one that fits.
    if (SlimBitShown(tool) == fullStage) continue;
    player.Release();
    co_await player.Wait(20);
    engine::Button* button = player.TappableButton(fullStage ? "SlimNozzleButton" : "RoundNozzleButton");
    if (button) co_await player.TapButton(button);
    co_await player.Wait(5);
    engine::Handle<engine::Transform> again(tool ? &tool->transform() : nullptr);
    co_await player.Grab(again);
  }
  player.Release();
  std::function<bool()> gone = [tool] { return !tool || tool->IsDestroyRequested(); };
  co_await player.WaitUntil(std::move(gone), 120);
}
