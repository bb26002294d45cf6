#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Beats its object's two children, the wings, up and down.
class WingBeat : public Component {
 public:
  static constexpr const char* kStateName = "Take 001";

  float speed = 1;

 private:
  void OnFrame() override;

  float phase = 0;
};

/// Flies around the viewer on an ellipse of its own, rising and falling.
class Butterfly : public Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<WingBeat> animation;
  float radius = 0;
  float speed = 0;  ///< Radians a frame.
  float direction = 1;
  float vertSpeed = 0;
  float acc = 0;
  float a = 0;
};

}  // namespace tolm
