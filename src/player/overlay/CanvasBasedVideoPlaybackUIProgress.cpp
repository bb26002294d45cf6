/*
 * Writes the film's time and length as text, converts between slider values and fractions of the
 * film, and chooses the sign of buffering. A scrub is only recorded and previewed here; OnFrame
 * raises the event for it later. While the overlay is paused or pausing the small image shows,
 * otherwise the big one, which alone can come with text.
 */
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Tweens.h"
#include "player/VideoPlayerController.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"

// How far the film is, and whether it waits for data.

namespace tolm {

using Overlay = CanvasBasedVideoPlaybackUI;

std::string Overlay::formatTimeString(float seconds) {
  const auto whole = static_cast<std::int64_t>(seconds);
  // The fraction is cut off, so 3725.9 gives 01:02:05. Hours start again at 00 after 23.
  return fmt::format("{0:02}:{1:02}:{2:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

void Overlay::UpdateCurrentTime(float time, float duration) const {
  // With a length of 0 or a widget missing, both texts keep what they show.
  if (duration == 0 || !durationTxt || !currentTimeTxt || !scrollBar) {
    Log::Info("Exiting before your time");
    return;
  }
  durationTxt->SetText(formatTimeString(duration));
  currentTimeTxt->SetText(formatTimeString(time));
}

void Overlay::HandleScrubberScrubbed(float val) {
  scrubbed = true;
  scrubTime = Time::Unscaled();
  // The slider counts in steps: with 30 of them, a value of 12 is 0.4 of the film, or 2160 s of
  // 5400.
  lastNormalizedScrubTime = val / scrollBarSteps;
  UpdateCurrentTime(lastNormalizedScrubTime * VideoPlayerController::Duration,
                    VideoPlayerController::Duration);
}

void Overlay::HandleScrubberSetValueWithoutChangingValueNormalized(float newValue) const {
  // A change with notice could come back through HandleScrubberScrubbed and pass for a scrub by
  // the person.
  scrollBar->SetValueWithoutNotify(scrollBarSteps * newValue);
}

void Overlay::ShowPlayersBuffering() {
  const auto& player = VideoPlayerController::Instance();
  if (player && player->IsVideoPlayerSeekingOrBuffering()) EnableDisableBuffering(true, false);
}

void Overlay::EnableDisableBuffering(bool showBuffering, bool showText) {
  const bool usesMini = IsPausedOrPausing();
  bufferingCanvas->SetEnabled(showBuffering);
  // The small image is already up, and going on would clear it and start its fade again.
  if (showBuffering && usesMini && miniBufferingImage->Owner().ActiveSelf()) return;

  // The canvas goes at once, so there is no fade-out to be seen.
  Tweens::Cancel(bufferingTweenID);
  miniBufferingImage->Owner().SetActive(showBuffering && usesMini);
  bigBufferingImage->Owner().SetActive(showBuffering && !usesMini);
  bufferingText->Owner().SetActive(showBuffering && !usesMini && showText);
  if (!showBuffering) return;

  // With the pause panel open, ShowPausedUI has already placed the overlay.
  if (IsPlaying()) PlaceInFrontOfViewer();
  miniBufferingImage->color = bigBufferingImage->color = kClear;
  const Ref<RawImage> image = usesMini ? miniBufferingImage : bigBufferingImage;
  bufferingTweenID = Tweens::Start(*this, {.seconds = 0.25f, .onStep = [image](float alpha) {
                                             image->color = {1, 1, 1, alpha};
                                           }});
}

}  // namespace tolm
