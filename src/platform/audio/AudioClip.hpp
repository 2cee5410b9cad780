#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono float PCM in [-1, 1]. Clips are shared (std::shared_ptr<const
// AudioClip>) between every source that plays them; backends cache their own copy per clip.
struct AudioClip {
  static constexpr int kDefaultSampleRate = 44100;

  std::string name;
  int sampleRate = kDefaultSampleRate;
  std::vector<float> samples;
  // Made to repeat without a click: the last sample runs smoothly into the first.
  bool loopable = false;

  // Seconds: samples ÷ sample rate (0 for an empty clip).
  double LengthSeconds() const;
  // Largest absolute sample value.
  float Peak() const;
  // The samples as signed 16-bit PCM (values beyond ±1 are clamped, never wrapped).
  std::vector<std::int16_t> ToInt16() const;
};

// Writes `clip` as a 16-bit mono PCM WAV file. Returns false (and logs one line) when the file
// cannot be written; nothing is thrown.
bool WriteWav(const AudioClip& clip, const std::filesystem::path& file);

}  // namespace engine
