/*
 * Links awaiting coroutines to their `RunningRoutine`: each await only records what comes next,
 * and `RunningRoutine::Resume` or its worker acts on it.
 */
#include "platform/engine/scene/Routine.h"

#include "platform/engine/scene/RunningRoutine.h"

namespace tolm {

void Routine::await_suspend(Frame caller) const {
  RunningRoutine* running = caller.promise().running;
  frame.promise().running = running;
  // With a new innermost frame on the stack, the resuming loop goes straight on into it, without
  // waiting for a frame.
  running->stack.push_back(frame);
}

void Routine::await_resume() const {
  // An exception thrown in the inner routine surfaces at the caller's `co_await`, where it can be
  // caught.
  if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && !routine->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) routine->stopped = true;
}

void RoutineHandle::await_suspend(Routine::Frame caller) const {
  RunningRoutine& waiter = *caller.promise().running;
  waiter.wait = {Wait::Kind::Routine};
  waiter.awaited = *this;
}

void Wait::await_suspend(Routine::Frame caller) const { caller.promise().running->wait = *this; }

}  // namespace tolm
