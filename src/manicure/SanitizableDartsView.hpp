#pragma once

#include "platform/Component.hpp"

// Marks the parent of the germ marks in the hand scene; no fields and no behaviour.
class SanitizableDartsView : public engine::Component {};
