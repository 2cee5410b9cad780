#pragma once

#include "platform/Component.hpp"

// One germ mark on the hand, removed by the sanitizer.
class DartView : public engine::Component {};
