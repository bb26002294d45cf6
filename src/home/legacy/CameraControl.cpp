/*
 * Eases a depth towards the grid's or the page's value and tells the registered listeners in each
 * frame how far it has come. An action only sets the target. The frame step publishes the matching
 * position to `Home`, which decides what the next action may do, and reports the arrival.
 */
#include "home/legacy/CameraControl.h"

#include <cmath>
#include <numbers>

#include "player/legacy/focus/UISounds.h"
#include "shell/headset/CameraRenderMode.h"
#include "shell/legacy/Home.h"

namespace tolm {

void CameraControl::OnFirstFrame() {
  InputWrapper::ActionEvent.Subscribe(this, &CameraControl::OnAction);
  if (!Owner().Get<CameraRenderMode>()) Owner().Add<CameraRenderMode>();
}

void CameraControl::OnFrame() {
  const bool toGrid = targetZ == gridZ;
  Home::State().SetPosition(toGrid ? Home::GRID : Home::DETAIL);
  // Closes 5% of the remaining gap: from -1.8 towards -4 the first step ends at -1.91, where n is
  // 0.05.
  currentZ = Lerp(currentZ, targetZ, 0.05f);
  const float n = (currentZ - gridZ) / (detailZ - gridZ);

  // A copy, since a listener may register another.
  const std::vector listeners = fadeables;
  for (const auto& listener : listeners) {
    if (listener) listener->Fade(n, std::sin(n * std::numbers::pi_v<float>));
  }

  // `targetReached` limits the report to one per trip, until `HeadFor` clears it.
  if (targetReached || (toGrid ? n > ALMOST0 : n < ALMOST1)) return;
  targetReached = true;
  const auto reached = toGrid ? &IFadeable::ReachedGrid : &IFadeable::ReachedDetail;
  for (const auto& listener : listeners) {
    if (listener) ((*listener).*reached)();
  }
}

void CameraControl::OnAction(InputWrapperActions action) {
  const int position = Home::State().Position();
  if (action == InputWrapperActions::back && position == Home::DETAIL) {
    HeadFor(gridZ);
    UISounds::Instance->OnBack();
  } else if (action == InputWrapperActions::select && position == Home::GRID) {
    HeadFor(detailZ);
    UISounds::Instance->OnSelect();
  }
}

void CameraControl::HeadFor(float z) {
  targetZ = z;
  targetReached = false;
}

}  // namespace tolm
