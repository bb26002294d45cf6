/*
 * Gives the hover widgets one shared tween for tints and one shared rule for depth.
 */
#include "shell/widgets/Hover.h"

#include <utility>

#include "platform/engine/scene/Tweens.h"

namespace tolm {

int RestartTint(Component& widget, int lastTweenID, float from, float to,
                std::function<void(float)> onStep) {
  // Cancelled first, since two running tweens would both write the colour.
  Tweens::Cancel(lastTweenID);
  return Tweens::Start(widget, {.from = from,
                                .to = to,
                                .seconds = 0.25f,
                                .ease = Ease::OutCubic,
                                .onStep = std::move(onStep)});
}

void LiftTowardsViewer(RectTransform& widget, float restingZ, float hover) {
  constexpr float kLift = 0.05f;
  // At a resting depth of 1 and hover 0.5, z is 1 - 0.05 * 0.5 = 0.975.
  widget.SetAnchoredPosition3D({widget.AnchoredPosition(), restingZ - kLift * hover});
}

}  // namespace tolm
