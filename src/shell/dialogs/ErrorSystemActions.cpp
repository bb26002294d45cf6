/*
 * Turns the press of a dialog button into its effect. The three handlers bound by the scene raise
 * the event of their place in the row and then start `PerformButtonAction`, which raises an answer
 * event, tries again or returns to the menu, and closes the dialog if that settled it. For trying
 * again and for the menu, a subscriber to the event replaces the built-in behaviour.
 */
#include <map>

#include "catalogue/loader/KavrinContentLoader.h"
#include "home/HomeSceneController.h"
#include "home/grid/CanvasBasedGrid.h"
#include "player/legacy/console/PS4TolmVideo.h"
#include "shell/dialogs/ErrorGUI.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/flow/StateController.h"
#include "shell/flow/TransitionController.h"

namespace tolm {
namespace {

using enum ErrorButtonAction;

/// The actions that only tell whoever asked the question.
const std::map<ErrorButtonAction, const Event<>*> kAnswers{
    {DownloadAreYouSureYes, &ErrorSystem::ErrorDownloadYesSelectedHandler},
    {DownloadAreYouSureNo, &ErrorSystem::ErrorDownloadNoSelectedHandler},
    {WifiOnlyOffAreYouSureYes, &ErrorSystem::ErrorWiFiOnlyOffYesSelectedHandler},
    {WifiOnlyOffAreYouSureNo, &ErrorSystem::ErrorWiFiOnlyOffNoSelectedHandler},
    {SubscribeToNotificationsOn, &ErrorSystem::ErrorSubscribeToNotificationsOnHandler},
    {SubscribeToNotificationsOff, &ErrorSystem::ErrorSubscribeToNotificationsOffHandler},
    {ConsentYes, &ErrorSystem::ErrorAnalyticsClickedYesHandler},
    {ConsentNo, &ErrorSystem::ErrorAnalyticsClickedNoHandler},
};

/// Answers whether the dialog has served its purpose.
bool TryAgain() {
  // A subscriber takes over the retry. The false result keeps the dialog open, so closing it is
  // left to others.
  if (ErrorSystem::ErrorResetSelectedHandler.HasSubscribers()) {
    ErrorSystem::ErrorResetSelectedHandler.Raise();
    return false;
  }
  const bool connected = NetworkChangeReceiverWrapper::manualNetworkCheck();
  // During playback the dialog closes only when the check finds a connection. Elsewhere the app
  // goes back to start-up whatever the check says.
  if (StateController::instance->IsInPlayback()) return connected;
  StateController::instance->reset();
  return true;
}

Routine ReturnToMenu() {
  // Set before the subscriber is asked, so it holds for both ways out of this routine.
  HomeSceneController::SkipErrorIfContent = true;
  if (ErrorSystem::ErrorBackToMenuSelectedHandler.HasSubscribers()) {
    ErrorSystem::ErrorBackToMenuSelectedHandler.Raise();
    co_return;
  }

  const Ref<CameraFadeController> fade = CameraFadeController::OfMainCamera();
  if (fade) fade->FadeIn(0);
  int& lastFilm = CanvasBasedGrid::lastSelectedVideoData;
  // `lastFilm` is a reference, so this clears the grid's own selection when the film is not local.
  // Values of zero or less are no selection to look up and stay as they are.
  if (lastFilm > 0 && !KavrinContentLoader::Instance->isLocal(lastFilm)) lastFilm = -1;
  while (fade && fade->isFading) co_await EndOfFrame();
  TransitionController::GoTo(Levels::Startup);
}

}  // namespace

void ErrorSystem::ErrorButtonATriggered() {
  ErrorCustomASelectedHandler.Raise();
  Start(PerformButtonAction(ErrorUI->error.ButtonA.action));
}

void ErrorSystem::ErrorButtonBTriggered() {
  ErrorCustomBSelectedHandler.Raise();
  Start(PerformButtonAction(ErrorUI->error.ButtonB.action));
}

void ErrorSystem::ErrorButtonCTriggered() {
  ErrorCustomCSelectedHandler.Raise();
  Start(PerformButtonAction(ErrorUI->error.ButtonC.action));
}

Routine ErrorSystem::PerformButtonAction(ErrorButtonAction action) {
  // A listener may report a new dialog while the action runs. If the number was 3 here and is 4 at
  // the end, the dialog on view is no longer the one answered, and it stays.
  const int answered = dialogNumber;
  bool closes = true;
  if (action == OK) {
    ErrorOKSelectedHandler.Raise();
    if (activeErrorType == ErrorType::VideoPlayerError) TransitionController::GoTo(Levels::Home);
  } else if (action == Refresh) {
    closes = TryAgain();
  } else if (action == BackToMenu || action == ContinueOffline) {
    co_await ReturnToMenu();
  } else if (kAnswers.contains(action)) {
    kAnswers.at(action)->Raise();
  } else {
    if (action == OpenPlatformStore) ErrorOpenPlatformStoreSelectedHandler.Raise();
    // Opening the store leaves the dialog up, as does an action that no branch knows.
    closes = false;
  }
  if (closes && dialogNumber == answered) co_await HideError();
  co_await EndOfFrame();
}

bool ErrorSystem::Connected() { return PS4TolmVideo::ConnectionUp(); }

}  // namespace tolm
