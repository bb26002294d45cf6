/*
 * Wraps FFmpeg's C libraries for C++: one deleter has an overload for each kind of object, so
 * `Owned<T>` finds the matching free function from the type alone, and `Checked` turns negative
 * result codes into `std::runtime_error` while it lets zero and positive results through as
 * values.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// FFmpeg's libraries with owning pointers and exceptions.

namespace tolm {

struct FfmpegDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
  // FFmpeg may have replaced the buffer that the context was made with, so the current one is
  // freed through the context. It has to go first, because freeing the context leaves the buffer
  // behind.
  void operator()(AVIOContext* io) const {
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};

template <class T>
using Owned = std::unique_ptr<T, FfmpegDeleter>;

inline std::string FfmpegErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = "";
  av_strerror(code, text, sizeof text);
  return text;
}

/// Passes `result` on, or throws `failure` with FFmpeg's reason when it is an error.
inline int Checked(int result, std::string_view failure) {
  if (result >= 0) return result;
  throw std::runtime_error(fmt::format("{} ({})", failure, FfmpegErrorText(result)));
}

}  // namespace tolm
