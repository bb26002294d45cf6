/*
 * Turns the packets of one stream into frames. The constructor opens the codec and asks the
 * demuxer for the stream; `Next` empties the codec before it feeds it another packet, and `Flush`
 * makes it usable again after the end. Errors from both directions share one count, so scattered
 * damage is skipped and only a long run of it throws.
 */
#include "desktop/media/input/Decoder.h"

namespace tolm {
namespace {

constexpr int kMostErrorsInARow = 300;
constexpr std::int64_t kMostPixels = 16384 * 8192;

}  // namespace

Decoder::Decoder(Demuxer& demuxer, const AVStream& stream)
    : demuxer(demuxer), stream(stream.index) {
  const AVCodecID id = stream.codecpar->codec_id;
  const std::string failure = fmt::format("there is no decoder for {}", avcodec_get_name(id));
  const AVCodec* implementation = avcodec_find_decoder(id);
  if (!implementation) throw std::runtime_error(failure);

  codec.reset(avcodec_alloc_context3(implementation));
  Checked(avcodec_parameters_to_context(codec.get(), stream.codecpar), failure);
  codec->pkt_timebase = stream.time_base;
  codec->max_pixels = kMostPixels;
  if (codec->codec_type == AVMEDIA_TYPE_VIDEO) codec->thread_count = 0;  // One for each core.
  Checked(avcodec_open2(codec.get(), implementation, nullptr), failure);
  demuxer.Want(stream.index);
}

Owned<AVFrame> Decoder::Next() {
  Owned<AVFrame> frame(av_frame_alloc());
  while (!isAtEnd) {
    const int result = avcodec_receive_frame(codec.get(), frame.get());
    if (result >= 0) {
      errorsInARow = 0;
      return frame;
    }
    if (result == AVERROR_EOF) {
      isAtEnd = true;
    } else if (result != AVERROR(EAGAIN)) {
      Tolerate(result);
    } else if (const Owned<AVPacket> packet = demuxer.Take(stream)) {
      // An empty packet would tell the codec that the stream is over.
      if (packet->size > 0) Tolerate(avcodec_send_packet(codec.get(), packet.get()));
    } else if (demuxer.IsAtEnd(stream)) {
      // A null packet makes the codec give out the frames it still holds, and then AVERROR_EOF,
      // which sets `isAtEnd`.
      Tolerate(avcodec_send_packet(codec.get(), nullptr));
    } else {
      // No packet is there yet. The caller gets null as at the end, but `isAtEnd` stays false and
      // a later call tries again.
      break;
    }
  }
  return nullptr;
}

void Decoder::Flush() {
  avcodec_flush_buffers(codec.get());
  isAtEnd = false;
  errorsInARow = 0;
}

std::optional<double> Decoder::TimeOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return std::nullopt;
  // With a time base of 1/90000 and an origin of 0.5 s, a timestamp of 180000 gives 1.5 s.
  return static_cast<double>(frame.best_effort_timestamp) * av_q2d(codec->pkt_timebase) -
         demuxer.File().Origin();
}

double Decoder::LengthOf(const AVFrame& frame) const {
  constexpr double kUsualFrameSeconds = 1.0 / 30;
  if (frame.pkt_duration <= 0) return kUsualFrameSeconds;
  return static_cast<double>(frame.pkt_duration) * av_q2d(codec->pkt_timebase);
}

void Decoder::Tolerate(int result) {
  // The 301st error without a frame in between throws.
  if (result < 0 && ++errorsInARow > kMostErrorsInARow) Checked(result, "the film is damaged");
}

}  // namespace tolm
