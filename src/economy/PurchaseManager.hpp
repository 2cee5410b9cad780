#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Scene.hpp"
#include "platform/Sprite.hpp"
#include "util/ObservedList.hpp"

class ItemInfo;

// Turns a tap on a shop item into selecting, buying or refusing it, and remembers the last
// selected item of each item group (under the group's ItemInfo key).
class PurchaseManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<PurchaseManager> Instance;

  // (item, notEnoughCurrency): raised after a selection or a purchase (false), or when the
  // balance cannot pay (true).
  using OnSelect = CallbackList<ItemInfo&, bool>;
  static inline OnSelect OnSelectItem;
  static constexpr const char* last_player_saved = "last_player_saved_";
  // Below this balance nothing is bought.
  static constexpr int kMinimumBalanceToBuy = 100;
  // The items owned from the start.
  static constexpr const char* kFirstPlayer = "char0";
  static constexpr const char* kFirstStick = "stick0";

  std::vector<std::string> notPurchasedItemList;
  // Set in the scene: the loadable item templates and pictures, by path followed by item id.
  std::map<std::string, engine::Template> itemTemplates;
  std::map<std::string, engine::Sprite> itemSprites;

  // Owned: selects it. Not owned and `ignoreBuying`: nothing. Otherwise buys it, when the
  // balance reaches 100 and the price; a purchase that cannot be paid changes nothing and is
  // answered as "not enough coins".
  void Select(ItemInfo& info, bool ignoreBuying);
  void Unlock(ItemInfo& info);
  void Lock(ItemInfo& info);
  void CheckLockUnlock(const std::vector<engine::GameObject*>& infos);
  void SetLastSelectedItem(ItemInfo& info);
  std::string GetLastSelectedItem(const std::string& key, const std::string& defaultItem) const;
  engine::GameObject* GetLastSelectedItem(const std::vector<engine::GameObject*>& infos, const std::string& key) const;
  std::string GetCurrentItemId(const std::string& key, const std::string& defaultItem);

  // Item loading by path + id.
  const engine::Template* GetCurrentItemInfo(const std::string& path, const std::string& key,
                                             const std::string& defaultItem) const;
  const engine::Template* GetObjectFromResource(const std::string& path, const std::string& key,
                                                const std::string& itemId) const;
  std::optional<engine::Sprite> GetTextureFromResource(const std::string& path, const std::string& key,
                                                       const std::string& itemId) const;
  const engine::Template* GetItemInfo(const std::string& path, const std::string& itemId, const std::string& key) const;

  // The balance reaches 100 and some catalogue item is not owned yet.
  bool IsCharacterAvailable() const;
  // Buys a random unowned catalogue item and makes a copy of its template (path + id) under
  // `parent`; the copy's ItemInfo, or null when nothing could be bought or there is no template.
  ItemInfo* UnlockRandomCharacter(const std::string& path, const std::string& key, engine::Transform* parent = nullptr);

 protected:
  void OnCreate() override { Instance.Offer(this); }
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnWalletReady();
  void OnWalletChanged();

  int readyToken_ = 0;
  int changedToken_ = 0;
};
