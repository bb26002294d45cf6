#pragma once

#include "platform/engine/audio/AudioSource.h"

namespace tolm {

/// Plays music without a gap from two sources, which must not loop: each takes over from the other
/// during the last nine seconds of its clip.
class MusicCrossfade : public Component {
 public:
  Ref<AudioSource> clipA;
  Ref<AudioSource> clipB;
  float maxVolume = 1;
  bool fadeDown = false;
  float transTime = 2;  ///< Seconds that a fade down from 1 takes.

 private:
  void OnFirstFrame() override { Start(FadeIn()); }
  void OnFrame() override;
  Routine FadeIn();

  bool clipAActive = true;
  bool transitioning = false;
};

}  // namespace tolm
