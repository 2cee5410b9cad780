#include "screens/UISelectedItemView.hpp"

#include "economy/CoinWallet.hpp"
#include "economy/PurchaseManager.hpp"
#include "platform/ui/Image.hpp"

void UISelectedItemView::Refresh() {
  PurchaseManager* manager = PurchaseManager::Instance.Get();
  engine::Image* picture = image.Get();
  if (!manager || !picture) return;
  std::string id = manager->GetLastSelectedItem(key, defaultItem);
  // A stored choice that is not owned (an edited store) shows the default instead.
  if (!CoinWallet::IsPurchased(id)) id = defaultItem;
  if (auto sprite = manager->GetTextureFromResource(path, key, id)) picture->sprite = *sprite;
}
