#pragma once

#include <cstdint>

/// The frame clock, in seconds. It moves only when the engine runs a frame.
namespace tolm::Time {

/// Game time at the start of this frame, and the length of the last frame. A very long frame counts
/// as a third of a second, so that animations do not jump after a stall.
float Now();
float Delta();

/// The same without that limit.
float Unscaled();
float UnscaledDelta();

std::int64_t FrameCount();

/// For the engine.
void Advance(double seconds);
void Reset();

}  // namespace tolm::Time
