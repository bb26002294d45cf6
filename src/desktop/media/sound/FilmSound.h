#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "desktop/media/sound/SoundField.h"
#include "desktop/media/sound/SoundTrack.h"

namespace tolm {

/// What the catalogue says a film's sound is.
enum class AudioType { Stereo, Binaural, Ambisonic, External };

/// All the sound of one film, decoded a little ahead of the clock.
class FilmSound {
 public:
  /// `files` are the separate tracks, or else the film alone. Sound that is not what `type` says
  /// is played as stereo. Null when there is none.
  static std::unique_ptr<FilmSound> Open(std::shared_ptr<AudioDevice> device, AudioType type,
                                         const std::vector<Demuxer*>& files);

  FilmSound(std::shared_ptr<AudioDevice> device, SoundField::Kind kind)
      : field(std::move(device), kind) {}

  void Start(double seconds);
  /// Answers the time in the film that is being heard, if the sound is sounding.
  std::optional<double> Update(double clock, bool playing, HeadAngle head);

  bool IsFull(double clock) const;
  bool IsRunningDry(double clock) const;

 private:
  double SecondsAhead(double clock) const {
    return start + field.QueuedSeconds() - latency - clock;
  }

  std::deque<SoundTrack> tracks;
  SoundField field;
  double start = 0;
  double latency = 0;
};

}  // namespace tolm
