/*
 * Answers per-frame questions about keys, buttons and the touchpad from the current input state.
 * The raw queries read the input directly, and the filtered ones pass the same answer through
 * `Filtered`, which turns it to false during a dialog or a fade. Touchpad clicks are sorted by
 * position at the moment of release into edges and centre.
 */
#include "shell/input/TolmInput.h"

#include "platform/engine/core/Log.h"
#include "shell/headset/RecenterHelper.h"

namespace tolm {
namespace {

/// -1 for a click at the start of the axis `along`, 1 for one at its end, and otherwise 0.
float EdgeClick(float along, float across, std::string_view start, std::string_view end) {
  if (!TolmInput::Raw_DaydreamButton(TolmInput::kPadReleased)) return 0;
  // The bounds themselves belong to no edge. For a release at (0.5, 0.1) the vertical query has
  // `along` 0.1 and `across` 0.5 and gets -1, while the horizontal one has `along` 0.5 and gets 0.
  if (across <= 0.3f || across >= 0.7f || (along >= 0.2f && along <= 0.8f)) return 0;
  Log::Info(fmt::format("Clicked {} direction", along < 0.5f ? start : end));
  return along < 0.5f ? -1 : 1;
}

}  // namespace

bool TolmInput::Raw_Button(std::string_view id, bool down) {
  return down ? Input::ButtonWentDown(id) : Input::ButtonWentUp(id);
}

bool TolmInput::Raw_Button(Key id, bool down) {
  return down ? Input::WentDown(id) : Input::WentUp(id);
}

bool TolmInput::Raw_DaydreamButton(int id) {
  // A controller that goes away while pressed has not been released.
  if (!Input::Current().controllerConnected) return false;
  return (id == kAppHeld && Input::IsHeld(ControllerButton::App)) ||
         (id == kPadHeld && Input::IsHeld(ControllerButton::Click)) ||
         (id == kPadReleased && Input::WentUp(ControllerButton::Click));
}

Vector2 TolmInput::Raw_Touchpad() {
  return Input::Current().controllerConnected ? Input::Current().touchPosition : Vector2();
}

float TolmInput::UnfilteredVertical() {
  // Touchpad y grows downwards, so the sign is turned to make up 1.
  return -EdgeClick(Raw_Touchpad().y, Raw_Touchpad().x, "UP", "DOWN");
}

float TolmInput::UnfilteredHorizontal() {
  return EdgeClick(Raw_Touchpad().x, Raw_Touchpad().y, "LEFT", "RIGHT");
}

// The centre is whatever neither axis claims as an edge.
bool TolmInput::ClickedCentre() {
  return Raw_DaydreamButton(kPadReleased) && UnfilteredVertical() == 0 &&
         UnfilteredHorizontal() == 0;
}

// `SelectButton` is filtered already, but `ClickedCentre` is raw and needs the filter here.
bool TolmInput::SelectButtonDown() { return SelectButton() || Filtered(ClickedCentre()); }

bool TolmInput::UnfilteredSelectButton() {
  return Raw_Button("Fire1", true) || Raw_Button(Key::Space, true) || ClickedCentre();
}

bool TolmInput::CancelButton() {
  return Button("Fire2", true) || Button(Key::Escape, true) || DaydreamButton(kAppHeld);
}

bool TolmInput::WasRecenteredLastFrame() {
  return RecenterHelper::instance && RecenterHelper::instance->RecenteredLastFrame();
}

TolmInput::MoveButtonStates TolmInput::ProcessMoveButton(MoveButtonStates buttonState,
                                                         bool pressedEvent) {
  using enum MoveButtonStates;
  // A press held for two frames and then let go runs from `released` through `down`, `pressed` and
  // `up` back to `released`; `down` and `up` last one call each.
  if (buttonState == down || buttonState == pressed) return pressedEvent ? pressed : up;
  return pressedEvent && (buttonState == up || buttonState == released) ? down : released;
}

}  // namespace tolm
