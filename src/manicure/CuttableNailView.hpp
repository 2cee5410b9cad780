#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/Sprite.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/SpriteRenderer.hpp"

// The long nail of a finger or toe before clipping, with its two shape masks. Its object carries
// the tag "Nail" and a capsule collider (the clipper's target).
//
// The nail keeps its own cut state, so it draws right whichever comes first: a restore that cuts
// it while its object has never been active, or its own creation.
class CuttableNailView : public engine::Component {
 public:
  // Set in the scene; no behaviour of the nail uses them.
  std::vector<engine::Handle<engine::GameObject>> NailParticles;
  // Draws the nail: `beforeCut` until it is cut, `afterCut` after, then inside the nail's masks
  // (those of its mask group: the layout puts `mask` there).
  engine::Handle<engine::SpriteRenderer> before;
  // The shape mask of the nail drawing.
  engine::Handle<engine::SpriteMask> after;
  // The second shape mask; the nail file shrinks its object's scale.
  engine::Handle<engine::SpriteMask> mask;
  engine::Sprite afterCut;
  engine::Sprite beforeCut;
  // Clipping and filing particles, shown for a second by a cut or a new shape.
  engine::Handle<engine::GameObject> particleEffect;

  // Switches the nail's own capsule collider off and shows the clipped nail; with `needPE` the
  // particles show for one second.
  void Cut(bool needPE);
  // Gives both masks the shape `shape`; with `needPE` the particles show for one second.
  void SetNailShape(const engine::Sprite& shape, bool needPE);

  bool IsCut() const { return isCut; }
  // The shape last given (empty until one is).
  const engine::Sprite& Shape() const { return shape_; }

 protected:
  void OnCreate() override;

 private:
  void ShowNail();
  void ShowParticles();
  engine::Routine HideParticlesAfter(double seconds);

  bool isCut = false;
  engine::Sprite shape_;
  engine::RoutineHandle particlesRoutine_;
};
