/*
 * Runs started coroutines step by step. `Run` calls `Resume`, which drives the innermost frame
 * until it waits, and the main thread's passes then pick those whose wait is over. During a
 * `Worker` wait a thread of the routine's own takes over the stack and the wait, and the main
 * thread keeps off both until `IsBack` has joined it.
 */
#include "platform/engine/scene/RunningRoutine.h"

#include "platform/engine/core/Time.h"

namespace tolm {

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), root(std::move(routine)), stack{root.frame} {
  root.frame.promise().running = this;
}

void RunningRoutine::Resume() {
  while (!stack.empty() && !stopped) {
    const Routine::Frame frame = stack.back();
    // A worker can leave a finished frame on top, which must not be resumed again.
    if (!frame.done()) frame.resume();
    // A finished frame uncovers its caller, a changed top means that a routine was entered, and an
    // unchanged one means a wait. If A awaits B, the stack goes from A to A, B; when B ends it is
    // A again, and A goes on in the same call.
    if (frame.done()) {
      stack.pop_back();
    } else if (stack.back() == frame) {
      waitingSinceFrame = Time::FrameCount();
      if (wait.kind == Wait::Kind::Worker && !stopped) {
        // Left true from an earlier worker, this would make `IsBack` join the new one at once and
        // block the main thread.
        workerDone = false;
        worker = std::thread(&RunningRoutine::Work, this);
      }
      return;
    }
  }
  stopped = true;
}

void RunningRoutine::Work() {
  // A routine that ends or throws here leaves its caller to go on on the main thread.
  while (wait.kind == Wait::Kind::Worker && !stack.back().done()) stack.back().resume();
  // If the frame ended without another wait, the kind is still `Worker`, which no pass resumes. As
  // `MainThread` it becomes due in a frame.
  if (wait.kind == Wait::Kind::Worker) wait = ToMainThread();
  workerDone = true;
}

namespace Routines {
namespace {

std::vector<std::shared_ptr<RunningRoutine>> all;

void Run(RunningRoutine& routine) {
  // The owner's memory lasts until the end of the frame, even if this step destroys it.
  const Component& owner = *routine.owner;
  routine.Resume();
  // From here the worker may be using the frames, so the failure is not looked at.
  if (routine.IsOnWorker()) return;
  if (const auto failure = routine.TakeFailure()) ReportFault(owner, failure);
}

/// Whether the main thread may touch the routine, joining its worker if that has finished.
bool IsBack(RunningRoutine& routine) {
  if (routine.IsOnWorker() && routine.workerDone) routine.worker.join();
  return !routine.IsOnWorker();
}

bool IsWaiting(RunningRoutine& routine) { return !routine.stopped && IsBack(routine); }

bool IsDueInFrame(RunningRoutine& routine) {
  // A wait never ends in the frame in which it began: `NextFrame` awaited in frame 7 is due in
  // frame 8 at the earliest, and `Seconds` does not count the delta of frame 7.
  if (routine.waitingSinceFrame == Time::FrameCount()) return false;
  switch (routine.wait.kind) {
    case Wait::Kind::NextFrame:
    case Wait::Kind::MainThread:
      return true;
    case Wait::Kind::Seconds:
      routine.wait.seconds -= Time::Delta();
      // The small margin keeps a rounding remainder from costing another frame.
      return routine.wait.seconds <= 1e-4f;
    case Wait::Kind::RealSeconds:
      routine.wait.seconds -= Time::UnscaledDelta();
      return routine.wait.seconds <= 1e-4f;
    default:
      return false;
  }
}

/// Lets routines that wait for others go on in the phase in which those ended.
void ResumeFollowers() {
  // A follower that ends may release one earlier in the list, so the passes repeat until one
  // resumes nothing.
  for (bool resumed = true; resumed;) {
    resumed = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
      RunningRoutine& routine = *all[i];
      if (!IsWaiting(routine) || routine.wait.kind != Wait::Kind::Routine) continue;
      if (routine.awaited.IsRunning()) continue;
      Run(routine);
      resumed = true;
    }
  }
}

}  // namespace

RoutineHandle Start(Component& owner, Routine routine, std::vector<RoutineHandle>& owned) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  all.push_back(running);
  const RoutineHandle handle(running);
  // Handles of ended routines are dropped here, so that the owner's list does not grow with every
  // start.
  std::erase_if(owned, [](const RoutineHandle& old) { return !old.IsRunning(); });
  owned.push_back(handle);
  Run(*running);
  return handle;
}

void ResumeInFrame() {
  for (std::size_t i = 0; i < all.size(); ++i) {
    RunningRoutine& routine = *all[i];
    if (IsWaiting(routine) && IsDueInFrame(routine)) Run(routine);
  }
  ResumeFollowers();
}

void ResumeAtEndOfFrame() {
  // Gathered before any is run, so that a routine which awaits `EndOfFrame` again is not resumed
  // twice in this call.
  std::vector<RunningRoutine*> due;
  for (const auto& routine : all) {
    if (IsWaiting(*routine) && routine->wait.kind == Wait::Kind::EndOfFrame) {
      due.push_back(routine.get());
    }
  }
  for (RunningRoutine* routine : due) {
    // One that ran before may have stopped this one.
    if (!routine->stopped) Run(*routine);
  }
  ResumeFollowers();
}

void ReleaseFinished() {
  // A stopped routine stays while its worker is busy, because destroying a joinable `std::thread`
  // terminates the program.
  std::erase_if(all, [](const auto& routine) { return routine->stopped && IsBack(*routine); });
}

void Reset() {
  for (const auto& routine : all) {
    if (routine->IsOnWorker()) routine->worker.join();
  }
  all.clear();
}

}  // namespace Routines
}  // namespace tolm
