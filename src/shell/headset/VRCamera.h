#pragma once

#include "platform/engine/graphics/Camera.h"

namespace tolm {

/// Marks the camera that renders to the headset.
class VRCamera : public Component {
 public:
  /// The marker whose camera is working, if any.
  static inline Ref<VRCamera> instance;

  Ref<Camera> thisCam;

 private:
  void OnCreate() override;
  void OnEnable() override { SetInUse(true); }
  void OnFrame() override;
  void OnDisable() override;

  void SetInUse(bool inUse);
};

}  // namespace tolm
