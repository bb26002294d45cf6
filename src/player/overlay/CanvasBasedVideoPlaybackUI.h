#pragma once

#include <string>

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Text.h"
#include "shell/dialogs/ErrorType.h"
#include "shell/selection/ButtonSelectionMutex.h"

namespace tolm {

class AndroidVideoPlayer;

/// What is shown over a film: the pause panel with its seek slider, and the signs of buffering. It
/// tells the player by events what the person asks for.
class CanvasBasedVideoPlaybackUI : public ButtonSelectionMutex {
 public:
  enum class VideoUIPausedState {
    Playing,
    TransitioningPausedToPlaying,
    Paused,
    TransitioningPlayingToPaused
  };

  using UserPressedPauseHandler = Event<>;
  using BackMenuEventHandler = Event<bool>;
  using ScrubberReleasedEventHandler = Event<float>;
  using ResumeEventHandler = Event<>;

  // Scene values, and the state that the scene sees.
  UserPressedPauseHandler UserPressedPauseEvent;
  Ref<AndroidVideoPlayer> androidVideoPlayer;
  /// With whether the person asked for it.
  BackMenuEventHandler BackMenuEvent;
  /// With the position from 0 to 1, once the slider has rested for a moment.
  ScrubberReleasedEventHandler ScrubberReleasedEvent;
  /// Raised as the panel starts to hide, and again 0.6 s later.
  ResumeEventHandler UserPressedResumeEvent;
  static inline Ref<CanvasBasedVideoPlaybackUI> instance;
  Ref<Canvas> bufferingCanvas;
  Ref<Canvas> pauseCanvas;
  Ref<Text> durationTxt;
  Ref<Text> currentTimeTxt;
  Ref<RawImage> miniBufferingImage;
  Ref<Text> bufferingText;
  Ref<RawImage> bigBufferingImage;
  Ref<Text> titleText;
  Ref<Text> authorTxt;
  Ref<Camera> mainCam;

 private:
  Ref<Slider> scrollBar;  ///< The first slider among the overlay's children.

 public:
  VideoUIPausedState pausedState = VideoUIPausedState::Playing;
  Ref<CanvasGroup> pausedCanvasGroup;
  bool isPrepared = false;  ///< The film has started.
  Ref<SceneObject> qxlWaitingUi;
  float scrollBarSteps = 30;
  float uiDistance = 1.85f;

  bool IsPlaying() const { return pausedState == VideoUIPausedState::Playing; }

  /// Closes the panel, or without one leaves the film.
  void OnBackPressed();
  void HandleTap(bool allowHide);
  void BackToMenu(bool userInteraction) const { BackMenuEvent.Raise(userInteraction); }
  void EnableDisableBuffering(bool showBuffering, bool showText);

  /// Both in seconds.
  void UpdateCurrentTime(float time, float duration) const;
  void HandleScrubberSetValueWithoutChangingValueNormalized(float newValue) const;
  /// True switches seeking off.
  void EnableDisableSeeking(bool val) const { scrollBar->interactable = !val; }
  Slider& GetScrollbar() const { return *scrollBar; }
  static std::string formatTimeString(float seconds);

  // For the scene to bind.
  void OnRequestShowPausedUI() { Start(ShowPausedUI(false)); }
  void OnRequestHidePausedUI() { Start(HidePausedUI()); }
  void onPlayButtonClicked() { OnRequestHidePausedUI(); }
  void RunBackToMenuEvent(bool userInteraction) const { BackToMenu(userInteraction); }
  void HandleScrubberScrubbed(float val);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  Routine ShowPausedUI(bool immediate);
  Routine HidePausedUI();
  void TweenPauseCanvas(float from, float to, bool inOrOut);
  void TweenPauseCanvasGroupAlpha(float val) const;
  bool IsPausedOrPausing() const;
  void ShowPlayersBuffering();
  void KeepPlayerPaused();
  void PlaceInFrontOfViewer() const;
  /// Any dialog pauses the film at once.
  void onError(ErrorType /*type*/) { Start(ShowPausedUI(true)); }

  bool scrubbed = false;
  float scrubTime = 0;
  float lastNormalizedScrubTime = 0;
  int pauseTweenID = 0;
  int bufferingTweenID = 0;
  float lastTimePaused = 0;  ///< Until then, a pause that is not urgent waits.
  int updateCounter = 0;
};

}  // namespace tolm
