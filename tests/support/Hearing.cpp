/*
 * Records interleaved stereo from a device and measures one ear at a time, stepping through the
 * samples in pairs that start with the left.
 */
#include "support/Hearing.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "support/EngineTest.h"

namespace tolm {

double Heard::Level(int channel) const {
  double sum = 0;
  for (std::size_t i = channel; i < samples.size(); i += 2) sum += samples[i] * samples[i];
  // One ear holds half of the samples, hence the 2.
  return std::sqrt(2 * sum / static_cast<double>(samples.size()));
}

double Heard::Tone(double hertz, int channel) const {
  const double step = 2 * std::numbers::pi * hertz / AudioDevice::kSampleRate;
  std::complex<double> sum;
  for (std::size_t frame = 0; 2 * frame + channel < samples.size(); ++frame) {
    const double sample = samples[2 * frame + channel];
    sum += std::polar(1.0, step * static_cast<double>(frame)) * sample;
  }
  // Over n frames and many periods, a sine of amplitude A sums to about A * n / 2. With n = size /
  // 2 that is A * size / 4, which the 4 undoes.
  return 4 * std::abs(sum) / static_cast<double>(samples.size());
}

Heard Listen(AudioDevice& device, double seconds) {
  // The mixer fades from one setting to the next; that is not what anybody asks about.
  constexpr double kSettleSeconds = 0.03;
  device.StartRecording();
  EXPECT_TRUE(WaitUntil([&] { return device.RecordedSeconds() > kSettleSeconds + seconds; }));
  std::vector<float> samples = device.StopRecording();
  // Rounds to whole frames before doubling, so the count is even and the cut at the front cannot
  // swap the ears.
  const auto count = [](double span) { return 2 * std::lround(span * AudioDevice::kSampleRate); };
  samples.resize(count(kSettleSeconds) + count(seconds));
  samples.erase(samples.begin(), samples.begin() + count(kSettleSeconds));
  return {std::move(samples)};
}

}  // namespace tolm
