#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "desktop/media/Ffmpeg.h"
#include "desktop/media/MediaOptions.h"
#include "desktop/media/input/ByteSource.h"

namespace tolm {

/// An open film or sound file, read packet by packet by one thread at a time. FFmpeg gets its
/// bytes from us and may open nothing itself. Times are seconds from the start of the file.
class Container {
 public:
  /// `where` is a path or an address. Throws when it holds no plain container.
  Container(const std::string& where, const MediaOptions& options, const std::stop_token& stop);
  Container(const Container&) = delete;

  /// Without cover pictures.
  std::vector<const AVStream*> Streams(AVMediaType type) const;
  double Origin() const { return origin; }      ///< The streams' own time at the start.
  double Duration() const { return duration; }  ///< 0 when it is not known.
  std::int64_t Bitrate() const { return bitrate; }

  /// Goes to the last key frame at or before `seconds`.
  void Seek(double seconds, const std::stop_token& stop);
  /// Null at the proper end. Throws when the file is cut off, damaged or out of reach.
  Owned<AVPacket> Read(const std::stop_token& stop);
  /// When the latest packet since the last seek ends.
  double Reached() const { return reached; }

 private:
  static int OnRead(void* opaque, std::uint8_t* into, int count);
  static std::int64_t OnSeek(void* opaque, std::int64_t offset, int whence);

  /// Like `Checked`, but a failure of the byte source explains more than FFmpeg can.
  void Check(int result, std::string_view failure) const;
  bool IsCutOff() const;

  std::unique_ptr<ByteSource> bytes;
  std::int64_t position = 0;
  std::int64_t declaredSize = 0;
  std::stop_token currentStop;
  std::string readFailure;

  Owned<AVIOContext> io;
  Owned<AVFormatContext> format;
  double origin = 0;
  double duration = 0;
  std::int64_t bitrate = 0;
  double reached = 0;
};

}  // namespace tolm
