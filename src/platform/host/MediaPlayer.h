#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/MediaSurface.h"

namespace tolm {

/// Plays one film. It is for the main thread, and no call waits for the disk or the network.
///
/// It reports through `Messages::Post` to the object named by `setEventMessageId`:
///
///     onPlayerStateChangedMessage      "true,2"             playWhenReady and a `State`
///     onPlayerVideoSizeChangedMessage  "3840,1920,5000000"  width, height and bits a second
///     onPlayerErrorMessage             the reason; follows `PLAYBACK_ERROR` and is final
///
/// A reason that the viewer is told in words of its own starts with its code and ": ". There is
/// one, "ENCODED_ANSWER": the server sends the film compressed, so its bytes are not the film's.
///
/// A film that is simply played goes through 8, 0, 2 and 6. A seek or a stall goes through 8 and 0
/// (also while paused), and then 4 when the film moves again.
class MediaPlayer {
 public:
  enum class State {
    PREPARED = 0,
    PLAYBACK_STARTED = 2,
    PLAYBACK_PAUSED = 3,
    PLAYBACK_RESUMED = 4,
    PLAYBACK_ERROR = 5,
    PLAYBACK_COMPLETE = 6,
    BUFFER_STARTED = 8,
  };

  virtual ~MediaPlayer() = default;

  // These belong before `prepare`.
  virtual void setEventMessageId(const std::string& objectName) = 0;
  virtual void setSurface(std::shared_ptr<Surface> surface) = 0;
  /// Paths, or file, http or https addresses. `audio` holds the four tracks of "EXTERNAL" sound.
  virtual void setDataSource(const std::string& video, const std::vector<std::string>& audio) = 0;
  void setDataSource(const std::string& video) { setDataSource(video, {}); }

  /// Begins to open the film. Throws without a data source or a surface.
  virtual void prepare() = 0;
  virtual void setLooping(bool looping) = 0;
  /// Sets playWhenReady. A film that is complete stays so until a seek.
  virtual void start() = 0;
  virtual void pause() = 0;
  virtual void seekTo(int milliseconds) = 0;

  /// In milliseconds; straight after a seek, its target.
  virtual int getCurrentPosition() const = 0;
  /// In milliseconds; 0 while it is not known.
  virtual std::int64_t getDuration() const = 0;
  /// Whether the film moves, or will as soon as it has buffered.
  virtual bool isPlaying() const = 0;

  /// The head against the film, in radians: positive `yaw` is to the left, positive `pitch` down.
  virtual void setAudioAngle(float yaw, float pitch) = 0;

  /// Ends the film for good. No message is posted afterwards.
  virtual void stop() = 0;
  virtual void release() = 0;
};

/// Makes media players; a `Service`.
class MediaPlayerFactory {
 public:
  virtual ~MediaPlayerFactory() = default;

  /// `playerType` is "LOCAL" or "STREAMING"; `audioType` is "STEREO", "BINAURAL", "AMBISONIC" or
  /// "EXTERNAL". Throws for any other.
  virtual std::unique_ptr<MediaPlayer> create(const std::string& playerType,
                                              const std::string& audioType) = 0;
};

}  // namespace tolm
