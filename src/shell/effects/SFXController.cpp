/*
 * Plays short interface sounds from a pool of audio sources and ties the menu's music to scenes
 * and fades. `PlayOneShot` takes an idle source or makes one, and `ReturnAfter` puts it back once
 * the clip's length has passed. Loading a scene starts or stops the music, while the fade steps
 * set how loud it is.
 */
#include "shell/effects/SFXController.h"

#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Singleton.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/flow/TransitionController.h"
#include "shell/helpers/Global.h"

namespace tolm {

void SFXController::OnFirstFrame() {
  BackgroundAudioMainMenu->bypassEffects = true;
  if (!BecomeSingleton(instance, *this)) return;
  CameraFadeController::FadeStepEvent.Subscribe(this, &SFXController::OnFadeStep);
  Scenes::Loaded.Subscribe(this, &SFXController::OnSceneLoaded);
}

void SFXController::OnSceneLoaded(const std::string& name) {
  BackgroundAudioActive = name == TransitionController::SceneOf(Levels::Home);
  if (BackgroundAudioActive) {
    // The volume is not raised here. The fade steps bring it up as the view clears.
    BackgroundAudioMainMenu->Play();
  } else {
    BackgroundAudioMainMenu->volume = 0;
    BackgroundAudioMainMenu->Stop();
  }
}

void SFXController::OnFadeStep(float opacity) {
  constexpr float kMusicVolume = 0.75f;
  // Runs against the opacity: 1 is silent, 0.5 gives 0.375 and a clear view gives 0.75.
  BackgroundAudioMainMenu->volume =
      BackgroundAudioActive ? Global::map(1, 0, 0, kMusicVolume, opacity) : 0;
}

void SFXController::Play(AudioClipPtr SFXController::*clip, Vector3 position) {
  if (instance) instance->PlayOneShot((*instance).*clip, position);
}

void SFXController::PlayOneShot(const AudioClipPtr& clip, Vector3 position, SceneObject* parent) {
  if (!clip) return;
  AudioSource& source = TakeSource();
  source.GetTransform().SetPosition(position);
  source.spatialBlend = position == Vector3() ? 0 : 0.9f;
  source.PlayOneShot(clip, VolumeOf(clip));
  // With a parent the source ends up at the parent's own place, and `position` only decides
  // between stereo and spatial sound.
  if (parent && parent->IsAlive()) {
    source.Owner().SetParent(parent, Keep::LocalPlacement);
    source.GetTransform().SetLocalPosition({});
  }
  Start(ReturnAfter(clip->Length(), source));
}

// Compares clips, not fields, so a clip assigned to two fields gets the volume of the test that
// comes first.
float SFXController::VolumeOf(const AudioClipPtr& clip) const {
  if (clip == Cancel) return 0.5f;
  if (clip == Pause) return 0.25f;
  if (clip == Select) return 1;
  if (clip == FlipVertical) return 0.7f;
  if (clip == FlipHorizontal) return 0.3f;
  return 0;
}

AudioSource& SFXController::TakeSource() {
  if (!dynamicObject) dynamicObject = Owner().AddChild("_Dynamic");
  // A source is out of the list while it plays, so overlapping sounds do not share one. A new one
  // is made whenever none is idle.
  if (audioSrcList.empty()) return dynamicObject->AddChild("AudioSource").Add<AudioSource>();
  AudioSource& source = *audioSrcList.front();
  audioSrcList.pop_front();
  return source;
}

Routine SFXController::ReturnAfter(float seconds, Ref<AudioSource> source) {
  co_await Seconds(seconds);
  if (!source) co_return;  // It went with its parent.
  source->Stop();
  // Takes the source away from a parent it was lent to, since it would otherwise go when that
  // parent does.
  source->Owner().SetParent(dynamicObject.Get(), Keep::LocalPlacement);
  source->GetTransform().SetPosition({});
  audioSrcList.push_back(source);
}

}  // namespace tolm
