#pragma once

#include "shell/effects/CameraFadeController.h"
#include "shell/flow/StateController.h"

namespace tolm {

/// Runs the video scene.
class VideoSceneController : public Component {
 private:
  void OnFirstFrame() override {
    StateController::instance->SetState(StateController::eState::VIDEO_PLAYBACK);
    CameraFadeController::OfMainCamera()->FadeIn(2);
  }
};

}  // namespace tolm
