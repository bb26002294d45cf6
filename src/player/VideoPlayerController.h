#pragma once

#include <limits>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Base of the players.
class VideoPlayerController : public Component {
 public:
  /// The category from which the film was started; the smallest integer for none.
  static inline int category = std::numeric_limits<int>::min();
  static inline bool videoIsStreaming = false;
  static inline int contentId = -1;

  /// Chooses the film for the next video scene.
  static void InitVideo(int id, bool /*suggested*/) { contentId = id; }
};

}  // namespace tolm
