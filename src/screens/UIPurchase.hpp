#pragma once

#include <cstdint>
#include <functional>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Tween.hpp"
#include "ui/UIDisabling.hpp"

namespace engine {
class Animator;
class Canvas;
class Label;
class Transform;
}  // namespace engine

class ItemInfo;
class ScrollSnapLayoutGroup;

// The item shop page: two snapping strips of items, the "player" strip (salon pets) and the
// "stick" strip (brush designs), bought with coins. A strip opens on its stored selection;
// snapping onto an owned item selects it; a tap on an item buys it when the coins reach, and
// otherwise opens the coin offer, shakes the coin counter and plays the refusal.
class UIPurchase : public engine::Component, public UIDisabling {
 public:
  static inline engine::InstanceSlot<UIPurchase> Instance;

  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::Label> currency;
  engine::Handle<engine::Animator> notEnoughVCAnim;
  int shakeStateHash = 0;
  engine::Handle<engine::Transform> coinRoot;
  engine::Sequence notEnoughCurrencySequence;
  engine::Handle<ScrollSnapLayoutGroup> playerGroup;
  engine::Handle<ScrollSnapLayoutGroup> stickGroup;
  // Set in the scene: shown on the selected item of each strip (moved there on every change).
  engine::Handle<engine::GameObject> playerSelectedFrame;
  engine::Handle<engine::GameObject> stickSelectedFrame;

  void SetPositions(ScrollSnapLayoutGroup& slg);
  void OnSelectItem(ItemInfo& info, bool notEnoughCurrency);
  void NotEnoughVC();
  void OnUIDisabling(std::function<void(bool)> isFinished) override;
  // Puts each strip's selected frame on its stored selection.
  void ShowSelection();

 protected:
  void OnCreate() override { Instance.Offer(this); }
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnStripSelect(engine::GameObject& item);

  int selectToken_ = 0;
  int playerToken_ = 0;
  int stickToken_ = 0;
};

// The coin counter of the item shop page.
class UIPurchasePageCurrency : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIPurchasePageCurrency> Instance;

  engine::Handle<engine::Label> currencyText;
  engine::Handle<engine::Animator> anim;

  static void UpdateCurrency(std::int32_t balance);
  static void NotEnoughCurrency();

 protected:
  void OnCreate() override { Instance.Offer(this); }
};

// Marks a category tab of the shop.
class UICategoryView : public engine::Component {
 public:
  engine::Handle<engine::GameObject> objectToActive;
};
