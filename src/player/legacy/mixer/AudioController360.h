#pragma once

#include <array>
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
/// as the head turns. Its object needs four audio sources, in the order of `Direction`.
class AudioController360 : public Component {
 public:
  enum Direction { North, East, South, West };
  /// Which clip is made next: one a frame, to spread the cost.
  enum class StaggeredAudioLoadingState { None, FirstCall, Two, Three, Four, Done };

  float volumeScalar = 1;
  Ref<Camera> cameraToRotateAudio;  ///< The main camera when left empty.

  // For whoever moves the queued blocks into the clips.
  bool clipCreated = false;
  bool AudioDataOnDeck = false;
  const AudioClipPtr& ClipOf(Direction direction) const { return tracks[direction].clip; }
  const std::vector<AudioSample360>& QueueOf(Direction direction) const {
    return tracks[direction].blocks;
  }

  int timeSamples() const { return tracks[North].source->TimeSamples(); }
  /// Ignores a position outside the clips, and so every one before `AudioClipCreate`.
  void SetTimeSamples(int position);
  float timeSeconds() const { return tracks[North].source->TimeSeconds(); }
  void SetTimeSeconds(float seconds);

  float volume() const { return volumeScalar; }
  void SetVolume(float value);
  /// From -1 for a track that is heard in full to 0 for a silent one.
  float Weight(Direction direction) const { return tracks[direction].weight; }
  void SetWeight(Direction direction, float weight);
  float northVolume() const { return Weight(North); }
  float eastVolume() const { return Weight(East); }
  float southVolume() const { return Weight(South); }
  float westVolume() const { return Weight(West); }
  void SetNorthVolume(float weight) { SetWeight(North, weight); }
  void SetEastVolume(float weight) { SetWeight(East, weight); }
  void SetSouthVolume(float weight) { SetWeight(South, weight); }
  void SetWestVolume(float weight) { SetWeight(West, weight); }

  /// Starts from the last position given to `SetTimeSamples`.
  void Play();
  void Stop() { ForEachSource(&AudioSource::Stop); }
  void Pause() { ForEachSource(&AudioSource::Pause); }
  void UnPause() { ForEachSource(&AudioSource::UnPause); }
  bool isAnyPlaying() const;
  bool isAllPlaying() const;

  /// Has four silent clips made over the next four frames. The engine plays one or two channels.
  void AudioClipCreate(int lengthSamples, int channels, int sampleRate);
  /// Queues a block for stream 1 (north) to 4 (west), and drops one for any other.
  void SetData(std::shared_ptr<std::vector<float>> data, int offset, int stream, float pts);
  void UpdateAudio() { AudioDataOnDeck = true; }

 private:
  struct Track {
    Ref<AudioSource> source;
    AudioClipPtr clip;
    float weight = 0;
    std::vector<AudioSample360> blocks;

    bool CanPlay() const { return source && source->clip; }
    bool IsPlaying() const { return source && source->IsPlaying(); }
  };
  struct Format {
    int lengthSamples = 0;
    int channels = 0;
    int sampleRate = 0;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void ForEachSource(void (AudioSource::*action)());
  void AlignWithNorth();

  std::array<Track, 4> tracks;
  Format format;
  StaggeredAudioLoadingState staggeredLoadingState = StaggeredAudioLoadingState::None;
  int startPosition = 0;
};

}  // namespace tolm
