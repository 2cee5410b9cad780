/*
 * Takes a blister off the skin, either by popping it or by letting only its pink mark go. Both
 * ways first trigger the marker's exit and switch the circle collider off, then leave the rest to
 * alpha fades that end over later frames.
 */
#include "pedicure/BlisterView.hpp"

#include "platform/Animator.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Tween.hpp"

namespace {

engine::Tween FadeTo(engine::Engine& engine, engine::SpriteRenderer* sprite, float alpha, float seconds) {
  return engine.tweens().To(
      sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, alpha, seconds);
}

}  // namespace

void BlisterView::OnEnable() {
  if (particleEffect) particleEffect->SetActive(false);
  if (indicator) indicator->SetActive(false);
}

void BlisterView::ExitIndicator() {
  if (!indicator) return;
  if (auto* anim = indicator->GetComponent<engine::Animator>()) anim->SetTrigger("Exit");
}

void BlisterView::RemoveBlister() {
  blisterRemoved = true;
  ExitIndicator();
  if (particleEffect) particleEffect->SetActive(true);
  if (auto* c = GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
  if (engine::SpriteRenderer* own = GetComponent<engine::SpriteRenderer>()) {
    // The callback gets its own handle to the marker, which stays active for the 0.5 s of the fade
    // so its exit can be seen.
    engine::Handle<engine::GameObject> mark(indicator.Get());
    FadeTo(engine(), own, 0.0f, 0.5f).OnComplete([mark] {
      if (mark) mark->SetActive(false);
    });
  }
  if (engine::SpriteRenderer* spot = pinkSpot.Get()) FadeTo(engine(), spot, 0.0f, 5.0f);
}

void BlisterView::RemovePinkSpot() {
  ExitIndicator();
  if (auto* c = GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
  engine::SpriteRenderer* spot = pinkSpot.Get();
  // With no mark there is no fade to wait for, so the object goes at once.
  if (!spot) {
    gameObject().SetActive(false);
    return;
  }
  engine::Handle<engine::GameObject> self(&gameObject());
  FadeTo(engine(), spot, 0.0f, 2.0f).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}
