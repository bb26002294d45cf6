#pragma once

#include "platform/ui/text/Text.h"
#include "shell/headset/CameraRigDefault.h"

namespace tolm {

/// Marks a frame-rate overlay.
class IFpsCounter {};

/// Shows the frame rate: in a QA build when that was asked for, otherwise in any debug build.
class FPSCounter : public Component, public IFpsCounter {
 public:
  static constexpr const char* Key = "fpsCounter";
  static inline Ref<FPSCounter> instance;

  Ref<Text> FpsOverlay;
  float secondsPerUpdate = 0;

  void OnNewCamera(const CameraRigDefault& cam) const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  float counter = 0;
  float deltaTime = 0;  ///< Smoothed.
};

/// Shows the overlay while it is enabled itself.
class FPSManager : public Component {
 public:
  static inline Ref<FPSManager> instance;

  /// Looked up when the scene sets none.
  Ref<SceneObject> activeFPSCounter;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }
  void Show(bool shown) const;
};

}  // namespace tolm
