#pragma once

#include <array>
#include <cstdint>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

namespace engine {
class Animator;
class Label;
}  // namespace engine

// The free-gift panel: a gift box drops in, opens on a tap and pays a few coins. Opening it
// takes the free gift (the time and the first-time flag are stored before the box opens), so the
// box opens once per showing of the panel however often it is tapped.
class UIFreeGift : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIFreeGift> Instance;

  // Set in the scene.
  engine::Handle<engine::GameObject> backButton;
  engine::Handle<engine::GameObject> tutorial;
  engine::Handle<engine::GameObject> UIGiftBox;
  engine::Handle<engine::GameObject> UIGiftBoxHolder;
  engine::Handle<engine::Label> UIGiftValue;
  // What frames the amount (its card); shown and hidden with the amount text.
  engine::Handle<engine::GameObject> amountHolder;
  // Coins bursting out of the box: switched on (from off) to play.
  engine::Handle<engine::GameObject> coinParticleSystem;
  // Trigger "triggerToOpen" lifts the lid.
  engine::Handle<engine::Animator> UIGiftBoxAnimator;
  engine::Handle<engine::Animator> UIGiftValueAnimator;
  bool isToClose = true;
  std::array<std::int32_t, 2> giftvalues{20, 20};

  static constexpr const char* kOpenTrigger = "triggerToOpen";

  void OpenGiftBox();
  // Plays the click when the panel may close (the layout then closes it).
  void Back();
  // The box has been opened in this showing of the panel.
  bool Opened() const { return opened_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DropIn();
  engine::Routine Opening();

  bool opened_ = false;
};
