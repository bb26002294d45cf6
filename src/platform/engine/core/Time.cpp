/*
 * Keeps one clock for the whole program, which Advance moves and the getters read as floats. The
 * totals are doubles, so that short frames still add up accurately after a long run.
 */
#include "platform/engine/core/Time.h"

#include <algorithm>

namespace tolm::Time {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct Clock {
  double now = 0;
  double delta = 0;
  double unscaled = 0;
  double unscaledDelta = 0;
  std::int64_t frames = 0;
} frameClock;

}  // namespace

float Now() { return static_cast<float>(frameClock.now); }
float Delta() { return static_cast<float>(frameClock.delta); }
float Unscaled() { return static_cast<float>(frameClock.unscaled); }
float UnscaledDelta() { return static_cast<float>(frameClock.unscaledDelta); }
std::int64_t FrameCount() { return frameClock.frames; }

void Advance(double seconds) {
  frameClock.unscaledDelta = seconds;
  frameClock.unscaled += seconds;
  // A frame of 2 seconds adds 2 to `unscaled` but only a third to `now`.
  frameClock.delta = std::min(seconds, kLongestFrame);
  frameClock.now += frameClock.delta;
  ++frameClock.frames;
}

void Reset() { frameClock = {}; }

}  // namespace tolm::Time
