#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Routine.h"

namespace tolm {

/// Eases a number or a vector in and out. A component keeps it in a field and starts its runs:
/// `Start(fade.tween(0, 1))`. Runs may overlap; the first to finish ends the others silently.
template <class T>
class Tween {
 public:
  /// As a run's time: the time given to the constructor.
  static constexpr float kOwnTime = -1;

  /// While false, every run jumps to its end.
  static inline bool enabled = true;
  /// Unless 0, it replaces the delay of every run.
  static inline float forceFadeTime = 0;

  /// `completedTween` may be empty; it is told whether the run was cancelled.
  Tween(std::function<void(T)> action, std::function<void(bool)> completedTween, float time,
        float delay = 0)
      : action(std::move(action)),
        completedTween(std::move(completedTween)),
        time(time),
        waitTime(delay) {}

  /// Makes the next run wait this long before it starts, as the constructor's delay does. A run
  /// uses its delay up, so the run after it starts at once.
  void delay(float seconds) {
    if (waitTime != seconds) waitTime = seconds;
  }

  Routine tween(T from, T to, float seconds = kOwnTime) {
    if (forceFadeTime != 0) waitTime = forceFadeTime;
    isDone = false;
    while (waitTime > 0) {
      waitTime -= Time::Delta();
      co_await NextFrame();
    }

    const float duration = seconds == kOwnTime ? time : seconds;
    for (float t = enabled ? 0 : duration; !isDone && t <= duration;) {
      Step(from, to, duration > 0 ? CubicEaseInOut(t, 0, 1, duration) : 1);
      t += Time::Delta();
      co_await NextFrame();
    }

    if (!isDone) {
      action(to);
      if (completedTween) completedTween(false);
      isDone = true;
    }
    co_await NextFrame();
  }

  void Cancel() {
    isDone = true;
    if (completedTween) completedTween(true);
  }

  /// The value at time `t` of a change by `c` from `b` that lasts `d`.
  static float CubicEaseInOut(float t, float b, float c, float d) {
    const float x = t / (d * 0.5f);
    if (x < 1) return c * 0.5f * x * x * x + b;
    const float y = x - 2;
    return c * 0.5f * (y * y * y + 2) + b;
  }

 private:
  /// A type that has nothing in between gets only its end value.
  void Step(const T& from, const T& to, float fraction) {
    if constexpr (std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3>) {
      action(Lerp(from, to, fraction));
    }
  }

  std::function<void(T)> action;
  std::function<void(bool)> completedTween;
  float time;
  float waitTime;
  bool isDone = false;
};

}  // namespace tolm
