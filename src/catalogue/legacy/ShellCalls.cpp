/*
 * Gives the older catalogue plain functions for errors, fades, navigation, tiles and device
 * checks, and forwards each to the shell or the grid.
 */
#include "catalogue/legacy/ShellCalls.h"

#include "home/grid/CanvasBasedGrid.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/flow/StateController.h"
#include "shell/headset/CameraRenderMode.h"
#include "shell/network/NetworkChangeReceiverWrapper.h"

namespace tolm::ShellCalls {

void ShowError(ErrorType type) { ErrorSystem::ReportError(type); }

void ShowMessage(const std::string& title, const std::string& text, ErrorButtonAction buttonA,
                 ErrorButtonAction buttonB, ErrorButtonAction buttonC) {
  // The text must be handed over first, as ShowError passes on only the type.
  ErrorSystem::AddCustomErrorMessage(title, text, buttonA, buttonB, buttonC);
  ShowError(ErrorType::Custom);
}

void FadeOut(float seconds) {
  // Without a fade controller for the main camera nothing happens.
  if (auto* fade = CameraFadeController::OfMainCamera()) fade->FadeOut(seconds);
}

void GoHome() {
  if (StateController::instance->State() != StateController::eState::STARTUP1) return ReloadHome();
  StateController::instance->onSceneFinished();
}

void ReloadHome() { StateController::requestReloadHome(); }

void RemoveTile(int id) {
  // There may be no grid, and then the call does nothing.
  if (CanvasBasedGrid::Instance) CanvasBasedGrid::Instance->RemoveGridItem(id);
}

bool HasNetwork() { return NetworkChangeReceiverWrapper::manualNetworkCheck(); }

// The instance is tested first, so that HMDMounted is not asked without a rig.
bool IsHeadsetOff() { return CameraRenderMode::instance && !CameraRenderMode::HMDMounted(); }

const std::string& CurrentPlatform() { return CameraRenderModePlatforms::currentPlatform; }

}  // namespace tolm::ShellCalls
