#pragma once

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

// The album window (the saved pictures in a scrolling grid of thumbnails, one opened full size on
// a tap) and the menu's album button. The pages' share buttons are the share action's.
struct AlbumLayout {
  static constexpr const char* kWindow = "AlbumWindow";
  // The share buttons of the result and end-of-visit pages.
  static constexpr const char* kShareButton = "ShareButton";
  static constexpr const char* kAlbumButton = "AlbumButton";
  // Rows of reusable cells: enough for the tallest screens.
  static constexpr int kCellRows = 6;

  static void Build(engine::Scene& scene);
  // A round button that opens the album, at `parent`'s top right under the settings button.
  static engine::Button& MenuButton(engine::GameObject& parent);
};
