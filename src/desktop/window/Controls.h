#pragma once

#include <deque>

#include "desktop/render/Renderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/host/HeadsetRecenterHelper.h"

namespace tolm {

/// The head and the controller, as the mouse and keys or a script work them.
class Controls : public HeadsetRecenterHelper {
 public:
  void setListener(std::function<void()> onRecentered) override {
    listener = std::move(onRecentered);
  }

  /// Takes the window's events; call it before `Publish`.
  void ReadMouseAndKeys(Engine& engine, const Viewport& viewport);
  /// Hands the state to the next frame.
  void Publish();

  /// Down and up again, a frame each, however quick the hand was.
  void Press(ControllerButton button);
  /// A stroke over the touchpad; x is to the right and y towards the wrist.
  void Swipe(Vector2 direction);
  void Recentre();
  bool IsBusy() const { return !steps.empty(); }

  Vector2 look;  ///< Yaw and pitch in degrees; right and up are positive.

 private:
  struct Step {
    std::set<ControllerButton> buttons;
    Vector2 touch{0.5f};
  };
  enum class Drag { None, Control, Undecided, Head };

  std::deque<Step> steps;
  std::function<void()> listener;
  Drag drag = Drag::None;
  Vector2 mouse;
  Vector2 pressedAt;
};

}  // namespace tolm
