#include "platform/audio/ClipSynth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {
constexpr double kTau = 2.0 * std::numbers::pi;

// Smooth 0→1 ramp over `width` seconds (raised cosine), so envelopes have no corners to click on.
double Ramp(double t, double width) {
  if (width <= 0.0) return t >= 0.0 ? 1.0 : 0.0;
  if (t <= 0.0) return 0.0;
  if (t >= width) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / width);
}

// A sine by rotation: one complex multiply per sample instead of a sin() call. The music clips
// hold hundreds of thousands of samples per voice; rounding drift over that many steps stays far
// below a 16-bit step.
struct Oscillator {
  double c, s, stepC, stepS;
  Oscillator(double freq, int rate, double phase = 0.0)
      : c(std::cos(phase)), s(std::sin(phase)), stepC(std::cos(kTau * freq / rate)), stepS(std::sin(kTau * freq / rate)) {}
  double Next() {
    const double out = s;
    const double nc = c * stepC - s * stepS;
    s = s * stepC + c * stepS;
    c = nc;
    return out;
  }
};

// Ramp() of an argument that moves by one sample's time each sample, up (a rise: the time since
// the start) or down (a fall: the time left), its cosine an Oscillator started where the argument
// enters the ramp. A pad's fades are tens of thousands of samples each, and a cos() call per
// sample made them the dearest part of the music.
class RampWalk {
 public:
  RampWalk(double width, bool falling, int rate)
      : width_(width), freq_(width > 0.0 ? (falling ? -0.5 : 0.5) / width : 0.0), rate_(rate) {}
  double At(double x) {
    if (width_ <= 0.0 || x <= 0.0 || x >= width_) {
      inside_ = false;
      return Ramp(x, width_);
    }
    if (!inside_) {
      // A sine a quarter turn ahead is the cosine.
      cosine_ = Oscillator(freq_, rate_, std::numbers::pi * x / width_ + 0.5 * std::numbers::pi);
      inside_ = true;
    }
    return 0.5 - 0.5 * cosine_.Next();
  }

 private:
  double width_;
  double freq_;
  int rate_;
  Oscillator cosine_{0.0, 1};
  bool inside_ = false;
};

// One-pole low-pass coefficient for a cut-off in Hz.
double LowpassCoefficient(double cut, int rate) { return 1.0 - std::exp(-kTau * cut / rate); }
}  // namespace

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

ClipSynth::ClipSynth(double seconds, bool loop, std::uint32_t seed, int sampleRate)
    : ClipSynth(static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * sampleRate)), loop, seed, sampleRate) {}

ClipSynth::ClipSynth(std::size_t sampleCount, bool loop, std::uint32_t seed, int sampleRate)
    : buffer_(sampleCount, 0.0f), sampleRate_(sampleRate), loop_(loop), noiseState_(seed ? seed : 1u) {}

double ClipSynth::Seconds() const { return static_cast<double>(buffer_.size()) / sampleRate_; }

ClipSynth::Run ClipSynth::RunFrom(std::int64_t first) {
  const auto n = static_cast<std::int64_t>(buffer_.size());
  if (loop_ && n > 0) {
    first %= n;
    if (first < 0) first += n;
  }
  return Run{buffer_.data(), n, first, loop_};
}

float ClipSynth::NextNoise() {
  // xorshift32: cheap, seeded, the same on every machine.
  noiseState_ ^= noiseState_ << 13;
  noiseState_ ^= noiseState_ >> 17;
  noiseState_ ^= noiseState_ << 5;
  return static_cast<float>(noiseState_ / 4294967295.0 * 2.0 - 1.0);
}

void ClipSynth::AddStrike(double start, double freq, float level, double attack, double decay, double length,
                          std::initializer_list<Partial> partials) {
  const auto first = static_cast<std::int64_t>(std::llround(start * sampleRate_));
  const auto count = static_cast<std::int64_t>(length * sampleRate_);
  const double release = std::min(0.01, length * 0.25);
  struct Voice {
    Oscillator osc;
    double level;
    double fall;  // per-sample decay factor once the attack is over
    double gain = 1.0;
  };
  std::vector<Voice> voices;
  for (const Partial& p : partials) {
    const double f = freq * p.ratio;
    // Partials above the audible band would only alias.
    if (f >= sampleRate_ * 0.45) continue;
    const double d = decay / std::max(0.01f, p.decayScale);
    voices.push_back({Oscillator(f, sampleRate_), p.level, std::exp(-1.0 / (d * sampleRate_))});
  }
  Run run = RunFrom(first);
  RampWalk rise(attack, false, sampleRate_), fall(release, true, sampleRate_);
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate_;
    const double shape = rise.At(t) * fall.At(length - t);
    double sum = 0.0;
    for (Voice& v : voices) {
      sum += v.level * v.gain * v.osc.Next();
      if (t >= attack) v.gain *= v.fall;
    }
    run.Add(static_cast<float>(level * shape * sum));
  }
}

void ClipSynth::AddGlide(double start, double f0, double f1, float level, double attack, double decay, double length) {
  const auto first = static_cast<std::int64_t>(std::llround(start * sampleRate_));
  const auto count = static_cast<std::int64_t>(length * sampleRate_);
  const double release = std::min(0.01, length * 0.25);
  double phase = 0.0;
  Run run = RunFrom(first);
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate_;
    const double f = f0 * std::pow(f1 / f0, std::min(1.0, t / length));
    phase += kTau * f / sampleRate_;
    const double env = Ramp(t, attack) * Ramp(length - t, release) * std::exp(-std::max(0.0, t - attack) / decay);
    run.Add(static_cast<float>(level * env * std::sin(phase)));
  }
}

