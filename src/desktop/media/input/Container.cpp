#include "desktop/media/input/Container.h"

#include <algorithm>
#include <bit>
#include <span>

#include "desktop/media/input/FileBytes.h"
#include "desktop/media/input/WebBytes.h"
#include "desktop/net/Address.h"

namespace tolm {
namespace {

/// None of these can refer to another file, as playlists and scripts do.
constexpr const char* kPlainContainers = "mov,matroska,ogg,wav,flac,mp3,aac";
constexpr int kBufferBytes = 64 << 10;
/// Muxers round and pad, so a whole film may end this much before it says.
constexpr double kEndTolerance = 0.5;

std::unique_ptr<ByteSource> OpenBytes(const std::string& where, const MediaOptions& options) {
  if (Address::IsWeb(where)) {
    return std::make_unique<WebBytes>(where, options.network, options.patienceSeconds);
  }
  return std::make_unique<FileBytes>(where.starts_with("file:") ? Address::ToPathOrWeb(where)
                                                                : where);
}

double ToSeconds(std::int64_t time) {
  return std::max(static_cast<double>(time), 0.0) / AV_TIME_BASE;
}

/// The size that a Matroska file gives itself at its `start`; 0 for any other file, and for one
/// that was written as a live stream. FFmpeg takes an early end of such a file for the proper one.
std::int64_t MatroskaSize(std::span<const std::uint8_t> start) {
  std::size_t at = 0;
  // The header and the segment: each an id, a length whose leading zeros count its own further
  // bytes, and the content.
  for (const std::uint32_t id : {0x1a45dfa3, 0x18538067}) {
    if (at + 12 > start.size() || AV_RB32(&start[at]) != id || start[at + 4] == 0) return 0;
    const int lengthBytes = 1 + std::countl_zero(start[at + 4]);
    const std::uint64_t unknown = (std::uint64_t{1} << 7 * lengthBytes) - 1;
    const std::uint64_t length = AV_RB64(&start[at + 4]) >> 8 * (8 - lengthBytes) & unknown;
    if (length == unknown) return 0;
    at += 4 + lengthBytes + length;
  }
  return static_cast<std::int64_t>(at);
}

}  // namespace

Container::Container(const std::string& where, const MediaOptions& options,
                     const std::stop_token& stop)
    : bytes(OpenBytes(where, options)),
      currentStop(stop),
      io(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kBufferBytes)), kBufferBytes, 0,
                            this, &OnRead, nullptr, &OnSeek)) {
  AVFormatContext* opened = avformat_alloc_context();
  opened->pb = io.get();
  opened->format_whitelist = av_strdup(kPlainContainers);
  opened->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
  };
  const int result = avformat_open_input(&opened, "", nullptr, nullptr);
  format.reset(opened);
  Check(result, "this is not a whole MP4, WebM or Matroska film");
  Check(avformat_find_stream_info(opened, nullptr), "the film is damaged");

  origin = ToSeconds(format->start_time);
  duration = ToSeconds(format->duration);
  bitrate = format->bit_rate;
}

std::vector<const AVStream*> Container::Streams(AVMediaType type) const {
  std::vector<const AVStream*> streams;
  for (const AVStream* stream : std::span(format->streams, format->nb_streams)) {
    const bool isCover = stream->disposition & AV_DISPOSITION_ATTACHED_PIC;
    if (stream->codecpar->codec_type == type && !isCover) streams.push_back(stream);
  }
  return streams;
}

void Container::Seek(double seconds, const std::stop_token& stop) {
  // Forget the read that was stopped to make way for this seek.
  currentStop = stop;
  readFailure.clear();
  io->error = 0;
  io->eof_reached = 0;
  reached = 0;

  const double within = duration > 0 ? std::min(seconds, duration) : seconds;
  const auto time = static_cast<std::int64_t>((origin + within) * AV_TIME_BASE);
  int result = av_seek_frame(format.get(), -1, time, AVSEEK_FLAG_BACKWARD);
  // The picture may begin later than the sound.
  if (result < 0) result = av_seek_frame(format.get(), -1, time, 0);
  Check(result, "the film cannot be wound to that time");
}

Owned<AVPacket> Container::Read(const std::stop_token& stop) {
  currentStop = stop;
  Owned<AVPacket> packet(av_packet_alloc());
  const int result = av_read_frame(format.get(), packet.get());
  if (result < 0 && readFailure.empty() && IsCutOff()) {
    throw std::runtime_error(fmt::format("the film is cut off after {:.1f} s", reached));
  }
  Check(result == AVERROR_EOF ? 0 : result, "the film is damaged");
  if (result == AVERROR_EOF) return nullptr;

  packet->time_base = format->streams[packet->stream_index]->time_base;
  if (packet->pts != AV_NOPTS_VALUE) {
    const double end = static_cast<double>(packet->pts) + static_cast<double>(packet->duration);
    reached = std::max(reached, end * av_q2d(packet->time_base) - origin);
  }
  return packet;
}

bool Container::IsCutOff() const {
  const auto size = bytes->Size();
  if (size && *size < declaredSize) return true;
  for (AVStream* stream : std::span(format->streams, format->nb_streams)) {
    const AVIndexEntry* last =
        avformat_index_get_entry(stream, avformat_index_get_entries_count(stream) - 1);
    if (size && last && last->pos > *size - last->size) return true;
  }
  const bool durationIsAGuess = format->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE;
  return !durationIsAGuess && origin + reached + kEndTolerance < duration;
}

void Container::Check(int result, std::string_view failure) const {
  if (!readFailure.empty()) throw std::runtime_error(readFailure);
  Checked(result, failure);
}

int Container::OnRead(void* opaque, std::uint8_t* into, int count) {
  Container& self = *static_cast<Container*>(opaque);
  // FFmpeg tries again after a failure, and each try would take a whole patience.
  if (!self.readFailure.empty()) return AVERROR_EXIT;
  try {
    const int read = self.bytes->Read(self.position, std::span(into, count), self.currentStop);
    if (self.position == 0) self.declaredSize = MatroskaSize(std::span(into, read));
    self.position += read;
    return read > 0 ? read : AVERROR_EOF;
  } catch (const std::exception& error) {
    self.readFailure = error.what();
    return AVERROR_EXIT;
  }
}

std::int64_t Container::OnSeek(void* opaque, std::int64_t offset, int whence) {
  Container& self = *static_cast<Container*>(opaque);
  if (whence == AVSEEK_SIZE) return self.bytes->Size().value_or(AVERROR(ENOSYS));
  if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  return self.position = offset;
}

}  // namespace tolm
