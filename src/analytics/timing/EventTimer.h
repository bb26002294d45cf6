#pragma once

#include <functional>
#include <string>

#include "analytics/timing/LRUCache.h"

namespace tolm {

/// Named stopwatches. Those that are never ended are forgotten once there are too many.
class EventTimer {
 public:
  static constexpr int TimerCacheCapacity = 1000;
  /// The start of each timer, in seconds of `realTime`.
  static inline LRUCache<std::string, float> timerCache{TimerCacheCapacity};
  /// Seconds of real time since start-up. It runs on between frames, unlike the frame clock, so a
  /// span within one frame is measured too. Tests put a clock of their own here.
  static std::function<float()> realTime;

  static void StartTimer(const std::string& timerName);
  /// The seconds since the timer last started, or 0 when there is no such timer.
  static float EndTimer(const std::string& timerName);
};

}  // namespace tolm
