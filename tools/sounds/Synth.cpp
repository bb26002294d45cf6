/*
 * Builds stereo sound by summing notes and filtered noise into one interleaved buffer, and writes
 * such buffers as wave files. Add and AddRush each render a single channel and hand it to Mix,
 * which pans it and wraps it round the end of the track; AddMusic is made of calls to Add alone.
 * Mix puts no limit on the sum, so overlapping sounds need modest levels.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>

#include "desktop/audio/Wave.h"

namespace tolm::synth {
namespace {

using std::numbers::pi;

std::size_t Frames(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

/// Rises from 0 to 1 without a corner, which would click.
double Ease(double t) {
  // The clamp lets callers pass ratios beyond 1, which simply stay at full level.
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

Track::Track(double seconds) : samples(2 * Frames(seconds)) {}

void Track::Add(const Note& note) {
  // Twelve semitones double the frequency: pitch 81 gives 880 Hz and 57 gives 220 Hz.
  const double hertz = 440 * std::exp2((note.pitch - 69) / 12);
  std::vector<float> sound(Frames(note.length));
  // Turning a point round a circle is many times quicker than taking sines.
  const std::complex<double> turn = std::polar(1.0, 2 * pi * hertz / kSampleRate);
  std::complex<double> point = 1;
  for (std::size_t i = 0; i < sound.size(); ++i, point *= turn) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Stays 1 through the attack, then falls to 0 at the note's end. The length must exceed the
    // attack, or the divisor is not positive.
    const double left = 1 - std::max(time - note.attack, 0.0) / (note.length - note.attack);
    // Overtones die sooner than the note, as they do in anything struck.
    const double overtone = note.brightness * left;
    // Powers of the point are harmonics, so this sums the first three with weights 1, overtone and
    // its square: 0.2 gives 1, 0.2 and 0.04.
    const double wave = (point * (1.0 + overtone * point * (1.0 + overtone * point))).imag();
    sound[i] =
        static_cast<float>(note.level * Ease(time / note.attack) * left * left * left * wave);
  }
  Mix(note.start, sound, note.pan);
}

void Track::AddRush(double start, double length, double level, double fromHertz, double toHertz,
                    double pan) {
  // Seeded from the arguments, so the same rush gets the same noise on every run.
  std::minstd_rand random(static_cast<unsigned>(Frames(start) + fromHertz));
  std::uniform_real_distribution<double> noise(-1, 1);
  std::vector<float> sound(Frames(length));
  double low = 0;
  double band = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(sound.size());
    // A state-variable filter; the root evens out the loudness of narrow and wide bands.
    const double rate = 2 * pi * fromHertz * std::pow(toHertz / fromHertz, t) / kSampleRate;
    low += rate * band;
    band += rate * (noise(random) - low - band);
    // The swell is complete at a third of the length, just where the ebb begins.
    sound[i] =
        static_cast<float>(level * Ease(t * 3) * Ease((1 - t) * 1.5) * band / std::sqrt(rate));
  }
  Mix(start, sound, pan);
}

void Track::AddMusic(const std::vector<std::vector<int>>& chords, unsigned seed) {
  std::minstd_rand random(seed);
  // Four chords on a track of 32 seconds get 8 seconds each.
  const double bar = static_cast<double>(samples.size()) / 2 / kSampleRate / chords.size();
  double start = 0;
  for (const std::vector<int>& chord : chords) {
    for (double pitch : chord) {
      // Two strings a hair apart, one to each side, shimmer.
      for (double side : {-1, 1}) {
        // At two bars long, each note fades beneath the next chord, and the last chord's tail
        // wraps to the start of the track.
        Add({.start = start,
             .pitch = pitch + 0.03 * side,
             .level = 0.022,
             .attack = bar * 0.45,
             .length = bar * 2,
             .brightness = 0.3,
             .pan = 0.7 * side});
      }
    }
    for (double beat : {0.25, 0.5, 0.625, 0.875}) {
      // Picks any chord note but the first, an octave up, so a chord needs at least two notes.
      Note bell{.start = start + beat * bar,
                .pitch = chord[1 + random() % (chord.size() - 1)] + 12.0,
                .level = 0.035,
                .attack = 0.012,
                .length = 2.5,
                .pan = random() % 2 ? 0.4 : -0.4};
      for (int echo = 0; echo < 3; ++echo) {
        Add(bell);
        bell.start += bar * 3 / 32;
        bell.level *= 0.35;
        bell.pan = -bell.pan;
      }
    }
    start += bar;
  }
}

std::vector<float> Track::Mono() const {
  std::vector<float> mono(samples.size() / 2);
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (samples[2 * i] + samples[2 * i + 1]) / 2;
  return mono;
}

void Track::Mix(double start, std::span<const float> sound, double pan) {
  // The squares of the two gains add up to 1, which keeps the power equal across the stereo field;
  // the centre gets about 0.707 on each side.
  const auto left = static_cast<float>(std::cos((pan + 1) * pi / 4));
  const auto right = static_cast<float>(std::sin((pan + 1) * pi / 4));
  std::size_t at = 2 * Frames(start);
  for (float sample : sound) {
    // One check per pair is enough: position and size are both even, so a wrap lands on a left
    // sample.
    if (at >= samples.size()) at %= samples.size();
    samples[at++] += sample * left;
    samples[at++] += sample * right;
  }
}

void SaveWave(const std::filesystem::path& path, std::span<const float> samples, int channels) {
  std::ofstream file(path, std::ios::binary);
  // The flush comes before the test so that a failed write shows in the stream's state.
  file << EncodeWave(samples, channels, kSampleRate) << std::flush;
  if (!file) throw std::runtime_error("cannot write " + path.native() + "; is the disk full?");
}

}  // namespace tolm::synth
