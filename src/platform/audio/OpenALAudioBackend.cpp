/*
 * Plays clips through OpenAL, giving each voice one AL source and each clip one AL buffer shared
 * by the voices that play it. OpenDevice() and OpenLoopback() set up a device and context and pass
 * them in an Impl to the backend, which closes them at the end. Play() finds or uploads the
 * buffer, attaches it and starts the source, or marks it held while the backend is paused;
 * SetPaused() later starts what is held. Calls with an unknown voice id do nothing or report a
 * stopped voice.
 */
#include "platform/audio/OpenALAudioBackend.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/Log.hpp"

namespace engine {

// Everything that needs the AL headers, kept out of the class's own header. Voices own their
// clips, while the buffer table only watches them through weak pointers, so a cached buffer
// doesn't keep a clip's samples in memory.
struct OpenALAudioBackend::Impl {
  struct Voice {
    ALuint source = 0;
    std::shared_ptr<const AudioClip> clip;  // keeps the clip (and so its buffer) alive while attached
    bool held = false;                      // paused by SetPaused, to be resumed by it
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  std::unordered_map<VoiceId, Voice> voices;
  std::unordered_map<const AudioClip*, Buffer> buffers;
  VoiceId nextId = 1;
  bool paused = false;
  bool reportedNoVoice = false;
  bool reportedError = false;

  // Several backends may live at once (a test's loopback beside a device); AL calls go to the
  // current context, so each entry point makes ours current first.
  void Use() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  Voice* Find(VoiceId id) {
    auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
  }

  // Returns the clip's AL buffer, uploading it as 16-bit mono on first use, or 0 when the device
  // refuses it. Entries are keyed by the clip's address, so two clips with equal samples get a
  // buffer each. Needs our context to be current.
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // A clip no voice holds any more has a buffer no source has attached: free it, so a new clip
    // at the same address never plays stale samples.
    for (auto it = buffers.begin(); it != buffers.end();) {
      // Each voice holds the clip whose buffer its source has attached, so an expired clip means
      // the buffer is free to delete; AL refuses to delete an attached one.
      if (it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.buffer);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
    auto found = buffers.find(clip.get());
    if (found != buffers.end()) return found->second.buffer;
    ALuint buffer = 0;
    // Reading the error also clears it, so the check below sees just what alGenBuffers did.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const std::vector<std::int16_t> pcm = clip->ToInt16();
    // The size is in bytes: 22050 samples take 44100.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      Log::Write("The sound device refused the clip '" + clip->name + "'; it stays silent");
      return 0;
    }
    buffers.emplace(clip.get(), Buffer{clip, buffer});
    return buffer;
  }

  static void Apply(ALuint source, const VoiceParams& p) {
    alSourcef(source, AL_GAIN, std::clamp(p.gain, 0.0f, 1.0f));
    // A negative pitch becomes 0, and NaN or infinity plays as recorded.
    alSourcef(source, AL_PITCH, std::isfinite(p.pitch) ? std::max(0.0f, p.pitch) : 1.0f);
    alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
  }

  ALint State(ALuint source) const {
    // Stays at stopped if the query fails, so a bad source doesn't count as playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }
};

namespace {
// Sounds are not placed in space: every source plays at the listener, at full level.
void SetUpFlatMix() {
  alDistanceModel(AL_NONE);
  alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
}
}  // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::OpenDevice() {
  ALCdevice* device = nullptr;
  {
    // The sound stack below OpenAL prints several lines of its own while it probes for a device
    // that isn't there; the player gets our one line instead.
    Log::StderrHush hush;
    // The hush covers just the probing and ends with this block, before our own line is logged.
    device = alcOpenDevice(nullptr);
  }
  if (!device) {
    Log::Write("No sound device could be opened; sound plays silently");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // The current context is process-wide, so one made current on an opening thread also serves the
  // thread that later uses the backend. On failure the context has to go before its device.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    Log::Write("The sound device would not start; sound plays silently");
    return nullptr;
  }
  SetUpFlatMix();
  auto impl = std::make_unique<Impl>();
  impl->device = device;
  impl->context = context;
  return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(impl)));
}

// Opens a device that mixes into memory instead of a speaker: its sounds move on only as
// RenderLoopback() asks for samples, which makes the output repeatable without sound hardware.
std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::OpenLoopback(int sampleRate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    Log::Write("The sound library has no loopback device");
    return nullptr;
  }
  // These are extension functions, looked up at run time rather than linked; the renderer is kept
  // in Impl for RenderLoopback().
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openLoopback || !formatSupported || !render) {
    Log::Write("The sound library's loopback functions are missing");
    return nullptr;
  }
  ALCdevice* device = openLoopback(nullptr);
  if (!device) {
    Log::Write("The loopback sound device would not open");
    return nullptr;
  }
  if (!formatSupported(device, sampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
    alcCloseDevice(device);
    Log::Write("The loopback sound device cannot mix mono float at " + std::to_string(sampleRate) + " Hz");
    return nullptr;
  }
  // Key and value pairs, ended by a 0. The mix format must match what RenderLoopback() reads: one
  // float per frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, sampleRate, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    Log::Write("The loopback sound device would not start");
    return nullptr;
  }
  SetUpFlatMix();
  auto impl = std::make_unique<Impl>();
  impl->device = device;
  impl->context = context;
  impl->loopback = true;
  impl->renderSamples = render;
  return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(impl)));
}

OpenALAudioBackend::OpenALAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Takes things down in order of dependence: sources let go of their buffers before these are
// deleted, and the context stops being current before it is destroyed and its device closed.
OpenALAudioBackend::~OpenALAudioBackend() {
  impl_->Use();
  for (auto& [id, v] : impl_->voices) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteSources(1, &v.source);
  }
  for (auto& [clip, b] : impl_->buffers) alDeleteBuffers(1, &b.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(impl_->context);
  alcCloseDevice(impl_->device);
}

