#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "platform/EngineSystem.hpp"
#include "platform/audio/AudioBackend.hpp"

namespace engine {

class AudioSource;
class Engine;

// The sound device, opened on a thread of its own while the caller goes on to make the window's
// renderer: a sound server can take tens of milliseconds to answer, and the first frame need not
// wait for it. Made before the window, started once the window is made (DisplayOptions::
// onWindowMade: the thread loads the sound libraries, which must not happen while video start
// forks), handed to AudioSystem::Create after:
//
//   engine::AudioDeviceOpening opening(headless);
//   options.onWindowMade = [&] { opening.Start(); };
//   ... the window and its renderer ...
//   auto audio = engine::AudioSystem::Create(eng, opening);
//
// While the device opens, the sound stack's own complaints on stderr are silenced for the whole
// process (Log::StderrHush): the log's lines still get through, but Wait() before writing an
// error of your own straight to stderr.
class AudioDeviceOpening {
 public:
  // Nothing is ever opened when `headless`.
  explicit AudioDeviceOpening(bool headless) : headless_(headless) {}
  // Waits for the opening; a device never taken is closed.
  ~AudioDeviceOpening();
  AudioDeviceOpening(const AudioDeviceOpening&) = delete;
  AudioDeviceOpening& operator=(const AudioDeviceOpening&) = delete;

  // Starts opening the device on its own thread (here, where no thread can start). Once only.
  void Start();
  void Wait();
  // The opened device, or null (headless, no device, or taken already). Opens it here when
  // Start() was never called.
  std::unique_ptr<AudioBackend> Take();

 private:
  bool headless_;
  bool started_ = false;
  std::thread thread_;
  std::unique_ptr<AudioBackend> backend_;
};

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
  // Same, with the device `opening` opened (waits for it).
  static std::unique_ptr<AudioSystem> Create(Engine& engine, AudioDeviceOpening& opening);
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
