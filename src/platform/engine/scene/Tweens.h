#pragma once

#include <functional>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

enum class Ease { Linear, OutCubic, InOutQuad, InOutCubic };

/// The eased fraction for a `t` between 0 and 1.
float Eased(Ease ease, float t);

struct TweenRequest {
  float from = 0;
  float to = 1;
  float seconds = 0;
  Ease ease = Ease::Linear;
  float delay = 0;
  std::function<void(float)> onStep;
  std::function<void()> onComplete;
};

/// Values that glide: one step a frame from the next `OnFrame` phase on, the last exactly `to`.
namespace Tweens {

/// Answers the tween's id, never 0. The tween ends silently when `owner` is destroyed, and goes on
/// while it is merely inactive.
int Start(Component& owner, TweenRequest request);

/// Ends a tween without its last step or completion. An id that is not running is ignored.
void Cancel(int id);
/// The same for all tweens of the object's components.
void CancelAll(const SceneObject& object);
bool IsRunning(int id);

/// For the engine.
void Step();
void Reset();

}  // namespace Tweens
}  // namespace tolm
