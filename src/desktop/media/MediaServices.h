#pragma once

#include "desktop/audio/OpenAlOutput.h"
#include "desktop/media/FfmpegPlayers.h"
#include "desktop/media/picture/TextureSurface.h"
#include "platform/engine/core/Service.h"

namespace tolm {

/// Provides the engine's sound output, the media players and the media surface. The members are
/// for whoever wants to watch them, and last as long as the engine.
struct MediaServices {
  explicit MediaServices(const MediaOptions& options)
      : audio(*options.audio),
        surface(Provide<MediaSurface, TextureSurface>(options.pacing)),
        players(Provide<MediaPlayerFactory, FfmpegPlayers>(options)) {
    Provide<AudioOutput, OpenAlOutput>(options.audio);
  }

  AudioDevice& audio;
  TextureSurface& surface;
  FfmpegPlayers& players;
};

}  // namespace tolm
