/*
 * Simulates playback by bookkeeping: each voice holds a position in its clip and the clock reading
 * that position belongs to. Play and SetPlaybackTime set both, and Advance later turns the clock
 * difference into movement, wrapping or ending the voice at the clip's end. Update drives this
 * once per call, so IsPlaying and PlaybackTime report the state as of the last advance, not the
 * present moment. Calls with an unknown voice id do nothing or return false or 0.
 */
#include "platform/audio/SilentAudioBackend.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Engine.hpp"

namespace engine {
namespace {
// Engine time is a sum of frame durations; a sound that ends exactly on a frame boundary must
// not live one extra frame because of rounding in that sum.
constexpr double kEndTolerance = 1e-9;

double CurrentEngineTime() {
  Engine* e = Engine::Current();
  return e ? e->time().time : 0.0;
}
}  // namespace

SilentAudioBackend::SilentAudioBackend(std::function<double()> clock)
    : clock_(clock ? std::move(clock) : std::function<double()>(CurrentEngineTime)) {}

AudioBackend::VoiceId SilentAudioBackend::CreateVoice() {
  // Ids count up from 1, so a destroyed voice's id is not handed to a later voice.
  const VoiceId id = nextId_++;
  voices_.emplace(id, Voice{});
  return id;
}

void SilentAudioBackend::DestroyVoice(VoiceId voice) { voices_.erase(voice); }

void SilentAudioBackend::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  v.clip = std::move(clip);
  v.params = params;
  v.position = 0.0;
  v.lastClock = clock_();
  // A null or zero-length clip leaves the voice stopped, whatever it played before.
  v.playing = v.clip && v.clip->LengthSeconds() > 0.0;
}

void SilentAudioBackend::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.playing = false;
  it->second.position = 0.0;
}

void SilentAudioBackend::SetParams(VoiceId voice, const VoiceParams& params) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.params = params;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.playing;
}

double SilentAudioBackend::PlaybackTime(VoiceId voice) const {
  auto it = voices_.find(voice);
  return (it != voices_.end() && it->second.playing) ? it->second.position : 0.0;
}

void SilentAudioBackend::SetPlaybackTime(VoiceId voice, double seconds) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.playing || !it->second.clip) return;
  Voice& v = it->second;
  const double length = v.clip->LengthSeconds();
  // NaN and infinities go to the start, since clamp cannot order a NaN.
  v.position = std::isfinite(seconds) ? std::clamp(seconds, 0.0, length) : 0.0;
  v.lastClock = clock_();
  // Landing on the very end counts as having played to it.
  Advance(v, v.lastClock);
}

void SilentAudioBackend::SetPaused(bool paused) {
  if (paused == paused_) return;
  const double now = clock_();
  // Time up to the pause still counts; time while paused does not.
  for (auto& [id, v] : voices_) {
    // Must run while paused_ still holds the old value; on resume only the clock reading moves,
    // which drops the paused span.
    if (!paused_) Advance(v, now);
    v.lastClock = now;
  }
  paused_ = paused;
}

void SilentAudioBackend::Advance(Voice& v, double now) const {
  if (!v.playing || !v.clip) return;
  // A clock that steps back counts as no time passed, and the voice carries on from the new
  // reading.
  const double elapsed = std::max(0.0, now - v.lastClock);
  v.lastClock = now;
  v.position += elapsed * std::max(0.0f, v.params.pitch);
  const double length = v.clip->LengthSeconds();
  if (v.position + kEndTolerance < length) return;
  if (v.params.loop && length > 0.0) {
    // Keeps the overshoot: a 2 s loop at 4.5 s continues at 0.5 s. A remainder within the
    // tolerance of the end becomes 0, so the loop does not end twice.
    v.position = std::fmod(v.position, length);
    if (v.position + kEndTolerance >= length) v.position = 0.0;
  } else {
    v.playing = false;
    v.position = 0.0;
  }
}

void SilentAudioBackend::Update() {
  const double now = clock_();
  for (auto& [id, v] : voices_) {
    if (paused_) {
      v.lastClock = now;
    } else {
      Advance(v, now);
    }
  }
}

}  // namespace engine
