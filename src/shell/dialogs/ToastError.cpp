/*
 * Shows queued messages one at a time. `next` takes the front message unless one is already up,
 * and `ToastStart` shows it, waits, hides it and calls `next` again, so the queue empties itself
 * without a frame callback.
 */
#include "shell/dialogs/ToastError.h"

#include <utility>

#include "analytics/crash/CrashReports.h"
#include "platform/engine/graphics/Camera.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/helpers/Global.h"

namespace tolm {
namespace {

constexpr float kToastSeconds = 3;
constexpr float kGapSeconds = 0.2f;

}  // namespace

void ToastError::OnFirstFrame() {
  instance = this;
  startingPosition = ToastUI->transform.Position();
  ToastUI->SetActive(false);
}

void ToastError::Toast(std::string message) {
  if (instance) instance->ShowToast(std::move(message));
}

void ToastError::ShowToast(std::string message) {
  queue.push(std::move(message));
  next();
}

void ToastError::next() {
  if (isVisible || queue.empty()) return;
  std::string message = std::move(queue.front());
  queue.pop();
  Start(ToastStart(std::move(message), kToastSeconds));
}

Routine ToastError::ToastStart(std::string message, float duration) {
  // Set before the first wait, so that a message arriving meanwhile stays in the queue and does
  // not overwrite this one.
  isVisible = true;
  ToastUI->SetActive(true);
  CrashReports::LeaveBreadcrumb("Show Toast: " + message);
  if (const Camera* camera = Camera::Main()) {
    Transform& panel = ToastUI->transform;
    Global::CenterObjectWhereUserIsFacingWithCamAtDistance(*camera, ErrorSystem::kDistance, panel);
    // Only x and z follow the viewer. The height stays as the scene placed it, even when they look
    // up or down.
    panel.SetPosition({panel.Position().x, startingPosition.y, panel.Position().z});
  }
  text->SetText(std::move(message));
  co_await Seconds(duration);

  ToastUI->SetActive(false);
  // `isVisible` stays true through the gap, so queued messages start about 3.2 seconds apart: 3 on
  // screen and 0.2 empty.
  co_await Seconds(kGapSeconds);
  isVisible = false;
  // Toasts asked for meanwhile wait in the queue of whichever component is now the instance.
  if (instance) instance->next();
}

}  // namespace tolm