void ClipSynth::AddPad(double start, double freq, float level, double attack, double hold, double release,
                       std::initializer_list<Partial> partials) {
  const auto first = static_cast<std::int64_t>(std::llround(start * sampleRate_));
  const double length = attack + hold + release;
  const auto count = static_cast<std::int64_t>(length * sampleRate_);
  // About four cents apart: a slow beat rather than a sour chord.
  const double detune = std::pow(2.0, 4.0 / 1200.0);
  std::vector<std::pair<Oscillator, double>> voices;
  for (const Partial& p : partials) {
    const double f = freq * p.ratio;
    if (f * detune >= sampleRate_ * 0.45) continue;
    voices.emplace_back(Oscillator(f, sampleRate_), 0.5 * p.level);
    voices.emplace_back(Oscillator(f * detune, sampleRate_, 1.3), 0.5 * p.level);
  }
  Run run = RunFrom(first);
  RampWalk rise(attack, false, sampleRate_), fall(release, true, sampleRate_);
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate_;
    const double env = rise.At(t) * fall.At(length - t);
    double sum = 0.0;
    for (auto& [osc, l] : voices) sum += l * osc.Next();
    run.Add(static_cast<float>(level * env * sum));
  }
}

void ClipSynth::AddNoise(double start, float level, double attack, double hold, double release, double lowCut,
                         double highCut) {
  const auto first = static_cast<std::int64_t>(std::llround(start * sampleRate_));
  const double length = attack + hold + release;
  const auto count = static_cast<std::int64_t>(length * sampleRate_);
  const double lowA = LowpassCoefficient(highCut, sampleRate_);
  const double highA = LowpassCoefficient(std::max(1.0, lowCut), sampleRate_);
  // Two low-pass stages for a softer top; the high-pass is the input minus its own low-pass.
  double lp1 = 0.0, lp2 = 0.0, hpState = 0.0;
  // A loop's noise is faded over its own wrap, so the seam is a cross-fade, not a jump.
  const bool wraps = loop_ && count > static_cast<std::int64_t>(buffer_.size()) / 2;
  const double fade = wraps ? std::min(0.05, Seconds() * 0.25) : 0.0;
  const auto total = wraps ? static_cast<std::int64_t>(buffer_.size()) + static_cast<std::int64_t>(fade * sampleRate_)
                           : count;
  Run run = RunFrom(first);
  for (std::int64_t i = 0; i < total; ++i) {
    const double x = NextNoise();
    lp1 += lowA * (x - lp1);
    lp2 += lowA * (lp1 - lp2);
    hpState += highA * (lp2 - hpState);
    const double y = lp2 - hpState;
    const double t = static_cast<double>(i) / sampleRate_;
    double env;
    if (wraps) {
      // Equal-power cross-fade: the head fades in while the tail that wraps onto it fades out.
      const double intoTail = t - Seconds();
      if (intoTail >= 0.0) {
        env = std::cos(0.5 * std::numbers::pi * Ramp(intoTail, fade));
      } else {
        env = std::sin(0.5 * std::numbers::pi * Ramp(t, fade));
      }
    } else {
      env = Ramp(t, attack) * Ramp(length - t, release);
    }
    run.Add(static_cast<float>(level * env * y));
  }
}

double ClipSynth::WholeCycles(double freq) const {
  const double seconds = Seconds();
  if (!loop_ || seconds <= 0.0) return freq;
  return std::max(1.0, std::round(freq * seconds)) / seconds;
}

void ClipSynth::AddSteady(double freq, float level, std::initializer_list<Partial> partials) {
  for (const Partial& p : partials) {
    const double f = WholeCycles(freq * p.ratio);
    if (f >= sampleRate_ * 0.45) continue;
    Oscillator osc(f, sampleRate_);
    for (float& sample : buffer_) sample += static_cast<float>(level * p.level * osc.Next());
  }
}

void ClipSynth::Tremolo(double rate, float depth) {
  rate = WholeCycles(rate);
  for (std::size_t i = 0; i < buffer_.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate_;
    buffer_[i] *= static_cast<float>(1.0 - depth * 0.5 + depth * 0.5 * std::sin(kTau * rate * t));
  }
}

AudioClip ClipSynth::Finish(std::string name, float peak) {
  float largest = 0.0f;
  for (float s : buffer_) largest = std::max(largest, std::abs(s));
  const float target = std::clamp(peak, 0.0f, 0.98f);
  const float scale = largest > 0.0f ? target / largest : 0.0f;
  for (float& s : buffer_) s *= scale;
  if (!loop_ && !buffer_.empty()) {
    const std::size_t fadeIn = std::min<std::size_t>(buffer_.size() / 4, sampleRate_ / 2000);
    const std::size_t fadeOut = std::min<std::size_t>(buffer_.size() / 4, sampleRate_ / 200);
    for (std::size_t i = 0; i < fadeIn; ++i) buffer_[i] *= static_cast<float>(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i) buffer_[buffer_.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
  }
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = sampleRate_;
  clip.samples = std::move(buffer_);
  clip.loopable = loop_;
  buffer_.clear();
  return clip;
}

}  // namespace engine
