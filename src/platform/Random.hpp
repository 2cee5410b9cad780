#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's seedable random source (--seed); all game randomness goes through it so a seeded
// run replays exactly. The generator (64-bit Mersenne Twister) is the same in every standard
// library, but the library's distributions are not, so the mapping to ranges is our own: the same
// seed gives the same clients and choices with libstdc++ on the desktop and libc++ on Android.
class Random {
 public:
  explicit Random(uint64_t seed = 5489u) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  // Integer in [minInclusive, maxExclusive), every value equally likely; minInclusive when the
  // range is empty.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(Below(span)));
  }
  // Float in [min, max].
  float Range(float min, float max) {
    if (max <= min) return min;
    const float value = min + (max - min) * Unit();
    // Rounding of the product may land a hair past max.
    return value > max ? max : value;
  }
  // Float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

  // The raw 64-bit draw the ranges are made from.
  uint64_t Next() { return engine_(); }

 private:
  // Uniform in [0, span): the draws that would favour low values (the last partial block of
  // 2^64) are rejected and drawn again.
  uint64_t Below(uint64_t span) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return draw % span;
  }
  // 24 random bits (a float's precision) over [0, 1], both ends included.
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1u); }

  std::mt19937_64 engine_;
};

}  // namespace engine
