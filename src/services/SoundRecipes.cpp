#include "services/SoundRecipes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/ClipSynth.hpp"

namespace {

using engine::AudioClip;
using engine::ClipSynth;
using engine::NoteFrequency;
using engine::Partial;


// A bell-like voice: bright partials die away faster than the fundamental.
constexpr std::initializer_list<Partial> kBell = {
    {1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 1.7f}, {3.0f, 0.12f, 2.6f}, {4.17f, 0.05f, 3.5f}};
// A rounder tone for coins and music: odd partials, soft.
constexpr std::initializer_list<Partial> kMallet = {{1.0f, 1.0f, 1.0f}, {3.0f, 0.18f, 2.2f}, {5.0f, 0.05f, 3.0f}};

// A small deterministic sequence for scattering bubbles (not audio-rate noise).
struct Scatter {
  std::uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
};

AudioClip Click() {
  ClipSynth s(0.06, false, 11);
  s.AddStrike(0.0, 2400.0, 0.7f, 0.0008, 0.008, 0.06, {{1.0f, 1.0f, 1.0f}, {1.5f, 0.4f, 1.5f}});
  s.AddStrike(0.0, 1100.0, 0.4f, 0.0008, 0.014, 0.06);
  s.AddNoise(0.0, 0.15f, 0.0005, 0.0, 0.006, 2500.0, 9000.0);
  return s.Finish("click", 0.5f);
}

AudioClip Pop() {
  ClipSynth s(0.16, false, 12);
  s.AddGlide(0.0, 380.0, 1150.0, 1.0f, 0.002, 0.045, 0.16);
  s.AddNoise(0.0, 0.08f, 0.0005, 0.0, 0.01, 800.0, 5000.0);
  return s.Finish("pop", 0.45f);
}

AudioClip Chime() {
  ClipSynth s(1.1, false, 13);
  s.AddStrike(0.0, NoteFrequency(88), 0.8f, 0.003, 0.35, 1.1, kBell);  // E6
  s.AddStrike(0.0, NoteFrequency(95), 0.25f, 0.003, 0.25, 1.1, kBell); // B6, an open fifth
  return s.Finish("chime", 0.5f);
}

// The rising run of "perfect" sounds: a major pentatonic climb, one step per clip.
AudioClip Perfect(int step) {
  static constexpr int kNotes[] = {84, 86, 88, 91, 93};  // C6 D6 E6 G6 A6
  ClipSynth s(0.75, false, 20 + step);
  const int note = kNotes[std::clamp(step, 1, 5) - 1];
  s.AddStrike(0.0, NoteFrequency(note), 0.8f, 0.003, 0.28, 0.75, kBell);
  s.AddStrike(0.0, NoteFrequency(note + 7), 0.2f, 0.003, 0.2, 0.75, kBell);
  return s.Finish("perfect" + std::to_string(step), 0.5f);
}

// Two blades meeting: a metallic tick, then the brighter snap of the cut.
AudioClip ScissorSnip() {
  ClipSynth s(0.2, false, 14);
  for (double at : {0.0, 0.07}) {
    const float level = at == 0.0 ? 0.5f : 0.9f;
    s.AddNoise(at, level * 0.5f, 0.0005, 0.002, 0.008, 3500.0, 9000.0);
    s.AddStrike(at, 3150.0, level * 0.35f, 0.0005, 0.03, 0.12, {{1.0f, 1.0f, 1.0f}, {1.49f, 0.6f, 1.3f}});
  }
  return s.Finish("scissorSnip", 0.55f);
}

// A nail clipper: a hard click with a little body under it.
AudioClip ClipperSnip() {
  ClipSynth s(0.15, false, 15);
  s.AddNoise(0.0, 0.7f, 0.0003, 0.001, 0.004, 1500.0, 10000.0);
  s.AddStrike(0.0, 180.0, 0.6f, 0.001, 0.025, 0.15);
  s.AddStrike(0.0, 2650.0, 0.25f, 0.0005, 0.02, 0.1);
  return s.Finish("clipperSnip", 0.6f);
}

AudioClip Spray() {
  ClipSynth s(0.7, false, 16);
  s.AddNoise(0.0, 1.0f, 0.03, 0.4, 0.27, 2800.0, 9000.0);
  s.AddNoise(0.0, 0.25f, 0.03, 0.4, 0.27, 600.0, 2500.0);
  s.Tremolo(23.0, 0.15f);
  return s.Finish("spray", 0.35f);
}

// The cuticle machine: a steady motor with a slight rumble, one second that repeats.
AudioClip MotorHum() {
  ClipSynth s(1.0, true, 17);
  s.AddSteady(110.0, 1.0f, {{1.0f, 1.0f}, {2.0f, 0.5f}, {3.0f, 0.28f}, {4.0f, 0.14f}, {9.0f, 0.05f}});
  s.AddNoise(0.0, 0.35f, 0.0, 1.0, 0.0, 150.0, 1200.0);
  s.Tremolo(25.0, 0.15f);
  return s.Finish("motorHum", 0.22f);
}

// A nail file: a dry rasp whose grain swells with each stroke, half a second that repeats. The
// file plays it from the start at volume 0 and fades it in while it rubs.
AudioClip FileRasp() {
  ClipSynth s(0.5, true, 35);
  s.AddNoise(0.0, 1.0f, 0.0, 0.5, 0.0, 1800.0, 7000.0);
  s.AddNoise(0.0, 0.3f, 0.0, 0.5, 0.0, 400.0, 1500.0);
  s.Tremolo(8.0, 0.6f);
  return s.Finish("fileRasp", 0.3f);
}

AudioClip Brush() {
  ClipSynth s(0.4, false, 18);
  // Soft bristles: dull noise that swells and fades, a few faint ticks on top.
  s.AddNoise(0.0, 1.0f, 0.14, 0.06, 0.2, 250.0, 1800.0);
  s.AddNoise(0.0, 0.2f, 0.12, 0.08, 0.2, 2500.0, 6000.0);
  return s.Finish("brush", 0.3f);
}

void ScatterBubbles(ClipSynth& s, int count, double span, std::uint32_t seed, float level) {
  Scatter r{seed};
  for (int i = 0; i < count; ++i) {
    const double at = r.Next() * span;
    const double f0 = 450.0 + r.Next() * 900.0;
    const double size = 0.6 + 0.4 * r.Next();
    s.AddGlide(at, f0, f0 * 1.7, static_cast<float>(level * size), 0.002, 0.02 + 0.02 * r.Next(), 0.07);
  }
}

AudioClip Bubbles() {
  ClipSynth s(1.0, false, 19);
  ScatterBubbles(s, 10, 0.9, 191, 1.0f);
  return s.Finish("bubbles", 0.45f);
}

// The foot basin: a gentle water bed with a bubble now and then, two seconds that repeat.
AudioClip Water() {
  ClipSynth s(2.0, true, 30);
  s.AddNoise(0.0, 1.0f, 0.0, 2.0, 0.0, 120.0, 900.0);
  s.AddNoise(0.0, 0.15f, 0.0, 2.0, 0.0, 2000.0, 5000.0);
  s.Tremolo(0.5, 0.3f);
  ScatterBubbles(s, 7, 2.0, 301, 0.5f);
  return s.Finish("water", 0.3f);
}

AudioClip Success() {
  ClipSynth s(0.9, false, 31);
  const int notes[] = {84, 88, 91};  // C6 E6 G6
  for (int i = 0; i < 3; ++i) s.AddStrike(0.08 * i, NoteFrequency(notes[i]), 0.7f, 0.003, 0.22, 0.9 - 0.08 * i, kBell);
  s.AddStrike(0.24, NoteFrequency(96), 0.2f, 0.003, 0.25, 0.66, kBell);  // a sparkle an octave up
  return s.Finish("success", 0.5f);
}

AudioClip LevelComplete() {
  ClipSynth s(1.7, false, 32);
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) s.AddStrike(0.12 * i, NoteFrequency(notes[i]), 0.6f, 0.004, 0.3, 0.6, kMallet);
  for (int note : {72, 76, 79, 84}) s.AddPad(0.48, NoteFrequency(note), 0.22f, 0.08, 0.45, 0.65, {{1.0f, 1.0f}, {2.0f, 0.2f}});
  s.AddStrike(0.48, NoteFrequency(96), 0.25f, 0.003, 0.4, 1.2, kBell);
  return s.Finish("levelComplete", 0.55f);
}

