#include "desktop/window/Controls.h"

#include <SDL.h>

#include "platform/ui/pointer/LaserPointer.h"
#include "platform/ui/pointer/Raycast.h"

namespace tolm {
namespace {

constexpr float kSteepestPitch = 89;
constexpr float kDragPixels = 5;

Vector3 DirectionAt(Vector2 pixel, const Viewport& viewport) {
  const Vector2 size = viewport.EyeSize();
  const Vector2 place(std::fmod(pixel.x, size.x) / size.x, 1 - pixel.y / size.y);
  return glm::normalize(Vector3((place * 2.0f - 1.0f) * viewport.HalfExtent(), 1));
}

}  // namespace

void Controls::ReadMouseAndKeys(Engine& engine, const Viewport& viewport) {
  InputState& input = Input::Next();
  input.keys.clear();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      const int what = event.window.event;
      if (what == SDL_WINDOWEVENT_MINIMIZED) engine.SetPaused(true);
      if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED)
        engine.SetPaused(false);
      if (what == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocused(true);
      if (what == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocused(false);
    } else if (event.type == SDL_MOUSEMOTION) {
      const Vector2 now(event.motion.x, event.motion.y);
      if (drag == Drag::Undecided && glm::distance(now, pressedAt) > kDragPixels) drag = Drag::Head;
      if (drag == Drag::Head || event.motion.state & SDL_BUTTON_RMASK) {
        look += (now - mouse) * Vector2(-1, 1) *
                glm::degrees(2 * viewport.HalfExtent().x / viewport.EyeSize().x);
      }
      mouse = now;
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_X1) {
      Press(ControllerButton::App);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
      input.pointer = {{}, input.head * DirectionAt(mouse, viewport)};
      drag = Raycast(LaserPointer::WorldRay()).object ? Drag::Control : Drag::Undecided;
      pressedAt = mouse;
      if (drag == Drag::Control) steps.push_back({{ControllerButton::Click}});
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
      if (drag == Drag::Undecided) Press(ControllerButton::Click);
      drag = Drag::None;
    } else if (event.type == SDL_MOUSEWHEEL && !IsBusy()) {
      if (const int onward = event.wheel.x - event.wheel.y) Swipe({onward > 0 ? -1 : 1, 0});
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
      const SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_LEFT || key == SDLK_RIGHT) Swipe({key == SDLK_RIGHT ? -1 : 1, 0});
      if (key == SDLK_UP || key == SDLK_DOWN) Swipe({0, key == SDLK_UP ? -1 : 1});
      if (key == SDLK_ESCAPE) Press(ControllerButton::App);
      if (key == SDLK_HOME) Recentre();
      if (key == SDLK_SPACE) input.keys.insert(Key::Space);
      if (key == SDLK_F2) input.keys.insert(Key::Escape);
    }
  }
  input.pointer = {{}, Euler(-look.y, look.x, 0) * DirectionAt(mouse, viewport)};
}

void Controls::Publish() {
  InputState& input = Input::Next();
  look.y = glm::clamp(look.y, -kSteepestPitch, kSteepestPitch);
  input.head = Euler(-look.y, look.x, 0);
  input.buttons.clear();
  if (IsBusy()) {
    input.buttons = steps.front().buttons;
    if (input.buttons.contains(ControllerButton::Touch)) input.touchPosition = steps.front().touch;
    steps.pop_front();
  }
  if (drag == Drag::Control) input.buttons.insert(ControllerButton::Click);
}

void Controls::Press(ControllerButton button) {
  steps.push_back({{button}});
  steps.emplace_back();
}

void Controls::Swipe(Vector2 direction) {
  for (const float along : {-0.4f, -0.15f, 0.15f, 0.4f})
    steps.push_back({{ControllerButton::Touch}, 0.5f + direction * along});
  steps.emplace_back();
}

void Controls::Recentre() {
  look = {};
  if (listener) listener();
}

}  // namespace tolm
