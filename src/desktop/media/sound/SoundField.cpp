/*
 * Plays a film's channels on one or four OpenAL sources and reports how far the mixer has got.
 * `Queue` turns each chunk into one interleaved buffer per source, while `Update` steers by the
 * head angle, frees played buffers and starts or pauses the sources. Progress rests on two frame
 * counts, queued and deleted, which outlive the buffers themselves. The public methods that call
 * OpenAL take the device's lock, and the private helpers rely on it being held.
 */
#include "desktop/media/sound/SoundField.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "desktop/audio/OpenAl.h"

namespace tolm {
namespace {

constexpr int kRate = AudioDevice::kSampleRate;

/// OpenAL takes the channels in the older order W, X, Y, Z, with W at half power.
void AmbixToFuMa(std::vector<Channel>& channels) {
  for (float& sample : channels[0]) sample /= std::numbers::sqrt2_v<float>;
  // AmbiX comes as W, Y, Z, X. Rotating the last three so that index 3 leads gives W, X, Y, Z.
  std::rotate(channels.begin() + 1, channels.begin() + 3, channels.end());
}

std::vector<float> Interleave(std::span<const Channel> channels) {
  std::vector<float> samples;
  samples.reserve(channels.size() * channels[0].size());
  for (std::size_t i = 0; i < channels[0].size(); ++i) {
    for (const Channel& channel : channels) samples.push_back(channel[i]);
  }
  return samples;
}

ALint Ask(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

SoundField::SoundField(std::shared_ptr<AudioDevice> audio, Kind kind)
    : device(std::move(audio)), kind(kind), sources(kind == Kind::FourDirections ? 4 : 1) {
  const auto lock = device->Lock();
  std::ranges::generate(sources, NewSource);
}

SoundField::~SoundField() {
  const auto lock = device->Lock();
  Rewind();
  alDeleteSources(std::ssize(sources), sources.data());
}

void SoundField::Queue(std::vector<Channel> channels) {
  const bool isAmbisonic = kind == Kind::Ambisonic;
  if (isAmbisonic) AmbixToFuMa(channels);
  // Channels per source: a stereo film has 2 / 1 = 2, an ambisonic one 4 / 1 = 4, and four
  // directions 8 / 4 = 2.
  const std::size_t width = channels.size() / sources.size();

  const auto lock = device->Lock();
  // A source that has run dry would count whatever it is given as played.
  if (Ask(sources[0], AL_SOURCE_STATE) == AL_STOPPED) Rewind();
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const std::vector<float> samples = Interleave(std::span(channels).subspan(i * width, width));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, isAmbisonic ? AL_FORMAT_BFORMAT3D_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), kRate);
    alSourceQueueBuffers(sources[i], 1, &buffer);
    buffers.push_back(buffer);
  }
  queuedFrames += kChunkFrames;
}

double SoundField::QueuedSeconds() const { return static_cast<double>(queuedFrames) / kRate; }

void SoundField::Clear() {
  const auto lock = device->Lock();
  Rewind();
  // `Rewind` counts all that was queued as deleted, so both counts are zeroed after it.
  queuedFrames = deletedFrames = 0;
}

std::optional<SoundField::Progress> SoundField::Update(bool playing, HeadAngle head) {
  const auto lock = device->Lock();
  Steer(head);
  DeletePlayedBuffers();
  ALdouble offsetAndLatency[2] = {};
  alGetSourcedvSOFT(sources[0], AL_SEC_OFFSET_LATENCY_SOFT, offsetAndLatency);

  const bool isSounding = Ask(sources[0], AL_SOURCE_STATE) == AL_PLAYING;
  if (playing && isSounding) {
    // The offset starts at the oldest buffer still queued, so the deleted frames are added: with
    // two chunks gone and 300 frames into the third, 2 * 1024 + 300 = 2348 frames are mixed.
    return Progress{.mixed = static_cast<double>(deletedFrames) / kRate + offsetAndLatency[0],
                    .latency = offsetAndLatency[1]};
  }
  // One call starts all the sources together, which keeps the four directions in step. Progress is
  // answered only from a later update that finds them playing.
  if (playing) alSourcePlayv(std::ssize(sources), sources.data());
  if (isSounding) alSourcePausev(std::ssize(sources), sources.data());
  return std::nullopt;
}

void SoundField::Steer(HeadAngle head) {
  if (kind == Kind::Ambisonic) {
    const Quaternion film = glm::inverse(Euler(glm::degrees(Vector3(head.pitch, -head.yaw, 0))));
    const Vector3 frontAndUp[] = {ToOpenAl(film * kForward), ToOpenAl(film * kUp)};
    alSourcefv(sources[0], AL_ORIENTATION, &frontAndUp[0].x);
  } else if (kind == Kind::FourDirections) {
    // The squares of the two cosines that are positive always add up to one.
    for (std::size_t i = 0; i < sources.size(); ++i) {
      // At yaw 0 only source 0 is heard. Turned 45 degrees to the left, sources 0 and 3 both get
      // cos 45° = 0.71, because three quarter turns to the right are one to the left.
      const float away = head.yaw + static_cast<float>(i) * glm::half_pi<float>();
      alSourcef(sources[i], AL_GAIN, std::max(std::cos(away), 0.0f));
    }
  }
}

void SoundField::DeletePlayedBuffers() {
  // The least count of all the sources, so that a chunk leaves every source in the same round.
  // That keeps `buffers.front()` the very buffer just unqueued, since `Queue` adds them in source
  // order.
  ALint played = Ask(sources[0], AL_BUFFERS_PROCESSED);
  for (ALuint source : sources) played = std::min(played, Ask(source, AL_BUFFERS_PROCESSED));
  for (; played > 0; --played) {
    for (ALuint source : sources) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      alDeleteBuffers(1, &buffers.front());
      buffers.pop_front();
    }
    deletedFrames += kChunkFrames;
  }
}

// The order matters: sources must stop before they let go of their buffers, and OpenAL deletes no
// buffer that is still attached.
void SoundField::Rewind() {
  alSourceRewindv(std::ssize(sources), sources.data());
  for (ALuint source : sources) alSourcei(source, AL_BUFFER, AL_NONE);
  for (ALuint buffer : buffers) alDeleteBuffers(1, &buffer);
  buffers.clear();
  // Dropped frames count as past, so progress goes on from the end of what was queued.
  deletedFrames = queuedFrames;
}

}  // namespace tolm
