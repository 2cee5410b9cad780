/*
 * Holds the automatic player's plays in one table, built on the first call and shared by reference
 * afterwards.
 */
#include "autoplay/AutoPlays.hpp"

#include "autoplay/plays/Plays.hpp"

const std::vector<AutoPlayEntry>& AutoPlays() {
  // Position decides when several objects are on screen: if PopUpCanvas is accepted while Brush
  // also shows, PopUpPlay runs and BrushPlay waits for a later reading. An entry with nullptr
  // takes the first active object of its name, so the entries below it get no turn while that
  // object is there.
  static const std::vector<AutoPlayEntry> plays = {
      {"PopUpCanvas", PopUpPlayWants, PopUpPlay},
      {"IncentiveCanvas", CoinMessageWants, CoinMessagePlay},
      {"FreeGiftPanel", FreeGiftPanelWants, FreeGiftPanelPlay},
      {"CharacterGiftPanel", CharacterGiftPanelWants, CharacterGiftPanelPlay},
      {"FreeGiftButton", TappableWants, FreeGiftPlay},
      {"CoinDisplay", CollectCoinsWants, CollectCoinsPlay},
      {"ShopButton", ShopWants, ShopPlay},
      {"ItemShopPage", ShopPageWants, ShopPagePlay},
      {"FreeGiftOffer", GiftOfferWants, GiftOfferPlay},
      {"PlayButton", MenuPlayWants, MenuPlay},
      {"NextClientButton", ResultPlayWants, ResultPlay},
      {"SpraySanitizer", SpraySanitizerPlayWants, SpraySanitizerPlay},
      {"HandSanitizer", nullptr, HandSanitizerPlay},
      {"CuticleMachine", nullptr, CuticleMachinePlay},
      {"Scissors", nullptr, ScissorPlay},
      {"Basin", nullptr, BasinPlay},
      {"BlisterRemover", nullptr, BlisterRemoverPlay},
      {"CallusRemover", nullptr, CallusRemoverPlay},
      {"UVLamp", nullptr, UVLampPlay},
      {"NailCliper", nullptr, NailCliperPlay},
      {"NailShapePanel", nullptr, NailShapingPlay},
      {"Brush", nullptr, BrushPlay},
      {"Indicator", IndicatorPlayWants, IndicatorPlay},
  };
  return plays;
}
