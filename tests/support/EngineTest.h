#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolm {

/// The real engine on a clock stepped by hand, with folders of its own. A test fails when the
/// engine caught any other number of faults than `expectedFaults`.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit EngineTest(ApplicationInfo info = {});

  /// Ends the engine while the members of derived fixtures still live.
  void TearDown() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  /// Runs frames until `condition` holds, letting other threads work in between. False when it
  /// still does not after a generous span of real time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

  /// Builds an object as a scene would, with `OnCreate` after the wiring.
  static SceneObject& Build(const ObjectTemplate& build) { return SceneObject::Instantiate(build); }

  /// Moves the laser, or presses and releases the touchpad, running the frames that takes.
  void PointAt(Vector3 worldPoint);
  void Click();

  TempFolder folder;
  LogCapture log;
  std::optional<Engine> engine;
  int expectedFaults = 0;
};

/// Waits, without running frames, for what another thread does. False after a generous span.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

}  // namespace tolm
