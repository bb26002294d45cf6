#pragma once

#include <string>
#include <string_view>

#include "platform/engine/graphics/Camera.h"
#include "player/legacy/focus/CircleButton.h"
#include "player/legacy/focus/InputWrapper.h"
#include "player/legacy/focus/TabbedLayout.h"
#include "player/legacy/pause/VideoScrubber.h"

namespace tolm {

class VideoData;

/// The older pause panel, steered by a focus cursor over three rows: back, play and the seek bar.
/// The scene needs an `InputWrapper` and a `UISounds` as well.
class VideoPause : public Component {
 public:
  /// The last one created.
  static inline Ref<VideoPause> instance;

  Ref<SceneObject> pauseElements;  ///< Parked far away while the panel is hidden.
  Ref<Text> title, author, time, duration;
  Ref<VideoScrubber> scrubber;
  Ref<CircleButton> back, play;
  Ref<Camera> mainCam;  ///< The main camera when left empty.

  /// Without a subscriber, the back button resumes like the play button.
  Event<> BackMenuEvent;
  // These carry the position as a fraction of the film, and in seconds.
  Event<float, float> ScrubberEvent;
  Event<float, float> ScrubberReleasedEvent;
  Event<float, float> ResumeEvent;

  void SetData(const VideoData& data);
  float VideoDuration() const { return videoDuration; }
  /// Both in seconds.
  void SetVideoDuration(float t);
  void SetProgress(float t);
  void SetLoadProgress(float t);

  /// In front of the viewer, at eye height.
  void Show();
  bool IsPaused() const;

  /// Minutes and seconds, as in "61:40".
  static std::string FormatTime(float t);

 private:
  static constexpr float REACTION_SPEED = 0.01f;  ///< Of the film, in one frame at full axis.
  static constexpr float FAR_AWAY = -1000;

  void OnCreate() override;
  void OnFrame() override;
  void OnAction(InputWrapperActions action);
  void OnCursor(std::string_view direction);
  Routine Hide();
  void Park();

  TabbedLayout layout{3, 0, 0, 0};
  float videoDuration = 0;
  float videoTime = 0;
  float videoProgress = 0;
  float loadProgress = 0;
  bool scrubbing = false;
};

}  // namespace tolm
