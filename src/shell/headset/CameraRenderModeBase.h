#pragma once

#include <string_view>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

enum class PerformanceModes { High, Low };

/// What the app knows about the headset.
class CameraRenderModeBase : public Component {
 public:
  enum class CurrentVRPlatform {
    Unknown,
    PC_Vive,
    PC_Rift,
    PC_NoVR,
    PS4,
    PS4_NoVR,
    ANDROID_GEAR,
    ANDROID_CARDBOARD,
    ANDROID_DAYDREAM,
    ANDROID_ALCATEL,
  };

  /// Whenever `ready` is set.
  static inline Event<bool> readyAction;
  // These two carry the new value, and are raised only on a change.
  static inline Event<bool> HMDConnectedEvent;
  static inline Event<bool> HMDMountedEvent;
  static inline Event<> HMDRecenterEvent;

  static inline PerformanceModes performanceMode = PerformanceModes::High;
  static inline CurrentVRPlatform currentVRPlatform = CurrentVRPlatform::Unknown;

  static bool ready() { return isReady; }
  static void SetReady(bool value);
  static bool Connected() { return connected; }
  static void SetConnected(bool value);
  static bool Mounted() { return mounted; }
  /// Putting the headset on recentres it.
  static void SetMounted(bool value);

  /// At most once in a tenth of a second; further requests are dropped.
  static void Recenter();

  /// Marks the first camera that renders to an eye, when none is marked.
  static void GuaranteeVRCamera();
  static void LoadOpeningScene() { SetReady(true); }
  static Routine StartUp();

 private:
  void OnLateFrame() override { GuaranteeVRCamera(); }

  static inline bool isReady = false;
  static inline bool connected = false;
  static inline bool mounted = false;
  static inline float recenteringTime = 0;
};

std::string_view ToString(CameraRenderModeBase::CurrentVRPlatform platform);

}  // namespace tolm
