#pragma once

#include <span>
#include <string>

namespace tolm {

/// The bytes of a 16-bit WAV file. `samples` are interleaved, and clipped to -1 to 1.
std::string EncodeWave(std::span<const float> samples, int channels, int sampleRate);

}  // namespace tolm
