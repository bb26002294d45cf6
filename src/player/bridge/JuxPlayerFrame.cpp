/*
 * Does the work of each frame: brings the newest picture to the sky, turns the sound with the
 * head, checks progress for analytics and moves the timeline on. Other methods leave their wishes
 * as flags, `needsFormatUpdated` and `ResizeTexture`, which are taken up and cleared here, so
 * surface and sky change at one point of the frame.
 */
#include <utility>

#include "platform/engine/core/Service.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/input/Headset.h"
#include "player/VideoPlayerController.h"
#include "player/bridge/JuxPlayer.h"
#include "player/next_film/AutoQueueController.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/helpers/Global.h"

namespace tolm {

void JuxPlayer::OnFrame() {
  try {
    UpdateTexture();
    UpdateAudioAngle();
    CheckProgress();
  } catch (const std::exception&) {
    // The next frame tries again, and a log line for each would drown everything else.
  }
  // Outside the `try`, so the timeline moves even when the picture or a report fails.
  UpdateTimeline();
}

void JuxPlayer::UpdateTexture() {
  if (std::exchange(needsFormatUpdated, false)) {
    const MaterialPtr& layout = VideoFormat == FORMAT::STEREO_TOP_BOTTOM   ? StereoOverUnderSkybox
                                : VideoFormat == FORMAT::STEREO_LEFT_RIGHT ? StereoSideBySideSkybox
                                                                           : MonoSkybox;
    // A copy, so that values set on the sky do not reach the scene's own material. Exposure 0
    // keeps it dark until the player reports that playback has started.
    Sky::Set(layout->Copy());
    SetOnSky("_Exposure", 0);
  }

  MediaSurface& plugin = Service<MediaSurface>::Get();
  if (std::exchange(ResizeTexture, false)) {
    textureWidth = ResizeTextureWidth;
    textureHeight = ResizeTextureHeight;
    // The surface's texture takes each frame's own size.
    plugin.SetTextureParms(textureWidth, textureHeight);
    // Needs the two assignments above, since it sends the new size.
    ReportStreamUpdate();
  }
  if (!nativeTexture) return;
  nativeTexture = plugin.GetNativeTexture();
  Sky::Get()->SetMainTexture(nativeTexture);
  IssuePluginEvent(MediaSurfaceEventType::Update);
}

void JuxPlayer::UpdateAudioAngle() {
  if (AudioType == AUDIO::STEREO || !JuxPlayer_JO) return;
  // Degrees become radians: with no offset, a head turned 90 degrees about y gives 1.57, passed on
  // as -1.57.
  eulerAngles = glm::radians(EulerAngles(Headset::HeadRotation()) - Global::vrOffset);
  JuxPlayer_JO->setAudioAngle(-eulerAngles.y, eulerAngles.x);
}

void JuxPlayer::UpdateTimeline() {
  if (!autoQueue) return;
  // In seconds, or -1 while the overlay says that nothing plays, which also fails the test below.
  const double time =
      CanvasBasedVideoPlaybackUI::instance->IsPlaying() ? GetCurrentPosition() / 1000 : -1;
  // Credit times against a length of 0 would open the offer a second into the film.
  if (time > 0 && GetVideoDuration() > 0 && !std::exchange(playablesSetup, true)) {
    duration = GetVideoDuration() / 1000;
    autoQueue->SetTimes(VideoPlayerController::data->creditStartTime, duration);
  }
  if (!timelineDirector) return;
  // A director that keeps its own time is not overwritten.
  if (!timelineDirector->autoUpdateTime) timelineDirector->time = time;
  timelineDirector->Evaluate();
}

void JuxPlayer::IssuePluginEvent(MediaSurfaceEventType event) {
  Service<MediaSurface>::Get().IssuePluginEvent(eventBase + static_cast<int>(event));
}

void JuxPlayer::SetEventBase(int value) {
  eventBase = value;
  // Both sides must hold the same base, as `IssuePluginEvent` adds it to each number it sends.
  Service<MediaSurface>::Get().SetEventBase(value);
}

void JuxPlayer::SetOnSky(std::string_view property, float value) {
  if (Sky::Get()) Sky::Get()->SetFloat(property, value);
}

}  // namespace tolm
