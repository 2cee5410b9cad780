#pragma once

#include <glm/glm.hpp>

#include "platform/Camera.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"

// Picks up the tool under the touch and drags it.
//
// Each frame: a press over a collider whose object is on LAYERS::TOOLS_LAYER picks that object
// up (a press anywhere else changes nothing); a release lets go. Each physics step while a tool
// is held: the tool moves 20 × step duration of the way towards the world point under the touch
// (40% per 0.02 s step) keeping its depth, then every DragTool on its object gets OnDragStep().
// So a press is followed by its first drag step in the next physics step, never in the press's
// own frame. Releasing leaves the tool where it is; each tool takes itself back.
class DragController : public engine::Component {
 public:
  // A tool is held.
  bool isDragging = false;
  // The tool held, or the last one held: release does not clear it.
  engine::Handle<engine::Transform> draggingObj;
  // The main camera, taken before the first frame.
  engine::Handle<engine::Camera> cam;
  // The world point under the touch, refreshed every physics step while a tool is held.
  glm::vec3 mousePos{0.0f};

  // Distance covered per second of physics steps, as a share of what remains.
  static constexpr float kFollowRate = 20.0f;

  // The pointer edges of one frame: what OnUpdate does with the frame's input. A press and a
  // release in the same call pick the tool up and let it go again, before any drag step.
  void HandlePointer(bool wentDown, bool released, glm::vec2 screenPosition);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

 private:
  engine::Camera* Cam();
  void Dispatch(engine::GameObject& tool);
};
