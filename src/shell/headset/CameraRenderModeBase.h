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

  using HMDConnectedEventHandler = Event<bool>;
  using HMDMountedEventHandler = Event<bool>;
  using HMDRecenterEventHandler = Event<>;

  /// Whenever `ready` is set.
  static inline Event<bool> readyAction;
  // These two carry the new value, and are raised only on a change.
  static inline HMDConnectedEventHandler HMDConnectedEvent;
  static inline HMDMountedEventHandler HMDMountedEvent;
  static inline HMDRecenterEventHandler HMDRecenterEvent;

 private:
  static inline bool _ready = false;
  static inline bool _connected = false;
  static inline bool _mounted = false;
  /// The engine time before which a recentre is dropped.
  static inline float recenteringTime = 0;

 public:
  static inline PerformanceModes performanceMode = PerformanceModes::High;
  static inline CurrentVRPlatform currentVRPlatform = CurrentVRPlatform::Unknown;

  static bool ready() { return _ready; }
  static void SetReady(bool value);
  static bool Connected() { return _connected; }
  static void SetConnected(bool value);
  static bool Mounted() { return _mounted; }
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
};

std::string_view ToString(CameraRenderModeBase::CurrentVRPlatform platform);

}  // namespace tolm
