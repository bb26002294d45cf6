#pragma once

#include "desktop/window/Window.h"
#include "platform/host/HostActivity.h"

namespace tolm {

/// The host as the desktop has it: a window, a link from the command line, and `xdg-open` for
/// addresses that the app hands on.
class DesktopActivity : public HostActivity {
 public:
  DesktopActivity(Window& window, std::string link, bool& restartWanted)
      : window(window), link(std::move(link)), restartWanted(restartWanted) {}

  std::optional<std::string> getDeeplinkData() override {
    return link.empty() ? std::nullopt : std::optional(link);
  }
  void launch2D() override { window.LeaveStereoAndFullscreen(); }
  /// Sets `restartWanted` and quits; whoever runs the app then starts it again.
  void restartApplication() override;
  bool getWindow() override { return true; }
  /// The engine's thread is the window's too.
  void runOnUiThread(std::function<void()> task) override { task(); }
  void startActivity(const std::string& address) override;

 private:
  Window& window;
  const std::string link;
  bool& restartWanted;
};

}  // namespace tolm
