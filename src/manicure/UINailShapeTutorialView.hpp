#pragma once

#include "platform/Animator.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"

// The tutorial hand of the shaping panel. It makes sure the tutorial key exists, so the hand
// shows until the first nail has been shaped.
class UINailShapeTutorialView : public engine::Component {
 public:
  // Its own animator, taken before the first frame.
  engine::Handle<engine::Animator> anim;

 protected:
  void OnStart() override;
};
