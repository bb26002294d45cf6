#include "analytics/timing/EventTimer.h"

#include "platform/engine/core/Time.h"

namespace tolm {

void EventTimer::StartTimer(const std::string& timerName) {
  timerCache.Add(timerName, Time::Unscaled());
  CreskLogger::Log(fmt::format("Adding Timer {0} at {1}", timerName, Time::Unscaled()));
}

float EventTimer::EndTimer(const std::string& timerName) {
  if (timerCache.Get(timerName) <= 0) {
    CreskLogger::Log("End timer returned 0");
    return 0;
  }
  // The clock stands still within a frame, and 0 would mean that the timer never ran.
  const float elapsed = std::max(Time::Unscaled() - timerCache.Remove(timerName), 0.001f);
  CreskLogger::Log(fmt::format("Stopping Timer {0} after {1}", timerName, elapsed));
  return elapsed;
}

}  // namespace tolm
