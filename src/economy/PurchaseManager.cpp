/*
 * Carries out shop choices against CoinWallet: a tap ends in a selection, a purchase or a refusal,
 * and OnSelectItem reports selections and refusals for lack of coins. The selected id is kept in
 * the engine's store under the group's key, and the lookups turn ids into scene objects, templates
 * or sprites. Wallet notifications arrive in two stages: the ready one grants the starter items
 * and hooks up the changed one, which refreshes the coin counters.
 */
#include "economy/PurchaseManager.hpp"

#include "economy/CoinWallet.hpp"
#include "economy/ItemInfo.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "screens/UIGamePlay.hpp"
#include "screens/UIPurchase.hpp"
#include "services/AdService.hpp"
#include "services/SoundManager.hpp"

// The token guard keeps a second enable from subscribing twice, since disabling does not
// unsubscribe. The callback holds a handle rather than `this`, so it does nothing once the
// component is gone.
void PurchaseManager::OnEnable() {
  if (readyToken_ != 0) return;
  engine::Handle<PurchaseManager> self(this);
  readyToken_ = CoinWallet::OnWalletReady.Subscribe([self] {
    if (PurchaseManager* m = self.Get()) m->OnWalletReady();
  });
}

void PurchaseManager::OnStart() {
  if (!CoinWallet::IsPurchased(kFirstPlayer)) CoinWallet::GiveProduct(kFirstPlayer, 1);
}

void PurchaseManager::OnDestroy() {
  // The notifications are class-wide and outlive the scene.
  CoinWallet::OnWalletReady.Unsubscribe(readyToken_);
  CoinWallet::OnWalletChanged.Unsubscribe(changedToken_);
}

void PurchaseManager::OnWalletReady() {
  // Should ready be raised again, the token prevents a second subscription. Subscribing comes
  // before the grants below, so changes they announce can reach the counters.
  if (changedToken_ == 0) {
    engine::Handle<PurchaseManager> self(this);
    changedToken_ = CoinWallet::OnWalletChanged.Subscribe([self](const std::string&, bool) {
      if (PurchaseManager* m = self.Get()) m->OnWalletChanged();
    });
  }
  if (!CoinWallet::IsPurchased(kFirstPlayer)) CoinWallet::GiveProduct(kFirstPlayer, 1);
  if (!CoinWallet::IsPurchased(kFirstStick)) CoinWallet::GiveProduct(kFirstStick, 1);
  if (AdService* ads = AdService::Instance.Get()) ads->Init();
}

void PurchaseManager::OnWalletChanged() {
  const int balance = CoinWallet::GetBalance(CoinWallet::VIRTUAL_CURRENCY);
  UIGamePlayCurrency::UpdateCurrency(balance);
  UIPurchasePageCurrency::UpdateCurrency(balance);
}

void PurchaseManager::Select(ItemInfo& info, bool ignoreBuying) {
  // Taken first because buying runs code that may destroy the item; after Buy, `info` is touched
  // only once this handle is found alive.
  engine::Handle<ItemInfo> item(&info);
  if (CoinWallet::IsPurchased(info.Id())) {
    Unlock(info);
    SetLastSelectedItem(info);
  } else {
    if (ignoreBuying) return;
    const CoinItem* entry = CoinWallet::FindItem(info.Id());
    const int balance = CoinWallet::GetBalance(CoinWallet::VIRTUAL_CURRENCY);
    if (!entry) {
      engine::Log::Write("Shop item " + info.Id() + " has no coin price; it cannot be bought");
      return;
    }
    // Both limits must be met: 90 coins cannot buy an item priced 50, being under the minimum, and
    // 120 cannot buy one priced 150.
    if (balance < kMinimumBalanceToBuy || balance < entry->price) {
      OnSelectItem.Raise(info, true);
      return;
    }
    // Only a purchase that went through unlocks and selects the item.
    if (!CoinWallet::Buy(info.Id())) {
      OnSelectItem.Raise(info, true);
      return;
    }
    if (!item) return;
    Unlock(info);
    SetLastSelectedItem(info);
    if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->celebrate);
  }
  if (item) OnSelectItem.Raise(info, false);
}

void PurchaseManager::Unlock(ItemInfo& info) {
  if (engine::GameObject* lock = info.locker.Get()) lock->SetActive(false);
}

void PurchaseManager::Lock(ItemInfo& info) {
  if (engine::GameObject* lock = info.locker.Get()) lock->SetActive(true);
}

void PurchaseManager::CheckLockUnlock(const std::vector<engine::GameObject*>& infos) {
  for (engine::GameObject* object : infos) {
    ItemInfo* info = object ? object->GetComponent<ItemInfo>() : nullptr;
    if (!info) continue;
    if (CoinWallet::IsPurchased(info->Id())) {
      Unlock(*info);
    } else {
      Lock(*info);
    }
  }
}