AudioClip Coin() {
  ClipSynth s(0.45, false, 33);
  s.AddStrike(0.0, NoteFrequency(83), 0.6f, 0.002, 0.08, 0.075, kMallet);  // B5
  s.AddStrike(0.07, NoteFrequency(88), 0.7f, 0.002, 0.16, 0.38, kMallet);  // E6
  return s.Finish("coin", 0.38f);
}

// A purchase refused: two soft, falling notes, kind rather than harsh.
AudioClip Denied() {
  ClipSynth s(0.5, false, 34);
  s.AddStrike(0.0, NoteFrequency(64), 0.7f, 0.006, 0.12, 0.2, kMallet);   // E4
  s.AddStrike(0.15, NoteFrequency(60), 0.7f, 0.006, 0.16, 0.35, kMallet);  // C4
  return s.Finish("denied", 0.45f);
}

struct Note {
  double beat;
  int midi;
  double beats;
};

struct Song {
  const char* name;
  double bpm;
  std::vector<std::vector<int>> chords;  // one per bar, four beats each
  std::vector<int> bass;                 // one root per bar
  std::vector<Note> melody;
  bool shaker;
};

// A few bars that repeat: pads on the chords, a soft bass on beats 1 and 3 and a bell melody.
// The loop is a whole number of beats; what rings past the end lands at the start.
AudioClip Music(const Song& song) {
  const double beat = 60.0 / song.bpm;
  const double bars = static_cast<double>(song.chords.size());
  const auto samples = static_cast<std::size_t>(std::llround(bars * 4.0 * beat * AudioClip::kDefaultSampleRate));
  ClipSynth s(samples, true, 40, AudioClip::kDefaultSampleRate);
  for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
    const double at = static_cast<double>(bar) * 4.0 * beat;
    for (int note : song.chords[bar]) {
      s.AddPad(at, NoteFrequency(note), 0.11f, 0.35, 4.0 * beat - 0.35, 0.9, {{1.0f, 1.0f}, {2.0f, 0.22f}, {3.0f, 0.06f}});
    }
    for (double b : {0.0, 2.0}) {
      s.AddStrike(at + b * beat, NoteFrequency(song.bass[bar]), 0.32f, 0.012, 0.6, 2.0 * beat + 0.3,
                  {{1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 1.5f}});
    }
    if (song.shaker) {
      for (int b = 0; b < 4; ++b) s.AddNoise(at + (b + 0.5) * beat, 0.05f, 0.004, 0.01, 0.05, 5000.0, 11000.0);
    }
  }
  for (const Note& n : song.melody) {
    s.AddStrike(n.beat * beat, NoteFrequency(n.midi), 0.28f, 0.008, 0.45, n.beats * beat + 0.6, kBell);
  }
  return s.Finish(song.name, 0.4f);
}

