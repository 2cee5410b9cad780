#pragma once

#include "platform/Component.hpp"

// The hand cream: a tool component with no fields and no behaviour of its own.
class CreamView : public engine::Component {};
