/*
 * Directs the video scene around the player: the opening fade, taps and Back, the offer of a next
 * film and its launch. The end of the film or a click on an offered film leads to
 * TryPlayNextVideo, which launches a film or goes back to the menu. A launch leaves the choice in
 * the player's statics and fades out, and the end of that fade loads the video scene again. Small
 * flags keep one press from being handled twice and a cancelled offer from playing.
 */
#include "player/VideoSceneController.h"

#include <limits>
#include <utility>

#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/tile/CanvasTile.h"
#include "platform/engine/core/Time.h"
#include "player/AndroidVideoPlayer.h"
#include "player/bridge/JuxPlayer.h"
#include "player/next_film/AutoQueueController.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/effects/SFXController.h"
#include "shell/flow/StateController.h"
#include "shell/flow/TransitionController.h"

namespace tolm {
namespace {

using State = StateController::eState;

KavrinContentLoader& Loader() { return *KavrinContentLoader::Instance; }
CanvasBasedVideoPlaybackUI& Overlay() { return *CanvasBasedVideoPlaybackUI::instance; }
CameraFadeController& Fade() { return *CameraFadeController::OfMainCamera(); }
// Valid only after the player's first frame, when StartFilm sets the instance.
const JuxPlayer& Bridge() { return *AndroidVideoPlayer::instance->Player; }

}  // namespace

Routine VideoSceneController::StartUp() {
  // Until this is set again, HandleTapNotSelected ignores taps.
  Overlay().isPrepared = false;
  StateController::instance->SetState(State::VIDEO_PLAYBACK);
  if (autoQueueController) SetupAutoQueue();
  Overlay().BackMenuEvent.Subscribe(this, &VideoSceneController::OnBackPressed);
  KavrinInputManager::OnClick.Subscribe(this, &VideoSceneController::onTap);

  // At least one frame passes, even if the grid is already there.
  do {
    co_await NextFrame();
  } while (!CanvasBasedGrid::Instance->CompletedStartup);
  Fade().FadeIn(2);
}

void VideoSceneController::SetupAutoQueue() {
  AutoQueueController& offer = *autoQueueController;
  ids = GetNextVideosFromCategory(VideoPlayerController::contentId, GetCurrentCategoryData(),
                                  offer.videoDisplayCount);
  // Without a following film or a record of this one, the offer is removed before anything
  // subscribes to it.
  if (ids.empty() || !VideoPlayerController::data) {
    offer.DestroyFeature();
    return;
  }
  if (offer.autoQueueUI) {
    offer.autoQueueUI->OnButtonClicked.Subscribe(this,
                                                 &VideoSceneController::OnVideoSuggestedClicked);
  }
  offer.OnUITimeout.Subscribe(this, &VideoSceneController::OnAutoQueueUINonInteraction);
  offer.OnOpen.Subscribe(this, &VideoSceneController::onAutoQueueOpened);
  // Comes after the subscriptions, so that nothing the offer reports from here on is missed.
  offer.Setup(ids);
}

void VideoSceneController::OnApplicationFocus(bool focused) {
  StateController& states = *StateController::instance;
  // Coming back resumes the playback state, except for a paused film or without a network. Losing
  // the focus changes nothing.
  if (focused && states.bNetworkConnected && states.State() != State::VIDEO_PAUSED) {
    states.SetState(State::VIDEO_PLAYBACK);
  }
}

void VideoSceneController::onTap() {
  CanvasTile::ClickSelectedTile();
  // The tile has to be clicked first: if that chose or cancelled an offer, the flag is set and the
  // tap is used up. Otherwise the tap goes to the overlay. The flag is cleared either way, so it
  // covers one tap.
  if (!std::exchange(autoQueueEvent, false)) HandleTapNotSelected(false);
}

void VideoSceneController::HandleTapNotSelected(bool allowHide) const {
  if (Overlay().isPrepared && !IsAutoQueueActive()) Overlay().HandleTap(allowHide);
}

bool VideoSceneController::IsAutoQueueActive() const {
  return autoQueueController && autoQueueController->autoQueueUI &&
         autoQueueController->autoQueueUI->Owner().ActiveSelf();
}

void VideoSceneController::OnBackPressed(bool userInteraction) {
  // Only a press by the viewer cancels the offer, not a return that the program asks for.
  if (userInteraction && IsAutoQueueActive()) NextVideoCanceled();
}

void VideoSceneController::NextVideoCanceled() {
  // The first flag uses up the tap that belongs to this press. The second stays set, so that
  // TryPlayNextVideo goes to the menu at the end of the film.
  autoQueueEvent = canceled = true;
  if (autoQueueController->director->autoUpdateTime) {
    // The film is over, so there is nothing to go back to.
    Overlay().BackToMenu(false);
    return;
  }
  // Ordered comparisons with NaN are false, whatever the film's time is.
  constexpr double kNever = std::numeric_limits<double>::quiet_NaN();
  autoQueueController->SetTimes(kNever, kNever);
  KavrinInputManager::instance->SetRenderController(false);
  Bridge().ReportOfferCanceled(FirstOffered());
  previousID = -1;
}

// Has three outcomes. An offer meant for the end of the film is opened now, any other active offer
// launches its first film, and without an offer the id -1 leads to the menu.
Routine VideoSceneController::FollowEndOfFilm() {
  // The end is told only once, and while the screen fades what follows it would be ignored.
  while (Fade().isFading) co_await NextFrame();

  const bool offers = autoQueueController && autoQueueController->featureActive();
  if (offers && autoQueueController->playWhenVideoFinished) {
    // The offer's own countdown starts from the film's time, which reads -1 under the pause
    // panel; from there it would outlast the offer, and nothing would follow the end. Once the
    // panel is gone, the bridge gives the film's time again in the next frame.
    if (!Overlay().IsPlaying()) {
      while (!Overlay().IsPlaying()) co_await NextFrame();
      co_await NextFrame();
    }
    autoQueueController->handleNoCredits();
  } else {
    TryPlayNextVideo(offers ? FirstOffered() : -1);
  }
}

void VideoSceneController::TryPlayNextVideo(int nextVideoId) {
  // This also covers the fade of a launch that is already under way.
  if (Fade().isFading) return;
  autoQueueEvent = true;
  // Ids of 0 and below mean no film. A cancelled offer ends in the menu even with a valid id.
  if (nextVideoId <= 0 || canceled) {
    Overlay().BackToMenu(false);
  } else {
    RequestLaunchVideoPlayer(nextVideoId, VideoPlayerController::category);
  }
}

void VideoSceneController::onAutoQueueOpened() const {
  Bridge().ReportOfferEvent("autoQueueUIStarted", FirstOffered());
}

void VideoSceneController::OnVideoSuggestedClicked(int id) {
  // Set before the check below, so that an ignored click still uses up its tap.
  autoQueueEvent = true;
  // One click reaches the tile by its press and by the controller's tap. Once a film launches,
  // a later choice would be counted again, and could cancel the preparation of the film that is
  // launching.
  if (launching) return;
  // The first offered film may have been prepared ahead by TryQueueNextVideo. If the viewer picks
  // another while it is still in the downloader, that work is dropped.
  if (id != FirstOffered() && Downloader::GetPositionOfDownloaderIndex(FirstOffered()) >= 0) {
    Downloader::CancelDownload(FirstOffered());
  }
  Bridge().ReportOfferEvent("autoQueueUIVideoClicked", id);
  // A local film needs no preparation. For a streamed one the next scene's player waits for the
  // sound.
  if (!Loader().isLocal(id)) Loader().PrepareStreaming(id);
  TryPlayNextVideo(id);
}

// Prepares the first offered film while the current one still plays. The downloads are resumed
// first, because the player paused them at the start of the film.
void VideoSceneController::TryQueueNextVideo() const {
  if (FirstOffered() <= 0 || Loader().isLocal(FirstOffered())) return;
  ContentDownloader::ResumeDownloads();
  Loader().PrepareStreaming(FirstOffered());
}

void VideoSceneController::RequestLaunchVideoPlayer(int id, int categoryId) {
  launching = true;
  VideoPlayerController::category = categoryId;
  VideoPlayerController::InitVideo(id, true);
  // Has to follow InitVideo, which resets it to -1. The data still belongs to the film that is
  // ending, so this is the id of that film and not of the next.
  previousID = VideoPlayerController::data->id;
  SFXController::Play(&SFXController::Select);
  // Subscribed before the fade starts, as its end is what changes the scene.
  Fade().FadeCompleteEvent.Subscribe(this, &VideoSceneController::OnFadeCompleteVideoPlayerLaunch);
  Fade().FadeOut(1);
  CanvasBasedGrid::ShowDetailOnReturn = id;
}

void VideoSceneController::OnFadeCompleteVideoPlayerLaunch() {
  // Ends the wait of LaunchVideoPlayerAfterStreamingDownload, which then cancels its download, as
  // another film is launching.
  streamingDownloadWaiting = false;
  Fade().FadeCompleteEvent.Unsubscribe(this);
  TransitionController::NextLevel = Levels::VideoPlayer;
  TransitionController::TransitionSceneLoader();
}

// Asks once per real second, with no time limit. Clearing the flag from outside is the way to call
// it off.
Routine VideoSceneController::LaunchVideoPlayerAfterStreamingDownload(int id) {
  streamingDownloadWaiting = true;
  while (streamingDownloadWaiting && !ContentDownloader::IsStreamingAudioDownloaded(id)) {
    co_await RealSeconds(1);
  }

  // Still set means that the sound has arrived, so the film launches. If the flag was cleared, the
  // download is cancelled, even if the sound arrived in the same second.
  if (std::exchange(streamingDownloadWaiting, false)) {
    RequestLaunchVideoPlayer(id, CanvasBasedGrid::kNoCategory);
  } else {
    Downloader::CancelDownload(id);
  }
}

}  // namespace tolm
