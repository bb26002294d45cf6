/*
 * Plays each voice through two OpenAL sources, one plain and one placed in space, whose gains
 * share the volume. Play finds or fills the clip's buffers, starts a new pair of sources on them
 * and returns a number by which Update and Stop find that pair again. Buffers are kept per clip
 * and outlast the voices, until a later Play or the destructor deletes them. OpenAL is used under
 * the device lock throughout.
 */
#include "desktop/audio/OpenAlOutput.h"

#include <span>
#include <vector>

#include "desktop/audio/OpenAl.h"

namespace tolm {
namespace {

ALuint NewBuffer(ALenum format, std::span<const float> samples, int sampleRate) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               sampleRate);
  return buffer;
}

}  // namespace

OpenAlOutput::~OpenAlOutput() {
  while (!voices.empty()) OpenAlOutput::Stop(voices.begin()->first);
  // Taken after the loop, since Stop takes this lock itself. The buffers go last because OpenAL
  // refuses to delete one that a source still uses.
  const auto lock = device->Lock();
  for (const auto& [clip, pair] : buffers) {
    alDeleteBuffers(1, &pair.plain);
    alDeleteBuffers(1, &pair.placed);
  }
}

AudioOutput::Voice OpenAlOutput::Play(const AudioClipPtr& clip, int startFrame,
                                      const VoiceSettings& settings) {
  const auto lock = device->Lock();
  ForgetUnusedClips();
  const Pair& sound = BuffersOf(clip);
  const Pair sources{NewSource(), NewSource()};
  alSourcei(sources.plain, AL_BUFFER, static_cast<ALint>(sound.plain));
  alSourcei(sources.placed, AL_BUFFER, static_cast<ALint>(sound.placed));
  Apply(sources, settings);

  const ALuint both[] = {sources.plain, sources.placed};
  for (ALuint source : both) alSourcei(source, AL_SAMPLE_OFFSET, startFrame);
  // One call starts both sources together, which keeps the two halves of the voice in step.
  alSourcePlayv(2, both);
  // The voice's copy of the clip keeps its use count above 1, so ForgetUnusedClips spares the
  // buffers while it sounds.
  voices[++lastVoice] = {sources, clip};
  return lastVoice;
}

void OpenAlOutput::Update(Voice voice, const VoiceSettings& settings) {
  const auto found = voices.find(voice);
  if (found == voices.end()) return;
  const auto lock = device->Lock();
  Apply(found->second.sources, settings);
}

void OpenAlOutput::Stop(Voice voice) {
  const auto stopped = voices.extract(voice);
  // An unknown voice, or one already stopped, is ignored.
  if (!stopped) return;
  const auto lock = device->Lock();
  alDeleteSources(1, &stopped.mapped().sources.plain);
  alDeleteSources(1, &stopped.mapped().sources.placed);
}

const OpenAlOutput::Pair& OpenAlOutput::BuffersOf(const AudioClipPtr& clip) {
  const auto [entry, isNew] = buffers.try_emplace(clip);
  if (!isNew) return entry->second;

  std::vector<float> stereo;
  std::vector<float> mono;
  for (int frame = 0; frame < clip->FrameCount(); ++frame) {
    const float left = clip->samples[frame * clip->channels];
    // The frame's last channel: in stereo, frame 3 takes samples 6 and 7; in mono, both sides take
    // sample 3.
    const float right = clip->samples[(frame + 1) * clip->channels - 1];
    stereo.insert(stereo.end(), {left, right});
    // OpenAL gives a position effect to mono sounds, so the placed source needs this mix.
    mono.push_back((left + right) / 2);
  }
  return entry->second = {NewBuffer(AL_FORMAT_STEREO_FLOAT32, stereo, clip->sampleRate),
                          NewBuffer(AL_FORMAT_MONO_FLOAT32, mono, clip->sampleRate)};
}

void OpenAlOutput::ForgetUnusedClips() {
  std::erase_if(buffers, [](const auto& entry) {
    // A count of 1 is the map's own key: no voice or caller holds the clip any more.
    if (entry.first.use_count() > 1) return false;
    alDeleteBuffers(1, &entry.second.plain);
    alDeleteBuffers(1, &entry.second.placed);
    return true;
  });
}

void OpenAlOutput::Apply(const Pair& sources, const VoiceSettings& settings) {
  const float blend = Clamp01(settings.spatialBlend);
  const Vector3 position = ToOpenAl(settings.direction);
  // The gains add up to the volume: 0.8 with a blend of 0.25 gives 0.6 plain and 0.2 placed.
  alSourcef(sources.plain, AL_GAIN, settings.volume * (1 - blend));
  alSourcef(sources.placed, AL_GAIN, settings.volume * blend);
  alSource3f(sources.placed, AL_POSITION, position.x, position.y, position.z);
  alSourcei(sources.plain, AL_LOOPING, settings.loop);
  alSourcei(sources.placed, AL_LOOPING, settings.loop);
}

}  // namespace tolm
