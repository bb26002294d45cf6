#pragma once

#include "platform/engine/scene/Singleton.h"
#include "shell/headset/CameraRenderModePlatforms.h"

namespace tolm {

/// The headset rig, which lives as long as the app.
class CameraRenderMode : public CameraRenderModePlatforms {
 public:
  /// Empty until the first rig's first frame.
  static inline Ref<CameraRenderMode> instance;

 private:
  void OnFirstFrame() override {
    if (BecomeSingleton(instance, *this)) CameraRenderModePlatforms::OnFirstFrame();
  }
};

}  // namespace tolm
