#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "desktop/media/input/Container.h"

namespace tolm {

/// Reads a container ahead on its own thread, into one queue for each stream that is wanted.
class Demuxer {
 public:
  Demuxer(const std::string& where, const MediaOptions& options, const std::stop_token& stop);

  const Container& File() const { return container; }

  /// Before the first `Start`.
  void Want(int stream) { queues[stream]; }

  /// Forgets what was read and goes on from `seconds`, or from where the file stands.
  void Start(std::optional<double> seconds);

  /// Null when the stream's queue is empty.
  Owned<AVPacket> Take(int stream);
  /// Until the stream has a packet or is at its end.
  void WaitFor(int stream, const std::stop_token& stop);
  /// Whether the last packet was taken. Throws when that is because reading failed.
  bool IsAtEnd(int stream) const;
  /// Whether the stream has nothing for the time being, although the others have all that fits.
  bool IsInGap(int stream) const;

  /// Whether enough has been read to play on from `position` without stalling again at once.
  bool HasHeadStart(double position) const;
  /// When the file ends; known once all of it has been read.
  std::optional<double> End() const;

 private:
  struct Queue {
    std::deque<Owned<AVPacket>> packets;
    /// Where the packets read so far end, in the film's time; those taken count too, since their
    /// pictures and sound wait further on.
    double readUntil = 0;

    double Seconds() const;
  };

  void ReadAhead(std::optional<double> from, const std::stop_token& stop);
  bool Holds(double seconds) const;
  /// Where the packet ends, in seconds from the film's start.
  double EndOf(const AVPacket& packet) const;

  Container container;
  const double readAheadSeconds;

  mutable std::mutex mutex;
  std::condition_variable_any changed;
  std::map<int, Queue> queues;
  std::int64_t queuedBytes = 0;
  std::optional<double> end;
  std::exception_ptr failure;

  std::jthread reader;
};

}  // namespace tolm
