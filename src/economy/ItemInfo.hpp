#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"

// An item of the item shop: the item id is its object's name. Items of one strip share `key`,
// the store key that remembers the strip's last selected item.
class ItemInfo : public engine::Component {
 public:
  // Set in the scene.
  std::string key;
  // The lock overlay, shown while the item is not owned.
  engine::Handle<engine::GameObject> locker;
  engine::Handle<engine::Transform> holder;

  const std::string& Id() const { return gameObject().name; }
  // The tap on the item: select it when owned, else buy it (PurchaseManager::Select(this, false)).
  void Select();

 protected:
  void OnStart() override;
};
