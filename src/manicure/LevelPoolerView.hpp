#pragma once

#include "platform/Component.hpp"

// Marks the level's tool pool in the scene; no fields and no behaviour.
class LevelPoolerView : public engine::Component {};
