#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tolm {

/// The program around the engine; a `Service`.
class HostActivity {
 public:
  virtual ~HostActivity() = default;

  /// The deep link that started the app, if any.
  virtual std::optional<std::string> getDeeplinkData() = 0;

  /// Leaves the headset view: stereo and full screen.
  virtual void launch2D() = 0;

  /// Quits in good order and starts again, with the settings stored before the call.
  virtual void restartApplication() = 0;

  /// Whether there is a window; without one no permission can be asked for.
  virtual bool getWindow() = 0;

  virtual void runOnUiThread(std::function<void()> task) = 0;

  /// Shows `address` in the program that the person uses for such addresses.
  virtual void startActivity(const std::string& address) = 0;
};

}  // namespace tolm
