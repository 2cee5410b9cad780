#include "manicure/CuttableNailView.hpp"

#include "platform/Collider2D.hpp"

void CuttableNailView::OnCreate() {
  if (engine::GameObject* particles = particleEffect.Get()) particles->SetActive(false);
  ShowNail();
}

void CuttableNailView::Cut(bool needPE) {
  isCut = true;
  if (auto* collider = GetComponent<engine::CapsuleCollider2D>()) collider->SetEnabled(false);
  if (needPE) ShowParticles();
  ShowNail();
}

void CuttableNailView::SetNailShape(const engine::Sprite& shape, bool needPE) {
  shape_ = shape;
  if (needPE) ShowParticles();
  if (engine::SpriteMask* m = after.Get()) m->sprite = shape;
  if (engine::SpriteMask* m = mask.Get()) m->sprite = shape;
}

void CuttableNailView::ShowNail() {
  engine::SpriteRenderer* drawing = before.Get();
  if (!drawing) return;
  // An unset sprite leaves the layout's drawing, so a half-configured nail still shows a nail.
  const engine::Sprite& sprite = isCut ? afterCut : beforeCut;
  if (sprite) drawing->sprite = sprite;
  // The long nail shows whole; once clipped it is drawn inside its masks, so the file's
  // shrinking of `mask` files the free edge down to the chosen shape.
  drawing->maskInteraction = isCut ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
}

void CuttableNailView::ShowParticles() {
  engine::GameObject* particles = particleEffect.Get();
  if (!particles) return;
  particles->SetActive(true);
  // A second cut within the second restarts the count, so the particles stay a full second.
  if (particlesRoutine_.IsRunning()) StopRoutine(particlesRoutine_);
  // Routines need an active owner; an inactive nail shows nothing anyway.
  if (IsActiveAndEnabled()) {
    particlesRoutine_ = StartRoutine(HideParticlesAfter(1.0));
  } else {
    particles->SetActive(false);
  }
}

engine::Routine CuttableNailView::HideParticlesAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  if (engine::GameObject* particles = particleEffect.Get()) particles->SetActive(false);
}
