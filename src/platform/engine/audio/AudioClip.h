#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolm {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound held whole in memory. Fill it before it is first played.
struct AudioClip {
  std::string name;
  int channels = 1;  ///< 1 or 2.
  int sampleRate = 44100;
  std::vector<float> samples;  ///< Interleaved, -1 to 1.

  /// "sounds/<name>.wav" of the assets (16-bit PCM), shared between callers. A file that cannot be
  /// read gives a log line and a clip without samples.
  static AudioClipPtr Load(std::string_view name);
  /// A silent clip of that many samples in each channel; none, with a log line, for a format that
  /// cannot be played.
  static AudioClipPtr Create(std::string_view name, int lengthSamples, int channels,
                             int sampleRate);

  /// Samples in each channel.
  int FrameCount() const { return static_cast<int>(samples.size()) / channels; }
  float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }
};

}  // namespace tolm
