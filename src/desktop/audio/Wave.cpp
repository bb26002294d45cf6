/*
 * Builds a WAV file in memory: a fixed header, then the samples as 16-bit integers.
 */
#include "desktop/audio/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tolm {

std::string EncodeWave(std::span<const float> samples, int channels, int sampleRate) {
  std::string bytes;
  // Writes the lowest byte first, as RIFF requires, whatever the machine's own byte order.
  const auto put = [&](std::int64_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
  };
  constexpr int kSampleBytes = 2;
  const std::int64_t dataBytes = std::ssize(samples) * kSampleBytes;

  bytes += "RIFF";
  // What follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header, then the
  // data.
  put(36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // The size of this chunk.
  put(1, 2);   // Plain PCM.
  put(channels, 2);
  put(sampleRate, 4);
  put(sampleRate * channels * kSampleBytes, 4);
  put(channels * kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (float sample : samples) {
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767 and 0.5 gives
    // 16384.
    put(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767), kSampleBytes);
  }
  return bytes;
}

}  // namespace tolm
