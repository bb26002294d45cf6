/*
 * Computes a film's sound and saves it as WAV files. `Foreground` and `Background` each make a
 * track of the film's length. Stereo films get the plain sum of the two; for the other kinds both
 * are reduced to mono, placed ahead and behind to the right through `Gains`, and mixed into
 * interleaved channels. The order of the returned files is the order of the quarter turns, which
 * the caller relies on to name them.
 */
#include "demo/Soundtrack.h"

#include <fmt/format.h>

#include <algorithm>

#include "sounds/Synth.h"

namespace tolm::demo {
namespace {

/// Music, which a film with spatial sound has ahead.
synth::Track Foreground(Mood mood, int id) {
  synth::Track track(kFilmSeconds);
  // Ticks replace the music altogether and fall on whole seconds, from 0 to 23.
  if (mood == Mood::Ticks) {
    for (double second = 0; second < kFilmSeconds; ++second) {
      track.Add({.start = second, .pitch = 81, .level = 0.25, .length = 0.4, .brightness = 0.6});
      // The ear places noise much better than a tone.
      track.AddRush(second, 0.2, 0.3, 3500, 2500);
    }
    return track;
  }
  std::vector<std::vector<int>> chords{
      {45, 52, 59, 60, 67}, {41, 53, 57, 60, 64}, {48, 55, 60, 62, 64}, {43, 55, 59, 62, 69}};
  // The id varies the music: it chooses the first chord and shifts all pitches. Id 7 starts with
  // the fourth chord, raised by 2 to 45, 57, 61, 64, 71. The id must not be negative, or the
  // rotation would start before the list.
  std::rotate(chords.begin(), chords.begin() + id % 4, chords.end());
  for (auto& chord : chords) {
    for (int& pitch : chord) pitch += id % 5;
  }
  track.AddMusic(chords, id);
  return track;
}

/// Wind or water, which a film with spatial sound has behind and to the right.
synth::Track Background(Mood mood) {
  synth::Track track(kFilmSeconds);
  for (int start = 0; start < kFilmSeconds; start += 4) {
    // The sides alternate: -0.5 at seconds 0, 8 and 16, and 0.5 at 4, 12 and 20. Moods other than
    // wind and waves add nothing here.
    const double side = start % 8 ? 0.5 : -0.5;
    if (mood == Mood::Wind) track.AddRush(start, 8, 0.04, 250, 600, side);
    if (mood == Mood::Waves) track.AddRush(start, 5.5, 0.06, 400, 1800, side);
  }
  return track;
}

/// What each channel gets of a sound at `azimuth`.
std::vector<float> Gains(Audio audio, float azimuth, int quarter) {
  // The channels are the whole sound, left, up and front. Left is positive, hence the minus, and
  // up is 0 because the sounds lie level with the ears.
  if (audio == Audio::Ambisonic) return {1, -std::sin(azimuth), 0, std::cos(azimuth)};
  const int pairs = audio == Audio::Binaural ? 4 : 1;
  std::vector<float> gains;
  // One left and right pair for each heading of the listener: four pairs in one go for binaural
  // sound, or just the pair of `quarter`.
  for (int facing = quarter; facing < quarter + pairs; ++facing) {
    // Cosine and sine keep the power of a pair constant. A sound straight ahead gets 0.71 in both
    // ears; one at 135 degrees gets about 0.33 left and 0.94 right. The factor 0.8 leaves some
    // sound in the far ear.
    const float pan = (1 + 0.8f * std::sin(azimuth - facing * kPi / 2)) * kPi / 4;
    gains.insert(gains.end(), {std::cos(pan), std::sin(pan)});
  }
  return gains;
}

}  // namespace

std::vector<std::filesystem::path> RecordSoundtrack(const DemoFilm& film, int id,
                                                    const std::filesystem::path& folder) {
  const synth::Track foreground = Foreground(film.mood, id);
  const synth::Track background = Background(film.mood);
  std::vector<std::filesystem::path> files;
  const auto save = [&](std::span<const float> samples, std::size_t channels) {
    files.push_back(folder / fmt::format("{}.wav", files.size()));
    synth::SaveWave(files.back(), samples, static_cast<int>(channels));
  };

  std::vector<float> mix;
  if (film.audio == Audio::Stereo) {
    std::ranges::transform(foreground.Samples(), background.Samples(), std::back_inserter(mix),
                           std::plus());
    save(mix, 2);
    return files;
  }
  const std::vector<float> ahead = foreground.Mono();
  const std::vector<float> behind = background.Mono();
  for (int quarter = 0; quarter < (film.audio == Audio::External ? 4 : 1); ++quarter) {
    const std::vector<float> aheadGains = Gains(film.audio, 0, quarter);
    const std::vector<float> behindGains = Gains(film.audio, 0.75f * kPi, quarter);
    mix.clear();
    // Both tracks last `kFilmSeconds`, so one index serves for both.
    for (std::size_t i = 0; i < ahead.size(); ++i) {
      for (std::size_t channel = 0; channel < aheadGains.size(); ++channel) {
        mix.push_back(ahead[i] * aheadGains[channel] + behind[i] * behindGains[channel]);
      }
    }
    save(mix, aheadGains.size());
  }
  return files;
}

}  // namespace tolm::demo
