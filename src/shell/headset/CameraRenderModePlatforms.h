#pragma once

#include <string>

#include "shell/headset/CameraRenderModeBase.h"

namespace tolm {

/// Switches to headset rendering, once, and says so at the end of its first frame.
class CameraRenderModePlatforms : public CameraRenderModeBase {
 public:
  enum class AndroidPlatforms { DAYDREAM, CARDBOARD, GEARVR, ALCATEL, NONE };

  static inline std::string currentPlatform = "DAYDREAM";
  static inline Ref<CameraRenderModePlatforms> ANDROIDinstance;
  static inline float CurrentRenderScale = 0.9f;

  bool isSlow = false;
  bool startupTimedout = false;

  static Routine StartVR();
  static void ShutdownVR();
  Routine StartupTimeout();

  static void AssignHMDBasedOnPlatform();
  static void CreateVRManagers();

  static bool HMDMounted();
  static bool HMDPresent() { return false; }

 protected:
  void OnFirstFrame() override;

 private:
  void OnCreate() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace tolm
