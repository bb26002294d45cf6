/*
 * Holds the chosen film in statics that outlive a scene, and runs the way back to the menu.
 * InitVideo notes the id, OnCreate of the next scene loads what belongs to it, and ListenToOverlay
 * connects the overlay. Leaving takes two routines: ExitVideo starts the fade and waits for Stop,
 * and the end of the fade starts WaitForExit. Home is reloaded only when both the fade and the
 * stop are done.
 */
#include "player/VideoPlayerController.h"

#include <map>
#include <utility>

#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Headset.h"
#include "player/VideoSceneController.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/effects/SFXController.h"
#include "shell/flow/StateController.h"

namespace tolm {

using Controller = VideoPlayerController;

void Controller::InitVideo(int id, bool suggested) {
  VideoSceneController::previousID = -1;
  // Only the id changes here; the data stays that of the previous film until OnCreate.
  contentId = id;
  VideoSceneController::isAutoPlay = suggested;
}

void Controller::ResetVideoAlignment(const std::string& layoutText) {
  using enum VideoAlignment;
  const std::map<std::string, VideoAlignment> layouts{
      {"stereo_left_right", STEREO_LR},   {"stereo_top_bottom", STEREO_TB},
      {"mono_left_only", MONO_LEFT_ONLY}, {"mono_right_only", MONO_RIGHT_ONLY},
      {"mono_top_only", MONO_TOP_ONLY},   {"mono_bottom_only", MONO_BOTTOM_ONLY}};
  // A layout that is not listed, or an empty one, counts as mono.
  videoAlignment = layouts.contains(layoutText) ? layouts.at(layoutText) : MONO;
}

void Controller::SetTimeInSeconds(float seconds) {
  if (Duration != 0) LastRenderTime = seconds;
}

void Controller::UpdateScrollUI() {
  // A duration of 0 means unknown, and would be divided by below. At 1350 s of 5400 s the scrubber
  // stands at 0.25.
  if (Duration == 0) return;
  CanvasBasedVideoPlaybackUI::instance->HandleScrubberSetValueWithoutChangingValueNormalized(
      LastRenderTime / Duration);
}

void Controller::OnCreate() {
  // The last scene may have ended in the middle of its exit.
  exiting = false;
  KavrinContentLoader& loader = *KavrinContentLoader::Instance;
  data = loader.getContentForId(contentId);
  videoIsStreaming = !loader.checkWrapperIsLocal(contentId);
  video = loader.GetVideo(0, contentId);
  ResetVideoAlignment(loader.GetVideoFormat(0, contentId));
}

// A derived player with its own first frame has to await this itself, or the overlay's events do
// not reach it.
Routine Controller::ListenToOverlay() {
  instance = this;
  co_await EndOfFrame();
  CanvasBasedVideoPlaybackUI& overlay = *CanvasBasedVideoPlaybackUI::instance;
  overlay.BackMenuEvent.Subscribe(this, &Controller::UserPressedBackToMenu);
  // The overlay gives a fraction: 0.25 of a film of 5400 s jumps to 1350 s.
  overlay.ScrubberReleasedEvent.Subscribe(this, &Controller::UserScrubbed);
  overlay.UserPressedResumeEvent.Subscribe(this, &Controller::UserPressedResume);
  overlay.UserPressedPauseEvent.Subscribe(this, &Controller::GotPauseEvent);
}

void Controller::Pause() {
  SFXController::Play(&SFXController::Pause);
  UpdateScrollUI();
}

Routine Controller::Stop() { co_await NextFrame(); }

void Controller::UserPressedResume() {
  // Opens the half second in which IgnoresBackButton holds.
  delayOnBackUntil = Time::Now() + 0.5f;
  Play();
}

bool Controller::IgnoresBackButton() const { return delayOnBackUntil > Time::Now(); }

void Controller::UserPressedBackToMenu(bool userInteraction) {
  // The delay is against a second press. The end of the film comes only once, and must not be lost.
  if (exitingFromBackButton || (userInteraction && IgnoresBackButton())) return;
  // It is not cleared again, so one player takes this way out once.
  exitingFromBackButton = true;
  SFXController::Play(&SFXController::Select);
  ExitToMenu();
}

void Controller::Exit() {
  ExitToMenu();
  active = false;
}

Routine Controller::ExitVideo() {
  // The flag is shared by all players, so a second call during an exit starts no second fade.
  if (std::exchange(exiting, true)) co_return;
  CameraFadeController& fade = *CameraFadeController::OfMainCamera();
  // Subscribed before the fade starts, so that its end cannot be missed.
  fade.FadeCompleteEvent.Subscribe(this, &Controller::OnFadeComplete);
  fade.FadeOut(1);
  // Virtual: the film player's own Stop runs here and may outlast the fade.
  co_await Stop();
  exiting = false;
}

void Controller::OnFadeComplete() {
  // Otherwise the end of a later fade would start the exit again.
  CameraFadeController::OfMainCamera()->FadeCompleteEvent.Unsubscribe(this);
  Start(WaitForExit());
}

Routine Controller::WaitForExit() {
  if (std::exchange(alreadyWaiting, true)) co_return;
  while (exiting) co_await EndOfFrame();
  // By now ExitVideo has come back from Stop and cleared the flag.
  StateController::requestReloadHome();
  alreadyWaiting = false;
}

Routine Controller::Recenter() {
  co_await Seconds(0.25f);
  Headset::Recenter();
  co_await Seconds(0.25f);
}

}  // namespace tolm
