#pragma once

#include <optional>

#include "desktop/media/input/Demuxer.h"

namespace tolm {

/// Turns the packets of one stream into frames, for one thread at a time.
class Decoder {
 public:
  /// Throws when there is no decoder for the stream.
  Decoder(Demuxer& demuxer, const AVStream& stream);

  /// Null when the demuxer has nothing more just now, and at the end. Damaged packets are passed
  /// over; it throws when that is all there is, and where the demuxer's reading failed.
  Owned<AVFrame> Next();
  bool IsAtEnd() const { return isAtEnd; }
  bool IsInGap() const { return demuxer.IsInGap(stream); }
  void WaitForPackets(const std::stop_token& stop) { demuxer.WaitFor(stream, stop); }
  /// Forgets what came before a seek.
  void Flush();

  /// Seconds from the start of the file.
  std::optional<double> TimeOf(const AVFrame& frame) const;
  double LengthOf(const AVFrame& frame) const;

 private:
  void Tolerate(int result);

  Demuxer& demuxer;
  const int stream;
  Owned<AVCodecContext> codec;
  bool isAtEnd = false;
  int errorsInARow = 0;
};

}  // namespace tolm
