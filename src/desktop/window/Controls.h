#pragma once

#include <deque>

#include "desktop/render/Renderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/host/HeadsetRecenterHelper.h"

union SDL_Event;

namespace tolm {

/// The head and the controller, as the mouse and keys or a script work them.
class Controls : public HeadsetRecenterHelperFactory, public Object {
 public:
  Controls();

  Vector2 look;  ///< Yaw and pitch in degrees; right and up are positive.

  /// The newest watch is the one told of `Recentre`.
  std::unique_ptr<HeadsetRecenterHelper> create(
      std::shared_ptr<OnHeadsetRecenterCallback> listener) override;

  /// Takes the window's events; call it before `Publish`.
  void ReadMouseAndKeys(Engine& engine, const Viewport& viewport);
  /// Hands the state to the next frame.
  void Publish();

  /// Down and up again, a frame each, however quick the hand was.
  void Press(ControllerButton button);
  /// A stroke over the touchpad; x is to the right and y towards the wrist.
  void Swipe(Vector2 direction);
  void Recentre();
  /// Whether a press or a stroke is still being played out.
  bool IsBusy() const { return !steps.empty(); }

 private:
  struct Step {
    std::set<ControllerButton> buttons;
    Vector2 touch{0.5f};
  };
  /// What the left button is doing while it is down.
  enum class Drag { None, Control, Undecided, Head };

  void OnMouseMoved(const SDL_Event& event, const Viewport& viewport);
  void OnMouseButton(const SDL_Event& event, const Viewport& viewport);
  void OnKey(int key);
  void Aim(const Viewport& viewport) const;
  Quaternion Head() const { return Euler(-look.y, look.x, 0); }

  std::deque<Step> steps;
  /// Shared with the watch, which may outlive these controls.
  std::shared_ptr<std::shared_ptr<OnHeadsetRecenterCallback>> listener =
      std::make_shared<std::shared_ptr<OnHeadsetRecenterCallback>>();
  Drag drag = Drag::None;
  std::optional<Vector2> mouse;  ///< Empty until it has been in the window.
  Vector2 pressedAt;
};

}  // namespace tolm
