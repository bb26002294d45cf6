/*
 * Runs a worker that decodes and converts frames into a short queue, from which TakeDue hands out
 * pictures as their time comes. The mutex guards the queue, `isDone` and `failure`, while decoding
 * and converting happen outside it. Push blocks the worker while the queue is full, and a taken
 * picture wakes it.
 */
#include "desktop/media/picture/PictureQueue.h"

namespace tolm {
namespace {

/// The codec's own threads hold several more, and a picture can be 50 MB.
constexpr std::size_t kMostPictures = 4;
/// Some containers round their times to this.
constexpr double kTimeGrain = 0.001;

}  // namespace

void PictureQueue::Start(double seconds) {
  Stop();
  // The worker has been joined by now, so nothing else is decoding during the flush.
  decoder.Flush();
  pictures.clear();
  isDone = false;
  failure = nullptr;
  worker = std::jthread([this, seconds](const std::stop_token& stop) {
    std::exception_ptr thrown;
    try {
      Decode(seconds, stop);
    } catch (const std::exception&) {
      thrown = std::current_exception();
    }
    std::lock_guard lock(mutex);
    failure = std::move(thrown);
    isDone = true;
  });
}

void PictureQueue::Decode(double from, const std::stop_token& stop) {
  // Decoding starts at a key frame. Only the last of the pictures up to `from` is shown.
  Owned<AVFrame> earlier;
  std::optional<double> lastEnd;
  while (!decoder.IsAtEnd() && !stop.stop_requested()) {
    Owned<AVFrame> frame = decoder.Next();
    if (!frame) {
      decoder.WaitForPackets(stop);
      continue;
    }
    // A frame without a time follows on from the one before, or starts at `from`.
    const double start = decoder.TimeOf(*frame).value_or(lastEnd.value_or(from));
    lastEnd = start + decoder.LengthOf(*frame);
    // With `from` at 10 s, frames at 9.96 and 10.0005 both count as earlier; the second replaces
    // the first and is pushed with start 10.
    if (start <= from + kTimeGrain) {
      earlier = std::move(frame);
      continue;
    }
    if (earlier) Push(std::move(earlier), from, stop);
    Push(std::move(frame), start, stop);
  }
  if (earlier) Push(std::move(earlier), from, stop);
  if (!lastEnd) throw std::runtime_error("the film is damaged: no picture could be decoded");
}

void PictureQueue::Push(Owned<AVFrame> frame, double start, const std::stop_token& stop) {
  Picture picture{.start = start, .end = start + decoder.LengthOf(*frame)};
  picture.frame = converter.Convert(std::move(frame));
  std::unique_lock lock(mutex);
  pictures.push_back(std::move(picture));
  taken.wait(lock, stop, [&] { return pictures.size() < kMostPictures; });
}

std::optional<Picture> PictureQueue::TakeDue(double seconds) {
  std::lock_guard lock(mutex);
  // Pictures decoded before the failure are still handed out first.
  if (pictures.empty() && failure) std::rethrow_exception(failure);
  if (pictures.empty() || pictures.front().start > seconds) return std::nullopt;
  Picture picture = std::move(pictures.front());
  pictures.pop_front();
  taken.notify_one();
  return picture;
}

bool PictureQueue::IsBehind() const {
  std::lock_guard lock(mutex);
  // In a gap more waiting brings no picture, so that does not count as behind.
  return pictures.empty() && !isDone && !decoder.IsInGap();
}

bool PictureQueue::IsAtEnd() const {
  std::lock_guard lock(mutex);
  return pictures.empty() && isDone && !failure;
}

}  // namespace tolm
