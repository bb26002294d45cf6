/*
 * Shows and hides the pause panel by moving it, and turns cursor and action events into moves over
 * its three rows. The layout holds which row has the focus; while that is the seek bar, OnFrame
 * lets the horizontal axis drag the film. SetVideoDuration has to come before SetProgress, which
 * divides by the duration.
 */
#include "player/legacy/pause/VideoPause.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "catalogue/legacy/records/VideoData.h"
#include "player/legacy/focus/UIConfig.h"
#include "player/legacy/focus/UISounds.h"

namespace tolm {

void VideoPause::OnCreate() {
  instance = this;
  title->color = UIConfig::whiteColor.getFade(1);
  author->color = UIConfig::tolmColor.getFade(1);
  InputWrapper::ActionEvent.Subscribe(this, &VideoPause::OnAction);
  InputWrapper::CursorEvent.Subscribe(this, &VideoPause::OnCursor);

  layout.AddFocusable(*back, 0, 0);
  layout.AddFocusable(*play, 1, 0);
  layout.AddFocusable(*scrubber, 2, 0);
  Park();
  if (!mainCam) mainCam = Camera::Main();
}

void VideoPause::OnFrame() {
  if (!scrubber || layout.Focused() != scrubber.Get()) return;
  const float old = videoProgress;
  // The step is added to the fraction, which is then turned back into seconds: at 0.24 of 263 s, a
  // full push gives 0.25, or 65.75 s.
  SetProgress(Clamp01(old + InputWrapper::HorizontalAxis() * REACTION_SPEED) * videoDuration);
  if (videoProgress != old) {
    scrubbing = true;
    ScrubberEvent.Raise(videoProgress, videoTime);
  } else if (std::exchange(scrubbing, false)) {
    // Raised once, on the first frame without a change after a drag; being held against either end
    // counts as no change.
    ScrubberReleasedEvent.Raise(videoProgress, videoTime);
  }
}

void VideoPause::SetData(const VideoData& data) {
  title->SetText(data.Title());
  author->SetText(data.Author());
}

void VideoPause::SetVideoDuration(float t) {
  videoDuration = t;
  duration->SetText(FormatTime(t));
  time->SetText(FormatTime(0));
}

void VideoPause::SetProgress(float t) {
  videoTime = t;
  videoProgress = videoDuration > 0 ? t / videoDuration : 0;
  time->SetText(FormatTime(t));
  scrubber->SetProgress(videoProgress);
}

void VideoPause::SetLoadProgress(float t) {
  loadProgress = t;
  scrubber->SetLoadProgress(t);
}

void VideoPause::Show() {
  constexpr float kDistance = 1.5f;
  const Vector3 eye = mainCam->GetTransform().Position();
  const Vector3 ahead = eye + mainCam->GetTransform().Forward() * kDistance;

  Transform& panel = pauseElements->transform;
  panel.SetPosition({ahead.x, eye.y, ahead.z});
  panel.LookAt(eye);
  // LookAt points the panel's forward axis at the viewer, and the half turn points it away again,
  // along the viewer's gaze.
  panel.Rotate({0, 180, 0});
  UISounds::Instance->OnPause();
}

Routine VideoPause::Hide() {
  // Listeners hear of it at once, while the panel stays for 0.1 s more; until Park, IsPaused still
  // answers true.
  ResumeEvent.Raise(videoProgress, videoTime);
  UISounds::Instance->OnPause();
  co_await Seconds(0.1f);
  Park();
}

void VideoPause::Park() {
  if (pauseElements) pauseElements->transform.SetPosition(Vector3(FAR_AWAY));
}

bool VideoPause::IsPaused() const {
  // Below a turned or scaled parent, the position does not read back exactly as it was set.
  return pauseElements && std::abs(pauseElements->transform.Position().x - FAR_AWAY) > 0.01f;
}

void VideoPause::OnAction(InputWrapperActions action) {
  if (!IsPaused()) return;
  const bool selected = action == InputWrapperActions::select;
  // Raising the event leaves the panel open. Select on another row, or with no row focused,
  // resumes.
  if (selected && layout.Focused() == back.Get() && BackMenuEvent.HasSubscribers()) {
    BackMenuEvent.Raise();
  } else if (selected || action == InputWrapperActions::back) {
    Start(Hide());
  }
}

void VideoPause::OnCursor(std::string_view direction) {
  // Each comparison counts as 0 or 1, so "up" gives dr = -1. The tabs are all in column 0, so
  // sideways moves find none and leave the focus on the seek bar.
  const int dr = (direction == "down") - (direction == "up");
  const int dc = (direction == "right") - (direction == "left");
  if (layout.Move(dr, dc)) UISounds::Instance->OnMove(GetTransform().Position(), 0, 0);
}

std::string VideoPause::FormatTime(float t) {
  const int seconds = static_cast<int>(t);
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace tolm
