#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.hpp"
#include "platform/Tween.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioClip.hpp"

namespace engine {

class AudioSystem;

// Plays one clip at a time on the current AudioSystem's backend.
//
// The fields may be changed at any time; a playing sound follows them from the end of the frame
// (AudioSystem's AfterLateUpdate), and Play() applies them at once. Disabling the component or
// deactivating its object stops the sound; enabling it plays the clip when playOnEnable is set.
// Without an AudioSystem nothing plays and IsPlaying() is false.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<const AudioClip> c) : clip(std::move(c)) {}
  ~AudioSource() override;

  std::shared_ptr<const AudioClip> clip;
  // A ClipLibrary::Shared() name, synthesised at the first Play() while `clip` is empty; so a
  // scene can name its sounds without building any of them before the first frame. A slow
  // recipe (music) is built on the library's worker: the source counts as playing from Play()
  // on and is heard from the end of the frame in which its clip is ready.
  std::string clipName;
  float volume = 1.0f;  // 0..1 (values outside are clamped when played)
  float pitch = 1.0f;   // 1 = as recorded; 2 = twice as fast and an octave up; >= 0
  bool loop = false;
  bool mute = false;    // plays on, unheard: time keeps running
  bool playOnEnable = false;

  // Plays the named clip of ClipLibrary::Shared() from now on (built lazily, see clipName).
  void SetClip(std::string_view libraryName);

  // Starts the clip from its beginning, also when it is already playing. Does nothing (one log
  // line per source) without a clip or while the component is not active and enabled.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip; 0 when stopped.
  double PlaybackTime() const;
  void SetPlaybackTime(double seconds);

  // Tweens of volume and pitch, bound to this source's life.
  Tween VolumeTo(float end, float seconds);
  Tween PitchTo(float end, float seconds);

  // The fields as a voice plays them.
  VoiceParams Params() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  // The voice on the current system, made on first use; kNoVoice without a system.
  AudioBackend::VoiceId Voice();
  void Release();

  // Starts the voice once a slow clip asked for by Play() is built; true when it started.
  bool StartWhenReady();

  AudioSystem* system_ = nullptr;
  AudioBackend::VoiceId voice_ = AudioBackend::kNoVoice;
  bool waitingForClip_ = false;  // Play() asked for a slow clip still being built
  bool reportedRefusal_ = false;
};

}  // namespace engine
