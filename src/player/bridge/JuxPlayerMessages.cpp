/*
 * Receives the host player's messages as a method name and a text, and turns them into player
 * state, overlay changes, reports and error dialogs. State messages drive most of it: `state` is
 * replaced first, then the new value, and in one case the old one, decides what follows. Texts
 * that do not parse are dropped without changing anything.
 */
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Strings.h"
#include "player/VideoPlayerController.h"
#include "player/VideoSceneController.h"
#include "player/bridge/JuxPlayer.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/dialogs/ErrorSystem.h"

namespace tolm {
namespace {

CanvasBasedVideoPlaybackUI& Overlay() { return *CanvasBasedVideoPlaybackUI::instance; }

}  // namespace

bool JuxPlayer::OnMessage(const std::string& method, const std::string& text) {
  if (method == "onPlayerStateChangedMessage") {
    onPlayerStateChangedMessage(text);
  } else if (method == "onPlayerVideoSizeChangedMessage") {
    onPlayerVideoSizeChangedMessage(text);
  } else if (method == "onPlayerErrorMessage") {
    onPlayerError(text);
  } else {
    // False means that the name is not one of these three; a known name counts as handled even
    // when its text is dropped.
    return false;
  }
  return true;
}

void JuxPlayer::onPlayerStateChangedMessage(const std::string& text) {
  // The text is a flag and a state number: "true,2" means playback has started with play wanted,
  // and lights the sky. A number without a branch below, such as 3, is only stored.
  const std::vector<std::string> fields = Split(text, ',');
  const std::string flag = ToLower(Trim(fields.front()));
  const auto number = ParseInt(fields.back());
  if (fields.size() != 2 || !number || (flag != "true" && flag != "false")) return;
  const bool playWhenReady = flag == "true";

  using enum VIDEO_PLAYER_STATE;
  // Stored first, so that a play which waited for the buffer is not put off once more.
  const VIDEO_PLAYER_STATE previous =
      std::exchange(state, static_cast<VIDEO_PLAYER_STATE>(*number));
  if (state == STATE_PREPARED) {
    OnPrepared(playWhenReady, previous == STATE_BUFFER_STARTED);
  } else if (state == STATE_PLAYBACK_STARTED) {
    Overlay().isPrepared = true;
    if (playWhenReady) SetOnSky("_Exposure", 1);
  } else if (state == STATE_PLAYBACK_COMPLETE) {
    // Sends the 100 percent mark that `CheckProgress` leaves out.
    ReportFinish();
    VideoSceneController::instance->OnVideoFinishedNaturally();
  } else if (state == STATE_BUFFER_STARTED) {
    Overlay().EnableDisableBuffering(true, false);
    ReportBufferStart();
  }
}

void JuxPlayer::OnPrepared(bool playWhenReady, bool wasBuffering) {
  // When the player will not go on by itself, the clock and the scroll bar are set here to where
  // it stands, the overlay in seconds and the controller in milliseconds.
  if (!playWhenReady) {
    const float position = GetCurrentPosition();
    Overlay().UpdateCurrentTime(position / 1000, VideoPlayerController::Duration);
    VideoPlayerController::SetTimeInMilliseconds(position);
    VideoPlayerController::UpdateScrollUI();
  }
  // Only a preparation that directly follows buffering closes a buffer report.
  if (wasBuffering) ReportBufferEnd();
  Overlay().EnableDisableBuffering(false, false);
  // Cleared as it is read, so one waiting request starts the film once: a play during state 8 is
  // carried out when state 0 arrives.
  if (std::exchange(playWhenDoneBuffering, false)) Play();
}

void JuxPlayer::onPlayerVideoSizeChangedMessage(const std::string& text) {
  const std::vector<std::string> fields = Split(text, ',');
  if (fields.size() != 3) return;
  const auto width = ParseInt(fields[0]);
  const auto height = ParseInt(fields[1]);
  const auto bitrate = ParseInt(fields[2]);
  // Width, height and bitrate must all be numbers, as in "1920,1080,8000000"; otherwise the whole
  // message is ignored.
  if (width && height && bitrate) onVideoSizeChanged(*width, *height, *bitrate);
}

void JuxPlayer::onVideoSizeChanged(int width, int height, int bitrate) {
  if (width == textureWidth && height == textureHeight) return;
  // Only noted here; the next `UpdateTexture` gives the size to the surface and reports it.
  ResizeTextureWidth = width;
  ResizeTextureHeight = height;
  CurrentBitrate = bitrate;
  ResizeTexture = true;
}

void JuxPlayer::onPlayerError(const std::string& text) {
  Log::Error("onPlayerError : " + text);
  ReportError(text);
  // The dialog's own text would send the viewer to look at a connection that is fine.
  if (text.starts_with("ENCODED_ANSWER: ")) {
    return ErrorSystem::ReportErrorSaying(ErrorType::VideoPlayerError,
                                          "INTERNAL_VIDEO_ERROR_ENCODED_MESSAGE");
  }
  ErrorSystem::ReportError(ErrorType::VideoPlayerError);
}

}  // namespace tolm
