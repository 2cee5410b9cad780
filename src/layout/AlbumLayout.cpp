#include "layout/AlbumLayout.hpp"

#include <string>

#include "layout/ServicesLayout.hpp"
#include "layout/UIKit.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/ScrollView.hpp"
#include "services/SoundManager.hpp"
#include "services/UIAlbumView.hpp"

namespace {

const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec2 kTop{0.5f, 1.0f};
// ui_album_frame.svg is 280 x 500, with a window at x 20-260, y 20-447 from its top left where
// the thumbnail goes. The band below the window carries a heart, so the date is
// written under the frame.
const glm::vec2 kFrameSize{280.0f, 500.0f};
const glm::vec2 kWindowSize{240.0f, 427.0f};
constexpr float kWindowCentreY = 250.0f - (20.0f + 447.0f) / 2.0f;
constexpr float kCaptionY = -250.0f - 26.0f;

void PlayButtonSound() {
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->button);
}

UIAlbumView::Cell BuildCell(engine::GameObject& content, UIAlbumView& view, size_t index) {
  engine::UIRect& rect = UIKit::Element(content, "Cell" + std::to_string(index), kTop, {0.0f, 0.0f}, kFrameSize);
  engine::GameObject& cell = rect.gameObject();
  // An invisible face that takes the tap for the whole frame.
  auto& face = cell.AddComponent<engine::Image>();
  face.color.a = 0.0f;
  UIAlbumView::Cell parts;
  parts.rect = &rect;
  // The frame's soft shadow spans its window too: drawn over the picture it would dim it, so
  // the picture goes on top, exactly over the window.
  engine::Image& frame = UIKit::Picture(cell, "Frame", "ui_album_frame.svg", kCentre, {0.0f, 0.0f}, kFrameSize);
  parts.thumb = &UIKit::Picture(cell, "Thumb", "", kCentre, {0.0f, kWindowCentreY}, kWindowSize);
  parts.caption = &UIKit::Text(cell, "Caption", "", 26.0f, UIKit::kPlum, kCentre, {0.0f, kCaptionY}, {260.0f, 44.0f});
  parts.caption->bold = false;
  auto& button = cell.AddComponent<engine::Button>();
  button.targetImage = &frame;
  engine::Handle<UIAlbumView> self(&view);
  button.AddClickAction([self, index] {
    if (UIAlbumView* v = self.Get()) v->OnCellClicked(index);
  });
  cell.SetActive(false);
  return parts;
}

void BuildFullView(engine::GameObject& canvasObject, UIAlbumView& view) {
  engine::UIRect& rect = UIKit::Fill(canvasObject, "FullView");
  engine::GameObject& full = rect.gameObject();
  auto& veil = full.AddComponent<engine::Image>();
  veil.sprite = engine::Sprite{"ui_white.svg"};
  veil.color = {0.23f, 0.10f, 0.25f, 0.94f};
  // A tap anywhere returns to the grid.
  auto& back = full.AddComponent<engine::Button>();
  back.targetImage = &veil;
  back.pressedTint = engine::kWhite;
  engine::Handle<UIAlbumView> self(&view);
  back.AddClickAction([self] {
    PlayButtonSound();
    if (UIAlbumView* v = self.Get()) v->ClosePicture();
  });
  view.fullPicture = &UIKit::Picture(full, "Picture", "", kCentre, {0.0f, 90.0f}, {960.0f, 1500.0f});
  view.fullCaption = &UIKit::Text(full, "Caption", "", 38.0f, UIKit::kCream, kCentre, {0.0f, -780.0f}, {1000.0f, 150.0f});
  view.fullCaption->bold = false;
  UIKit::Text(full, "Hint", "Tap to go back", 32.0f, UIKit::kCream, {0.5f, 0.0f}, {0.0f, 60.0f}, {600.0f, 50.0f}).bold = false;
  view.fullView = &full;
}

}  // namespace

void AlbumLayout::Build(engine::Scene& s) {
  engine::GameObject& root = s.CreateObject(kWindow);
  auto& view = root.AddComponent<UIAlbumView>();
  ServicesLayout::WindowParts parts = ServicesLayout::Window(s, view, "MY ALBUM", "ui_ribbon_lilac.svg");
  engine::GameObject& canvasObject = *parts.canvasObject;

  view.countText = &UIKit::Text(canvasObject, "Count", "", 40.0f, UIKit::kPlum, kTop, {0.0f, -330.0f}, {700.0f, 60.0f});
  view.countText->bold = false;

  // The grid scrolls between the count and the bottom edge.
  engine::UIRect& viewportRect = UIKit::Fill(canvasObject, "Viewport");
  viewportRect.Stretch({0.0f, 40.0f}, {0.0f, -380.0f});
  // Transparent, but it takes the drags that start between the pictures.
  viewportRect.gameObject().AddComponent<engine::Image>().color.a = 0.0f;
  auto& scroll = viewportRect.gameObject().AddComponent<engine::ScrollView>();
  engine::UIRect& content = UIKit::Element(viewportRect.gameObject(), "Content", kTop, {0.0f, 0.0f}, {0.0f, 0.0f});
  content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content.pivot = {0.5f, 1.0f};
  scroll.content = &content;
  scroll.viewport = &viewportRect;
  scroll.horizontal = false;
  view.viewport = &viewportRect;
  view.content = &content;
  view.columns = 3;
  view.pitch = {kFrameSize.x + 60.0f, kFrameSize.y + 80.0f};
  for (size_t i = 0; i < static_cast<size_t>(kCellRows * view.columns); ++i) view.cells.push_back(BuildCell(content.gameObject(), view, i));

  engine::GameObject& empty =
      UIKit::Text(canvasObject, "Empty", "No pictures yet.\nFinish a client's nails and press Share on her result: the design is kept here.",
                  46.0f, UIKit::kPlum, kCentre, {0.0f, 0.0f}, {860.0f, 400.0f})
          .gameObject();
  empty.SetActive(false);
  view.emptyNote = &empty;
  BuildFullView(canvasObject, view);
}

engine::Button& AlbumLayout::MenuButton(engine::GameObject& parent) {
  return UIKit::RoundButton(parent, kAlbumButton, "icon_album.svg", {1.0f, 1.0f}, {-130.0f, -300.0f}, [] {
    PlayButtonSound();
    if (UIAlbumView* album = UIAlbumView::Instance.Get()) album->Open();
  }, "ui_button_round_lilac.svg");
}
