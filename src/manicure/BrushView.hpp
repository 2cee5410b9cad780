#pragma once

#include <glm/glm.hpp>

#include "manicure/DragTool.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Transform.hpp"

class NailView;

// The nail polish brush of the painting step, on the finger (or toe) the camera is on. While it
// is held, every movement of its tip over a nail of more than 0.008 world units leaves a paint
// stamp in the brush colour under that nail's brushSpawner; the 71st stamp since the last finger
// change (or since this brush came) marks the finger painted in the current colour, and every
// stamp after that writes the colour again. The brush never leaves by itself: the step ends
// through the painting panel.
//
// States: waiting (scale 0.8, turned initRotation) → held (scale 1, upright) → waiting again on
// release.
class BrushView : public engine::Component, public DragTool {
 public:
  static inline engine::InstanceSlot<BrushView> instance;

  // The brush tip: the point that paints.
  engine::Handle<engine::Transform> rayPoint;
  // Set in the scene; nothing reads it.
  engine::Handle<engine::SpriteRenderer> sprite;
  // One paint stamp; the first sprite renderer in its tree takes the colour.
  engine::Template brushTemplate;
  // Set in the scene; the stamp size comes from the brush controller.
  float brushSize = 1.0f;
  engine::Color brushColor = engine::kWhite;
  bool isDragging = false;
  // Stamps made since the last reset (a finger change, a finish, a new brush).
  int brushCount = 0;
  // Resting local rotation, degrees.
  glm::vec3 initRotation{0.0f, 0.0f, 50.0f};
  // The tip's world position at the last counted movement.
  glm::vec3 prevPos{0.0f};
  // The bristles' paint, tinted with the current brush colour so the player sees it; may be
  // absent.
  engine::Handle<engine::SpriteRenderer> paint;

  // One physics step of painting.
  void Dragging();

  DragOrder GetDragOrder() const override { return DragOrder::Brush; }
  void OnDragStep() override { Dragging(); }

  // Strictly more stamps than this paint the finger.
  static constexpr int kStampsToPaint = 70;
  // A tip movement must be longer than this (world units) to leave a stamp.
  static constexpr float kStampSpacing = 0.008f;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void Stamp(NailView& nail, glm::vec2 at);
  // The current finger or toe is painted in the brush colour; the panel checks the step.
  void PaintCurrentFinger();
};
