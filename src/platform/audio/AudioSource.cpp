/*
 * Plays one clip through one voice, which is taken from the current audio system on first need and
 * given back by Release. Play either starts the clip at once or, when the library is still
 * preparing a slow one, marks the source as waiting; StartWhenReady then finishes the job. Stop,
 * Release, SetClip and a new Play all cancel that wait.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/ClipLibrary.hpp"

namespace engine {
namespace {
bool gReportedNoSystem = false;
}

AudioSource::~AudioSource() { Release(); }

void AudioSource::SetClip(std::string_view libraryName) {
  clipName = std::string(libraryName);
  // Dropping the old clip makes the next Play look the new name up. A sound already playing is not
  // stopped here.
  clip = nullptr;
  waitingForClip_ = false;
}

// Brings the public fields into the playable range: volume 1.7 becomes gain 1, a negative pitch
// becomes 0, and a non-finite volume is silent while a non-finite pitch plays at 1.
VoiceParams AudioSource::Params() const {
  VoiceParams p;
  p.gain = mute ? 0.0f : (std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f);
  p.pitch = std::isfinite(pitch) ? std::max(0.0f, pitch) : 1.0f;
  p.loop = loop;
  return p;
}

AudioBackend::VoiceId AudioSource::Voice() {
  AudioSystem* current = AudioSystem::Current();
  // A voice belongs to the system that made it; a newer system gets a voice of its own.
  if (system_ != current) Release();
  if (!current) return AudioBackend::kNoVoice;
  if (voice_ == AudioBackend::kNoVoice) {
    voice_ = current->Attach(*this);
    if (voice_ != AudioBackend::kNoVoice) system_ = current;
  }
  return voice_;
}

// Can be called repeatedly, as OnDestroy and the destructor both do: once system_ is null there is
// nothing to detach.
void AudioSource::Release() {
  waitingForClip_ = false;
  if (system_) system_->Detach(*this);
  system_ = nullptr;
  voice_ = AudioBackend::kNoVoice;
}

void AudioSource::Play() {
  const char* refusal = nullptr;
  waitingForClip_ = false;
  bool waiting = false;
  // A clip already set wins over clipName, and one found here is kept for later plays.
  if (!clip && !clipName.empty()) {
    ClipLibrary& library = ClipLibrary::Shared();
    if (library.IsSlow(clipName)) {
      clip = library.Ready(clipName);
      // Waits only for a name the library has; an unknown one falls through to the refusal below.
      waiting = !clip && library.Has(clipName);
    } else {
      clip = library.Get(clipName);
    }
  }
  if (!clip && !waiting) {
    refusal = "has no clip";
  } else if (!IsActiveAndEnabled()) {
    refusal = "is not active";
  }
  if (refusal) {
    // Logged once per source, so a Play repeated every frame cannot flood the log.
    if (!reportedRefusal_) {
      reportedRefusal_ = true;
      Log::Write("The audio source on '" + gameObject().name + "' " + refusal + "; nothing plays");
    }
    return;
  }
  const AudioBackend::VoiceId voice = Voice();
  if (voice == AudioBackend::kNoVoice) {
    if (!AudioSystem::Current() && !gReportedNoSystem) {
      gReportedNoSystem = true;
      Log::Write("No audio system was made; sounds are not played");
    }
    return;
  }
  if (waiting) {
    // Silences the previous sound at once, as a direct start would have replaced it.
    system_->backend().Stop(voice);
    waitingForClip_ = true;
    return;
  }
  system_->backend().Play(voice, clip, Params());
}

// Returns true only on the call that starts the sound; until the clip is ready the source keeps
// waiting and can be asked again.
bool AudioSource::StartWhenReady() {
  if (!waitingForClip_ || !system_ || voice_ == AudioBackend::kNoVoice) return false;
  clip = ClipLibrary::Shared().Ready(clipName);
  if (!clip) return false;
  waitingForClip_ = false;
  system_->backend().Play(voice_, clip, Params());
  return true;
}

void AudioSource::Stop() {
  waitingForClip_ = false;
  if (system_ && voice_ != AudioBackend::kNoVoice) system_->backend().Stop(voice_);
}

bool AudioSource::IsPlaying() const {
  if (!system_ || voice_ == AudioBackend::kNoVoice) return false;
  // A waiting source counts as playing, so callers do not take the delay for the end of the sound.
  return waitingForClip_ || system_->backend().IsPlaying(voice_);
}

double AudioSource::PlaybackTime() const {
  return (system_ && voice_ != AudioBackend::kNoVoice) ? system_->backend().PlaybackTime(voice_) : 0.0;
}

void AudioSource::SetPlaybackTime(double seconds) {
  if (system_ && voice_ != AudioBackend::kNoVoice) system_->backend().SetPlaybackTime(voice_, seconds);
}

Tween AudioSource::VolumeTo(float end, float seconds) {
  return engine().tweens().To(this, [this] { return volume; }, [this](float v) { volume = v; }, end, seconds);
}

Tween AudioSource::PitchTo(float end, float seconds) {
  return engine().tweens().To(this, [this] { return pitch; }, [this](float p) { pitch = p; }, end, seconds);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

// Disabling keeps the voice for the next Play; only its sound or pending start ends.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Release(); }

}  // namespace engine
