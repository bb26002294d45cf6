#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace tolm {

/// A started routine, with the routines that it has entered and what it waits for.
struct RunningRoutine {
  RunningRoutine(Component& owner, Routine routine);

  bool IsOnWorker() const { return worker.joinable(); }

  /// Runs until the next wait, on the main thread.
  void Resume();

  /// What the outermost routine let escape, once.
  std::exception_ptr TakeFailure() { return std::exchange(root.frame.promise().failure, {}); }

  Ref<Component> owner;
  Routine root;
  std::vector<Routine::Frame> stack;  ///< Innermost last. The worker's, while there is one.
  Wait wait;
  RoutineHandle awaited;
  std::int64_t waitingSinceFrame = 0;
  bool stopped = false;  ///< Also once it has finished.
  std::thread worker;
  std::atomic<bool> workerDone = false;

 private:
  void Work();
};

/// All started routines, resumed in the order in which they started.
namespace Routines {

/// Adds the handle to `owned` and then runs the first step, which may already stop it.
RoutineHandle Start(Component& owner, Routine routine, std::vector<RoutineHandle>& owned);
void ResumeInFrame();
void ResumeAtEndOfFrame();
void ReleaseFinished();
/// Waits for the workers, and forgets every routine.
void Reset();

}  // namespace Routines
}  // namespace tolm
