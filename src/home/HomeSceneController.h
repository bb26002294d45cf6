#pragma once

#include "shell/effects/CameraFadeController.h"
#include "shell/flow/StateController.h"

namespace tolm {

/// Runs the home scene.
class HomeSceneController : public Component {
 public:
  static inline Ref<HomeSceneController> instance;
  /// Set once the viewer has chosen to go on offline.
  static inline bool SkipErrorIfContent = false;

  void RequestCurrentPanelClosed() { StateController::instance->onSceneFinished(); }

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override {
    StateController::instance->SetState(StateController::eState::HOME);
    CameraFadeController::OfMainCamera()->FadeIn(1);
  }
};

}  // namespace tolm
