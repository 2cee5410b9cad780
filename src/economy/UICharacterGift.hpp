#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

namespace engine {
class Animator;
}

class ItemInfo;

// The character-gift panel: a gift box arrives on a scooter and opens to show a character. What
// the box holds (`info`) is given by whoever fills it before it opens; closing the panel selects
// that character, which must be owned by then.
class UICharacterGift : public engine::Component {
 public:
  static inline engine::InstanceSlot<UICharacterGift> Instance;

  // Set in the scene.
  engine::Handle<engine::GameObject> UIBackButton;
  engine::Handle<engine::GameObject> UIUseCoinButton;
  engine::Handle<engine::GameObject> UICharacterShowCase;
  engine::Handle<engine::GameObject> UICharacterMeshParent;
  engine::Handle<engine::GameObject> UICar;
  engine::Handle<engine::GameObject> UIGiftBox;
  engine::Handle<engine::GameObject> UIGiftBoxHolder;
  engine::Handle<engine::Animator> UIGiftBoxAnimator;
  // Confetti: switched on (from off) to play.
  engine::Handle<engine::GameObject> particle;
  bool isToClose = true;
  bool isFinished = false;
  engine::Handle<ItemInfo> info;

  static constexpr const char* kOpenTrigger = "triggerToOpen";

  // Opens the box once per showing of the panel.
  void OpenGiftBox();
  void ShowcaseCharacter() {}
  void Back();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Arrive();
  engine::Routine Opening();
};
