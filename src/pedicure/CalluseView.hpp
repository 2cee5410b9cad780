#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"

// One callus on the sole. Its object has the tag "Calluse", a sprite renderer and a circle or
// box collider.
class CalluseView : public engine::Component {
 public:
  // Shown when the callus is ground away.
  engine::Handle<engine::GameObject> particleEffect;

  // Grinds the callus away: dust, no collider any more, the callus fading out over a second.
  void DestroyMe();

 protected:
  void OnStart() override;
};
