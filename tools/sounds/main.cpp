// tolm-sounds FOLDER: synthesises the sounds of the interface. All of them are in D major, so they
// sit well on the music.

#include <exception>
#include <filesystem>
#include <iostream>

#include "sounds/Synth.h"

namespace tolm::synth {
namespace {

/// Two quick notes: rising says yes, falling says no.
Track Chime(double first, double second, double length) {
  constexpr double kGap = 0.06;
  Track track(kGap + length + 0.01);
  track.Add({.pitch = first, .level = 0.2, .length = length});
  track.Add({.start = kGap, .pitch = second, .level = 0.2, .length = length});
  return track;
}

/// A breath of air with a faint tick in it.
Track Flip(double fromHertz, double toHertz, double pitch) {
  Track track(0.14);
  track.AddRush(0, 0.13, 0.07, fromHertz, toHertz);
  track.Add({.pitch = pitch, .level = 0.08, .length = 0.08});
  return track;
}

Track MenuMusic() {
  Track track(32);
  track.AddMusic(
      {{50, 57, 61, 64, 66}, {47, 54, 57, 62, 66}, {43, 55, 59, 62, 69}, {45, 57, 59, 64, 66}}, 7);
  return track;
}

void SaveAll(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  SaveWave(folder / "flip-horizontal.wav", Flip(700, 1500, 81).Mono(), 1);
  SaveWave(folder / "flip-vertical.wav", Flip(1200, 600, 78).Mono(), 1);
  SaveWave(folder / "select.wav", Chime(74, 81, 0.25).Mono(), 1);
  SaveWave(folder / "cancel.wav", Chime(69, 62, 0.25).Mono(), 1);
  SaveWave(folder / "pause.wav", Chime(66, 66, 0.35).Mono(), 1);
  SaveWave(folder / "menu-music.wav", MenuMusic().Samples(), 2);
}

}  // namespace
}  // namespace tolm::synth

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tolm-sounds FOLDER\n";
    return 2;
  }
  try {
    tolm::synth::SaveAll(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "tolm-sounds: " << error.what() << '\n';
    return 1;
  }
}
