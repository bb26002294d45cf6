#pragma once

#include <chrono>
#include <memory>

#include "app/Options.h"
#include "desktop/window/Controls.h"
#include "platform/engine/Engine.h"

namespace tolm {

class AudioDevice;
class NetworkMonitor;
class TextureSurface;

/// The whole app: the engine with the desktop plugged in behind it, and its first scene loaded.
class App {
 public:
  using Clock = std::chrono::steady_clock;

  /// With an offscreen window, sound goes to a loopback device.
  App(const Options& options, bool& restartWanted);

  /// Hands the controls' state to the engine, runs a frame and shows it.
  void RunFrame();
  /// Sleeps out the rest of the frame's time.
  void WaitForNextFrame() const;

  Window& GetWindow() { return window; }
  Engine& GetEngine() { return engine; }
  Controls& GetControls() { return *controls; }
  NetworkMonitor& Network() { return *network; }
  AudioDevice& Audio() { return *audio; }
  TextureSurface& Film() { return *surface; }

 private:
  void ProvideServices(const Options& options, bool& restartWanted);

  Window window;
  Engine engine;
  // The engine's services own these.
  Controls* controls = nullptr;
  NetworkMonitor* network = nullptr;
  AudioDevice* audio = nullptr;
  TextureSurface* surface = nullptr;
  Clock::time_point frameStart = Clock::now();
};

}  // namespace tolm
