#include "player/sphere/VideoSwipe.h"

#include <utility>

#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/helpers/Global.h"
#include "shell/input/TolmInput.h"

namespace tolm {

bool VideoSwipe::IsTouching() { return Input::IsHeld(ControllerButton::Touch); }

void VideoSwipe::OnFirstFrame() { Global::vrOffset = {}; }

void VideoSwipe::OnFrame() {
  if (TolmInput::WasRecenteredLastFrame()) TurnTo(0);

  const float lastX = std::exchange(x, TolmInput::Raw_Touchpad().x);
  // Where a finger lands is no movement.
  const float deltaX = std::exchange(wasTouchingLastFrame, IsTouching()) ? x - lastX : 0;
  if (IsTouching() && ShouldAllowSwipe() && CanvasBasedVideoPlaybackUI::instance->IsPlaying()) {
    TurnTo(rotateObject->transform.LocalEulerAngles().y + deltaX * daydreamMultiplier);
  }
  firstUpdate = false;
}

void VideoSwipe::TurnTo(float yaw) const {
  rotateObject->transform.SetLocalRotation(Euler(0, yaw, 0));
  Global::vrOffset = rotateObject->transform.LocalEulerAngles();
  OnSwipe.Raise(Global::vrOffset.y);
}

}  // namespace tolm
