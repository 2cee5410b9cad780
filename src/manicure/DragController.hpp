#pragma once

#include "platform/Component.hpp"

// Picks up the tool under the touch and drags it.
class DragController : public engine::Component {};
