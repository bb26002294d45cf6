/*
 * Sets the sky's rotation to 90 degrees less the film's yaw, at the start and with each OnSwipe.
 */
#include "player/sphere/SkyboxParenting.h"

#include "platform/engine/graphics/Camera.h"
#include "player/sphere/VideoSwipe.h"

namespace tolm {

void SkyboxParenting::OnFirstFrame() {
  OnRotation(0);
  VideoSwipe::OnSwipe.Subscribe(this, &SkyboxParenting::OnRotation);
}

void SkyboxParenting::OnRotation(float yVal) { Sky::Get()->SetFloat("_Rotation", 90 - yVal); }

}  // namespace tolm
