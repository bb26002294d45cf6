#pragma once

#include <limits>
#include <string>

#include "catalogue/records/DisplayContent.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

enum class VideoAlignment {
  STEREO_LR,
  STEREO_TB,
  MONO,
  MONO_LEFT_ONLY,
  MONO_RIGHT_ONLY,
  MONO_TOP_ONLY,
  MONO_BOTTOM_ONLY,
};

/// Base of the film player. Its statics carry the chosen film into the video scene, and it owns
/// the way out: fade, stop, and back to the menu.
class VideoPlayerController : public Component {
 public:
  static const Ref<VideoPlayerController>& Instance() { return instance; }

  static inline VideoAlignment videoAlignment = VideoAlignment::STEREO_LR;
  /// In seconds, as of the last pause.
  static inline float Duration = 0;
  static inline float LastRenderTime = 0;
  static inline std::string video = "/output4k.mp4";
  /// Where the film was started from; the smallest integer for nowhere.
  static inline int category = std::numeric_limits<int>::min();
  static inline int contentId = 0;
  static inline DisplayContentPtr data;
  static inline bool videoIsStreaming = false;

  /// Chooses the film for the next video scene; `suggested` when the next-film offer does.
  static void InitVideo(int id, bool suggested);
  static void ResetVideoAlignment(const std::string& layoutText);

  static void SetDurationInSeconds(float seconds) { Duration = seconds > 0 ? seconds : 1; }
  static void SetDurationInMilliseconds(float ms) { SetDurationInSeconds(ms / 1000); }
  /// Ignored while no duration is known.
  static void SetTimeInSeconds(float seconds);
  static void SetTimeInMilliseconds(float ms) { SetTimeInSeconds(ms / 1000); }
  static void UpdateScrollUI();

  virtual bool IsVideoPlayerSeekingOrBuffering() const { return false; }
  virtual void Play() {}
  virtual void Pause();
  virtual void Scrub() { Pause(); }
  virtual void JumpToTime(float /*seconds*/) {}
  virtual Routine Stop();

  /// True just after a resume, when a press of Back is taken to be a slip.
  bool IgnoresBackButton() const;
  void UserPressedBackToMenu(bool userInteraction);
  void ExitToMenu() { Start(ExitVideo()); }
  void Exit();
  static Routine Recenter();
  /// The renderer already filters and clamps every texture as a film needs.
  static TexturePtr SetTexture(TexturePtr t) { return t; }

  bool active = true;

 protected:
  void OnCreate() override;
  /// The first frame's work; it ends with that frame.
  Routine ListenToOverlay();

  virtual void UserScrubbed(float normalized) { JumpToTime(Duration * normalized); }
  virtual void OnFadeComplete();
  virtual Routine WaitForExit();

 private:
  void OnFirstFrame() override { Start(ListenToOverlay()); }
  void UserPressedResume();
  void GotPauseEvent() { Pause(); }
  Routine ExitVideo();

  static inline Ref<VideoPlayerController> instance;
  static inline bool exiting = false;
  bool alreadyWaiting = false;
  bool exitingFromBackButton = false;
  float delayOnBackUntil = 0;
};

}  // namespace tolm
