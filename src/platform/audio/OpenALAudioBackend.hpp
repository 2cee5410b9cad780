#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.hpp"

namespace engine {

// Sound through OpenAL Soft: one AL source per voice, one AL buffer per clip (made on the clip's
// first play and shared by every voice that plays it). IsPlaying reads the AL source state.
class OpenALAudioBackend final : public AudioBackend {
 public:
  // The default output device; nullptr (and one log line naming the reason) when none opens.
  static std::unique_ptr<OpenALAudioBackend> OpenDevice();
  // A loopback device that plays into memory (ALC_SOFT_loopback): mono float at `sampleRate`,
  // advanced only by RenderLoopback. Tests hear the real mixer this way. nullptr when the
  // extension is missing.
  static std::unique_ptr<OpenALAudioBackend> OpenLoopback(int sampleRate = AudioClip::kDefaultSampleRate);

  ~OpenALAudioBackend() override;
  OpenALAudioBackend(const OpenALAudioBackend&) = delete;
  OpenALAudioBackend& operator=(const OpenALAudioBackend&) = delete;

  const char* Name() const override;
  bool IsSilent() const override { return false; }
  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  bool IsPlaying(VoiceId voice) const override;
  double PlaybackTime(VoiceId voice) const override;
  void SetPlaybackTime(VoiceId voice, double seconds) override;
  void SetMasterGain(float gain) override;
  void SetPaused(bool paused) override;
  void Update() override;

  // Loopback devices only: mixes the next `frames` samples and returns them (empty otherwise).
  std::vector<float> RenderLoopback(int frames);

 private:
  struct Impl;
  explicit OpenALAudioBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
