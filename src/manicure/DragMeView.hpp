#pragma once

#include "platform/Component.hpp"

// Marks a draggable object in the scene; no fields and no behaviour.
class DragMeView : public engine::Component {};
