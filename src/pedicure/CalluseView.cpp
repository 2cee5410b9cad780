#include "pedicure/CalluseView.hpp"

#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tween.hpp"

void CalluseView::OnStart() {
  if (particleEffect) particleEffect->SetActive(false);
}

void CalluseView::DestroyMe() {
  if (particleEffect) particleEffect->SetActive(true);
  if (auto* c = GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
  if (auto* c = GetComponent<engine::BoxCollider2D>()) c->SetEnabled(false);
  engine::SpriteRenderer* sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite) {
    gameObject().SetActive(false);
    return;
  }
  engine::Handle<engine::GameObject> self(&gameObject());
  engine().tweens()
      .To(
          sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0.0f, 1.0f)
      .OnComplete([self] {
        if (self) self->SetActive(false);
      });
}