void PurchaseManager::SetLastSelectedItem(ItemInfo& info) {
  // An item without a group key can be selected, but nothing is remembered for it.
  if (info.key.empty()) return;
  engine().store().SetString(info.key, info.Id());
}

// An empty stored id counts as no selection. The default is returned without being stored, unlike
// in GetCurrentItemId.
std::string PurchaseManager::GetLastSelectedItem(const std::string& key, const std::string& defaultItem) const {
  const std::string stored = engine().store().GetString(key);
  return stored.empty() ? defaultItem : stored;
}

// Looks for the object named like the stored id. Without a match the first entry is returned as it
// stands, so callers must be ready for null.
engine::GameObject* PurchaseManager::GetLastSelectedItem(const std::vector<engine::GameObject*>& infos,
                                                          const std::string& key) const {
  const std::string stored = engine().store().GetString(key);
  for (engine::GameObject* object : infos) {
    if (object && object->name == stored) return object;
  }
  return infos.empty() ? nullptr : infos.front();
}

std::string PurchaseManager::GetCurrentItemId(const std::string& key, const std::string& defaultItem) {
  const std::string stored = engine().store().GetString(key);
  if (!stored.empty()) return stored;
  engine().store().SetString(key, defaultItem);
  return defaultItem;
}

const engine::Template* PurchaseManager::GetCurrentItemInfo(const std::string& path, const std::string& key,
                                                            const std::string& defaultItem) const {
  return GetObjectFromResource(path, key, GetLastSelectedItem(key, defaultItem));
}

// The map key is path and id joined with nothing between, so the path brings its own separator:
// "items/" and "char0" find "items/char0". An entry holding an empty template counts as missing.
// The pointer refers into itemTemplates and lasts only as long as that entry.
const engine::Template* PurchaseManager::GetObjectFromResource(const std::string& path, const std::string&,
                                                               const std::string& itemId) const {
  auto it = itemTemplates.find(path + itemId);
  return it == itemTemplates.end() || !it->second ? nullptr : &it->second;
}

std::optional<engine::Sprite> PurchaseManager::GetTextureFromResource(const std::string& path, const std::string&,
                                                                      const std::string& itemId) const {
  auto it = itemSprites.find(path + itemId);
  if (it == itemSprites.end()) return std::nullopt;
  return it->second;
}

const engine::Template* PurchaseManager::GetItemInfo(const std::string& path, const std::string& itemId,
                                                     const std::string& key) const {
  return GetObjectFromResource(path, key, itemId);
}

bool PurchaseManager::IsCharacterAvailable() const {
  if (CoinWallet::GetBalance(CoinWallet::VIRTUAL_CURRENCY) < kMinimumBalanceToBuy) return false;
  const CoinWallet* wallet = CoinWallet::Instance.Get();
  if (!wallet) return false;
  for (const CoinItem& item : wallet->catalogue) {
    if (item.currencyType == CurrencyType::VIRTUAL && !CoinWallet::IsPurchased(item.id)) return true;
  }
  return false;
}

ItemInfo* PurchaseManager::UnlockRandomCharacter(const std::string& path, const std::string&, engine::Transform* parent) {
  notPurchasedItemList.clear();
  if (const CoinWallet* wallet = CoinWallet::Instance.Get()) {
    for (const CoinItem& item : wallet->catalogue) {
      if (item.currencyType == CurrencyType::VIRTUAL && !CoinWallet::IsPurchased(item.id)) {
        notPurchasedItemList.push_back(item.id);
      }
    }
  }
  if (notPurchasedItemList.empty()) return nullptr;
  // Each unowned item has one slot in the list; the index relies on Range leaving out its upper
  // bound.
  const std::string id =
      notPurchasedItemList[static_cast<size_t>(engine().random().Range(0, static_cast<int>(notPurchasedItemList.size())))];
  const engine::Template* recipe = GetObjectFromResource(path, "", id);
  // Nothing is paid for an item that cannot be shown.
  if (!recipe) {
    engine::Log::Write("No item template at " + path + id + "; nothing unlocked");
    return nullptr;
  }
  // Buy has the last word on payment, and a refusal leaves no copy in the scene.
  if (!CoinWallet::Buy(id)) return nullptr;
  engine::GameObject& copy = scene().Instantiate(*recipe, parent);
  // ItemInfo::Id reads the object's name, so the copy must carry the id to be recognised as the
  // item just bought.
  copy.name = id;
  return copy.GetComponent<ItemInfo>();
}
