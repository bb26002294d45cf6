#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Math.h"

namespace tolm {

struct VoiceSettings {
  float volume = 1;
  bool loop = false;
  /// 0 is plain stereo; 1 comes wholly from `direction`.
  float spatialBlend = 0;
  /// Where the sound is, as seen from the head: x right, y up, z ahead.
  Vector3 direction{0, 0, 1};

  bool operator==(const VoiceSettings&) const = default;
};

/// Carries out the engine's sound requests; a `Service`. Without one the engine is silent.
class AudioOutput {
 public:
  using Voice = int;

  virtual ~AudioOutput() = default;

  /// Starts the clip at a sample position. The engine stops every voice that it starts, a little
  /// after the clip has run out if not before.
  virtual Voice Play(const AudioClipPtr& clip, int startFrame, const VoiceSettings& settings) = 0;
  virtual void Update(Voice voice, const VoiceSettings& settings) = 0;
  virtual void Stop(Voice voice) = 0;
};

}  // namespace tolm
