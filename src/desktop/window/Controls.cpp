/*
 * Lets mouse and keyboard stand in for a headset and its controller. ReadMouseAndKeys drains the
 * SDL events, changing the view angles, the drag state and a queue of controller steps, and then
 * aims the pointer. Publish writes the head and buttons into the next input state, using up one
 * queued step per call. Presses and swipes therefore spread over several calls, as they would on a
 * real controller.
 */
#include "desktop/window/Controls.h"

#include <SDL.h>

#include "platform/engine/input/Headset.h"
#include "platform/ui/pointer/LaserInputModule.h"

namespace tolm {
namespace {

constexpr float kSteepestPitch = 89;
constexpr float kDragPixels = 5;

// In stereo the eyes lie side by side: with eyes 800 pixels wide, x = 1000 becomes 200 in the
// right eye.
Vector2 InEye(Vector2 pixel, const Viewport& viewport) {
  const auto eyeWidth = static_cast<float>(viewport.EyeSize().x);
  return {viewport.stereo && pixel.x >= eyeWidth ? pixel.x - eyeWidth : pixel.x, pixel.y};
}

// Pixel rows count downwards, hence the flipped y. The middle of an eye maps to (0, 0, 1),
// straight ahead.
Vector3 DirectionAt(Vector2 pixel, const Viewport& viewport) {
  const Vector2 size = viewport.EyeSize();
  const Vector2 place(pixel.x / size.x, 1 - pixel.y / size.y);
  return glm::normalize(Vector3((place * 2.0f - 1.0f) * viewport.HalfExtent(), 1));
}

/// The yaw and pitch of a pixel against the middle of the view.
Vector2 DegreesAt(Vector2 pixel, const Viewport& viewport) {
  const Vector3 direction = DirectionAt(pixel, viewport);
  return glm::degrees(Vector2(std::atan2(direction.x, direction.z), std::asin(direction.y)));
}

void FollowWindow(int what, Engine& engine) {
  if (what == SDL_WINDOWEVENT_MINIMIZED) engine.SetPaused(true);
  if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED)
    engine.SetPaused(false);
  if (what == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocused(true);
  if (what == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocused(false);
}

}  // namespace

Controls::Controls() {
  // A recenter request from the headset side resets the yaw and keeps the pitch; Recentre resets
  // both.
  Headset::RecenterRequested.Subscribe(this, [this] { look.x = 0; });
  // At rest the controller hangs down, and points at nothing.
  Input::Next().pointer.direction = -kUp;
}

void Controls::ReadMouseAndKeys(Engine& engine, const Viewport& viewport) {
  // Keys last for one reading: each is inserted when it goes down and dropped here the next time.
  Input::Next().keys.clear();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        FollowWindow(event.window.event, engine);
        break;
      case SDL_MOUSEMOTION:
        OnMouseMoved(event, viewport);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        OnMouseButton(event, viewport);
        break;
      case SDL_MOUSEWHEEL:
        // As on a touch screen, going on to the right is a stroke to the left.
        if (const int onward = event.wheel.x - event.wheel.y; onward != 0 && !IsBusy()) {
          Swipe({onward > 0 ? -1 : 1, 0});
        }
        break;
      case SDL_KEYDOWN:
        if (!event.key.repeat) OnKey(event.key.keysym.sym);
        break;
      default:
        break;
    }
  }
  Aim(viewport);
}

void Controls::OnMouseMoved(const SDL_Event& event, const Viewport& viewport) {
  const Vector2 now(event.motion.x, event.motion.y);
  // Up to 5 pixels from the press the hand may tremble and the release still counts as a click;
  // beyond that the drag turns the head.
  if (drag == Drag::Undecided && glm::distance(now, pressedAt) > kDragPixels) drag = Drag::Head;
  // The right button turns the head at once, without that threshold. The first motion has no
  // earlier place to measure from, so it only records one.
  if (mouse && (drag == Drag::Head || (event.motion.state & SDL_BUTTON_RMASK) != 0)) {
    // Both in the eye where the step began, so that what was under the hand stays under it.
    const Vector2 from = InEye(*mouse, viewport);
    look += DegreesAt(from, viewport) - DegreesAt(from + now - *mouse, viewport);
  }
  mouse = now;
}

