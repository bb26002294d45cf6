#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/audio/AudioDevice.h"
#include "desktop/media/sound/SoundTrack.h"

namespace tolm {

/// The head against the film, in radians: positive `yaw` is to the left, positive `pitch` down.
struct HeadAngle {
  float yaw = 0;
  float pitch = 0;
};

/// Plays a film's channels through OpenAL, so that they stay put when the head turns.
class SoundField {
 public:
  enum class Kind {
    Stereo,
    Ambisonic,       ///< Four channels of AmbiX.
    FourDirections,  ///< A stereo pair for each quarter turn to the right.
  };

  /// Seconds since `Clear`.
  struct Progress {
    double mixed = 0;
    double latency = 0;  ///< From the mixer to the ear.
  };

  static constexpr int kChunkFrames = 1024;

  SoundField(std::shared_ptr<AudioDevice> device, Kind kind);
  SoundField(const SoundField&) = delete;
  ~SoundField();

  /// Each channel has `kChunkFrames` samples.
  void Queue(std::vector<Channel> channels);
  double QueuedSeconds() const;  ///< Since `Clear`.
  void Clear();

  /// Plays or pauses, and answers how far the sound has got if it is sounding.
  std::optional<Progress> Update(bool playing, HeadAngle head);

 private:
  void Steer(HeadAngle head);
  void DeletePlayedBuffers();
  void Rewind();

  const std::shared_ptr<AudioDevice> device;
  const Kind kind;
  std::vector<unsigned> sources;
  std::deque<unsigned> buffers;  ///< In the order in which they were queued.
  std::int64_t queuedFrames = 0;
  std::int64_t deletedFrames = 0;
};

}  // namespace tolm
