#include "analytics/timing/EventTimer.h"

#include <chrono>

namespace tolm {
namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point startUp = Clock::now();

float SecondsSinceStartUp() { return std::chrono::duration<float>(Clock::now() - startUp).count(); }

}  // namespace

std::function<float()> EventTimer::realTime = SecondsSinceStartUp;

void EventTimer::StartTimer(const std::string& timerName) {
  const float now = realTime();
  timerCache.Add(timerName, now);
  CreskLogger::Log(fmt::format("Adding Timer {0} at {1}", timerName, now));
}

float EventTimer::EndTimer(const std::string& timerName) {
  if (timerCache.Get(timerName) <= 0) {
    CreskLogger::Log("End timer returned 0");
    return 0;
  }
  const float elapsed = realTime() - timerCache.Remove(timerName);
  CreskLogger::Log(fmt::format("Stopping Timer {0} after {1}", timerName, elapsed));
  return elapsed;
}

}  // namespace tolm
