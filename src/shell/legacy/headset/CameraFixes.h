#pragma once

#include "platform/engine/graphics/Camera.h"

// Corrections that the cameras of other headsets need.

namespace tolm {

/// Keeps its object where the headset rig is.
class MotionFix : public Component {
 private:
  void OnLateFrame() override;
};

/// Runs at 30 frames a second, whatever the display does.
class ForceVSync : public Component {
 private:
  void OnFirstFrame() override;
};

/// Cancels the offset that the tracking gives a camera during the app's first seconds.
class CameraOffsetFix : public Component {
 public:
  Ref<SceneObject> MorpheusCamera;

 private:
  void OnFirstFrame() override { Start(Run()); }
  Routine Run();
};

enum class ZoomModes { LeanAnZoom, Positional, ControllerZoom };

class CameraZoomModes : public Component {
 public:
  ZoomModes _zoomMode = ZoomModes::LeanAnZoom;
  Ref<SceneObject> MorpheusCameraLeft;
  Ref<SceneObject> MorpheusCameraRight;
  Ref<CameraOffsetFix> _CameraOffsetFix;
  bool FirstMorpheusTracking = false;
  float FirstTrackDistance = 0;

  /// Clamped to the new range.
  static float map(float oldMin, float oldMax, float newMin, float newMax, float oldVal);
};

class CameraSixAxisController : public Component {
 public:
  static inline Ref<CameraSixAxisController> instance;

  int playerId = 0;
  int maxZoom = 60;
  int minZoom = 30;
  float speed = 1.25f;
  Ref<Camera> cam;
  Quaternion LastRotation;
};

}  // namespace tolm
