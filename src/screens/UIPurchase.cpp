/*
 * Joins the two scrolling strips of the shop page to the purchase manager. On start it shows the
 * coin balance, moves each strip to the item named in the store, and then listens for snaps. A
 * snap onto an owned item goes to the manager; the manager's selection event comes back here and
 * either redraws the frames or plays the refusal. The page keeps no copy of the choice: positions
 * and frames are both worked out from the store.
 */
#include "screens/UIPurchase.hpp"

#include <string>

#include "economy/CoinWallet.hpp"
#include "economy/IncentivePopUp.hpp"
#include "economy/ItemInfo.hpp"
#include "economy/PurchaseManager.hpp"
#include "platform/Animator.hpp"
#include "platform/Engine.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "screens/UIGamePlay.hpp"
#include "services/AnalyticsService.hpp"
#include "services/SoundManager.hpp"
#include "util/ScrollSnapLayoutGroup.hpp"

void UIPurchase::OnEnable() {
  AnalyticsService::Report(AnalyticsService::PURCHASE_SCENE);
  engine::Handle<UIPurchase> self(this);
  // The callback holds a handle rather than a bare pointer, so it does nothing once the page is
  // gone.
  selectToken_ = PurchaseManager::OnSelectItem.Subscribe([self](ItemInfo& info, bool notEnough) {
    if (UIPurchase* page = self.Get()) page->OnSelectItem(info, notEnough);
  });
}

// Pairs with OnEnable: a disabled page no longer reacts to selections, while its strip
// subscriptions last until OnDestroy.
void UIPurchase::OnDisable() { PurchaseManager::OnSelectItem.Unsubscribe(selectToken_); }

void UIPurchase::OnStart() {
  const int balance = CoinWallet::GetBalance(CoinWallet::VIRTUAL_CURRENCY);
  UIGamePlayCurrency::UpdateCurrency(balance);
  UIPurchasePageCurrency::UpdateCurrency(balance);
  engine::Handle<UIPurchase> self(this);
  for (auto* group : {&playerGroup, &stickGroup}) {
    ScrollSnapLayoutGroup* strip = group->Get();
    if (!strip) continue;
    SetPositions(*strip);
    strip->gameObject().SetActive(true);
  }
  // Subscribed after the strips are positioned, so a snap raised by that first move cannot reach
  // OnStripSelect. A missing strip gets token 0.
  auto subscribe = [self](ScrollSnapLayoutGroup* strip) {
    return strip ? strip->OnSelect.Subscribe([self](engine::GameObject& item) {
      if (UIPurchase* page = self.Get()) page->OnStripSelect(item);
    })
                 : 0;
  };
  playerToken_ = subscribe(playerGroup.Get());
  stickToken_ = subscribe(stickGroup.Get());
  ShowSelection();
}

void UIPurchase::OnDestroy() {
  if (ScrollSnapLayoutGroup* strip = playerGroup.Get()) strip->OnSelect.Unsubscribe(playerToken_);
  if (ScrollSnapLayoutGroup* strip = stickGroup.Get()) strip->OnSelect.Unsubscribe(stickToken_);
}

void UIPurchase::SetPositions(ScrollSnapLayoutGroup& slg) {
  const std::vector<engine::GameObject*> items = slg.ItemObjects();
  if (items.empty()) return;
  // The first item's key stands for the whole strip, so the items of one strip must share it. The
  // store holds an object name under that key; when no item has that name, the strip stays where
  // it is.
  const ItemInfo* first = items.front()->GetComponent<ItemInfo>();
  if (!first) return;
  const std::string stored = engine().store().GetString(first->key);
  for (engine::GameObject* item : items) {
    if (item->name == stored) {
      slg.MoveTo(*item);
      return;
    }
  }
}

void UIPurchase::OnStripSelect(engine::GameObject& item) {
  ItemInfo* info = item.GetComponent<ItemInfo>();
  // Snapping onto an item that is not owned ends here, so scrolling past it never asks the manager
  // for anything.
  if (!info || !CoinWallet::IsPurchased(info->Id())) return;
  if (PurchaseManager* manager = PurchaseManager::Instance.Get()) manager->Select(*info, true);
}

void UIPurchase::OnSelectItem(ItemInfo&, bool notEnoughCurrency) {
  if (notEnoughCurrency) {
    NotEnoughVC();
    return;
  }
  // Read again from the store, not from the item passed in, so the new choice must be stored
  // before the event is raised.
  ShowSelection();
}

void UIPurchase::ShowSelection() {
  const struct {
    engine::Handle<ScrollSnapLayoutGroup>* strip;
    engine::Handle<engine::GameObject>* frame;
  } rows[] = {{&playerGroup, &playerSelectedFrame}, {&stickGroup, &stickSelectedFrame}};
  for (const auto& row : rows) {
    ScrollSnapLayoutGroup* strip = row.strip->Get();
    engine::GameObject* frame = row.frame->Get();
    if (!strip || !frame) continue;
    // Hidden before the search, so a strip with no matching item shows no frame.
    frame->SetActive(false);
    for (engine::GameObject* item : strip->ItemObjects()) {
      const ItemInfo* info = item->GetComponent<ItemInfo>();
      if (info && !info->key.empty() && engine().store().GetString(info->key) == item->name) {
        // The frame becomes a child of the item and scrolls with it; resetting position and scale
        // drops the offsets left from its previous parent.
        frame->transform().SetParent(&item->transform());
        frame->transform().SetLocalPosition(glm::vec3(0.0f));
        frame->transform().SetLocalScale(glm::vec3(1.0f));
        frame->SetActive(true);
      }
    }
  }
}

void UIPurchase::NotEnoughVC() {
  if (IncentivePopUp* popUp = IncentivePopUp::Instance.Get()) popUp->OpenCoinPopUp();
  // A second refusal during a shake stops the running one first, so two sequences never pull the
  // counter at once.
  if (notEnoughCurrencySequence.IsActive()) notEnoughCurrencySequence.Kill(false);
  if (engine::Transform* coins = coinRoot.Get()) {
    engine::TweenManager& tweens = engine().tweens();
    notEnoughCurrencySequence = tweens.Sequence();
    // Left to -9, right to 9, back to 0: three steps of 0.1 s, 0.3 s in all, ending at local x 0.
    notEnoughCurrencySequence.Append(tweens.MoveLocalX(*coins, -9.0f, 0.1f))
        .Append(tweens.MoveLocalX(*coins, 9.0f, 0.1f))
        .Append(tweens.MoveLocalX(*coins, 0.0f, 0.1f));
  }
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->notEnoughVC);
}

// Nothing has to finish before the page closes, so the answer is given at once.
void UIPurchase::OnUIDisabling(std::function<void(bool)> callback) {
  if (callback) callback(true);
}

void UIPurchasePageCurrency::UpdateCurrency(std::int32_t balance) {
  UIPurchasePageCurrency* display = Instance.Get();
  if (!display) return;
  if (engine::Label* text = display->currencyText.Get()) text->text = std::to_string(balance);
}

void UIPurchasePageCurrency::NotEnoughCurrency() {
  UIPurchasePageCurrency* display = Instance.Get();
  if (!display) return;
  if (engine::Animator* animator = display->anim.Get()) animator->SetTrigger("triggerNotEnoughRuby");
}
