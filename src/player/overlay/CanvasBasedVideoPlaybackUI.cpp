/*
 * Leads the overlay from playing to paused and back. ShowPausedUI acts only from Playing and
 * HidePausedUI only from Paused, and both raise an event for the player, switch the canvas and
 * start a tween that fades the panel and tints the sky. The end of that tween settles the state.
 * OnFrame meanwhile pauses a film that has started by itself, follows a recentering and reports a
 * scrub once the slider rests.
 */
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"

#include "home/emoji/EmojiManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Tweens.h"
#include "platform/ui/pointer/EventSystem.h"
#include "player/AndroidVideoPlayer.h"
#include "player/VideoSceneController.h"
#include "player/bridge/JuxPlayer.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/effects/SFXController.h"
#include "shell/flow/StateController.h"
#include "shell/helpers/Global.h"
#include "shell/input/TolmInput.h"
#include "shell/text/LanguageManager.h"

namespace tolm {

using Overlay = CanvasBasedVideoPlaybackUI;
using enum Overlay::VideoUIPausedState;

void Overlay::OnCreate() {
  instance = this;
  ButtonSelectionMutex::OnCreate();
  if (!mainCam) mainCam = Camera::Main();
  scrollBar = Owner().GetInChildren<Slider>();
  // Needs the slider found just above. The false leaves seeking on.
  EnableDisableSeeking(false);
  pauseCanvas->SetEnabled(false);
}

void Overlay::OnFirstFrame() {
  if (qxlWaitingUi) qxlWaitingUi->SetActive(false);
  pausedCanvasGroup->Owner()
      .FindChild("back-to-menu")
      ->GetInChildren<Text>()
      ->SetText(LanguageManager::GetString("BACK_TO_MENU"));
  ErrorSystem::ErrorEvent.Subscribe(this, &Overlay::onError);
  if (const DisplayContentPtr& film = VideoPlayerController::data) {
    titleText->SetText(EmojiManager::Convert(film->Title));
    authorTxt->SetText(film->Author);
  }
}

void Overlay::OnFrame() {
  KeepPlayerPaused();
  // A hidden panel needs no move, since ShowPausedUI places it when it opens.
  if (TolmInput::WasRecenteredLastFrame() && pauseCanvas->Enabled()) PlaceInFrontOfViewer();
  // HandleScrubberScrubbed renews scrubTime with each change, so the event goes out once, a
  // quarter of a second after the last one, and not for each step of a drag.
  if (scrubbed && Time::Unscaled() > scrubTime + 0.25f) {
    scrubbed = false;
    ScrubberReleasedEvent.Raise(lastNormalizedScrubTime);
  }
  if (TolmInput::VerticalButton() && !EventSystem::Current()->Selected()) ToggleNavOffOn(0.1f);
}

void Overlay::KeepPlayerPaused() {
  // The film starts by itself when the app comes back from the background.
  constexpr int kFramesBetweenChecks = 21;
  updateCounter = (updateCounter + 1) % kFramesBetweenChecks;
  JuxPlayer& player = *androidVideoPlayer->Player;
  // The state test leaves out a resume under way, when the player is meant to run.
  if (updateCounter == 0 && pauseCanvas->Enabled() && IsPausedOrPausing() && player.isPlaying())
    player.Pause();
}

bool Overlay::IsPausedOrPausing() const {
  return pausedState == Paused || pausedState == TransitioningPlayingToPaused;
}

void Overlay::PlaceInFrontOfViewer() const {
  Global::CenterObjectWhereUserIsFacingWithCamAtDistance(*mainCam, uiDistance, GetTransform());
}

void Overlay::OnBackPressed() {
  SFXController::Play(&SFXController::Cancel);
  // The screen already fades to the next film, which leaving now would undo.
  if (VideoSceneController::instance && VideoSceneController::instance->IsLaunching()) return;
  // During a transition neither branch applies, and the press has no effect but its sound.
  if (pausedState == Paused) {
    Start(HidePausedUI());
  } else if (pausedState == Playing && !androidVideoPlayer->IgnoresBackButton()) {
    androidVideoPlayer->Player->Pause();
    BackMenuEvent.Raise(true);
  }
}

void Overlay::HandleTap(bool allowHide) {
  if (pausedState == Playing) {
    Start(ShowPausedUI(false));
  } else if (allowHide) {
    // This is also reached during a transition, where HidePausedUI returns without doing anything.
    Start(HidePausedUI());
  }
}

Routine Overlay::ShowPausedUI(bool immediate) {
  if (pausedState != Playing) co_return;
  pausedState = TransitioningPlayingToPaused;
  // A fade still under way would otherwise finish later and overwrite the state just set.
  Tweens::Cancel(pauseTweenID);
  if (!immediate && lastTimePaused > Time::Now()) co_await Seconds(lastTimePaused - Time::Now());

  UserPressedPauseEvent.Raise();
  UpdateCurrentTime(VideoPlayerController::LastRenderTime, VideoPlayerController::Duration);
  // Placed after the wait, as the viewer may have turned in the meantime.
  PlaceInFrontOfViewer();
  pauseCanvas->SetEnabled(true);
  StateController::instance->SetState(StateController::eState::VIDEO_PAUSED);
  TweenPauseCanvas(0, 1, true);
  ShowPlayersBuffering();
}

Routine Overlay::HidePausedUI() {
  if (pausedState != Paused) co_return;
  Tweens::Cancel(pauseTweenID);
  StateController::instance->SetState(StateController::eState::VIDEO_PLAYBACK);
  pausedState = TransitioningPausedToPlaying;
  UserPressedResumeEvent.Raise();
  SFXController::Play(&SFXController::Select);

  // The panel goes at once; only the film brightens gradually.
  TweenPauseCanvas(1, 0, false);
  pauseCanvas->SetEnabled(false);
  // Comes after the change of state, which decides between the small and the big image.
  ShowPlayersBuffering();
  // Holds back a tapped pause until the second resume event has passed. After a resume at 10 s, a
  // tap at 10.5 s opens the panel at 11 s, and the event at 10.6 s cannot restart a film paused by
  // it.
  lastTimePaused = Time::Now() + 1;

  co_await Seconds(0.6f);
  UserPressedResumeEvent.Raise();
  while (pauseCanvas->Enabled()) co_await NextFrame();
  pausedState = Playing;
}

void Overlay::TweenPauseCanvas(float from, float to, bool inOrOut) {
  pauseTweenID =
      Tweens::Start(*this, {.from = from,
                            .to = to,
                            .seconds = 0.35f,
                            .ease = Ease::OutCubic,
                            .onStep = [this](float val) { TweenPauseCanvasGroupAlpha(val); },
                            .onComplete =
                                [=, this] {
                                  if (!inOrOut) pauseCanvas->SetEnabled(false);
                                  // On the way out this comes after 0.35 s, before HidePausedUI
                                  // sets the state itself, so a new pause is accepted from here
                                  // on.
                                  pausedState = inOrOut ? Paused : Playing;
                                }});
}

void Overlay::TweenPauseCanvasGroupAlpha(float val) const {
  pausedCanvasGroup->alpha = val;
  // The film darkens as the panel appears: the tint is 0.5 at an alpha of 0, 0.35 halfway and 0.2
  // at 1.
  Sky::Get()->SetColor("_Tint", Color(Global::RemapValue(val, 0, 1, 0.5f, 0.2f)));
}

}  // namespace tolm
