#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace engine {

// A partial of a tone: frequency multiple, relative level, and how much faster than the
// fundamental it dies away (1 = same decay; 2 = twice as fast).
struct Partial {
  float ratio = 1.0f;
  float level = 1.0f;
  float decayScale = 1.0f;
};

// The small synthesiser behind ClipLibrary's recipes: adds tones and noise into a buffer of a
// fixed length, then finishes it into a clip at a chosen peak level. Everything is
// deterministic (noise comes from a seeded generator), so a clip sounds the same on every run.
//
// A loop buffer wraps: whatever rings past the end is added at the start, so the seam is as
// continuous as any other point of the sound.
class ClipSynth {
 public:
  ClipSynth(double seconds, bool loop, std::uint32_t seed = 1, int sampleRate = AudioClip::kDefaultSampleRate);
  // Exact sample count (loops whose length must hold whole beats or cycles).
  ClipSynth(std::size_t sampleCount, bool loop, std::uint32_t seed, int sampleRate);

  int SampleRate() const { return sampleRate_; }
  double Seconds() const;

  // A struck tone: `attack` seconds up to `level`, then exponential decay with time constant
  // `decay` (seconds to fall to 37%); it stops after `length` seconds with a short release.
  void AddStrike(double start, double freq, float level, double attack, double decay, double length,
                 std::initializer_list<Partial> partials = {{1.0f, 1.0f, 1.0f}});
  // A sine gliding exponentially from `f0` to `f1` over `length`, with a strike envelope.
  void AddGlide(double start, double f0, double f1, float level, double attack, double decay, double length);
  // A held tone: rises over `attack`, holds, falls over `release`; two slightly detuned copies of
  // each partial make it breathe.
  void AddPad(double start, double freq, float level, double attack, double hold, double release,
              std::initializer_list<Partial> partials = {{1.0f, 1.0f, 1.0f}});
  // Band-limited noise between `lowCut` and `highCut` Hz (one-pole filters), shaped by an
  // attack / hold / release envelope. In a loop, noise longer than half the loop becomes a bed
  // over the whole loop (its envelope ignored), cross-faded into itself at the seam.
  void AddNoise(double start, float level, double attack, double hold, double release, double lowCut, double highCut);
  // A tone held over the whole buffer. In a loop each partial is nudged to a whole number of
  // cycles per loop, so the seam is continuous.
  void AddSteady(double freq, float level, std::initializer_list<Partial> partials = {{1.0f, 1.0f, 1.0f}});
  // Amplitude wobble over the whole buffer: gain × (1 - depth/2 + depth/2·sin(2π·rate·t)); in a
  // loop the rate is nudged to whole cycles per loop.
  void Tremolo(double rate, float depth);

  // Scales to `peak` (never above 0.98), fades the very ends of one-shot sounds to zero so they
  // start and stop without a click, and hands over the clip.
  AudioClip Finish(std::string name, float peak);

 private:
  // Where a sound's samples land, one after another: a loop wraps to its start with a compare per
  // sample, not a division; a one-shot sound drops what falls outside it.
  struct Run {
    float* data;
    std::int64_t size;
    std::int64_t index;
    bool loop;
    void Add(float value) {
      if (index >= 0 && index < size) data[index] += value;
      if (++index == size && loop) index = 0;
    }
  };
  Run RunFrom(std::int64_t first);
  double WholeCycles(double freq) const;
  float NextNoise();

  std::vector<float> buffer_;
  int sampleRate_;
  bool loop_;
  std::uint32_t noiseState_;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(int midiNote);

}  // namespace engine
