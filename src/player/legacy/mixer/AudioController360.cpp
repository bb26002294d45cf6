/*
 * Plays four directional tracks in step and sets their loudness from the camera's yaw in each late
 * frame. AudioClipCreate only records a format; OnFrame then makes one clip a frame and hands it
 * to its source, and Play starts the directions that have both. The north source leads: when the
 * position is set, the others copy their sample from it. Weights run from -1 to 0, and Weigh turns
 * them into volumes.
 */
#include "player/legacy/mixer/AudioController360.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/core/Log.h"

namespace tolm {

void AudioController360::OnCreate() {
  const std::vector<AudioSource*> sources = Owner().GetAll<AudioSource>();
  Ref<AudioSource>* const directions[] = {&audioSourceNorth, &audioSourceEast, &audioSourceSouth,
                                          &audioSourceWest};
  for (std::size_t i = 0; i < sources.size(); ++i) {
    sources[i]->volume = 0;
    // Sources past the fourth are muted but not assigned; with fewer than four, the remaining
    // fields keep what they held.
    if (i < std::size(directions)) *directions[i] = sources[i];
  }
  if (!cameraToRotateAudio) cameraToRotateAudio = Camera::Main();
}

std::vector<Ref<AudioSource>> AudioController360::Sources() const {
  return {audioSourceNorth, audioSourceEast, audioSourceSouth, audioSourceWest};
}

void AudioController360::OnFrame() {
  using enum StaggeredAudioLoadingState;
  // A new request starts again at the north clip, even when an earlier run is only half done.
  if (std::exchange(AudioClipCreateOnDeck, false)) staggeredLoadingState = FirstCall;
  if (staggeredLoadingState == None || staggeredLoadingState == Done) return;

  // FirstCall makes the north clip, Two the east one, and so on to Done.
  const int direction = static_cast<int>(staggeredLoadingState) - static_cast<int>(FirstCall);
  static constexpr const char* kNames[] = {"AUDIONORTH", "AUDIOEAST", "AUDIOSOUTH", "AUDIOWEST"};
  AudioClipPtr* const clips[] = {&audioClipNorth, &audioClipEast, &audioClipSouth, &audioClipWest};
  CreateClip(kNames[direction], *clips[direction], Sources()[direction]);
  // direction counts from 0 and FirstCall is 1, so the next state is direction + 2: after north
  // (0) comes Two (2), after west (3) comes Done (5).
  staggeredLoadingState = static_cast<StaggeredAudioLoadingState>(direction + 2);
}

void AudioController360::CreateClip(const char* name, AudioClipPtr& clip,
                                    const Ref<AudioSource>& source) const {
  clip = AudioClip::Create(name, _lengthSamples, _channels, _sampleRate);
  source->clip = clip;
}

void AudioController360::OnLateFrame() {
  if (!cameraToRotateAudio) return;
  // Half a turn on, so that each quarter below starts where the gaze leaves one direction.
  const float a = std::fmod(cameraToRotateAudio->GetTransform().LocalEulerAngles().y + 180, 360.0f);
  const float r = a * 0.017453292f;
  constexpr float pi = std::numbers::pi_v<float>;
  float north = 0, east = 0, south = 0, west = 0;
  // Each quarter blends two neighbours by cosine and sine, so the squares of their weights add up
  // to 1. At a yaw of 45, a is 225 and north and east are both about -0.71; at a yaw of 0, a is
  // 180 and north alone is -1. The branches with halfPI rely on OnFirstFrame having run, as it is
  // 0 before that.
  if (a <= 90) {
    south = std::cos(r - pi);
    west = std::sin(r - pi);
  } else if (a <= 180) {
    north = std::sin(r - pi - halfPI);
    west = std::cos(r - pi - halfPI);
  } else if (a <= 270) {
    north = std::cos(r);
    east = std::sin(r);
  } else {
    east = std::cos(r - halfPI);
    south = std::sin(r - halfPI);
  }
  SetNorthVolume(north);
  SetEastVolume(east);
  SetSouthVolume(south);
  SetWestVolume(west);
}

void AudioController360::SetTimeSamples(int value) {
  if (value < 0 || value >= _lengthSamples) return;
  _timeSamples = value;
  audioSourceNorth->SetTimeSamples(value);
  for (const Ref<AudioSource>& source : {audioSourceEast, audioSourceSouth, audioSourceWest}) {
    source->SetTimeSamples(timeSamples());
  }
}

void AudioController360::SetTimeSeconds(float value) {
  if (std::isnan(value)) {
    Log::Warning("the mixer ignores a time that is not a number");
    return;
  }
  // Only north converts seconds to samples, so rounding cannot set the tracks apart. _timeSamples
  // keeps its value, and a later Play goes back to it.
  audioSourceNorth->SetTimeSeconds(value);
  for (const Ref<AudioSource>& source : {audioSourceEast, audioSourceSouth, audioSourceWest}) {
    source->SetTimeSamples(timeSamples());
  }
}

void AudioController360::SetVolume(float value) {
  volumeScalar = value;
  // Passing each weight back to itself keeps the blend and only applies the new scale.
  Weigh(audioSourceNorth, _northVolume, _northVolume);
  Weigh(audioSourceEast, _eastVolume, _eastVolume);
  Weigh(audioSourceSouth, _southVolume, _southVolume);
  Weigh(audioSourceWest, _westVolume, _westVolume);
}

void AudioController360::Weigh(const Ref<AudioSource>& source, float& weight, float value) const {
  weight = value;
  // The minus undoes the sign of the weights: -0.8 at a scalar of 0.5 gives a volume of 0.4.
  if (source) source->volume = -weight * volumeScalar;
}

void AudioController360::Play() {
  if (audioSourceNorth && audioClipNorth) {
    SetTimeSamples(_timeSamples);
    audioSourceNorth->Play();
  } else {
    Log::Info("clip or audio source is null for north when trying to play!");
  }
  if (audioSourceEast && audioClipEast) audioSourceEast->Play();
  if (audioSourceSouth && audioClipSouth) audioSourceSouth->Play();
  if (audioSourceWest && audioClipWest) audioSourceWest->Play();
}

void AudioController360::Stop() {
  for (const Ref<AudioSource>& source : Sources()) {
    if (source) source->Stop();
  }
}

void AudioController360::Pause() {
  for (const Ref<AudioSource>& source : Sources()) {
    if (source) source->Pause();
  }
}

void AudioController360::UnPause() {
  for (const Ref<AudioSource>& source : Sources()) {
    if (source && source->clip) source->UnPause();
  }
}

bool AudioController360::isAnyPlaying() const {
  return std::ranges::any_of(Sources(),
                             [](const auto& source) { return source && source->IsPlaying(); });
}

bool AudioController360::isAllPlaying() const {
  // An empty source counts as not playing, so a single one makes this false.
  return std::ranges::all_of(Sources(),
                             [](const auto& source) { return source && source->IsPlaying(); });
}

void AudioController360::AudioClipCreate(int lengthSamples, int channels, int sampleRate) {
  // A clip of a negative length could not even be made.
  if (lengthSamples <= 0 || sampleRate <= 0) {
    Log::Error("the mixer's clips need a length and a sample rate above 0");
    return;
  }
  _lengthSamples = lengthSamples;
  _channels = channels;
  _sampleRate = sampleRate;
  AudioClipCreateOnDeck = true;
  clipCreated = true;
}

void AudioController360::SetData(std::shared_ptr<std::vector<float>> data, int offset, int stream,
                                 float pts) {
  std::vector<AudioSample360>* const lists[] = {&northPts, &eastPts, &southPts, &westPts};
  // Streams count from 1, so 2 lands in eastPts. The block is shared, not copied, and no clip is
  // touched here.
  if (stream < 1 || stream > std::ssize(lists)) return;
  lists[stream - 1]->push_back({.sample = std::move(data), .PTS = pts, .offset = offset});
}

}  // namespace tolm
