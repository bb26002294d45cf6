#pragma once

#include <memory>
#include <vector>

#include "desktop/media/MediaOptions.h"
#include "platform/host/MediaPlayer.h"

namespace tolm {

class Projectionist;

/// Makes players on FFmpeg's libraries and OpenAL. It keeps their threads, so that releasing a
/// player never waits for one to end.
class FfmpegPlayers : public MediaPlayerFactory {
 public:
  explicit FfmpegPlayers(MediaOptions options);

  std::unique_ptr<MediaPlayer> create(const std::string& playerType,
                                      const std::string& audioType) override;

  /// The position in seconds of the newest film; 0 once it is released.
  double Position() const;

 private:
  const MediaOptions options;
  std::vector<std::shared_ptr<Projectionist>> projectionists;
};

}  // namespace tolm
