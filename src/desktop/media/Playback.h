#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/media/MediaOptions.h"
#include "desktop/media/picture/PictureQueue.h"
#include "desktop/media/sound/FilmSound.h"
#include "platform/host/MediaSurface.h"

namespace tolm {

/// What a player is given to play: the film, any separate sound tracks, and how the sound is laid
/// out.
struct FilmSource {
  std::string video;
  std::vector<std::string> tracks;
  AudioType audioType = AudioType::Stereo;
};

/// An open film and its clock, which follows the sound and which the picture follows. One thread
/// works it; whatever goes wrong on the others is thrown by `Advance` when playback gets there.
class Playback {
 public:
  /// Waits for the files to open, and throws when they do not.
  Playback(const FilmSource& source, const MediaOptions& options, std::shared_ptr<Surface> surface,
           const std::stop_token& stop);

  double Duration() const { return files.front().File().Duration(); }
  std::int64_t Bitrate() const { return files.front().File().Bitrate(); }
  double Position() const { return position; }
  /// Of the picture last drawn; zero before the first.
  glm::ivec2 PictureSize() const { return pictureSize; }

  void Seek(double seconds) { Begin(seconds); }
  /// Call it every few milliseconds: feeds the sound, moves the clock and draws what is due.
  void Advance(bool playing, HeadAngle head);

  /// Whether it could play on for a while.
  bool IsReady() const;
  /// Whether it has to stop and wait for data or for the decoder.
  bool IsStarved() const;
  bool IsFinished() const;

 private:
  using Clock = std::chrono::steady_clock;

  void Begin(std::optional<double> seconds);
  void MoveClock(bool playing, std::optional<double> heard);
  bool DrawNext(double dueBy);

  const Pacing pacing;
  const std::shared_ptr<Surface> surface;
  std::list<Demuxer> files;  ///< The film, and then its separate tracks.
  std::optional<PictureQueue> pictures;
  std::unique_ptr<FilmSound> sound;

  double position = 0;
  std::optional<Clock::time_point> lastMoved;  ///< Empty while the clock stands.
  std::optional<double> drawnUntil;            ///< Empty until there is a picture after a seek.
  glm::ivec2 pictureSize{0};
};

}  // namespace tolm
