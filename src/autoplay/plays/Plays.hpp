#pragma once

#include "autoplay/AutoPlayer.hpp"

namespace engine {
class GameObject;
}

// One play per file in this folder, named after what it plays.

// Pages and pop-ups.
bool MenuPlayWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask MenuPlay(AutoPlayer& player, engine::GameObject& seen);
bool PopUpPlayWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask PopUpPlay(AutoPlayer& player, engine::GameObject& seen);
bool ResultPlayWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask ResultPlay(AutoPlayer& player, engine::GameObject& seen);

// The shell between levels: gifts, coins, the item shop.
// A button that is on screen and can be tapped.
bool TappableWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask FreeGiftPlay(AutoPlayer& player, engine::GameObject& seen);
bool FreeGiftPanelWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask FreeGiftPanelPlay(AutoPlayer& player, engine::GameObject& seen);
bool GiftOfferWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask GiftOfferPlay(AutoPlayer& player, engine::GameObject& seen);
bool CoinMessageWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask CoinMessagePlay(AutoPlayer& player, engine::GameObject& seen);
bool CharacterGiftPanelWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask CharacterGiftPanelPlay(AutoPlayer& player, engine::GameObject& seen);
bool CollectCoinsWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask CollectCoinsPlay(AutoPlayer& player, engine::GameObject& seen);
bool ShopWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask ShopPlay(AutoPlayer& player, engine::GameObject& seen);
bool ShopPageWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask ShopPagePlay(AutoPlayer& player, engine::GameObject& seen);

// Fingers and toes whose indicator asks for work: a tap zooms onto them.
bool IndicatorPlayWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask IndicatorPlay(AutoPlayer& player, engine::GameObject& seen);

// Tools.
AutoTask HandSanitizerPlay(AutoPlayer& player, engine::GameObject& tool);
// The sanitising step's choice of bottle (while germ marks are left), and the spray.
bool SpraySanitizerPlayWants(AutoPlayer& player, engine::GameObject& seen);
AutoTask SpraySanitizerPlay(AutoPlayer& player, engine::GameObject& tool);
AutoTask CuticleMachinePlay(AutoPlayer& player, engine::GameObject& tool);
AutoTask ScissorPlay(AutoPlayer& player, engine::GameObject& tool);
AutoTask BasinPlay(AutoPlayer& player, engine::GameObject& basin);
AutoTask BlisterRemoverPlay(AutoPlayer& player, engine::GameObject& tool);
AutoTask CallusRemoverPlay(AutoPlayer& player, engine::GameObject& tool);
AutoTask UVLampPlay(AutoPlayer& player, engine::GameObject& lamp);
AutoTask NailCliperPlay(AutoPlayer& player, engine::GameObject& tool);
// The shaping step's finger panel with its shape shop and file.
AutoTask NailShapingPlay(AutoPlayer& player, engine::GameObject& panel);
AutoTask BrushPlay(AutoPlayer& player, engine::GameObject& tool);
