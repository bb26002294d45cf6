#pragma once

#include <map>
#include <memory>

#include "desktop/audio/AudioDevice.h"
#include "platform/engine/audio/AudioOutput.h"

namespace tolm {

/// Plays the engine's clips.
class OpenAlOutput : public AudioOutput {
 public:
  explicit OpenAlOutput(std::shared_ptr<AudioDevice> device) : device(std::move(device)) {}
  ~OpenAlOutput() override;

  Voice Play(const AudioClipPtr& clip, int startFrame, const VoiceSettings& settings) override;
  void Update(Voice voice, const VoiceSettings& settings) override;
  void Stop(Voice voice) override;

 private:
  /// OpenAL cannot blend a plain sound with a placed one, so a voice plays both in step.
  struct Pair {
    unsigned plain = 0;
    unsigned placed = 0;
  };
  struct Sounding {
    Pair sources;
    AudioClipPtr clip;
  };

  const Pair& BuffersOf(const AudioClipPtr& clip);
  void ForgetUnusedClips();
  static void Apply(const Pair& sources, const VoiceSettings& settings);

  const std::shared_ptr<AudioDevice> device;
  std::map<AudioClipPtr, Pair> buffers;
  std::map<Voice, Sounding> voices;
  Voice lastVoice = 0;
};

}  // namespace tolm
