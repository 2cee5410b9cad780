#pragma once

#include "platform/Animator.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"

class UINailShopView;

// The finger panel of the shaping steps: the button that opens the nail-shape shop with an
// arrow at it until a shape is chosen (manicure only), the one-time tutorial hand that shows the
// rubbing, and the moves to the next unshaped finger (toe) and back to the whole hand (foot).
class UINailShapeView : public engine::Component {
 public:
  engine::Handle<UINailShopView> uiNailShopView;
  engine::Handle<engine::GameObject> arrowIndicator;
  engine::Handle<engine::GameObject> nailShopButton;
  // The tutorial hand's animator: bool "MoveFill" while it shows the rubbing.
  engine::Handle<engine::Animator> tutorialAnim;

  void ShowShop();
  void HideShop();
  void Back();
  // Zooms onto the first unshaped finger (toe) in finger order; when every one is shaped, the
  // step is complete and the game moves on.
  void GoNextFinger();

  // The tutorial hand's object, or null.
  engine::GameObject* TutorialObject() const;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
};
