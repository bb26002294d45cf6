/*
 * Chooses how a film's audio streams map to a sound field, then moves chunks from the tracks into
 * it. Open picks the layout from the sound type and the channels and streams found, Start places
 * the tracks at one time, and Update tops up the field and reports the film time being heard.
 */
#include "desktop/media/sound/FilmSound.h"

#include <algorithm>

#include "platform/engine/core/Log.h"

namespace tolm {
namespace {

constexpr double kFullSeconds = 0.4;
constexpr double kDrySeconds = 0.06;

struct Found {
  Demuxer* file;
  const AVStream* stream;
};

}  // namespace

std::unique_ptr<FilmSound> FilmSound::Open(std::shared_ptr<AudioDevice> device, AudioType type,
                                           const std::vector<Demuxer*>& files) {
  std::vector<Found> found;
  for (Demuxer* file : files) {
    for (const AVStream* stream : file->File().Streams(AVMEDIA_TYPE_AUDIO)) {
      found.push_back({file, stream});
      // Several files give one stream each, while a single file gives all of its streams.
      if (files.size() > 1) break;
    }
  }
  if (found.empty()) return nullptr;

  const auto make = [&](SoundField::Kind kind, int trackCount, int channelsEach) {
    // The device is moved away, so `make` can be called only once per Open.
    auto sound = std::make_unique<FilmSound>(std::move(device), kind);
    for (int i = 0; i < trackCount; ++i) {
      sound->tracks.emplace_back(*found[i].file, *found[i].stream, channelsEach);
    }
    return sound;
  };
  using enum SoundField::Kind;
  const int channels = found[0].stream->codecpar->ch_layout.nb_channels;
  const bool hasDirections = type == AudioType::Binaural || type == AudioType::External;
  if (type == AudioType::Ambisonic && channels >= 4) return make(Ambisonic, 1, 4);
  if (hasDirections && channels == 8) return make(FourDirections, 1, 8);
  if (hasDirections && found.size() >= 4) return make(FourDirections, 4, 2);
  if (type != AudioType::Stereo) {
    Log::Warning("the film has too few channels for its kind of sound, so it is played as stereo");
  }
  return make(Stereo, 1, 2);
}

void FilmSound::Start(double seconds) {
  field.Clear();
  for (SoundTrack& track : tracks) track.Start(seconds);
  start = seconds;
}

std::optional<double> FilmSound::Update(double clock, bool playing, HeadAngle head) {
  const auto fill = [](SoundTrack& track) { return track.Fill(SoundField::kChunkFrames); };
  // A chunk is taken only when every track has one, which keeps the tracks in step.
  while (!IsFull(clock) && std::ranges::all_of(tracks, fill)) {
    std::vector<Channel> channels;
    for (SoundTrack& track : tracks) track.Take(SoundField::kChunkFrames, channels);
    field.Queue(std::move(channels));
  }
  const auto progress = field.Update(playing, head);
  if (!progress) return std::nullopt;
  latency = progress->latency;
  // Started at 60 s with 2.5 s mixed and 0.1 s of latency, the time heard is 62.4 s.
  return start + progress->mixed - latency;
}

bool FilmSound::IsFull(double clock) const { return SecondsAhead(clock) >= kFullSeconds; }

bool FilmSound::IsRunningDry(double clock) const { return SecondsAhead(clock) < kDrySeconds; }

}  // namespace tolm
