/*
 * Splits the animation in two after each enable: a tween lowers the alpha and ends by switching
 * the object off, while OnUpdate grows the scale.
 */
#include "util/PerfectCircle.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"
#include "platform/Tween.hpp"

void PerfectCircle::OnEnable() {
  if (ps) ps->Play();
  engine::SpriteRenderer* ring = sprite.Get();
  if (!ring) return;
  ring->transform().SetLocalScale(glm::vec3(1.0f));
  ring->color.a = 1.0f;
  engine::TweenManager& tweens = engine().tweens();
  // A fade left over from a play cut short must not switch off this one.
  tweens.KillTarget(*ring);
  const engine::Color clear(glm::vec3(ring->color), 0.0f);
  // A handle instead of `this`: the completion does nothing if the component has gone by then.
  engine::Handle<PerfectCircle> self(this);
  tweens.To(ring, [ring] { return glm::vec4(ring->color); }, [ring](glm::vec4 c) { ring->color = c; }, glm::vec4(clear),
            kFadeSeconds)
      .OnComplete([self] {
        if (PerfectCircle* circle = self.Get()) circle->gameObject().SetActive(false);
      });
}

void PerfectCircle::OnUpdate() {
  if (engine::SpriteRenderer* ring = sprite.Get()) {
    // At 5 per second the scale goes from 1 to about 3.5 during the 0.5 s fade.
    const float grow = engine().time().DeltaTime() * scaleSpeed;
    ring->transform().SetLocalScale(ring->transform().LocalScale() + glm::vec3(grow));
  }
}
