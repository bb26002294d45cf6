#pragma once

#include <optional>
#include <vector>

#include "platform/engine/audio/AudioOutput.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Plays clips from where its object is. Its position in the clip follows the frame clock, so it
/// behaves the same without a sound card.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;
  float spatialBlend = 0;
  bool loop = false;
  bool playOnEnable = false;
  bool bypassEffects = false;  ///< Keeps the sound plain whatever `spatialBlend` says.

  /// Starts `clip` from the beginning, or from the position set since it last started or stopped.
  void Play();
  /// Plays a clip once on top of whatever else this source plays.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  /// Silences the one-shots too, and rewinds.
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const { return state == State::Playing || !oneShots.empty(); }

  int TimeSamples() const { return static_cast<int>(frame); }
  void SetTimeSamples(int samples);
  float TimeSeconds() const;
  void SetTimeSeconds(float seconds);

 private:
  enum class State { Stopped, Playing, Paused };

  struct Sounding {
    AudioOutput::Voice voice = 0;
    VoiceSettings sent;
    float volumeScale = 1;
    float secondsLeft = 0;
  };

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override { Stop(); }

  void StartClipVoice();
  void StopClipVoice();
  void AdvanceClip();
  Sounding Begin(const AudioClipPtr& sound, int startFrame, float volumeScale, bool looping) const;
  void Follow(Sounding& sounding, bool looping) const;
  VoiceSettings Settings(float volumeScale, bool looping) const;

  State state = State::Stopped;
  double frame = 0;
  bool positionSet = false;  ///< Since the clip last started, so that `Play` goes from there.
  std::optional<Sounding> clipVoice;
  std::vector<Sounding> oneShots;
};

}  // namespace tolm
