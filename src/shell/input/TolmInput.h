#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/input/Input.h"
#include "shell/input/KavrinInputManager.h"

namespace tolm {

/// Input for code that asks every frame. While input is blocked the answers are false or 0, except
/// those of the raw and unfiltered queries and of the touchpad's position.
class TolmInput {
 public:
  /// On from the moment a dialog is reported until it has closed.
  static bool ErrorMode() { return _ErrorMode; }
  static void SetErrorMode(bool value) { _ErrorMode = value; }
  static bool Fading() { return _Fading; }
  static void SetFading(bool value) { _Fading = value; }
  static bool InputIsBlocked() { return _ErrorMode || _Fading; }

  template <class Owner, class Handler>
  static void SubscribeToTapEvents(Owner* owner, Handler handler) {
    KavrinInputManager::OnClick.Subscribe(owner, handler);
  }
  template <class Owner, class Method>
  static void UnsubscribeToTapEvents(Owner* owner, Method method) {
    KavrinInputManager::OnClick.Unsubscribe(owner, method);
  }
  template <class Owner, class Handler>
  static void SubscribeToScrollEvents(Owner* owner, Handler handler) {
    KavrinInputManager::SwipeAction.Subscribe(owner, handler);
  }
  template <class Owner, class Method>
  static void UnsubscribeToScrollEvents(Owner* owner, Method method) {
    KavrinInputManager::SwipeAction.Unsubscribe(owner, method);
  }

  /// Whether a named button or a key went down, or else up, in this frame.
  static bool Raw_Button(std::string_view id, bool down);
  static bool Raw_Button(Key id, bool down);
  static bool Button(std::string_view id, bool down) { return Filtered(Raw_Button(id, down)); }
  static bool Button(Key id, bool down) { return Filtered(Raw_Button(id, down)); }

  static float Raw_Analog(std::string_view id) { return Input::Axis(id); }
  static float Analog(std::string_view id) { return InputIsBlocked() ? 0 : Raw_Analog(id); }

  static constexpr int kAppHeld = 1;
  static constexpr int kPadHeld = 2;
  static constexpr int kPadReleased = 3;
  static bool Raw_DaydreamButton(int id);
  static bool DaydreamButton(int id) { return Filtered(Raw_DaydreamButton(id)); }

  static Vector2 Raw_Touchpad();
  static Vector2 PrimaryTouchpad() { return Raw_Touchpad(); }
  static Vector2 SecondaryTouchpad() { return {}; }

  static bool SelectButton() { return Button(Key::Space, true); }
  static bool SelectButtonUp() { return Button(Key::Space, false); }
  /// The select key, or a click on the middle of the touchpad.
  static bool SelectButtonDown();
  static bool AnySelectButtonDown() { return SelectButtonDown(); }
  static bool UnfilteredSelectButton();
  /// True in every frame in which the App button is held.
  static bool CancelButton();

  /// 1 or -1 in the frame in which a click on an edge of the touchpad ends; up and right are 1.
  static float UnfilteredVertical();
  static float UnfilteredHorizontal();

  /// True for the one frame after the headset was recentred.
  static bool WasRecenteredLastFrame();

  // This controller has no stick, and there is only one of it.
  static float Horizontal() { return 0; }
  static float Vertical() { return 0; }
  static bool HorizontalButton() { return false; }
  static bool VerticalButton() { return false; }
  static bool UnfilteredHorizontalButton() { return false; }
  static bool UnfilteredVerticalButton() { return false; }
  static bool SelectButtonController2() { return false; }
  static bool SelectButtonController3() { return false; }
  static bool SelectButtonUPController2() { return false; }
  static bool SelectButtonUPController3() { return false; }

  // A console's motion controllers, of which none is ever connected here.
  enum class MoveControls {
    trigger = 2,
    select = 4,
    start = 8,
    triangle = 16,
    circle = 32,
    cross = 64,
    square = 128,
  };
  enum class MoveButtonStates { down, pressed, up, released };
  struct MoveInputObject {
    using enum MoveButtonStates;
    MoveButtonStates move_trigger = released, move_select = released, move_cross = released,
                     move_circle = released, move_square = released, move_triangle = released,
                     move_start = released;
  };
  static bool MoveButtons(MoveControls, int /*controller*/, bool /*down*/) { return false; }
  static bool Raw_MoveButtons(MoveControls, int /*controller*/, bool /*down*/) { return false; }
  /// Never filled: no motion controller connects here.
  static inline std::vector<MoveInputObject> move_input;
  static void ProcessMoveInput(int /*controller*/) {}
  static MoveButtonStates ProcessMoveButton(MoveButtonStates buttonState, bool pressedEvent);

 private:
  static bool Filtered(bool raw) { return raw && !InputIsBlocked(); }
  static bool ClickedCentre();

  static inline bool _ErrorMode = false;
  static inline bool _Fading = false;
};

}  // namespace tolm
