/*
 * Keeps the playing position by the frame clock and uses the audio output, if there is one, just
 * to make it heard. The clip has at most one voice, while each one-shot has its own. Play, Pause
 * and the setters replace or drop the clip's voice; OnLateFrame then moves the position on, sends
 * changed settings and stops voices that have run out.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Service.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/graphics/Camera.h"

namespace tolm {
namespace {

/// The sound card lags behind the frame clock; this keeps the ends of clips from being cut off.
constexpr float kRingOutSeconds = 0.2f;

void Silence(AudioOutput::Voice voice) {
  if (AudioOutput* output = Service<AudioOutput>::Find()) output->Stop(voice);
}

}  // namespace

void AudioSource::Play() {
  // A stopped source is already at 0 or at a position set since, so only a playing or paused one
  // rewinds. After SetTimeSamples(500), the next Play starts at 500 and the one after it at 0.
  if (state != State::Stopped && !positionSet) frame = 0;
  positionSet = false;
  StopClipVoice();
  state = clip && Enabled() && Owner().ActiveInHierarchy() ? State::Playing : State::Stopped;
  StartClipVoice();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot || oneShot->samples.empty() || !IsActiveAndEnabled()) return;
  oneShots.push_back(Begin(oneShot, 0, volumeScale, false));
}

void AudioSource::Stop() {
  StopClipVoice();
  for (const Sounding& oneShot : oneShots) Silence(oneShot.voice);
  oneShots.clear();
  state = State::Stopped;
  frame = 0;
}

// One-shots play on. The position stays in frame, from which UnPause starts a new voice.
void AudioSource::Pause() {
  if (state != State::Playing) return;
  StopClipVoice();
  state = State::Paused;
}

void AudioSource::UnPause() {
  if (state != State::Paused) return;
  state = State::Playing;
  StartClipVoice();
}

void AudioSource::SetTimeSamples(int samples) {
  frame = std::clamp(samples, 0, clip ? clip->FrameCount() : 0);
  positionSet = true;
  // A voice cannot be moved, so a new one starts at the new position; StartClipVoice does nothing
  // unless the source is playing.
  StopClipVoice();
  StartClipVoice();
}

float AudioSource::TimeSeconds() const {
  return clip ? static_cast<float>(frame / clip->sampleRate) : 0;
}

void AudioSource::SetTimeSeconds(float seconds) {
  // clamp would let a NaN through to lround, which has no defined result for it.
  if (!clip || std::isnan(seconds)) return;
  const double within = std::clamp(seconds, 0.0f, clip->Length());
  SetTimeSamples(static_cast<int>(std::lround(within * clip->sampleRate)));
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
  // Goes first because it may drop clipVoice.
  AdvanceClip();
  if (clipVoice) Follow(*clipVoice, loop);
  for (Sounding& oneShot : oneShots) {
    Follow(oneShot, false);
    oneShot.secondsLeft -= Time::UnscaledDelta();
    // Must come before the erase, which discards the voice number needed to stop it.
    if (oneShot.secondsLeft <= 0) Silence(oneShot.voice);
  }
  std::erase_if(oneShots, [](const Sounding& oneShot) { return oneShot.secondsLeft <= 0; });
}

void AudioSource::StartClipVoice() {
  if (state != State::Playing || !clip || TimeSamples() >= clip->FrameCount()) return;
  clipVoice = Begin(clip, TimeSamples(), 1, loop);
}

void AudioSource::StopClipVoice() {
  if (clipVoice) Silence(clipVoice->voice);
  clipVoice.reset();
}

void AudioSource::AdvanceClip() {
  // Counts down the ring-out of a clip that ended earlier. It stands ahead of the advance so that
  // the frame in which a clip ends takes nothing from its 0.2 seconds.
  if (state == State::Stopped && clipVoice) {
    clipVoice->secondsLeft -= Time::UnscaledDelta();
    if (clipVoice->secondsLeft <= 0) StopClipVoice();
  }
  if (state != State::Playing || !clip) return;

  frame += static_cast<double>(Time::UnscaledDelta()) * clip->sampleRate;
  if (frame < clip->FrameCount()) return;
  if (loop) {
    // Keeps the overshoot: with 44100 samples, 44735 becomes 635. The voice loops by itself and is
    // not restarted. The max avoids a division by 0 for an empty clip.
    frame = std::fmod(frame, std::max(clip->FrameCount(), 1));
    return;
  }
  // IsPlaying no longer counts the clip from here on, though its voice is left to ring out.
  state = State::Stopped;
  frame = 0;
  if (clipVoice) clipVoice->secondsLeft = kRingOutSeconds;
}

AudioSource::Sounding AudioSource::Begin(const AudioClipPtr& sound, int startFrame,
                                         float volumeScale, bool looping) const {
  // Without an output the voice stays 0 but the time still runs, so a one-shot of 1 second counts
  // as playing for 1.2 either way.
  Sounding sounding{.sent = Settings(volumeScale, looping),
                    .volumeScale = volumeScale,
                    .secondsLeft = sound->Length() + kRingOutSeconds};
  if (AudioOutput* output = Service<AudioOutput>::Find()) {
    sounding.voice = output->Play(sound, startFrame, sounding.sent);
  }
  return sounding;
}

void AudioSource::Follow(Sounding& sounding, bool looping) const {
  const VoiceSettings settings = Settings(sounding.volumeScale, looping);
  // The output hears of settings only when they differ from those last sent.
  if (settings == sounding.sent) return;
  sounding.sent = settings;
  if (AudioOutput* output = Service<AudioOutput>::Find()) output->Update(sounding.voice, settings);
}

VoiceSettings AudioSource::Settings(float volumeScale, bool looping) const {
  // Only the source's own volume is clamped: 1.5 with a scale of 0.5 gives 0.5.
  VoiceSettings settings{.volume = Clamp01(volume) * volumeScale, .loop = looping};
  const Camera* listener = Camera::Viewer();
  if (!listener || bypassEffects || spatialBlend <= 0) return settings;

  const Vector3 direction =
      Normalized(listener->GetTransform().InverseTransformPoint(GetTransform().Position()));
  // A source right at the listener has no direction and stays plain stereo.
  if (direction != Vector3(0)) {
    settings.spatialBlend = spatialBlend;
    settings.direction = direction;
  }
  return settings;
}

}  // namespace tolm
