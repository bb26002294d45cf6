#pragma once

#include "platform/engine/scene/SceneObject.h"

// Small components that turn, fade or place their own object, following no other.

namespace tolm {

/// Faces the origin, askew by an angle of its own.
class RandomizeRot : public Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float angle = 0;
};

class RotateConstantly : public Component {
 public:
  float lerpDistance = -200;
  float speed = 0.7f;

 private:
  void OnFrame() override;

  float angle = 0;
};

/// Fades its mesh as it moves away from where it started.
class FadeFromOrigin : public Component {
 public:
  float scalar = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Vector3 start;
};

class PlaceInFrontOfCameraOnAwake : public Component {
 public:
  float distance = 0.35f;

 private:
  void OnCreate() override;
};

}  // namespace tolm
