#pragma once

namespace engine {
class Scene;
}

// The coin messages and the coin offer (the incentive pop-up), and the two gift panels: the free
// gift that drops in and opens on a tap, and the character gift that arrives on a scooter. The
// panels sit on a canvas of their own above the pages and start hidden; buttons of the pages show
// them (OpenFreeGift, OpenCharacterGift).
struct IncentiveLayout {
  static constexpr int kPanelOrder = 6;
  static constexpr int kIncentiveOrder = 8;
  static constexpr const char* kFreeGiftPanel = "FreeGiftPanel";
  static constexpr const char* kCharacterGiftPanel = "CharacterGiftPanel";

  static void Build(engine::Scene& scene);
  // Shows the free-gift / character-gift panel (does nothing while it is missing).
  static void OpenFreeGift();
  static void OpenCharacterGift();
};
