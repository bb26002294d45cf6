#include "player/legacy/mixer/AudioController360.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Log.h"

namespace tolm {

void AudioController360::OnCreate() {
  const std::vector<AudioSource*> sources = Owner().GetAll<AudioSource>();
  for (std::size_t i = 0; i < sources.size(); ++i) {
    sources[i]->volume = 0;
    if (i < tracks.size()) tracks[i].source = sources[i];
  }
  if (sources.size() < tracks.size()) {
    Log::Error(fmt::format("{}: give the mixer's object four audio sources", Owner().name));
  }
  if (!cameraToRotateAudio) cameraToRotateAudio = Camera::Main();
}

void AudioController360::OnFrame() {
  using enum StaggeredAudioLoadingState;
  static constexpr std::array kNames{"AUDIONORTH", "AUDIOEAST", "AUDIOSOUTH", "AUDIOWEST"};
  if (staggeredLoadingState == None || staggeredLoadingState == Done) return;

  const int step = static_cast<int>(staggeredLoadingState);
  const int direction = step - static_cast<int>(FirstCall);
  staggeredLoadingState = static_cast<StaggeredAudioLoadingState>(step + 1);

  Track& track = tracks[direction];
  track.clip = std::make_shared<AudioClip>(AudioClip{
      .name = kNames[direction], .channels = format.channels, .sampleRate = format.sampleRate});
  track.clip->samples.resize(static_cast<std::size_t>(format.lengthSamples) * format.channels);
  track.source->clip = track.clip;
}

void AudioController360::OnLateFrame() {
  if (!cameraToRotateAudio) return;
  const float yaw = cameraToRotateAudio->GetTransform().LocalEulerAngles().y;
  // The cosine is positive for just the two directions that enclose the gaze, and their squares add
  // up to 1, so the loudness stays the same all the way round.
  for (const Direction direction : {North, East, South, West}) {
    const float offGaze = glm::radians(yaw - 90.0f * static_cast<float>(direction));
    SetWeight(direction, -std::max(std::cos(offGaze), 0.0f));
  }
}

void AudioController360::SetTimeSamples(int position) {
  if (position < 0 || position >= format.lengthSamples) return;
  startPosition = position;
  tracks[North].source->SetTimeSamples(position);
  AlignWithNorth();
}

void AudioController360::SetTimeSeconds(float seconds) {
  if (std::isnan(seconds)) {
    Log::Warning("the mixer ignores a time that is not a number");
    return;
  }
  tracks[North].source->SetTimeSeconds(seconds);
  AlignWithNorth();
}

void AudioController360::AlignWithNorth() {
  for (const Direction direction : {East, South, West}) {
    tracks[direction].source->SetTimeSamples(timeSamples());
  }
}

void AudioController360::SetVolume(float value) {
  volumeScalar = value;
  for (const Direction direction : {North, East, South, West}) {
    SetWeight(direction, Weight(direction));
  }
}

void AudioController360::SetWeight(Direction direction, float weight) {
  Track& track = tracks[direction];
  track.weight = weight;
  if (track.source) track.source->volume = -weight * volumeScalar;
}

void AudioController360::Play() {
  if (tracks[North].CanPlay()) {
    // Only a stopped source starts from the position that it was given.
    Stop();
    SetTimeSamples(startPosition);
  } else {
    Log::Info("clip or audio source is null for north when trying to play!");
  }
  for (const Track& track : tracks) {
    if (track.CanPlay()) track.source->Play();
  }
}

void AudioController360::ForEachSource(void (AudioSource::*action)()) {
  for (const Track& track : tracks) {
    if (track.source) ((*track.source).*action)();
  }
}

bool AudioController360::isAnyPlaying() const {
  return std::ranges::any_of(tracks, &Track::IsPlaying);
}

bool AudioController360::isAllPlaying() const {
  return std::ranges::all_of(tracks, &Track::IsPlaying);
}

void AudioController360::AudioClipCreate(int lengthSamples, int channels, int sampleRate) {
  if (lengthSamples <= 0 || channels < 1 || channels > 2 || sampleRate <= 0) {
    Log::Error("the mixer's clips need a length, a sample rate and one or two channels");
    return;
  }
  format = {lengthSamples, channels, sampleRate};
  staggeredLoadingState = StaggeredAudioLoadingState::FirstCall;
  clipCreated = true;
}

void AudioController360::SetData(std::shared_ptr<std::vector<float>> data, int offset, int stream,
                                 float pts) {
  if (stream < 1 || stream > std::ssize(tracks)) return;
  tracks[stream - 1].blocks.push_back({.sample = std::move(data), .PTS = pts, .offset = offset});
}

}  // namespace tolm
