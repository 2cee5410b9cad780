/*
 * Turns normalised time into eased progress. Evaluate settles the end points itself and hands only
 * times strictly between 0 and 1 to Curve, whose switch picks one formula per ease. The polynomial
 * eases share the Pow helpers and the bounce eases share OutBounce, while the rest are written out
 * in place. Nothing here keeps state, so a result depends on the arguments alone.
 */
#include "platform/Easing.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the Back curves (about 10%), and the larger one the InOut form needs to overshoot
// by the same amount on each side.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Pow(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// Polynomial family of degree n.
float InPoly(float t, int n) { return Pow(t, n); }
// The In curve given a half turn about (0.5, 0.5). For t = 0.25 and n = 2 it gives 1 - 0.75² =
// 0.4375.
float OutPoly(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
// Each half is a full curve at half width and half height; both formulas give 0.5 at t = 0.5, so
// they join without a jump.
float InOutPoly(float t, int n) {
  return t < 0.5f ? Pow(2.0f * t, n) / 2.0f : 1.0f - Pow(2.0f - 2.0f * t, n) / 2.0f;
}

float OutBounce(float t) {
  // Four parabolic arcs of falling height; 7.5625 = 2.75², so the first arc reaches 1 at 1/2.75.
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    // Moving t to the arc's middle makes the added constant its lowest point. This arc ends 0.5 /
    // 2.75 either side, where n * t * t is 0.25, so it touches 1 at both ends; the later arcs work
    // alike.
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Needs t within 0..1, since outside it the Circ square roots can turn NaN. End points may be
// slightly off: InExpo at 0 would give 2^-10, about 0.001.
float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return (1.0f - std::cos(kPi * t)) / 2.0f;
    case Ease::InQuad: return InPoly(t, 2);
    case Ease::OutQuad: return OutPoly(t, 2);
    case Ease::InOutQuad: return InOutPoly(t, 2);
    case Ease::InCubic: return InPoly(t, 3);
    case Ease::OutCubic: return OutPoly(t, 3);
    case Ease::InOutCubic: return InOutPoly(t, 3);
    case Ease::InQuart: return InPoly(t, 4);
    case Ease::OutQuart: return OutPoly(t, 4);
    case Ease::InOutQuart: return InOutPoly(t, 4);
    case Ease::InQuint: return InPoly(t, 5);
    case Ease::OutQuint: return OutPoly(t, 5);
    case Ease::InOutQuint: return InOutPoly(t, 5);
    case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(10.0f - 20.0f * t)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (1.0f + std::sqrt(1.0f - Pow(2.0f - 2.0f * t, 2))) / 2.0f;
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float u = 2.0f * t;
      // At t = 0.5, u is 1 and v is -1, and both branches give 0.5 whatever the overshoot
      // constant.
      if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
      const float v = u - 2.0f;
      return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      // The power of two sets the swing's size and the sine its rhythm, one wave per 0.3 of t. The
      // 10.75 shift puts the sine at -1 when t = 1, so the curve ends on 1.
      return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
      return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
      const float s = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
      return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * s / 2.0f : std::exp2(10.0f - 20.0f * t) * s / 2.0f + 1.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // An out-of-range enum value (a corrupted or future ease) moves linearly rather than not at all.
  return t;
}

}  // namespace

// The first test is negated because comparisons with NaN are false; written as t <= 0 it would let
// NaN through to the curve.
float Evaluate(Ease ease, float t) {
  // Several curves only approach their end points (Expo, Elastic), and a tween must land exactly.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Curve(ease, t);
}

std::string_view EaseName(Ease ease) {
  // Indexed by the enum's value, so the order must match Ease. The assertion below catches a
  // missing name but not two swapped ones.
  static constexpr std::string_view kNames[] = {
      "Linear",
      "InSine", "OutSine", "InOutSine",
      "InQuad", "OutQuad", "InOutQuad",
      "InCubic", "OutCubic", "InOutCubic",
      "InQuart", "OutQuart", "InOutQuart",
      "InQuint", "OutQuint", "InOutQuint",
      "InExpo", "OutExpo", "InOutExpo",
      "InCirc", "OutCirc", "InOutCirc",
      "InBack", "OutBack", "InOutBack",
      "InElastic", "OutElastic", "InOutElastic",
      "InBounce", "OutBounce", "InOutBounce",
  };
  static_assert(sizeof(kNames) / sizeof(kNames[0]) == kEaseCount);
  const int i = static_cast<int>(ease);
  return (i >= 0 && i < kEaseCount) ? kNames[i] : std::string_view("Unknown");
}

}  // namespace engine
