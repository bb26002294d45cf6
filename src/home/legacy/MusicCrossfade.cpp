/*
 * Starts the idle source near the end of the active clip, blends the two by the time left and then
 * swaps their roles. A coroutine raises the first source at the beginning, and `fadeDown` makes
 * the frame step lower the volumes instead.
 */
#include "home/legacy/MusicCrossfade.h"

#include "platform/engine/core/Time.h"

namespace tolm {
namespace {
constexpr float kCrossfadeSeconds = 9;
constexpr float kFadeInSeconds = 5;
}  // namespace

Routine MusicCrossfade::FadeIn() {
  clipA->Play();
  // One step at the end of each frame, the first frame included.
  co_await EndOfFrame();
  while (clipA->volume < maxVolume) {
    clipA->volume += Time::Delta() / kFadeInSeconds;
    co_await EndOfFrame();
  }
  clipA->volume = maxVolume;
}

void MusicCrossfade::OnFrame() {
  AudioSource& active = clipAActive ? *clipA : *clipB;
  AudioSource& other = clipAActive ? *clipB : *clipA;
  if (fadeDown) {
    active.volume = Clamp01(active.volume - Time::Delta() / transTime);
    if (transitioning) other.volume = Clamp01(other.volume - Time::Delta() / transTime);
    return;
  }

  // With 4.5 seconds left this is 0.5, and both sources play at half of `maxVolume`.
  const float left = (active.clip->Length() - active.TimeSeconds()) / kCrossfadeSeconds;
  if (!transitioning) {
    transitioning = left < 1;
    if (transitioning) other.Play();
  } else if (left == 0 || !active.IsPlaying()) {
    clipAActive = !clipAActive;
    transitioning = false;
    // The references still follow the old roles, so this silences the finished source.
    active.volume = 0;
    other.volume = maxVolume;
  } else {
    active.volume = maxVolume * glm::smoothstep(0.0f, 1.0f, left);
    other.volume = maxVolume * glm::smoothstep(0.0f, 1.0f, 1 - left);
  }
}

}  // namespace tolm
