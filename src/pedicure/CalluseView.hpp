#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Sprite.hpp"

// One callus on the sole. Its object has the tag "Calluse", a sprite renderer and a circle or
// box collider.
class CalluseView : public engine::Component {
 public:
  // Shown when the callus is ground away.
  engine::Handle<engine::GameObject> particleEffect;

  // What the callus looks like as it wears away: full, half worn, the last flakes.
  std::vector<engine::Sprite> wearStages;

  // Grinds the callus away: dust, no collider any more, the callus fading out over a second.
  void DestroyMe();
  // Shows how far the grinding has got (0 = untouched, 1 = about to go).
  void ShowWear(float fraction);

 protected:
  void OnStart() override;
};
