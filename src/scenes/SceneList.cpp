/*
 * Registers each of the six scenes under its name with the function that builds it.
 */
#include "scenes/SceneList.h"

#include "platform/engine/scene/Scenes.h"
#include "shell/flow/TransitionController.h"
#include "shell/startup/HMDStartupController.h"

namespace tolm {

void RegisterScenes() {
  // Start-up knows the first two by their place.
  Scenes::Register("HMDStartup", BuildFirstScene);
  Scenes::Register(TransitionController::SceneOf(Levels::Startup), BuildStartupScene);

  // The controllers' own names are used here rather than spelled out again, so that whoever asks
  // for a scene by them finds it.
  Scenes::Register(HMDStartupController::kPersistentScene, BuildPersistentScene);
  Scenes::Register(TransitionController::SceneOf(Levels::TransitionScene), BuildTransitionScene);
  Scenes::Register(TransitionController::SceneOf(Levels::Home), BuildHomeScene);
  Scenes::Register(TransitionController::SceneOf(Levels::VideoPlayer), BuildVideoScene);
}

}  // namespace tolm
