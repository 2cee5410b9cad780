#pragma once

#include "platform/Color.hpp"
#include "platform/Component.hpp"

// Colours from 0..255 channel values.
class Colors : public engine::Component {
 public:
  static engine::Color RGBA(float r, float g, float b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  static engine::Color RGB(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
  // `color` with its alpha replaced by a / 255.
  static engine::Color Alpha(engine::Color color, float a) {
    color.a = a / 255.0f;
    return color;
  }
};
