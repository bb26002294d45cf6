#pragma once

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Passes a button's clicks on, but not those that follow too closely.
class ButtonMiddleman : public Component {
 public:
  SceneEvent<> onKeyPressed;
  float timeThrottle = 0.3f;

  /// For the scene to bind to the button's click.
  void OnUIClick() {
    if (Time::Now() < lastTimeHit + timeThrottle) return;
    lastTimeHit = Time::Now();
    onKeyPressed.Raise();
  }

 private:
  float lastTimeHit = 0;
};

}  // namespace tolm
