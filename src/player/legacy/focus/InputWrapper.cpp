/*
 * Polls axes and buttons once a frame and raises them as static events, so that menus need only
 * subscribe.
 */
#include "player/legacy/focus/InputWrapper.h"

#include <cmath>
#include <utility>

namespace tolm {
namespace {

void PollAxis(float value, bool& fired, std::string_view negative, std::string_view positive) {
  if (value == 0) fired = false;
  if (std::abs(value) > InputWrapper::DEADSPACE && !std::exchange(fired, true)) {
    InputWrapper::CursorEvent.Raise(value < 0 ? negative : positive);
  }
}

}  // namespace

void InputWrapper::OnFrame() {
  h = readHorizontal();
  v = readVertical();
  PollAxis(h, x, "left", "right");
  PollAxis(v, y, "down", "up");

  using Action = InputWrapperActions;
  if (TolmInput::SelectButton() || Input::WentDown(Key::H)) TriggerAction(Action::select);
  if (TolmInput::CancelButton()) TriggerAction(Action::back);
  if (Input::WentDown(Key::K)) TriggerAction(Action::scrollLeft);
  if (Input::WentDown(Key::L)) TriggerAction(Action::scrollRight);
}

}  // namespace tolm
