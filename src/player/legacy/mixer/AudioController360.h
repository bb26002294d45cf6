#pragma once

#include <memory>
#include <vector>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/graphics/Camera.h"

namespace tolm {

/// One decoded block of a track.
struct AudioSample360 {
  std::shared_ptr<std::vector<float>> sample;
  float PTS = 0;
  int offset = 0;
};

/// Keeps sound fixed in the world by cross-fading four tracks, one for each point of the compass,
/// as the head turns. Its object needs four audio sources: north, east, south and west, in order.
class AudioController360 : public Component {
 public:
  /// Which clip is made next: one a frame, to spread the cost.
  enum class StaggeredAudioLoadingState { None, FirstCall, Two, Three, Four, Done };

  StaggeredAudioLoadingState staggeredLoadingState = StaggeredAudioLoadingState::None;
  Ref<AudioSource> audioSourceNorth;
  Ref<AudioSource> audioSourceEast;
  Ref<AudioSource> audioSourceSouth;
  Ref<AudioSource> audioSourceWest;
  AudioClipPtr audioClipNorth;
  AudioClipPtr audioClipEast;
  AudioClipPtr audioClipSouth;
  AudioClipPtr audioClipWest;
  float volumeScalar = 1;
  Ref<Camera> cameraToRotateAudio;  ///< The main camera when left empty.

  // For whoever moves the queued blocks into the clips.
  bool clipCreated = false;
  bool AudioDataOnDeck = false;
  std::vector<AudioSample360> northPts;
  std::vector<AudioSample360> eastPts;
  std::vector<AudioSample360> southPts;
  std::vector<AudioSample360> westPts;

  int timeSamples() const { return audioSourceNorth->TimeSamples(); }
  /// Ignores a position outside the clips, and so every one before `AudioClipCreate`.
  void SetTimeSamples(int value);
  float timeSeconds() const { return audioSourceNorth->TimeSeconds(); }
  void SetTimeSeconds(float value);

  float volume() const { return volumeScalar; }
  void SetVolume(float value);
  // Each from -1 for a track that is heard in full to 0 for a silent one.
  float northVolume() const { return _northVolume; }
  float eastVolume() const { return _eastVolume; }
  float southVolume() const { return _southVolume; }
  float westVolume() const { return _westVolume; }
  void SetNorthVolume(float value) { Weigh(audioSourceNorth, _northVolume, value); }
  void SetEastVolume(float value) { Weigh(audioSourceEast, _eastVolume, value); }
  void SetSouthVolume(float value) { Weigh(audioSourceSouth, _southVolume, value); }
  void SetWestVolume(float value) { Weigh(audioSourceWest, _westVolume, value); }

  /// Starts from the last position given to `SetTimeSamples`.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isAnyPlaying() const;
  bool isAllPlaying() const;

  /// Has four silent clips made over the next four frames.
  void AudioClipCreate(int lengthSamples, int channels, int sampleRate);
  /// Queues a block for stream 1 (north) to 4 (west), and drops one for any other.
  void SetData(std::shared_ptr<std::vector<float>> data, int offset, int stream, float pts);
  void UpdateAudio() { AudioDataOnDeck = true; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { halfPI = 1.5707964f; }
  void OnFrame() override;
  void OnLateFrame() override;

  void Weigh(const Ref<AudioSource>& source, float& weight, float value) const;
  void CreateClip(const char* name, AudioClipPtr& clip, const Ref<AudioSource>& source) const;
  std::vector<Ref<AudioSource>> Sources() const;

  float _northVolume = 0;
  float _eastVolume = 0;
  float _southVolume = 0;
  float _westVolume = 0;
  int _timeSamples = 0;
  bool AudioClipCreateOnDeck = false;
  int _lengthSamples = 0;
  int _channels = 0;
  int _sampleRate = 0;
  float halfPI = 0;
};

}  // namespace tolm
