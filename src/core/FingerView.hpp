#pragma once

#include <glm/glm.hpp>

#include "platform/Collider2D.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/SpriteRenderer.hpp"

class CuticleView;
class CuttableNailView;
class HangnailsView;
class NailView;
struct HandFingerStatus;

// One finger of the hand, drawn from its status record. Its object carries the tag "Finger"
// and a capsule collider (the tap target for zooming).
class FingerView : public engine::Component {
 public:
  // 1..5, matches HandFingerStatus::fingerIndex.
  int index = 1;
  engine::Handle<CuticleView> cuticleView;
  engine::Handle<NailView> nailView;
  engine::Handle<engine::SpriteRenderer> nailPattern;
  // The finger's indicator; only its object is shown or hidden.
  engine::Handle<engine::GameObject> indicatorAnim;
  // Camera size and position when zoomed onto this finger.
  float orthoSize = 2.0f;
  glm::vec3 cameraPos{0.0f, 0.0f, -10.0f};
  engine::Handle<CuttableNailView> cuttableNailView;
  engine::Handle<HangnailsView> hangnailsView;

  // Redraws the finger from its record; with updateIndicators also the indicator and the
  // gloss fade-out of an unpainted nail.
  void UpdateFinger(bool updateIndicators);
  void EnableCollider();
  void DisableCollider();
  void EnableIndicator();
  void DisableIndicator();

  // The colliders the zoom switches: the finger's own, the finished nail's polygon and the
  // cuttable nail's capsule (null where absent).
  engine::CapsuleCollider2D* FingerCollider() const;
  engine::PolygonCollider2D* NailCollider() const;
  engine::CapsuleCollider2D* CuttableNailCollider() const;

 protected:
  void OnEnable() override;

 private:
  HandFingerStatus* fingerStatus = nullptr;
};