AudioClip MenuMusic() {
  // Cmaj7 – Am7 – Fmaj7 – G6 at an easy 90 beats a minute.
  return Music({"menuMusic", 90.0,
                {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}},
                {48, 45, 41, 43},
                {{0, 76, 1.5}, {1.5, 79, 0.5}, {2, 81, 1}, {3, 79, 1},
                 {4, 76, 1.5}, {5.5, 74, 0.5}, {6, 72, 2},
                 {8, 69, 1}, {9, 72, 1}, {10, 74, 1}, {11, 76, 1},
                 {12, 74, 1.5}, {13.5, 72, 0.5}, {14, 74, 2}},
                false});
}

AudioClip GameplayMusic() {
  // Fmaj7 – Dm7 – B♭/F – C/G at 96 beats a minute, with a light shaker on the off-beats.
  return Music({"gameplayMusic", 96.0,
                {{53, 57, 60, 64}, {50, 53, 57, 60}, {53, 58, 62, 65}, {55, 60, 64, 67}},
                {41, 38, 46, 48},
                {{0, 72, 0.5}, {0.5, 74, 0.5}, {1, 77, 1}, {2, 81, 1}, {3, 79, 1},
                 {4, 77, 1}, {5, 74, 1}, {6, 72, 1.5}, {7.5, 74, 0.5},
                 {8, 77, 0.5}, {8.5, 79, 0.5}, {9, 81, 1}, {10, 84, 1}, {11, 81, 1},
                 {12, 79, 1.5}, {13.5, 77, 0.5}, {14, 79, 1}, {15, 76, 1}},
                true});
}

}  // namespace

void SoundRecipes::Register(engine::ClipLibrary& library) {
  const struct {
    const char* name;
    AudioClip (*recipe)();
  } recipes[] = {
      {"click", Click},     {"pop", Pop},         {"chime", Chime},
      {"scissorSnip", ScissorSnip}, {"clipperSnip", ClipperSnip}, {"spray", Spray},
      {"motorHum", MotorHum}, {"fileRasp", FileRasp}, {"brush", Brush},   {"bubbles", Bubbles},
      {"water", Water},     {"success", Success}, {"levelComplete", LevelComplete},
      {"coin", Coin},       {"denied", Denied},
  };
  for (const auto& r : recipes) library.Register(r.name, r.recipe);
  // Each takes tens of milliseconds to synthesise: never on the frame that starts it.
  library.Register(kMenuMusic, MenuMusic, engine::ClipLibrary::Cost::Slow);
  library.Register("gameplayMusic", GameplayMusic, engine::ClipLibrary::Cost::Slow);
  for (int step = 1; step <= 5; ++step) library.Register("perfect" + std::to_string(step), [step] { return Perfect(step); });
}
