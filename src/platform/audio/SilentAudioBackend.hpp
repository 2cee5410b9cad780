#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/audio/AudioBackend.hpp"

namespace engine {

// The backend of headless runs and of machines without a sound device: nothing is heard, but each
// voice keeps its playing time on the engine's scaled clock, so a sound "plays" for exactly its
// clip's length ÷ pitch of engine time and then stops (a looping one plays on). Deterministic:
// no wall-clock is read.
class SilentAudioBackend final : public AudioBackend {
 public:
  // `clock` gives the engine's scaled time in seconds; by default the current engine's
  // Time::time (0 when no engine runs).
  explicit SilentAudioBackend(std::function<double()> clock = {});

  const char* Name() const override { return "silent"; }
  bool IsSilent() const override { return true; }
  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  bool IsPlaying(VoiceId voice) const override;
  double PlaybackTime(VoiceId voice) const override;
  void SetPlaybackTime(VoiceId voice, double seconds) override;
  void SetMasterGain(float gain) override { masterGain_ = gain; }
  void SetPaused(bool paused) override;
  // Advances every playing voice by the engine time since it was last advanced, times its pitch.
  void Update() override;

  float MasterGain() const { return masterGain_; }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceParams params;
    double position = 0.0;   // seconds into the clip
    double lastClock = 0.0;  // engine time the position refers to
    bool playing = false;
  };
  void Advance(Voice& v, double now) const;

  std::function<double()> clock_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId nextId_ = 1;
  float masterGain_ = 1.0f;
  bool paused_ = false;
};

}  // namespace engine
