#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Canvas;
class GameObject;
class Scene;
}  // namespace engine

class UIServiceWindow;

// The device services of the scene: the games service and the share (SocialService), the
// permission bridge, the loading indicator, the notification facade and the banner; and the
// frame every service window shares (page backdrop, title ribbon, close button).
//
// The games service's views are the game's own windows: the layout registers them with the
// platform's service, with the banner that greets an achievement.
struct ServicesLayout {
  // Above the pages, under the message box (10) and the loading panels (20).
  static constexpr int kWindowOrder = 5;
  // Over the message box, under the loading panels.
  static constexpr int kBannerOrder = 15;
  static constexpr int kLoaderOrder = 16;

  static void Build(engine::Scene& scene);

  // A service window named `name` (the root object with the window component `W`) with its own
  // canvas: the page backdrop, a title ribbon and a close button. Returns the component; the
  // window's content goes under `Content(window)`.
  struct WindowParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* canvasObject = nullptr;
  };
  static WindowParts Window(engine::Scene& scene, UIServiceWindow& window, const std::string& title,
                            const std::string& ribbon);
};
