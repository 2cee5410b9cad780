#pragma once

#include "platform/Component.hpp"

// The hangnails of one finger.
class HangnailsView : public engine::Component {};
