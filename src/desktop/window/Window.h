#pragma once

#include <deque>
#include <memory>

#include "desktop/render/Renderer.h"

struct SDL_Window;

namespace tolm {

/// A window with an OpenGL 3.3 context, on the display or offscreen. There is one at a time.
class Window {
 public:
  struct Options {
    Viewport viewport;
    bool fullscreen = false;
    bool offscreen = false;
  };

  /// Throws `std::runtime_error`, which names the remedy, without a display or OpenGL 3.3.
  explicit Window(const Options& options);

  void Draw(const DrawList& list);
  /// What was drawn since the last `Show`.
  Bitmap ReadPixels() const { return renderer->ReadPixels(viewport); }
  /// On the display, or offscreen once the frame before has been drawn.
  void Show();

  bool IsSettled() const { return renderer->IsSettled(); }
  const Viewport& GetViewport() const { return viewport; }
  void LeaveStereoAndFullscreen();

  std::string RendererName() const;
  std::string OpenGlVersion() const;

 private:
  void KeepTwoFramesInFlight();

  Viewport viewport;
  const bool offscreen;
  std::shared_ptr<void> video;
  std::shared_ptr<SDL_Window> window;
  std::shared_ptr<void> context;
  std::unique_ptr<Renderer> renderer;
  std::deque<std::shared_ptr<void>> inFlight;  ///< The fences of the last frames offscreen.
};

}  // namespace tolm
