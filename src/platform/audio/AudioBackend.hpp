#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.hpp"

namespace engine {

// What a voice is told to do; the source's own fields, already clamped to what is playable.
struct VoiceParams {
  float gain = 1.0f;   // 0..1, 0 when muted
  float pitch = 1.0f;  // >= 0; playback speed and pitch together
  bool loop = false;
};

// The narrow seam between AudioSource and a sound device. One voice per AudioSource; a voice id
// is valid only on the backend that made it. Every call is safe with an unknown id (it does
// nothing, or reports "not playing"), so a source that outlived its backend cannot crash it.
class AudioBackend {
 public:
  using VoiceId = std::uint32_t;
  static constexpr VoiceId kNoVoice = 0;

  virtual ~AudioBackend() = default;

  // Short name for logs and tests ("openal", "openal-loopback", "silent").
  virtual const char* Name() const = 0;
  // True when nothing is heard: time is kept by the engine's clock instead of a device.
  virtual bool IsSilent() const = 0;

  // kNoVoice when the device has no voice left (the source then stays silent and not playing).
  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;

  // Starts `clip` from its beginning (restarting it when it is already playing).
  virtual void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip (0 when stopped).
  virtual double PlaybackTime(VoiceId voice) const = 0;
  virtual void SetPlaybackTime(VoiceId voice, double seconds) = 0;

  // Gain applied over every voice (0..1).
  virtual void SetMasterGain(float gain) = 0;
  // Holds every playing voice where it is (focus loss); a held voice still reports playing.
  virtual void SetPaused(bool paused) = 0;
  // Once per frame, after the game's late per-frame calls (bookkeeping of the silent backend).
  virtual void Update() {}
};

}  // namespace engine
