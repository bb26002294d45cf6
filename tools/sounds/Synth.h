#pragma once

#include <filesystem>
#include <span>
#include <vector>

// A very small synthesiser, for the interface's sounds and the demo films.

namespace tolm::synth {

constexpr int kSampleRate = 48000;

struct Note {
  double start = 0;    ///< Seconds.
  double pitch = 69;   ///< Semitones; 69 is the A of 440 Hz.
  double level = 0.1;  ///< At its loudest.
  double attack = 0.005;
  double length = 1;
  double brightness = 0.2;  ///< Each overtone against the one below.
  double pan = 0;           ///< -1 is left and 1 right.
};

/// Stereo sound of a fixed length. What runs over its end goes on at its start, so it loops
/// without a gap.
class Track {
 public:
  explicit Track(double seconds);

  /// A note that swells for its `attack` and then dies away.
  void Add(const Note& note);
  /// Noise like moving air or water, which swells and ebbs once. Its band glides between two
  /// frequencies.
  void AddRush(double start, double length, double level, double fromHertz, double toHertz,
               double pan = 0);
  /// Soft chords, one after the other over the whole track, with a few bell notes above them.
  void AddMusic(const std::vector<std::vector<int>>& chords, unsigned seed);

  std::span<const float> Samples() const { return samples; }
  std::vector<float> Mono() const;

 private:
  void Mix(double start, std::span<const float> sound, double pan);

  std::vector<float> samples;
};

/// Throws when the file cannot be written.
void SaveWave(const std::filesystem::path& path, std::span<const float> samples, int channels);

}  // namespace tolm::synth
