#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Easing curves for tweens. Each maps normalised time t in 0..1 to progress; progress is exactly
// 0 at t = 0 and exactly 1 at t = 1, and may leave 0..1 in between (Back and Elastic overshoot).
// In* starts slowly, Out* ends slowly, InOut* does both and is point-symmetric about (0.5, 0.5).
enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease every tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// One past the last ease, for loops over every curve.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Progress of `ease` at t. t is clamped to 0..1 (NaN reads as 0), so callers may pass raw ratios.
float Evaluate(Ease ease, float t);

// The curve's name as written in the enum ("OutQuad"), for logs and test messages.
std::string_view EaseName(Ease ease);

}  // namespace engine
