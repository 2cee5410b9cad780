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
