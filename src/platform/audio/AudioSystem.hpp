#pragma once

#include <memory>
#include <vector>

#include "platform/EngineSystem.hpp"
#include "platform/audio/AudioBackend.hpp"

namespace engine {

class AudioSource;
class Engine;

// The engine's sound: owns the backend, joins the frame loop (AfterLateUpdate: hands every
// source's fields to its voice, then lets the backend keep its time) and is the one AudioSources
// play on. One-call set-up, kept alive for the whole run and destroyed before its engine:
//
//   auto audio = engine::AudioSystem::Create(eng, headless);
//
// Current() is the most recently made system that is still alive.
class AudioSystem final : public EngineSystem {
 public:
  // Tries the OpenAL device unless `headless`; with no device (or headless) the silent backend
  // keeps engine time, after one log line. Never fails.
  static std::unique_ptr<AudioSystem> Create(Engine& engine, bool headless);
  // Same, on Engine::Current() (a system made with no engine running keeps no time).
  static std::unique_ptr<AudioSystem> Create(bool headless);
  // A given backend (tests); joins `engine`'s frame loop.
  AudioSystem(Engine* engine, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Current();

  AudioBackend& backend() { return *backend_; }
  bool IsSilent() const { return backend_->IsSilent(); }

  // 0..1 over every source.
  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterVolume_; }
  // Holds every playing sound (the window lost focus) and lets them go on again.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // Stops every source (a scene being left).
  void StopAll();

  void AfterLateUpdate(Engine& engine) override;

 private:
  friend class AudioSource;
  AudioBackend::VoiceId Attach(AudioSource& source);
  void Detach(AudioSource& source);

  Engine* engine_ = nullptr;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  float masterVolume_ = 1.0f;
  bool paused_ = false;
};

}  // namespace engine
