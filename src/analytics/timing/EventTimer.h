#pragma once

#include <string>

namespace tolm {

/// Named stopwatches. Those that are never ended are forgotten once there are too many.
class EventTimer {
 public:
  static constexpr int TimerCacheCapacity = 1000;

  static void StartTimer(const std::string& timerName);
  /// The seconds since the timer last started, or 0 when there is no such timer.
  static float EndTimer(const std::string& timerName);
};

}  // namespace tolm
