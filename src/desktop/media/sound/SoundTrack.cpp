/*
 * Decodes a stream, resamples it and keeps the samples in one queue per channel, placed by the
 * film's time. `Fill` pulls frames through `Append` until enough samples wait, and `Take` removes
 * them and moves `time` on by as much. `Take` does not check the queue, so a `Fill` for at least
 * as many frames must have succeeded first. `Start` empties everything for a new position.
 */
#include "desktop/media/sound/SoundTrack.h"

#include <algorithm>
#include <cmath>

namespace tolm {
namespace {

constexpr int kRate = AudioDevice::kSampleRate;
/// Smaller steps in a stream's times are rounding, and mending them would click.
constexpr double kTimeTolerance = 0.02;
/// Bounds the memory that one wild time can claim.
constexpr double kLongestSilence = 60;
constexpr std::string_view kFailure = "the film's sound cannot be played";

}  // namespace

SoundTrack::SoundTrack(Demuxer& demuxer, const AVStream& stream, int channelCount)
    : decoder(demuxer, stream), channels(channelCount) {}

void SoundTrack::Start(double seconds) {
  decoder.Flush();
  resampler.reset();
  Resize(0);
  time = seconds;
  // Until a frame has been placed, even a gap below the tolerance is mended, so the first one
  // lands exactly on its time.
  isAligned = false;
}

bool SoundTrack::Fill(int frames) {
  while (Waiting() < frames) {
    if (const Owned<AVFrame> frame = decoder.Next()) {
      Append(*frame);
    } else if (decoder.IsAtEnd() || decoder.IsInGap()) {
      // Fewer than `frames` samples wait here, so this only ever adds zeros and cuts nothing off.
      Resize(frames);
      isAligned = false;
    } else {
      // What was decoded so far stays queued, and the next call goes on from there.
      return false;
    }
  }
  return true;
}

void SoundTrack::Take(int frames, std::vector<Channel>& to) {
  for (Channel& channel : channels) {
    to.emplace_back(channel.begin(), channel.begin() + frames);
    channel.erase(channel.begin(), channel.begin() + frames);
  }
  time += static_cast<double>(frames) / kRate;
}

void SoundTrack::Append(const AVFrame& frame) {
  PrepareResampler(frame);
  const std::int64_t heldBack = swr_get_delay(resampler.get(), kRate);
  // Where this frame would start if it followed on without a break. If that is 10.5 s, a frame
  // stamped 10.7 gets 0.2 s of silence before it, and one stamped 10.4 loses its first 0.1 s. A
  // frame without a time is taken to fit.
  const double expected = time + static_cast<double>(Waiting() + heldBack) / kRate;
  double gap = decoder.TimeOf(frame).value_or(expected) - expected;
  if (isAligned && std::abs(gap) < kTimeTolerance) gap = 0;
  const std::int64_t gapFrames =
      std::llround(std::clamp(gap, -kLongestSilence, kLongestSilence) * kRate);

  const int room = Checked(swr_get_out_samples(resampler.get(), frame.nb_samples), kFailure);
  // Unmixed sound fills as many planes as the frame has channels, and the copy below reads as many
  // as the track has. The larger number serves both, and planes that are not written stay silent.
  std::vector<Channel> resampled(
      std::max<std::size_t>(channels.size(), frame.ch_layout.nb_channels), Channel(room));
  std::vector<std::uint8_t*> planes;
  for (Channel& plane : resampled) planes.push_back(reinterpret_cast<std::uint8_t*>(plane.data()));
  const int count =
      Checked(swr_convert(resampler.get(), planes.data(), room,
                          const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples),
              kFailure);

  const std::int64_t overlap = std::clamp<std::int64_t>(-gapFrames, 0, count);
  Resize(Waiting() + std::max<std::int64_t>(gapFrames, 0));
  for (std::size_t i = 0; i < channels.size(); ++i) {
    channels[i].insert(channels[i].end(), resampled[i].begin() + overlap,
                       resampled[i].begin() + count);
  }
  // A frame dropped whole leaves the position unsettled, so the next one is again placed exactly.
  isAligned = overlap < count;
}

void SoundTrack::PrepareResampler(const AVFrame& frame) {
  const int count = frame.ch_layout.nb_channels;
  const std::array input{frame.format, frame.sample_rate, count};
  if (resampler && input == resamplerInput) return;
  resamplerInput = input;

  // Between two layouts that name no loudspeakers, nothing is mixed.
  AVChannelLayout from{.order = AV_CHANNEL_ORDER_UNSPEC, .nb_channels = count};
  AVChannelLayout to = from;
  // A mix needs to know the loudspeakers, so the frame's own layout is used if it names them in
  // native order, or else the usual one for that count, such as 5.1 for six channels.
  if (channels.size() == 2) {
    av_channel_layout_default(&to, 2);
    av_channel_layout_default(&from, count);
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_NATIVE) from = frame.ch_layout;
  }
  SwrContext* made = nullptr;
  Checked(
      swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_FLTP, kRate, &from,
                          static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr),
      kFailure);
  resampler.reset(made);
  Checked(swr_init(made), kFailure);
}

void SoundTrack::Resize(std::int64_t frames) {
  for (Channel& channel : channels) channel.resize(frames);
}

}  // namespace tolm