void Controls::OnMouseButton(const SDL_Event& event, const Viewport& viewport) {
  const bool wentDown = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.button.button == SDL_BUTTON_X1 && wentDown) Press(ControllerButton::App);
  if (event.button.button != SDL_BUTTON_LEFT) return;

  mouse = pressedAt = Vector2(event.button.x, event.button.y);
  if (!wentDown) {
    // The drag ends in any case, but only a press that never became a head drag or a control drag
    // clicks on release.
    if (std::exchange(drag, Drag::None) == Drag::Undecided) Press(ControllerButton::Click);
    return;
  }
  // The pointer is otherwise aimed only after all events are read, so it must be brought to the
  // pressed place before asking what lies along it.
  Aim(viewport);
  drag = LaserInputModule::IsControlAlong(Input::Next().pointer) ? Drag::Control : Drag::Undecided;
  // Publish adds the click only while the button is held. This step makes sure that a press and
  // release within one reading still show up once.
  if (drag == Drag::Control) steps.push_back({{ControllerButton::Click}});
}

void Controls::OnKey(int key) {
  if (key == SDLK_LEFT || key == SDLK_RIGHT) Swipe({key == SDLK_RIGHT ? -1 : 1, 0});
  if (key == SDLK_UP || key == SDLK_DOWN) Swipe({0, key == SDLK_UP ? -1 : 1});
  if (key == SDLK_ESCAPE) Press(ControllerButton::App);
  if (key == SDLK_HOME) Recentre();
  // Escape already serves as the App button, so F2 stands in for the Escape key.
  if (key == SDLK_SPACE) Input::Next().keys.insert(Key::Space);
  if (key == SDLK_F2) Input::Next().keys.insert(Key::Escape);
  if (key == SDLK_h) Input::Next().keys.insert(Key::H);
  if (key == SDLK_k) Input::Next().keys.insert(Key::K);
  if (key == SDLK_l) Input::Next().keys.insert(Key::L);
  if (key == SDLK_p) Input::Next().keys.insert(Key::P);
}

// The direction is relative to the view, so the head's rotation carries it into the world. Until
// the mouse has been seen, the pointer keeps its resting direction.
void Controls::Aim(const Viewport& viewport) const {
  if (mouse)
    Input::Next().pointer = {.direction = Head() * DirectionAt(InEye(*mouse, viewport), viewport)};
}

void Controls::Publish() {
  InputState& input = Input::Next();
  // Stops just short of straight up or down, and bounds whatever the drags have added to the
  // pitch.
  look.y = glm::clamp(look.y, -kSteepestPitch, kSteepestPitch);
  input.head = Head();
  input.buttons.clear();
  if (IsBusy()) {
    input.buttons = steps.front().buttons;
    if (input.buttons.contains(ControllerButton::Touch)) input.touchPosition = steps.front().touch;
    steps.pop_front();
  }
  // A held control keeps its click even while queued steps supply other buttons.
  if (drag == Drag::Control) input.buttons.insert(ControllerButton::Click);
}

void Controls::Press(ControllerButton button) {
  steps.push_back({{button}});
  // The empty step is the release; without it two presses in a row would look like one long press.
  steps.emplace_back();
}

void Controls::Swipe(Vector2 direction) {
  // Long enough to count as a swipe, and in steps small enough for a film to turn smoothly.
  constexpr float kLength = 1.0f / 3;
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    // Runs from -1/6 to 1/6, so a swipe to the right moves x from about 0.33 to 0.67 in nine
    // touches while y stays at 0.5.
    const float along = kLength * (static_cast<float>(i) / kSteps - 0.5f);
    steps.push_back({{ControllerButton::Touch}, 0.5f + direction * along});
  }
  steps.emplace_back();
}

// Only one callback is held at a time, and a new one replaces the last. The slot owns the
// callback, while the returned watch has weak references and may outlive this object.
std::unique_ptr<HeadsetRecenterHelper> Controls::create(
    std::shared_ptr<OnHeadsetRecenterCallback> callback) {
  /// Stops the calls when it goes, unless a newer watch has taken over.
  struct Watch : HeadsetRecenterHelper {
    std::weak_ptr<std::shared_ptr<OnHeadsetRecenterCallback>> slot;
    std::weak_ptr<OnHeadsetRecenterCallback> mine;
    ~Watch() override {
      const auto held = slot.lock();
      if (held && *held == mine.lock()) held->reset();
    }
  };
  auto watch = std::make_unique<Watch>();
  watch->slot = listener;
  // Must be taken before the callback is moved into the slot.
  watch->mine = callback;
  *listener = std::move(callback);
  return watch;
}

void Controls::Recentre() {
  look = {};
  if (*listener) (*listener)->OnRecentered();
}

}  // namespace tolm
