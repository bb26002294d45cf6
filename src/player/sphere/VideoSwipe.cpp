/*
 * Compares the touchpad's x with that of the frame before and adds the difference, as degrees, to
 * the film's yaw while the overlay is in its playing state. OnSwipe and Global::vrOffset pass the
 * new rotation on, and a recentering brings both back to zero.
 */
#include "player/sphere/VideoSwipe.h"

#include <utility>

#include "platform/engine/core/Time.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"
#include "shell/helpers/Global.h"
#include "shell/input/TolmInput.h"

namespace tolm {

bool VideoSwipe::IsTouching() { return Input::IsHeld(ControllerButton::Touch); }

void VideoSwipe::OnFirstFrame() { Global::vrOffset = {}; }

void VideoSwipe::OnFrame() {
  Transform& turned = rotateObject->transform;
  if (TolmInput::WasRecenteredLastFrame()) {
    turned.SetLocalRotation(Quaternion(1, 0, 0, 0));
    OnSwipe.Raise(0);
    sphereRotation = 0;
    Global::vrOffset = turned.LocalEulerAngles();
  }
  from = to = &turned;
  x = 0;

  // Where a finger lands is no movement.
  if (!IsTouching()) {
    wasTouchingLastFrame = false;
  } else if (!std::exchange(wasTouchingLastFrame, true)) {
    lastX = TolmInput::Raw_Touchpad().x;
  }
  x = TolmInput::Raw_Touchpad().x;
  deltaX = x - lastX;

  if (deltaX == 0 || x == 0) {
    swiping = false;
  } else if (!std::exchange(swiping, true)) {
    // A new swipe adds to the yaw that the film has now, not to the last target.
    sphereRotation = turned.LocalEulerAngles().y;
  }

  if (CanvasBasedVideoPlaybackUI::instance->IsPlaying() && IsTouching() && ShouldAllowSwipe()) {
    // At a multiplier of 90, a slide of 0.1 adds 9 degrees.
    sphereRotation += deltaX * daydreamMultiplier;
    to->SetLocalRotation(Euler(0, sphereRotation, 0));
    turned.SetLocalRotation(glm::slerp(from->Rotation(), to->Rotation(), Time::Delta() * speed));
    OnSwipe.Raise(turned.LocalEulerAngles().y);
    Global::vrOffset = turned.LocalEulerAngles();
  }
  // Until here the first frame cannot turn the film, as lastX held no reading yet.
  firstUpdate = false;
  lastX = x;
}

}  // namespace tolm
