/*
 * Drives the first scene as one routine that polls once a frame for each thing it needs. The
 * camera's readiness comes by event into a flag, which CanShowDialogs combines with the singletons
 * and the language. Only then may the consent dialog appear, and after it the next scene is
 * loaded.
 */
#include "shell/startup/HMDStartupController.h"

#include "analytics/consent/CreskEventListener.h"
#include "platform/engine/scene/Scenes.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/flow/StateController.h"
#include "shell/headset/CameraRenderMode.h"
#include "shell/network/NetworkChangeReceiverWrapper.h"
#include "shell/text/LanguageManager.h"

namespace tolm {

void HMDStartupController::OnCreate() {
  CameraRenderModeBase::readyAction.Subscribe(this, &HMDStartupController::onCameraModeReady);
  if (player) player->Destroy();
}

void HMDStartupController::onCameraModeReady(bool /*isReady*/) {
  CameraRenderModeBase::readyAction.Unsubscribe(this);
  isCameraReady = true;
}

bool HMDStartupController::CanShowDialogs() const {
  return StateController::instance && ErrorSystem::instance && isCameraReady &&
         LanguageManager::IsReady();
}

Routine HMDStartupController::Run() {
  NetworkChangeReceiverWrapper::Start();
  if (!CameraRenderMode::instance) Scenes::Load(kPersistentScene, LoadMode::Additive);

  while (!CanShowDialogs()) co_await NextFrame();
  // Pending consent ends the wait too, because the dialog that asks for it is opened only further
  // down.
  while (!CreskEventListener::Ready() && !CreskEventListener::waitForUserConsent) {
    co_await NextFrame();
  }
  if (CreskEventListener::instance->MaybeShowUserConsentDialog()) {
    while (!CreskEventListener::userConsentFinished) co_await NextFrame();
  }
  StateController::instance->SetState(StateController::eState::HMDStartup);

  // Beside this scene rather than in its place, so that the view is never empty.
  constexpr float kLoaded = 0.9f;
  const auto load = Scenes::LoadInBackground(Scenes::NameOf(1), LoadMode::Additive);
  load->allowActivation = false;
  while (load->progress < kLoaded) co_await EndOfFrame();
  // Subscribed while activation is still held back, so that the new scene cannot complete before
  // the handler is there.
  load->completed.Subscribe([] { Scenes::Unload(Scenes::NameOf(0)); });
  load->allowActivation = true;
}

}  // namespace tolm
