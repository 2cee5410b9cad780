#pragma once

#include <optional>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Scene.hpp"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

// The page manager. Each screen of the game is a page: a copy of a template on the one canvas,
// one page current at a time. A change runs behind a full-screen loading panel:
//   fade in (0.3 s) → the old page is asked to close (page protocol, UIDisabling) → it is
//   destroyed if asked → the new page is made current → fade out (0.3 s) → panel hidden.
// So the new page is current 0.3 s plus the old page's answer after Show, and the panel is gone
// 0.3 s after that.
class UI : public engine::Component {
 public:
  static inline engine::InstanceSlot<UI> Instance;

  // Set in the scene.
  // The screen-space canvas that holds the pages and the loading panel.
  engine::Handle<engine::Canvas> UICanvas;
  // The full-screen loading panel; its alpha is faded.
  engine::Handle<engine::Image> iLoadingPanel;
  engine::Template menuTemplate;
  engine::Template purchaseTemplate;
  // The current page, or empty. May be set in the scene; otherwise the menu page is made at
  // creation.
  engine::Handle<engine::GameObject> currentActivePage;
  engine::Template manicureGamePlayTemplate;
  engine::Template pedicureGamePlayTemplate;
  engine::Template finalResultUITemplate;
  // The end-of-visit page (score, offers) after the final result.
  engine::Template gameOverTemplate;

  // Seconds of each half of the panel's fade.
  static constexpr float kFadeSeconds = 0.3f;
  // The size of the panel's rough copy, as a fraction of the whole.
  static constexpr float kRoughPanelDetail = 0.25f;

  // Replaces the current page by a new copy of `UIPageTemplate`. With `isToDestroy` the old page
  // is destroyed once it has agreed to close; otherwise it stays where it is, still active.
  // `isToShowLoadingPanel` is accepted for the callers' sake: every change runs behind the panel.
  // A call during a change waits and starts when that change ends (the latest call wins).
  void Show(const engine::Template& UIPageTemplate, bool isToDestroy, bool isToShowLoadingPanel);

  // A change is under way (from Show until the panel is hidden).
  bool IsChanging() const { return changing_; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  struct Request {
    engine::Template page;
    bool isToDestroy = true;
  };

  void BeginChange(Request request);
  void CloseCurrentPage(Request request);
  void ShowNewPage(const engine::Template& page);
  void FadeOut();
  void SetPanelAlpha(float alpha);
  float PanelAlpha() const;
  engine::Transform* CanvasTransform() const;

  bool changing_ = false;
  std::optional<Request> queued_;
  // The fade's value when there is no panel to carry it, so timings hold either way.
  float panelAlpha_ = 0.0f;
};
