#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Math.h"

namespace tolm {

/// The headset's switches. A window has no lenses to make up for, so it keeps its own resolution
/// whatever the eye-texture scale says.
class Headset {
 public:
  static inline bool isPresent = true;
  static inline bool isUserAbsent = false;  ///< False also when the headset cannot tell.
  static inline float refreshRate = 60;
  static inline bool renderingEnabled = false;
  /// Whether each eye gets a view of its own.
  static inline bool isStereo = false;
  static inline float eyeTextureScale = 1;
  static inline bool sustainedPerformance = false;

  static Quaternion HeadRotation();

  /// Asks whoever tracks the head to make the direction in which it looks "straight ahead".
  static void Recenter() { RecenterRequested.Raise(); }
  static inline Event<> RecenterRequested;
};

}  // namespace tolm
