#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace tolm {

struct RunningRoutine;

/// Work spread over frames: a coroutine that a component runs with `Start`. It may `co_await`
/// `NextFrame()`, `EndOfFrame()`, `Seconds(s)`, `RealSeconds(s)`, `ToWorker()`, `ToMainThread()`,
/// another `Routine` (which runs inside it) or a `RoutineHandle` (which it only waits for).
///
/// Take parameters by value. And name an operand whose arguments own anything before awaiting it
/// (`auto load = Load({a, b}); co_await load;`): g++ 12 frees such temporaries twice.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningRoutine* running = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend struct RunningRoutine;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// A routine that was started. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

  bool IsRunning() const;
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame caller) const;
  void await_resume() const {}

 private:
  std::weak_ptr<RunningRoutine> running;
};

/// What a routine waits for; made by the functions below.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Worker, MainThread, Routine };

  Kind kind = Kind::NextFrame;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame caller) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }

/// After this frame is drawn; awaited there, it means the end of the next frame.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }

/// As `Seconds`, but of real time, which game time falls behind after a stalled frame.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// Goes on in a thread of its own. The component may die meanwhile, so until `ToMainThread` the
/// routine must use only its own locals; it is resumed there only if the component still lives.
inline Wait ToWorker() { return {Wait::Kind::Worker}; }
inline Wait ToMainThread() { return {Wait::Kind::MainThread}; }

}  // namespace tolm
