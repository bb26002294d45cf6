#pragma once

#include <deque>
#include <string>

#include "platform/engine/audio/AudioSource.h"

namespace tolm {

/// Plays the interface's sounds, and the menu's music while the home scene is loaded.
class SFXController : public Component {
 public:
  static inline Ref<SFXController> instance;

  /// The parent of the pooled sources; made on first use.
  Ref<SceneObject> dynamicObject;

 private:
  std::deque<Ref<AudioSource>> audioSrcList;  ///< Idle, the longest first.

 public:
  /// Set in the scene; nothing plays on it.
  Ref<AudioSource> sfxSource;
  Ref<AudioSource> BackgroundAudioMainMenu;
  AudioClipPtr FlipHorizontal, FlipVertical, Select, Cancel, Pause;
  bool BackgroundAudioActive = false;

  /// Plays one of the five clips, if there is a controller: `Play(&SFXController::Select)`.
  static void Play(AudioClipPtr SFXController::*clip, Vector3 position = {});

  /// At the origin it is plain stereo. With a parent it moves along with that. Any clip but the
  /// five above is silent.
  void PlayOneShot(const AudioClipPtr& clip, Vector3 position = {}, SceneObject* parent = nullptr);

 private:
  void OnFirstFrame() override;
  void OnSceneLoaded(const std::string& name);
  void OnFadeStep(float opacity);

  float VolumeOf(const AudioClipPtr& clip) const;
  AudioSource& TakeSource();
  Routine ReturnAfter(float seconds, Ref<AudioSource> source);
};

}  // namespace tolm
