/*
 * Makes clips, either from 16-bit WAV files or as silence to be filled in. Load keeps each clip in
 * a map by name and hands the same one to every caller, while Create makes a new one each time.
 */
#include "platform/engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

#include "platform/engine/core/Log.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"

namespace tolm {
namespace {

// Gives 0 when the number would run past the end, so callers need no length check. It copies
// because the offset may not be aligned for the type.
template <class Number>
Number NumberAt(std::string_view bytes, std::size_t offset) {
  Number number{};
  if (offset + sizeof number <= bytes.size()) {
    std::memcpy(&number, bytes.data() + offset, sizeof number);
  }
  return number;
}

// Walks the chunks, each a 4-byte name, a 4-byte size and the content, and succeeds at the first
// "data" chunk.
bool ReadWave(std::string_view bytes, AudioClip& clip) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF")) return false;
  bytes.remove_prefix(12);
  while (bytes.size() >= 8) {
    // substr cuts a size that runs past the end, so a shortened file still gives the samples it
    // has.
    const std::string_view chunk = bytes.substr(8, NumberAt<std::uint32_t>(bytes, 4));
    if (bytes.starts_with("fmt ")) {
      const int channels = NumberAt<std::uint16_t>(chunk, 2);
      const int rate = NumberAt<std::int32_t>(chunk, 4);
      const int bits = NumberAt<std::uint16_t>(chunk, 14);
      if (channels < 1 || channels > 2 || rate <= 0 || bits != 16) return false;
      clip.channels = channels;
      clip.sampleRate = rate;
    } else if (bytes.starts_with("data")) {
      clip.samples.resize(chunk.size() / 2);
      for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        // Maps -32768 to -1 and 16384 to 0.5.
        clip.samples[i] = static_cast<float>(NumberAt<std::int16_t>(chunk, i * 2)) / 32768;
      }
      return true;
    }
    // Chunks are padded to an even length: 5 bytes of content take 8 + 5 + 1 = 14. The min covers
    // a missing last pad byte.
    bytes.remove_prefix(std::min(bytes.size(), 8 + chunk.size() + chunk.size() % 2));
  }
  return false;
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view name) {
  static std::map<std::string, AudioClipPtr> loaded;
  AudioClipPtr& clip = loaded[std::string(name)];
  if (clip) return clip;

  // Stored before reading, so a file that fails is neither tried nor logged again.
  clip = std::make_shared<AudioClip>(AudioClip{.name = std::string(name)});
  const auto path = Paths::Assets() / "sounds" / fmt::format("{}.wav", name);
  const auto bytes = ReadFile(path);
  if (!bytes || !ReadWave(*bytes, *clip)) {
    Log::Warning(fmt::format("the sound {} cannot be read; install Tolm again", path.native()));
  }
  return clip;
}

AudioClipPtr AudioClip::Create(std::string_view name, int lengthSamples, int channels,
                               int sampleRate) {
  // FrameCount divides by the channels and Length by the rate, so neither may be 0.
  if (channels < 1 || channels > 2 || lengthSamples < 0 || sampleRate <= 0) {
    Log::Warning(fmt::format(
        "the clip {} cannot be made: {} channels, {} samples at {} Hz; a clip has one or two "
        "channels, no fewer than 0 samples and a rate above 0",
        name, channels, lengthSamples, sampleRate));
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(
      AudioClip{.name = std::string(name), .channels = channels, .sampleRate = sampleRate});
  // resize fills with zeros, which is silence. The cast comes first so that the product cannot
  // overflow an int.
  clip->samples.resize(static_cast<std::size_t>(lengthSamples) * channels);
  return clip;
}

}  // namespace tolm
