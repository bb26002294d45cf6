#pragma once

#include <memory>

#include "desktop/audio/AudioDevice.h"
#include "desktop/net/NetworkAccess.h"

namespace tolm {

enum class Pacing {
  RealTime,
  /// For benchmarks: no sound, and every frame is shown as soon as it is decoded.
  Unpaced,
};

/// What all the players of the app have in common.
struct MediaOptions {
  std::shared_ptr<AudioDevice> audio;  ///< Required.
  NetworkAccessPtr network = std::make_shared<NetworkAccess>();
  Pacing pacing = Pacing::RealTime;
  /// How long a stream may stay silent before it is given up.
  float patienceSeconds = 20;
};

}  // namespace tolm
