#pragma once

#include "shell/flow/StateController.h"
#include "shell/selection/ButtonSelectionMutex.h"

namespace tolm {

/// The controls over a film.
class CanvasBasedVideoPlaybackUI : public ButtonSelectionMutex {
 public:
  static inline Ref<CanvasBasedVideoPlaybackUI> instance;

  void OnBackPressed() { StateController::requestReloadHome(); }
};

}  // namespace tolm
