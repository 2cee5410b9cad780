#pragma once

#include "platform/Scene.hpp"

namespace engine {
class Scene;
}

// The page canvas with its loading panel and the page manager with every page template: the
// main menu, the manicure and pedicure screens, the final result page, the end-of-visit page and
// the item shop.
struct PageLayout {
  static constexpr const char* kMenu = "MenuPage";
  static constexpr const char* kManicure = "ManicureScreen";
  static constexpr const char* kPedicure = "PedicureScreen";
  static constexpr const char* kFinalResult = "FinalResultPage";
  static constexpr const char* kPurchase = "ItemShopPage";

  static void Build(engine::Scene& scene);

  static engine::Template ManicureScreen();
  static engine::Template PedicureScreen();
  // The finished hand and foot are in the world behind it; its button leads to the next client.
  static engine::Template FinalResultPage();
};
