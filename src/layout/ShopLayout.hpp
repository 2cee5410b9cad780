#pragma once

#include <string>
#include <vector>

#include "platform/Scene.hpp"
#include "platform/Sprite.hpp"

class CoinWallet;
class PurchaseManager;

// The item shop: its catalogue (salon pets for the "player" strip, brush designs for the
// "stick" strip; the first of each owned from the start, every other at 100 coins), the item
// templates the gifts can hand out, and the shop page.
struct ShopLayout {
  struct Item {
    std::string id;
    std::string sprite;
    const char* key;
  };

  // The stored selection of each strip.
  static constexpr const char* kPlayerKey = "last_player_saved_player";
  static constexpr const char* kStickKey = "last_player_saved_stick";
  // Where the item templates and pictures are found, before the item id.
  static constexpr const char* kItemPath = "Items/";
  static constexpr int kPrice = 100;

  static const std::vector<Item>& Items();
  // Fills the wallet's catalogue and the purchase manager's item templates and pictures.
  static void Configure(CoinWallet& wallet, PurchaseManager& manager);
  static engine::Template Page(const char* name);
};
