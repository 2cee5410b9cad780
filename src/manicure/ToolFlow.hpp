#pragma once

#include "services/SoundManager.hpp"

class FrontToeView;
class FullHandView;
struct Step;

// What the tools shared by the hand and the foot ask of the game around them.
namespace ToolFlow {

// The current step of the procedure being played: the manicure's while a manicure is played,
// the pedicure's while a pedicure is; null otherwise (or without a level controller).
Step* PlayedStep();
// The played step exists and is complete.
bool PlayedStepComplete();
// The whole hand of the manicure and the front of the foot of the pedicure (null when the scene
// has none).
FullHandView* Hand();
FrontToeView* FrontToe();
// Plays one of the sound manager's slots, when there is a manager.
void Play(SoundManager::Source SoundManager::*slot);

}  // namespace ToolFlow
