/*
 * Answers questions about input from three snapshots. Whoever reports input edits `next`, and
 * queries read `current`, or compare it with `previous` to find a change. `BeginFrame` has to run
 * once a frame: without it new input stays unseen and a key that went down would seem to do so
 * again.
 */
#include "platform/engine/input/Input.h"

#include <utility>

#include "platform/engine/input/Headset.h"

namespace tolm {
namespace {

InputState previous;
InputState current;
InputState next;

bool Holds(const InputState& state, Key key) { return state.keys.contains(key); }

// A lost controller holds nothing, so its held buttons go up in that frame.
bool Holds(const InputState& state, ControllerButton button) {
  return state.controllerConnected && state.buttons.contains(button);
}

// Both keys together cancel out: 1 - 1 is 0.
float Between(Key negative, Key positive) {
  return static_cast<float>(Holds(current, positive)) -
         static_cast<float>(Holds(current, negative));
}

}  // namespace

InputState& Input::Next() { return next; }
const InputState& Input::Current() { return current; }

bool Input::IsHeld(Key key) { return Holds(current, key); }
bool Input::WentDown(Key key) { return Holds(current, key) && !Holds(previous, key); }
bool Input::WentUp(Key key) { return !Holds(current, key) && Holds(previous, key); }

bool Input::IsHeld(ControllerButton button) { return Holds(current, button); }
bool Input::WentDown(ControllerButton button) { return IsHeld(button) && !Holds(previous, button); }
bool Input::WentUp(ControllerButton button) { return !IsHeld(button) && Holds(previous, button); }

bool Input::ButtonWentDown(std::string_view name) {
  return name == "Submit" && WentDown(Key::Return);
}
bool Input::ButtonWentUp(std::string_view name) { return name == "Submit" && WentUp(Key::Return); }

float Input::Axis(std::string_view name) {
  if (name == "Horizontal") return Between(Key::Left, Key::Right);
  if (name == "Vertical") return Between(Key::Down, Key::Up);
  return 0;
}

// `next` is copied, not moved, so a held key stays held until it is taken out.
void Input::BeginFrame() { previous = std::exchange(current, next); }

void Input::Reset() { previous = current = next = {}; }

Quaternion Headset::HeadRotation() { return current.head; }

}  // namespace tolm
