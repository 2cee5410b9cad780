#include "platform/audio/AudioSystem.hpp"

#include <algorithm>
#include <system_error>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/OpenALAudioBackend.hpp"
#include "platform/audio/SilentAudioBackend.hpp"

namespace engine {
namespace {
// Live systems, oldest first; the newest is Current().
std::vector<AudioSystem*>& LiveSystems() {
  static std::vector<AudioSystem*> live;
  return live;
}
}  // namespace

AudioDeviceOpening::~AudioDeviceOpening() { Wait(); }

void AudioDeviceOpening::Start() {
  if (headless_ || started_) return;
  started_ = true;
  try {
    thread_ = std::thread([this] { backend_ = OpenALAudioBackend::OpenDevice(); });
  } catch (const std::system_error&) {
    backend_ = OpenALAudioBackend::OpenDevice();
  }
}

void AudioDeviceOpening::Wait() {
  if (thread_.joinable()) thread_.join();
}

std::unique_ptr<AudioBackend> AudioDeviceOpening::Take() {
  if (!started_ && !headless_) {
    started_ = true;
    backend_ = OpenALAudioBackend::OpenDevice();
  }
  Wait();
  return std::move(backend_);
}

std::unique_ptr<AudioSystem> AudioSystem::Create(Engine& engine, AudioDeviceOpening& opening) {
  return std::make_unique<AudioSystem>(&engine, opening.Take());
}

std::unique_ptr<AudioSystem> AudioSystem::Create(Engine& engine, bool headless) {
  std::unique_ptr<AudioBackend> backend;
  // OpenDevice writes the one line that says why sound is silent.
  if (!headless) backend = OpenALAudioBackend::OpenDevice();
  return std::make_unique<AudioSystem>(&engine, std::move(backend));
}

std::unique_ptr<AudioSystem> AudioSystem::Create(bool headless) {
  Engine* engine = Engine::Current();
  if (!engine) Log::Write("An audio system was made with no engine running; silent sounds will not end");
  std::unique_ptr<AudioBackend> backend;
  if (!headless) backend = OpenALAudioBackend::OpenDevice();
  return std::make_unique<AudioSystem>(engine, std::move(backend));
}

AudioSystem::AudioSystem(Engine* engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {
  if (engine_) engine_->AddSystem(this);
  LiveSystems().push_back(this);
}

AudioSystem::~AudioSystem() {
  // Sources outlive the system in a test or at shutdown: they must not reach a dead backend.
  for (AudioSource* source : sources_) {
    backend_->DestroyVoice(source->voice_);
    source->voice_ = AudioBackend::kNoVoice;
    source->system_ = nullptr;
  }
  sources_.clear();
  // The engine clears Current() when it goes; only a live engine still lists this system.
  if (engine_ && Engine::Current() == engine_) engine_->RemoveSystem(this);
  std::erase(LiveSystems(), this);
}

AudioSystem* AudioSystem::Current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

void AudioSystem::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->SetMasterGain(masterVolume_);
}

void AudioSystem::SetPaused(bool paused) {
  paused_ = paused;
  backend_->SetPaused(paused);
}

void AudioSystem::StopAll() {
  for (AudioSource* source : sources_) backend_->Stop(source->voice_);
}

void AudioSystem::AfterLateUpdate(Engine&) {
  for (AudioSource* source : sources_) {
    if (backend_->IsPlaying(source->voice_)) backend_->SetParams(source->voice_, source->Params());
  }
  backend_->Update();
  // After the update, as a Play() during the frame: the frame a sound starts in is not played.
  for (AudioSource* source : sources_) source->StartWhenReady();
}

AudioBackend::VoiceId AudioSystem::Attach(AudioSource& source) {
  const AudioBackend::VoiceId voice = backend_->CreateVoice();
  if (voice != AudioBackend::kNoVoice) sources_.push_back(&source);
  return voice;
}

void AudioSystem::Detach(AudioSource& source) {
  backend_->DestroyVoice(source.voice_);
  std::erase(sources_, &source);
}

}  // namespace engine
