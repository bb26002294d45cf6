#include "desktop/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Environment.h"
#include "platform/engine/input/Headset.h"

namespace tolm {
namespace {

constexpr const char* kNoDisplay = "there is no display; start Tolm on a desktop, or set DISPLAY";

/// Why no window could be opened: the displays named, when some are, could not be opened.
std::string NoDisplay() {
  std::vector<std::string> named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const std::string display = FirstVariable({variable}); !display.empty())
      named.push_back(fmt::format("{}={}", variable, display));
  }
  if (named.empty()) return kNoDisplay;
  return fmt::format(
      "the display {} could not be opened; check that it is running and that this user may use "
      "it, or name another",
      fmt::join(named, " or "));
}

}  // namespace

Window::Window(const Options& options) : viewport(options.viewport), offscreen(options.offscreen) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Asked here as well, because Wayland's library prints a complaint of its own.
  if (!offscreen && FirstVariable({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}).empty()) {
    throw std::runtime_error(kNoDisplay);
  }
  // Only X can answer then, and trying Wayland after it only adds that library's complaint.
  if (!offscreen && FirstVariable({"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}).empty())
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  video = std::shared_ptr<void>(nullptr, [](void*) { SDL_Quit(); });
  // Without a display SDL falls back to its offscreen driver, where nobody would see the app.
  if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
      (!offscreen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))) {
    throw std::runtime_error(NoDisplay());
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen && !offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window.reset(SDL_CreateWindow(Application::kProductName, SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, viewport.size.x, viewport.size.y, flags),
               SDL_DestroyWindow);
  if (window) context.reset(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext);
  if (!context) {
    throw std::runtime_error(fmt::format(
        "OpenGL 3.3 is not available ({}); install a graphics driver such as libgl1-mesa-dri",
        SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(window.get(), 64, 64);
  renderer = std::make_unique<Renderer>();
  Headset::isStereo = viewport.stereo;
}

void Window::Draw(const DrawList& list) {
  SDL_GL_GetDrawableSize(window.get(), &viewport.size.x, &viewport.size.y);
  renderer->Draw(list, viewport);
}

void Window::Show() {
  if (offscreen) return KeepTwoFramesInFlight();
  const int interval = Application::Pacing().verticalSync;
  if (SDL_GL_GetSwapInterval() != interval) SDL_GL_SetSwapInterval(interval);
  SDL_GL_SwapWindow(window.get());
}

void Window::KeepTwoFramesInFlight() {
  // The next frame is made while the last two are drawn, but no further ahead, as a display with
  // three buffers would. One alone would leave the renderer idle while the next film frame is sent.
  GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  inFlight.emplace_back(drawn, [](void* fence) { glDeleteSync(static_cast<GLsync>(fence)); });
  if (inFlight.size() <= 2) return;
  glClientWaitSync(static_cast<GLsync>(inFlight.front().get()), GL_SYNC_FLUSH_COMMANDS_BIT,
                   GL_TIMEOUT_IGNORED);
  inFlight.pop_front();
}

std::string Window::RendererName() const {
  return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}
std::string Window::OpenGlVersion() const {
  return reinterpret_cast<const char*>(glGetString(GL_VERSION));
}

void Window::LeaveStereoAndFullscreen() {
  Headset::isStereo = viewport.stereo = false;
  SDL_SetWindowFullscreen(window.get(), 0);
}

}  // namespace tolm
