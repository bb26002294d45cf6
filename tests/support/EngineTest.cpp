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
  engine.reset();
  EXPECT_EQ(Faults::Count(), expectedFaults);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame(kFrameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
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

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its configuration for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

// Once unloaded, the graphics driver would seem to have leaked what its globals pointed to.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

#ifdef __SANITIZE_THREAD__
// These libraries order their threads with atomics and futexes, which the sanitizer cannot see in
// code that was built without it.
extern "C" const char* __tsan_default_suppressions() {
  return "race:libavcodec.so\nrace:libavutil.so\nrace:libdav1d.so\nrace:libpulse\n"
         "race:libfontconfig.so\nrace:libpangoft2\nrace:libglib-2.0.so\n";
}
#endif
