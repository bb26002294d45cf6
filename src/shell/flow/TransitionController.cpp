#include "shell/flow/TransitionController.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Scenes.h"
#include "shell/flow/StateController.h"

namespace tolm {

void TransitionController::TransitionSceneLoader() {
  Log::Info(fmt::format("normal style transition scene : {}", Time::Unscaled()));
  Scenes::Load(SceneOf(Levels::TransitionScene));
}

void TransitionController::GoTo(Levels level) {
  NextLevel = level;
  TransitionSceneLoader();
}

void TransitionController::OnFirstFrame() {
  StateController::instance->SetState(StateController::eState::TRANSITION_SCENE);
  const std::string next = SceneOf(NextLevel);
  // This is the transition scene, which loads the next scene in the background. The log has always
  // said so in these words, and those who read it look for them.
  Log::Info("LOADING SCENE VIA ORVEL-STYLE TRANSITION CONTROLLER: " + next);
  Scenes::LoadInBackground(next, LoadMode::Single);
}

}  // namespace tolm
