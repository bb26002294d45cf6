#pragma once

#include <functional>

#include "platform/engine/core/Application.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/io/Paths.h"

namespace tolm {

/// Runs the frames. There is one at a time, on the main thread; it needs no window or sound card.
///
/// Make it first, then provide the services, register the scenes and load the first one.
class Engine {
 public:
  using Presenter = std::function<void(const DrawList&)>;

  explicit Engine(Folders folders, ApplicationInfo info = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Tells the components that the app quits, destroys every object, joins the routines' workers
  /// and withdraws the services.
  ~Engine();

  /// One frame, `seconds` after the last: scene loads; input; host messages; `OnFirstFrame`;
  /// `OnFrame`; tweens; routines; `OnLateFrame`; layout; `present`; end-of-frame routines; and the
  /// release of what was destroyed.
  void RunFrame(double seconds, const Presenter& present = {});

  /// Tell the components, when the value changes.
  void SetPaused(bool value);
  void SetFocused(bool value);

 private:
  bool paused = false;
  bool focused = true;
};

}  // namespace tolm
