#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "util/ObservedList.hpp"

// A currency the wallet knows: its balance lives in the store under `id`.
struct VirtualCurrency {
  std::string id;
};

enum class CurrencyType : std::int32_t { NONE = 0, VIRTUAL = 1 };

// One catalogue entry: an item bought with coins.
struct CoinItem {
  std::string id;
  CurrencyType currencyType = CurrencyType::VIRTUAL;
  std::int32_t price = 0;
  std::string virtualCurrencyID;
};

// The coin wallet: balances and owned items, all kept in the store (so they survive restarts),
// and the catalogue of coin-priced items. Every operation is class-wide and works on the running
// engine's store; Buy needs the registered wallet for its catalogue.
//
// Balances never go below zero: a grant that would leave a negative balance (or overflow) is
// refused, and a purchase the balance cannot pay stores nothing.
class CoinWallet : public engine::Component {
 public:
  static inline engine::InstanceSlot<CoinWallet> Instance;

  static constexpr const char* VIRTUAL_CURRENCY = "VIRTUAL_CURRENCY";

  // Set in the scene.
  std::vector<VirtualCurrency> currencies;
  std::vector<CoinItem> catalogue;

  // Raised once by each wallet when it has started (before the first frame of its scene).
  static inline CallbackList<> OnWalletReady;
  // Raised after every grant and every purchase attempt: (id, success).
  static inline CallbackList<const std::string&, bool> OnWalletChanged;

  // The integer stored under `id`; 0 when missing, and 0 for a damaged negative value.
  static int GetBalance(const std::string& id);
  // Stores GetBalance(id) + amount under `id` and raises OnWalletChanged(id, true). A grant that
  // would take the balance below zero or past the largest integer stores nothing and raises
  // OnWalletChanged(id, false).
  static void GiveProduct(const std::string& id, int amount);
  // True exactly when the integer stored under `id` is 1.
  static bool IsPurchased(const std::string& id);
  // Buys the first VIRTUAL catalogue entry named `id` (exactly). True when bought; false, with
  // nothing stored, when the balance is short or no such entry exists.
  static bool Buy(const std::string& id);
  // The catalogue entry that Buy would use, or null.
  static const CoinItem* FindItem(const std::string& id);

 protected:
  void OnCreate() override { Instance.Offer(this); }
  void OnStart() override;
};
