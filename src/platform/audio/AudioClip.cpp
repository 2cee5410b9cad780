/*
 * Measures a clip's float samples and exports them as a WAV file. WriteWav converts everything to
 * 16-bit first, because the header must state the data size before the samples follow.
 */
#include "platform/audio/AudioClip.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/Log.hpp"

namespace engine {

double AudioClip::LengthSeconds() const {
  return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
}

float AudioClip::Peak() const {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

std::vector<std::int16_t> AudioClip::ToInt16() const {
  std::vector<std::int16_t> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float s = std::clamp(samples[i], -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767 and 0.5 rounds
    // to 16384.
    out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
  }
  return out;
}

namespace {
// Writes the low byte first whatever the machine's own byte order: 44100 (0xAC44) in 4 bytes
// becomes 44 AC 00 00.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

bool WriteWav(const AudioClip& clip, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    Log::Write("Cannot write the sound file " + file.string());
    return false;
  }
  const std::vector<std::int16_t> pcm = clip.ToInt16();
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  out.write("RIFF", 4);
  // Bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's header,
  // then the samples.
  PutLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);        // format chunk size
  PutLe(out, 1, 2);         // integer PCM
  PutLe(out, 1, 2);         // mono
  PutLe(out, rate, 4);
  PutLe(out, rate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);         // bytes per frame
  PutLe(out, 16, 2);        // bits per sample
  out.write("data", 4);
  PutLe(out, dataBytes, 4);
  for (std::int16_t s : pcm) PutLe(out, static_cast<std::uint16_t>(s), 2);
  // Pushes buffered bytes out now, so a late write error shows in the check below.
  out.flush();
  if (!out) {
    Log::Write("Writing the sound file " + file.string() + " failed");
    return false;
  }
  return true;
}

}  // namespace engine
