// The shaping panel and its file: for each nail the camera is on, open the shape shop and pick a
// shape, then rub the file from side to side over the nail's tip until the camera moves on to
// the next nail (or the step ends and the file goes).
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/plays/Plays.hpp"
#include "autoplay/plays/ToolPlayKit.hpp"
#include "platform/Camera.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Button.hpp"

namespace {

std::optional<glm::vec3> CameraAt(AutoPlayer& player) {
  const engine::Camera* camera = player.Camera();
  if (!camera) return std::nullopt;
  return camera->transform().Position();
}

bool IsTool(AutoPlayer& player, const engine::Handle<engine::GameObject>& file) {
  const std::vector<engine::GameObject*> tools = player.Tools();
  return file && std::find(tools.begin(), tools.end(), file.Get()) != tools.end();
}

// The shape tiles of the open shop that a tap would reach.
std::vector<engine::Button*> ShapeTiles(AutoPlayer& player) {
  std::vector<engine::Button*> tiles;
  for (int i = 0;; ++i) {
    const std::string name = "Shape" + std::to_string(i);
    if (player.FindAllNamed(name).empty()) break;
    if (engine::Button* tile = player.TappableButton(name)) tiles.push_back(tile);
  }
  return tiles;
}

}  // namespace

AutoTask NailShapingPlay(AutoPlayer& player, engine::GameObject& seen) {
  engine::Handle<engine::GameObject> panel(&seen);
  // The file is laid out once the zoom has landed.
  std::function<bool()> fileShown = [&player] { return player.Find("NailShapper") != nullptr; };
  co_await player.WaitUntil(std::move(fileShown), 120);
  engine::Handle<engine::GameObject> file(player.Find("NailShapper"));
  if (!file || !panel) co_return;
  co_await WaitForToolAtRest(player, file);

  // A shape for this nail, chosen in the shop.
  if (engine::Button* shop = player.TappableButton("NailShopButton")) {
    co_await player.TapButton(shop);
    co_await player.Wait(6);
    const std::vector<engine::Button*> tiles = ShapeTiles(player);
    if (!tiles.empty()) {
      engine::Button* tile = tiles[static_cast<size_t>(player.Pick(static_cast<int>(tiles.size())))];
      co_await player.TapButton(tile);
      co_await player.Wait(6);
    }
  }
  std::function<bool()> unlocked = [&player, file] { return IsTool(player, file); };
  co_await player.WaitUntil(unlocked, 30);
  if (!unlocked()) co_return;

  const std::optional<glm::vec3> cameraStart = CameraAt(player);
  if (!cameraStart) co_return;
  engine::GameObject* nearest = NearestTo(player.WithTag("Nail"), glm::vec2(*cameraStart));
  if (!nearest) co_return;
  engine::Handle<engine::Transform> nail(&nearest->transform());
  engine::Handle<engine::Transform> tip = file->transform().Find("RayPoint");
  if (!tip) co_return;

  engine::Handle<engine::Transform> grip(&file->transform());
  co_await player.Grab(grip);
  // Done with this nail once the camera heads for the next one, or the step is over.
  const glm::vec3 start = *cameraStart;
  std::function<bool()> moved = [&player, file, start] {
    const std::optional<glm::vec3> now = CameraAt(player);
    return !file || file->IsDestroyRequested() || !now || glm::length(*now - start) > 0.01f;
  };
  // Strokes across the nail's tip, a few pointer steps to each side.
  const float reach = 3.0f * player.StepPixels();
  const int framesPerSide = 6;
  for (int side = 0; side < 200 && !moved(); ++side) {
    const float offset = (side % 2 == 0 ? reach : -reach);
    std::function<std::optional<glm::vec2>()> aim = [&player, nail, offset]() -> std::optional<glm::vec2> {
      const engine::Camera* camera = player.Camera();
      if (!nail || !camera) return std::nullopt;
      const glm::vec2 onScreen(camera->WorldToScreen(nail->TransformPoint({0.0f, 0.15f, 0.0f})));
      return camera->ScreenToWorld(onScreen + glm::vec2(offset, 0.0f));
    };
    engine::Handle<engine::Transform> holder(grip);
    std::function<bool()> over = moved;
    co_await player.HoldTipOn(holder, tip, std::move(aim), std::move(over), framesPerSide);
    if (side == 8) player.Midway();
  }
  player.Release();
  // Wait for the camera to settle on the next nail.
  std::optional<glm::vec3> last;
  int still = 0;
  for (int i = 0; i < 90 && still < 3; ++i) {
    const std::optional<glm::vec3> now = CameraAt(player);
    still = now && last && glm::length(*now - *last) < 1e-4f ? still + 1 : 0;
    last = now;
    co_await player.Wait(1);
  }
}
