#pragma once

#include <array>
#include <vector>

#include "desktop/media/input/Decoder.h"

namespace tolm {

/// One channel's samples.
using Channel = std::vector<float>;

/// One sound stream as an unbroken run of samples at the device's rate, true to the film's time:
/// silence stands in wherever the stream has nothing, also after its end.
class SoundTrack {
 public:
  /// Two channels are a mix of whatever the stream has; any other count takes them as they are.
  SoundTrack(Demuxer& demuxer, const AVStream& stream, int channelCount);

  void Start(double seconds);
  /// Decodes until `frames` samples wait in each channel; false when data has yet to arrive.
  bool Fill(int frames);
  /// Adds the next `frames` samples of each channel to `to`, after `Fill`.
  void Take(int frames, std::vector<Channel>& to);

 private:
  void Append(const AVFrame& frame);
  void PrepareResampler(const AVFrame& frame);
  void Resize(std::int64_t frames);
  std::int64_t Waiting() const { return std::ssize(channels.front()); }

  Decoder decoder;
  Owned<SwrContext> resampler;
  std::array<int, 3> resamplerInput{};  ///< Its sample format, rate and channel count.
  std::vector<Channel> channels;
  double time = 0;  ///< Of the first sample that waits.
  bool isAligned = false;
};

}  // namespace tolm
