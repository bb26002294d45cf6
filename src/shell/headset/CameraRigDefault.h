#pragma once

#include "platform/engine/graphics/Camera.h"

namespace tolm {

/// Holds a scene's cameras, and keeps them where the viewer sits.
class CameraRigDefault : public Component {
 public:
  /// On each rig's first frame.
  static inline Event<CameraRigDefault&> OnNewCameraRig;
  static inline Vector3 position;

  Ref<Camera> LeftCamera;
  /// The one for canvases and overlays.
  Ref<Camera> CenterCamera;
  Ref<Camera> RightCamera;
  Ref<SceneObject> RightHandAnchor;
  Ref<SceneObject> LeftHandAnchor;

 private:
  void OnFirstFrame() override { OnNewCameraRig.Raise(*this); }
  void OnFrame() override { GetTransform().SetPosition(position); }
};

}  // namespace tolm
