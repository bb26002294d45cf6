#pragma once

#include "shell/selection/ButtonSelectionMutex.h"

namespace tolm {

/// The grid of film tiles.
class CanvasBasedGrid : public ButtonSelectionMutex {
 public:
  /// The film whose detail page the menu opens when it next starts; -1 for none.
  static inline int ShowDetailOnReturn = -1;
  static inline int lastSelectedVideoData = 0;
};

}  // namespace tolm
