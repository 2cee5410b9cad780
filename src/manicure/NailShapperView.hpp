#pragma once

#include <glm/glm.hpp>

#include "manicure/DragTool.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/Transform.hpp"

class UINailShapeView;
namespace engine {
class AudioSource;
}

// The nail file of the shaping steps, one finger (toe) at a time. In the manicure it stays
// locked (its capsule colliders off, so it cannot be picked up) until a shape has been chosen in
// the shape shop. Rubbed sideways over the nail, every 0.1 s of rubbing is one stroke, and each
// stroke shrinks the nail's filing mask; a stroke that starts with the mask already narrower
// than scale 1 finishes the nail, and 0.2 s later the panel moves the camera on to the next
// unshaped nail. The file fades its own looping rasp in while it rubs and out when it stops.
class NailShapperView : public engine::Component, public DragTool {
 public:
  bool isDragging = false;
  // A stroke is being measured: prevPos has been taken.
  bool mouseDown = false;
  // The working point; it must be over a nail.
  engine::Handle<engine::Transform> rayPoint;
  engine::Handle<engine::GameObject> indicator;
  // The file has been unlocked for this step.
  bool isNailShapeSelected = false;
  // Rubbing seconds of the current stroke.
  float time = 0.0f;
  // Pointer position (screen pixels) at the last counted movement.
  glm::vec3 prevPos{0.0f};
  // The open finger panel, taken when the file is enabled.
  engine::Handle<UINailShapeView> uINailShapeView;
  // Filing dust; its particle system is played and stopped.
  engine::Handle<engine::GameObject> particles;

  // How far each stroke shrinks the mask: the hand's nails and the smaller toe nails.
  static constexpr float kManicureStroke = 0.15f;
  static constexpr float kPedicureStroke = 0.07f;

  // One physics step of filing.
  void Dragging();

  DragOrder GetDragOrder() const override { return DragOrder::NailShapper; }
  void OnDragStep() override { Dragging(); }

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::AudioSource* Audio() const;
  void FadeAudio(float volume, float seconds);
  void PlayDust(bool play);
  // The tutorial hand of the open panel, or null.
  engine::GameObject* Tutorial() const;
  void Stroke();
  engine::Routine HideTutorialAfter(double seconds);
  engine::Routine NextFingerAfter(double seconds);
};
