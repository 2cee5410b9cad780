#pragma once

#include <array>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Transform.hpp"

class NailView;

// The finished hand and foot of the client, shown when the level's last step is done. Showing
// it advances the stored progress to the next level (once), so the level counts as finished as
// soon as the result is on screen. Its object is inactive except while the result is shown.
class FinalResultView : public engine::Component {
 public:
  static inline engine::InstanceSlot<FinalResultView> instance;

  // Element k shows the finger (toe) record at position k.
  std::array<engine::Handle<NailView>, 5> handNailViews;
  std::array<engine::Handle<NailView>, 5> toeNailViews;
  engine::Handle<engine::SpriteRenderer> handSprite;
  engine::Handle<engine::SpriteRenderer> toeSprite;
  // The groups that slide in from above, and where they come to rest (local y).
  engine::Handle<engine::Transform> hand;
  engine::Handle<engine::Transform> toe;
  float handPrevYPos = 0.0f;
  float toeDefYPos = 0.0f;

  // Draws the result from the status records; the first call also advances the level.
  void UpdateResult();

 protected:
  void OnEnable() override;

 private:
  engine::Routine SlideHandIn();
  bool nextLevelDone = false;
};
