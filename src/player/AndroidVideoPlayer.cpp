/*
 * Plays one film in the video scene, from the wait for its sound to the release of the media
 * bridge. StartFilm runs from the first frame: it connects the overlay, waits if a streamed film
 * has separate sound, pauses the downloads and sets up the bridge. After that the overlay's events
 * reach Play, Pause and JumpToTime through the base class.
 */
#include "player/AndroidVideoPlayer.h"

#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/DownloaderGlobals.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "player/bridge/JuxPlayer.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/flow/StateController.h"

namespace tolm {
namespace {

constexpr float kAudioPatienceSeconds = 30;
constexpr int kSampleRate = 44100;

CanvasBasedVideoPlaybackUI& Overlay() { return *CanvasBasedVideoPlaybackUI::instance; }

}  // namespace

Routine AndroidVideoPlayer::StartFilm() {
  // The base class keeps an instance of its own, set in ListenToOverlay. The video scene reaches
  // the bridge through this one.
  instance = this;
  co_await ListenToOverlay();

  if (data) {
    Overlay().EnableDisableBuffering(true, true);
    InitListener();
    DownloadComplete = !videoIsStreaming;
    if (!DownloadComplete) {
      // A streamed film without separate sound has nothing to wait for.
      DownloadComplete = GetAudio(contentId, true).empty();
      if (!DownloadComplete) co_await WaitForAudio();
      // The wait is over: the sign loses its text, and stands where the viewer looks now.
      if (DownloadComplete) Overlay().EnableDisableBuffering(true, false);
    }
  }
  // Reached without film data, or when the wait for the sound ran out.
  if (!DownloadComplete) {
    ErrorSystem::ReportError(ErrorType::VideoPlayerError);
    co_return;
  }
  // The answer is kept, so that OnDestroy resumes the downloads only if they were paused here.
  DownloadsPaused = ContentDownloader::PauseDownloads(false);
  SetupPlayer();
  Overlay().EnableDisableBuffering(false, false);
}

// Looks once a frame, while OnStreamReady may set the same flag in between. The loop tests the
// flag before it asks again, so the event's answer is not overwritten. After 30 s it returns with
// the flag still false, which StartFilm reports as an error.
Routine AndroidVideoPlayer::WaitForAudio() {
  const float startTime = Time::Now();
  for (bool firstCheck = true; !DownloadComplete; firstCheck = false) {
    DownloadComplete = ContentDownloader::IsStreamingAudioDownloaded(contentId);
    if (!DownloadComplete && firstCheck) {
      Log::Info("avmonitor : firstcheck : audio not already downloaded -> wait for audio download");
    }
    if (!DownloadComplete && Time::Now() - startTime > kAudioPatienceSeconds) co_return;
    co_await NextFrame();
  }
}

// The event of another film must not clear a flag that is already set. The data is there, because
// StartFilm subscribes only after checking it.
void AndroidVideoPlayer::OnStreamReady(int filmId) { DownloadComplete |= filmId == data->id; }

void AndroidVideoPlayer::InitListener() {
  DownloaderGlobals::Del_OnStreamReady.Subscribe(this, &AndroidVideoPlayer::OnStreamReady);
}

std::vector<std::string> AndroidVideoPlayer::GetAudio(int id, bool /*isStreaming*/) {
  return KavrinContentLoader::Instance->GetAudio(0, id);
}

// The bridge is told the type, the video and the sound first, and Init comes last.
void AndroidVideoPlayer::SetupPlayer() const {
  KavrinContentLoader& loader = *KavrinContentLoader::Instance;
  const std::vector<std::string> audio = GetAudio(contentId, false);
  Player->SetPlayerType(videoIsStreaming ? JuxPlayer::PLAYER::STREAMING : JuxPlayer::PLAYER::LOCAL);
  Player->SetVideo(JuxPlayer::GetVideoFormatFromString(loader.GetVideoFormat(0, contentId)), video);
  Player->SetAudio(
      JuxPlayer::GetAudioTypeFromContent(video, audio, loader.GetEmbeddedAudioType(0, contentId)),
      audio, kSampleRate);
  Player->Init();
}

void AndroidVideoPlayer::OnDestroy() {
  if (DownloadsPaused) ContentDownloader::ResumeDownloads();
  if (Player) Player->Release();
}

void AndroidVideoPlayer::Play() {
  Log::Info("AndroidVideoPlayer : Play");
  Player->Play();
}

void AndroidVideoPlayer::Pause() {
  // A player that knows no length, such as one whose file never loaded, leaves none to show:
  // the stand-in of 1 s would be shown as the film's length.
  if (const float length = Player->GetVideoDuration(); length > 0) {
    SetDurationInMilliseconds(length);
  } else {
    Duration = 0;
  }
  // Must follow the duration, since a time is ignored while that is 0, and precede the base
  // class's Pause, which moves the scrubber from both values.
  SetTimeInMilliseconds(Player->GetCurrentPosition());
  VideoPlayerController::Pause();
  Player->Pause();
}

void AndroidVideoPlayer::JumpToTime(float seconds) {
  // Whole seconds only: 83.7 seeks to 83.
  Player->SeekTo(static_cast<int>(seconds), true);
}

// ExitVideo awaits this, so the menu is not loaded before the exit has been reported.
Routine AndroidVideoPlayer::Stop() {
  co_await VideoPlayerController::Stop();
  co_await Seconds(0.2f);
  OnVideoCompleted();
}

void AndroidVideoPlayer::OnVideoCompleted() const {
  Player->ReportExit();
  Overlay().BackToMenu(false);
}

void AndroidVideoPlayer::OnVideoBuffering() { Overlay().EnableDisableBuffering(true, false); }
void AndroidVideoPlayer::OnVideoBufferingCompleted() {
  Overlay().EnableDisableBuffering(false, false);
}

void AndroidVideoPlayer::OnVideoError(MEDIAPLAYER_ERROR, MEDIAPLAYER_ERROR, ErrorType type) {
  ErrorSystem::ReportError(type);
  Start(GoBackHomeMomentarily());
}

Routine AndroidVideoPlayer::GoBackHomeMomentarily() {
  co_await Seconds(0.5f);
  // Passing false marks this as no press of the viewer's, so the delay after a resume cannot
  // swallow it.
  UserPressedBackToMenu(false);
}

void AndroidVideoPlayer::onError(const std::exception& error) {
  Log::Error(error.what());
  ErrorSystem::ReportError(ErrorType::InternalError);
  StateController::updatePerformance(1, 0, 1);
}

}  // namespace tolm
