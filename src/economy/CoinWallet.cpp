/*
 * Keeps coin balances and ownership as integers in the running engine's store: a balance under its
 * currency's id, and 1 under the id of an owned item. GiveProduct and Buy both start from
 * GetBalance, so a damaged negative balance counts as 0 for either. On success OnWalletChanged is
 * raised after the store has been written, so a listener already reads the new balance.
 */
#include "economy/CoinWallet.hpp"

#include <climits>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "services/LoaderService.hpp"

namespace {

engine::Store* CurrentStore() {
  engine::Engine* e = engine::Engine::Current();
  return e ? &e->store() : nullptr;
}

}  // namespace

void CoinWallet::OnStart() {
  if (Instance.Get() == this) OnWalletReady.Raise();
}

int CoinWallet::GetBalance(const std::string& id) {
  engine::Store* store = CurrentStore();
  if (!store) return 0;
  const int value = store->GetInt(id, 0);
  if (value < 0) {
    // No game write leaves a negative balance; a damaged one counts as empty and is repaired by
    // the next grant, never paid out.
    engine::Log::Write("Stored " + id + " = " + std::to_string(value) + " is below zero; counting it as 0");
    return 0;
  }
  return value;
}

void CoinWallet::GiveProduct(const std::string& id, int amount) {
  engine::Store* store = CurrentStore();
  if (!store) return;
  // The sum is taken in long long so that a balance of 2147483647 plus 1 reaches the check as
  // 2147483648 instead of overflowing.
  const long long next = static_cast<long long>(GetBalance(id)) + amount;
  if (next < 0 || next > INT_MAX) {
    engine::Log::Write("Refused to change " + id + " by " + std::to_string(amount) + ": the balance would be " +
                       std::to_string(next));
    OnWalletChanged.Raise(id, false);
    return;
  }
  store->SetInt(id, static_cast<int>(next));
  OnWalletChanged.Raise(id, true);
}

bool CoinWallet::IsPurchased(const std::string& id) {
  engine::Store* store = CurrentStore();
  return store && store->GetInt(id, 0) == 1;
}

const CoinItem* CoinWallet::FindItem(const std::string& id) {
  CoinWallet* wallet = Instance.Get();
  if (!wallet) return nullptr;
  for (const CoinItem& item : wallet->catalogue) {
    if (item.id == id && item.currencyType == CurrencyType::VIRTUAL) return &item;
  }
  return nullptr;
}

bool CoinWallet::Buy(const std::string& id) {
  LoaderService* loader = LoaderService::Instance.Get();
  if (loader) loader->Show();
  // Each way out of Buy goes through here, so the loader is hidden again before listeners hear the
  // result.
  auto done = [loader](const std::string& which, bool bought) {
    if (loader) loader->Hide();
    OnWalletChanged.Raise(which, bought);
    return bought;
  };
  engine::Store* store = CurrentStore();
  const CoinItem* item = FindItem(id);
  if (!store || !item) {
    engine::Log::Write("Nothing to buy under \"" + id + "\": no coin-priced item of that id");
    return done(id, false);
  }
  const int balance = GetBalance(item->virtualCurrencyID);
  // A negative price would add coins, so it is refused; a price equal to the balance is allowed
  // and leaves 0.
  if (item->price < 0 || balance < item->price) return done(item->id, false);
  // Both writes land in the same frame's commit: the item is never owned without being paid.
  store->SetInt(item->id, 1);
  store->SetInt(item->virtualCurrencyID, balance - item->price);
  return done(item->id, true);
}
