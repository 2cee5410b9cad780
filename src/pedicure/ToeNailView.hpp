#pragma once

#include "platform/Collider2D.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/SpriteRenderer.hpp"

class CuttableNailView;
class NailView;
struct ToeFingerStatus;

// One toe nail on the front of the foot, drawn from its status record. Its object carries the
// tag "Nail" and a circle collider (the tap target for zooming onto the toe).
class ToeNailView : public engine::Component {
 public:
  // 1..5, matches ToeFingerStatus::fingerIndex.
  int index = 1;
  // Parent of the brush's paint stamps.
  engine::Handle<engine::GameObject> brushSpawner;
  // The flat colour of a painted toe.
  engine::Handle<engine::SpriteRenderer> defaultColorSprite;
  // Gloss over the nail: alpha 0.8 painted, faded out otherwise.
  engine::Handle<engine::SpriteRenderer> overlay;
  engine::Handle<engine::SpriteRenderer> nailPattern;
  // Camera size and world y when zoomed onto this toe.
  float orthoSize = 2.0f;
  float cameraY = 0.0f;
  // The finished (shaped) nail, with a box collider used while zoomed in.
  engine::Handle<NailView> nailView;
  // The nail before clipping and shaping, with a capsule collider used by the clipper.
  engine::Handle<CuttableNailView> cuttableNailView;
  engine::Handle<engine::GameObject> indicator;
  // Shown for a second by SmoothNail.
  engine::Handle<engine::GameObject> particleEffect;

  void UpdateNail(bool updateInidcator);
  // The file has finished this toe: the shaped nail replaces the long one, with a puff of dust.
  void SmoothNail();

  // The status record drawn (found by UpdateNail), or null before the first.
  ToeFingerStatus* fingerStatus() const { return fingerStatus_; }
  engine::CircleCollider2D* TapCollider() const { return GetComponent<engine::CircleCollider2D>(); }
  engine::BoxCollider2D* NailCollider() const;
  engine::CapsuleCollider2D* CuttableNailCollider() const;

 protected:
  void OnStart() override;

 private:
  engine::Routine HideParticlesAfter(double seconds);
  ToeFingerStatus* fingerStatus_ = nullptr;
};
