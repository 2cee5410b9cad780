#pragma once

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

// The album window (the saved pictures in a scrolling grid of thumbnails, one opened full size on
// a tap), the menu's album button and the share button of the result pages.
struct AlbumLayout {
  static constexpr const char* kWindow = "AlbumWindow";
  static constexpr const char* kShareButton = "ShareButton";
  static constexpr const char* kAlbumButton = "AlbumButton";
  // Rows of reusable cells: enough for the tallest screens.
  static constexpr int kCellRows = 6;

  static void Build(engine::Scene& scene);
  // A round button that opens the album, at `parent`'s top right under the settings button.
  static engine::Button& MenuButton(engine::GameObject& parent);
  // The share: reports the press, clicks and shares the screen into the album.
  static engine::Button& ShareButton(engine::GameObject& page);
};