const char* OpenALAudioBackend::Name() const { return impl_->loopback ? "openal-loopback" : "openal"; }

// Generating a source is the test for a free voice, since the device sets the limit. Ids count up
// and are not reused, so an old id finds nothing rather than someone else's voice.
AudioBackend::VoiceId OpenALAudioBackend::CreateVoice() {
  impl_->Use();
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    if (!impl_->reportedNoVoice) {
      impl_->reportedNoVoice = true;
      Log::Write("The sound device has no more voices; further sources stay silent");
    }
    return kNoVoice;
  }
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  const VoiceId id = impl_->nextId++;
  impl_->voices.emplace(id, Impl::Voice{source, nullptr, false});
  return id;
}

void OpenALAudioBackend::DestroyVoice(VoiceId voice) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  impl_->Use();
  alSourceStop(it->second.source);
  alSourcei(it->second.source, AL_BUFFER, 0);
  alDeleteSources(1, &it->second.source);
  // Drops the voice's hold on its clip. The clip's buffer stays cached until a later BufferFor()
  // finds the clip expired, or the backend is destroyed.
  impl_->voices.erase(it);
}

void OpenALAudioBackend::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
  Impl::Voice* v = impl_->Find(voice);
  if (!v) return;
  impl_->Use();
  // AL won't change the buffer of a playing or paused source, so the stop comes first. It also
  // means that an empty or refused clip still silences the previous sound.
  alSourceStop(v->source);
  v->held = false;
  if (!clip || clip->samples.empty()) return;
  const ALuint buffer = impl_->BufferFor(clip);
  if (buffer == 0) return;
  alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
  // Replaces the old clip only after the source has switched buffers. Until then the voice keeps
  // it alive, so the sweep in BufferFor() can't pick a buffer that is still attached here.
  v->clip = std::move(clip);
  Impl::Apply(v->source, params);
  alSourceRewind(v->source);
  if (impl_->paused) {
    // Starts when the game has focus again, as if it had been playing when focus went.
    v->held = true;
  } else {
    alSourcePlay(v->source);
  }
}

void OpenALAudioBackend::Stop(VoiceId voice) {
  Impl::Voice* v = impl_->Find(voice);
  if (!v) return;
  impl_->Use();
  // Without this, a sound stopped during a pause would start again when the pause ends.
  v->held = false;
  alSourceStop(v->source);
}

void OpenALAudioBackend::SetParams(VoiceId voice, const VoiceParams& params) {
  Impl::Voice* v = impl_->Find(voice);
  if (!v) return;
  impl_->Use();
  Impl::Apply(v->source, params);
}

bool OpenALAudioBackend::IsPlaying(VoiceId voice) const {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return false;
  // A held voice is paused or not yet started as far as AL knows, but to the caller it is still
  // playing; otherwise a pause would look like the end of every sound.
  if (it->second.held) return true;
  impl_->Use();
  return impl_->State(it->second.source) == AL_PLAYING;
}

double OpenALAudioBackend::PlaybackTime(VoiceId voice) const {
  if (!IsPlaying(voice)) return 0.0;
  ALfloat seconds = 0.0f;
  alGetSourcef(impl_->voices.at(voice).source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenALAudioBackend::SetPlaybackTime(VoiceId voice, double seconds) {
  Impl::Voice* v = impl_->Find(voice);
  // Only a playing or held voice can be moved; a stopped one ignores the call.
  if (!v || !v->clip || !IsPlaying(voice)) return;
  const double length = v->clip->LengthSeconds();
  const double at = std::isfinite(seconds) ? std::clamp(seconds, 0.0, length) : 0.0;
  alSourcef(v->source, AL_SEC_OFFSET, static_cast<ALfloat>(at));
}

void OpenALAudioBackend::SetMasterGain(float gain) {
  impl_->Use();
  // The listener's gain multiplies each source's own: a master of 0.5 over a source at 0.5 is
  // heard at 0.25.
  alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
}

void OpenALAudioBackend::SetPaused(bool paused) {
  if (paused == impl_->paused) return;
  impl_->Use();
  impl_->paused = paused;
  for (auto& [id, v] : impl_->voices) {
    // Marks just the voices that were sounding, so those that had already ended stay silent when
    // the pause is lifted.
    if (paused && impl_->State(v.source) == AL_PLAYING) {
      alSourcePause(v.source);
      v.held = true;
    } else if (!paused && v.held) {
      v.held = false;
      alSourcePlay(v.source);
    }
  }
}

void OpenALAudioBackend::Update() {
  impl_->Use();
  // The device keeps its own time, so all there is to do each frame is collect a pending AL error.
  // Reading clears it; the first is logged and later ones are dropped, which keeps a lasting fault
  // from filling the log.
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR && !impl_->reportedError) {
    impl_->reportedError = true;
    const ALchar* text = alGetString(error);
    Log::Write(std::string("The sound device reported an error: ") + (text ? text : "unknown"));
  }
}

// Mixes the next `frames` samples and moves the playing sounds on by that much: 480 frames at
// 48000 Hz are 10 ms. Gives an empty result on a real device or for a count of zero or less.
std::vector<float> OpenALAudioBackend::RenderLoopback(int frames) {
  if (!impl_->loopback || frames <= 0) return {};
  impl_->Use();
  std::vector<float> out(static_cast<std::size_t>(frames));
  impl_->renderSamples(impl_->device, out.data(), frames);
  return out;
}

}  // namespace engine
