/*
 * Places sprites in the world scenes: Child sets a local position, Draw adds a renderer with its
 * order, and Table and Indicator build on them. The bob is a tween run by the engine, so it adds
 * no component to the object it moves.
 */
#include "layout/WorldKit.hpp"

#include "layout/UIKit.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/Tween.hpp"
#include "platform/ViewCover.hpp"

engine::GameObject& WorldKit::Child(engine::GameObject& parent, const std::string& name, glm::vec3 position) {
  engine::GameObject& o = parent.scene().CreateObject(name, parent);
  o.transform().SetLocalPosition(position);
  return o;
}

engine::SpriteRenderer& WorldKit::Table(engine::GameObject& o) {
  engine::SpriteRenderer& table = Draw(o, "ui_salon_background.svg", kTable);
  auto& cover = o.AddComponent<engine::ViewCover>();
  cover.artSize = {6.0f, 11.0f};
  cover.orthographicSize = kRestingCameraSize;
  cover.widestAspect = UIKit::kWidestAspect;
  return table;
}

engine::SpriteRenderer& WorldKit::Draw(engine::GameObject& o, const std::string& file, int order, int variant) {
  auto& r = o.AddComponent<engine::SpriteRenderer>(engine::Sprite{file, variant});
  r.orderInLayer = order;
  return r;
}

void WorldKit::Bob(engine::GameObject& o, float height) {
  // The target is taken from the object's height at this call, so place the object first. Yoyo
  // with -1 loops swings it between the two heights without end.
  o.scene().engine().tweens().MoveLocalY(o.transform(), o.transform().LocalPosition().y + height, 0.45f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::GameObject& WorldKit::Indicator(engine::GameObject& parent, const std::string& name, glm::vec3 position, float scale) {
  engine::GameObject& indicator = Child(parent, name, position);
  engine::GameObject& arrow = Child(indicator, "Arrow");
  arrow.transform().SetLocalScale(glm::vec3(scale));
  Draw(arrow, "indicator.svg", kIndicator);
  // The rise grows with the arrow: 0.15 units at scale 0.7, 0.3 at scale 1.4. The child is moved,
  // so the indicator itself stays at `position`.
  Bob(arrow, 0.15f * scale / 0.7f);
  indicator.SetActive(false);
  return indicator;
}
