#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Samples the frame rate, and reports each window in which it fell below the target.
class FPSCalculator : public Component {
 public:
  /// At 0 or less, every window is reported.
  float TargetFrameRate() const { return targetFrameRate; }
  void SetTargetFrameRate(float value) { targetFrameRate = value; }

  void sendAndRefresh();
  /// Starts a new window; the sample under way goes on.
  void refresh();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnApplicationQuit() override { sendAndRefresh(); }
  void EndSample();

  float reportWindowInSeconds = 0;
  float targetFrameRate = -1;
  float frames = 0;
  float deltaTime = 0;
  float fps = 0;         ///< Of the last sample.
  float updateRate = 4;  ///< Samples a second.
  float reportDeltaTime = 0;
  float max = 0;
  float min = 0;
  float totalFPS = 0;
  float fpsCount = 0;
};

}  // namespace tolm
