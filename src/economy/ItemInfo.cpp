/*
 * Shows the lock while the item is unowned and passes taps to PurchaseManager with buying allowed.
 */
#include "economy/ItemInfo.hpp"

#include "economy/CoinWallet.hpp"
#include "economy/PurchaseManager.hpp"

void ItemInfo::OnStart() {
  if (engine::GameObject* lock = locker.Get()) lock->SetActive(!CoinWallet::IsPurchased(Id()));
}

void ItemInfo::Select() {
  if (PurchaseManager* manager = PurchaseManager::Instance.Get()) manager->Select(*this, false);
}
