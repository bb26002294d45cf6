#pragma once

#include <vector>

#include "desktop/audio/AudioDevice.h"

namespace tolm {

/// A stretch of stereo sound at `AudioDevice::kSampleRate`.
struct Heard {
  std::vector<float> samples;

  /// Root mean square of one ear.
  double Left() const { return Level(0); }
  double Right() const { return Level(1); }
  double Level(int channel) const;

  /// The amplitude of one frequency in one ear.
  double Tone(double hertz, int channel = 0) const;
};

/// Records a loopback device for a while.
Heard Listen(AudioDevice& device, double seconds = 0.25);

}  // namespace tolm
