#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"

// One hangnail: a torn bit of skin at the side of a nail. Its object carries the tag "HangNail"
// and a circle collider (what the scissors' blades find). The part that stays on the finger and
// the loose part that drops off when it is cut are both drawn in the client's skin; the loose
// part has a rigid body that rests without gravity until the cut.
class HangnailView : public engine::Component {
 public:
  // Each with a sprite renderer; the fall part also with a Rigidbody2D.
  engine::Handle<engine::GameObject> stackPart;
  engine::Handle<engine::GameObject> fallPart;

  // The loose part drops and fades after the part that stays; the collider goes off at once.
  void Cut();
  bool IsCut() const { return isCut_; }

  static constexpr float kStackFadeSeconds = 0.8f;
  static constexpr float kFallFadeSeconds = 0.5f;

 private:
  bool isCut_ = false;
};
