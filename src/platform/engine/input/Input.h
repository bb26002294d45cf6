#pragma once

#include <set>
#include <string_view>

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Math.h"

namespace tolm {

/// `Escape` is the phone's own back key, wherever the keyboard has it.
enum class Key { Space, Escape, Return, Left, Right, Up, Down, H, K, L, P };

enum class ControllerButton {
  Touch,  ///< A finger rests on the touchpad.
  Click,  ///< The touchpad is pressed.
  App,
};

/// What the person is doing in one frame, as the window or a test reports it.
struct InputState {
  Quaternion head;

  bool controllerConnected = true;
  /// The laser, in the space in which the head turns; the eyes are at its origin.
  Ray pointer;
  /// 0 to 1 from the left edge and from the top edge; it stays where the finger left.
  Vector2 touchPosition;
  std::set<ControllerButton> buttons;
  std::set<Key> keys;
};

/// The input of this frame. "Went down" and "went up" hold for exactly one frame.
class Input {
 public:
  /// What the next frame will see. It stays until changed.
  static InputState& Next();
  static const InputState& Current();

  static bool IsHeld(Key key);
  static bool WentDown(Key key);
  static bool WentUp(Key key);

  /// All false without a controller.
  static bool IsHeld(ControllerButton button);
  static bool WentDown(ControllerButton button);
  static bool WentUp(ControllerButton button);

  /// The named inputs: the button "Submit" is Return, and the axes "Horizontal" and "Vertical" are
  /// the arrow keys. Any other name, "Fire1" and "Fire2" among them, is bound to nothing.
  static bool ButtonWentDown(std::string_view name);
  static bool ButtonWentUp(std::string_view name);
  static float Axis(std::string_view name);

  /// Raised once a frame, before any `OnFrame`, when the controller's state is in.
  static inline Event<> ControllerUpdated;

 private:
  friend class Engine;
  static void BeginFrame();
  static void Reset();
};

}  // namespace tolm
