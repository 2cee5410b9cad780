/*
 * Plays a UI element's entrance and exit. Enabling puts the scale at zero and the alpha at
 * `fadeFrom` through zero-length tweens whose completion starts PopIn and FadeIn; these wait out
 * their delays and then tween to the shown state. DisableMe() stops those routines, runs one
 * reverse tween and deactivates the object when it completes.
 */
#include "ui/UITweenView.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Tween.hpp"
#include "platform/ui/Graphic.hpp"

engine::Graphic* UITweenView::Image() const { return GetComponent<engine::Graphic>(); }

void UITweenView::OnEnable() {
  engine::TweenManager& tweens = engine().tweens();
  // The callbacks hold a handle rather than `this`: if the view is gone when a tween completes, no
  // routine is started.
  engine::Handle<UITweenView> self(this);
  if (pop) {
    tweens.KillTarget(transform());
    tweens.Scale(transform(), glm::vec3(0.0f), 0.0f).OnComplete([self] {
      if (UITweenView* view = self.Get()) view->StartRoutine(view->PopIn());
    });
  }
  if (engine::Graphic* image = fade ? Image() : nullptr) {
    tweens.KillTarget(*image);
    image->FadeTo(fadeFrom, 0.0f).OnComplete([self] {
      if (UITweenView* view = self.Get()) view->StartRoutine(view->FadeIn());
    });
  }
}

engine::Routine UITweenView::PopIn() {
  co_await engine::WaitSeconds{popDelay};
  engine::Tween grow = engine().tweens().Scale(transform(), glm::vec3(1.0f), popDuration).SetEase(popEase);
  co_await grow;
}

engine::Routine UITweenView::FadeIn() {
  co_await engine::WaitSeconds{fadeDelay};
  engine::Graphic* image = Image();
  // Looked up after the delay, because the graphic may have gone during the wait.
  if (!image) co_return;
  engine::Tween show = image->FadeTo(fadeTo, fadeDuration).SetEase(fadeEase);
  co_await show;
}

void UITweenView::DisableMe() {
  engine::Handle<engine::GameObject> object(&gameObject());
  auto deactivate = [object] {
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
  };
  // A routine still waiting out its delay would otherwise start growing or showing the element
  // again while it leaves.
  StopAllRoutines();
  if (pop) {
    engine().tweens().KillTarget(transform());
    engine().tweens().Scale(transform(), glm::vec3(0.0f), popDuration).SetEase(engine::Ease::InBack).OnComplete(deactivate);
    return;
  }
  if (engine::Graphic* image = fade ? Image() : nullptr) {
    engine().tweens().KillTarget(*image);
    image->FadeTo(0.0f, fadeDuration).SetEase(fadeEase).OnComplete(deactivate);
    return;
  }
  deactivate();
}
