#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "desktop/media/input/Decoder.h"
#include "desktop/media/picture/FrameConverter.h"

namespace tolm {

struct Picture {
  std::shared_ptr<const VideoFrame> frame;
  double start = 0;
  double end = 0;
};

/// Decodes a film's pictures on its own thread, a few ahead of their time.
class PictureQueue {
 public:
  PictureQueue(Demuxer& demuxer, const AVStream& stream) : decoder(demuxer, stream) {}

  /// Begins with the picture that is on show at `seconds`. The demuxer must have been started.
  void Start(double seconds);
  /// Before the demuxer is started anew.
  void Stop() { worker = {}; }

  /// The next picture, if it starts by `seconds`. Throws where decoding failed.
  std::optional<Picture> TakeDue(double seconds);
  /// Whether the next picture has yet to be decoded.
  bool IsBehind() const;
  bool IsAtEnd() const;

 private:
  void Decode(double from, const std::stop_token& stop);
  void Push(Owned<AVFrame> frame, double start, const std::stop_token& stop);

  Decoder decoder;
  FrameConverter converter;

  mutable std::mutex mutex;
  std::condition_variable_any taken;
  std::deque<Picture> pictures;
  bool isDone = false;
  std::exception_ptr failure;

  std::jthread worker;
};

}  // namespace tolm
