#pragma once

#include "platform/Component.hpp"

// Marks a progress bar object; no fields, no behaviour.
class UIProgressBar : public engine::Component {};
