/*
 * Drives the selected object from `TolmInput`, without a pointer. Each frame `Process` offers it
 * an update event, then a move, then submit and cancel, and an event that was used stops the later
 * ones. Moves repeat while the direction is held, timed by the fields that
 * `SendMoveEventToSelectedObject` keeps between frames.
 */
#include "shell/legacy/controllers/MotionControllerInput.h"

#include "platform/engine/core/Time.h"
#include "shell/input/TolmInput.h"

namespace tolm {
namespace {

constexpr float kMoveDeadZone = 0.6f;

}  // namespace

void MotionControllerInput::ActivateModule() {
  m_MousePosition = m_LastMousePosition = Input::Current().pointer;
  EventSystem& system = GetEventSystem();
  // Keeps an existing selection and falls back to the first object only when there is none.
  system.SetSelected(system.Selected() ? system.Selected() : system.firstSelected.Get());
}

void MotionControllerInput::Process() {
  GuiHit = ButtonUsed = false;
  const bool used = SendUpdateEventToSelectedObject();
  if (GetEventSystem().sendNavigationEvents && !used && !SendMoveEventToSelectedObject()) {
    SendSubmitEventToSelectedObject();
  }
}

void MotionControllerInput::Select(SceneObject* go) const {
  // Clearing comes first, so an object without a handler leaves nothing selected.
  ClearSelection();
  if (FindHandler<SelectHandler>(go)) GetEventSystem().SetSelected(go);
}

bool MotionControllerInput::SendUpdateEventToSelectedObject() const {
  UiEvent event;
  Send(GetEventSystem().Selected(), &UpdateSelectedHandler::OnUpdateSelected, event);
  return event.used;
}

Vector2 MotionControllerInput::GetRawMoveVector() const {
  Vector2 move(TolmInput::Horizontal(), TolmInput::Vertical());
  if (TolmInput::HorizontalButton()) move.x = glm::sign(move.x);
  if (TolmInput::VerticalButton()) move.y = glm::sign(move.y);
  return move;
}

bool MotionControllerInput::SendMoveEventToSelectedObject() {
  const Vector2 move = GetRawMoveVector();
  if (move == Vector2(0)) {
    m_ConsecutiveMoveCount = 0;
    return false;
  }

  // A positive dot product means less than 90 degrees between this move and the last one sent.
  const bool sameWay = glm::dot(move, m_LastMoveVector) > 0;
  // With the defaults, a direction held from 0 s moves at about 0, 0.5, 0.6 and 0.7 s: the long
  // wait applies only after the first move.
  const float wait =
      sameWay && m_ConsecutiveMoveCount == 1 ? m_RepeatDelay : 1 / m_InputActionsPerSecond;
  const bool pressed = TolmInput::HorizontalButton() || TolmInput::VerticalButton();
  // A pressed direction button skips the wait.
  if (!pressed && Time::Unscaled() <= m_PrevActionTime + wait) return false;

  EventSystem& system = GetEventSystem();
  if (!system.Selected()) system.SetSelected(system.firstSelected.Get());
  MoveEvent event = MoveEvent::From(move, kMoveDeadZone);
  Send(system.Selected(), &MoveHandler::OnMove, event);

  m_ConsecutiveMoveCount = sameWay ? m_ConsecutiveMoveCount + 1 : 1;
  m_PrevActionTime = Time::Unscaled();
  m_LastMoveVector = move;
  return event.used;
}

bool MotionControllerInput::SendSubmitEventToSelectedObject() const {
  const EventSystem& system = GetEventSystem();
  // Submit and cancel share one event, so the result is true if either was used.
  UiEvent event;
  if (TolmInput::SelectButton()) Send(system.Selected(), &SubmitHandler::OnSubmit, event);
  if (TolmInput::CancelButton()) Send(system.Selected(), &CancelHandler::OnCancel, event);
  return event.used;
}

}  // namespace tolm
