/*
 * Drives the engine one fixed frame at a time and turns pointing and clicking into input for the
 * next frame. `RunUntil` builds on `WaitUntil`, which polls against a real-time deadline and
 * sleeps between tries so that other threads can progress.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/engine/core/Faults.h"
#include "platform/engine/input/Input.h"

namespace tolm {

EngineTest::EngineTest(ApplicationInfo info) {
  engine.emplace(Folders{.data = folder / "data", .cache = folder / "cache"}, std::move(info));
}

void EngineTest::TearDown() {
  // Shutting down comes first, so that faults caught during it are counted too.
  engine.reset();
  EXPECT_EQ(Faults::Count(), expectedFaults);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame(kFrameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
  // Rounded to the nearest frame: 0.5 seconds makes 30 frames.
  RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition) {
  return WaitUntil([&] {
    if (condition()) return true;
    RunFrames();
    return false;
  });
}

void EngineTest::PointAt(Vector3 worldPoint) {
  Input::Next().pointer = {.direction = Normalized(worldPoint)};
  RunFrames();
}

void EngineTest::Click() {
  // Press and release each get a frame of their own; within a single frame the press would be gone
  // before the engine ran.
  Input::Next().buttons.insert(ControllerButton::Click);
  RunFrames();
  Input::Next().buttons.erase(ControllerButton::Click);
  RunFrames();
}

bool WaitUntil(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace tolm
