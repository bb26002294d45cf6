#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tolm {

/// Knows what the app is allowed to do, and asks for more; a `Service`.
class PermissionsFragment {
 public:
  static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr int kGranted = 0;
  static constexpr int kDenied = -1;

  /// Told, on any thread, whether everything that was asked for is granted.
  using Callback = std::function<void(bool allGranted)>;

  virtual ~PermissionsFragment() = default;

  virtual bool permissionCheck(const std::string& name) const = 0;
  /// Whether the person should be told why the app asks.
  virtual bool shouldShowRational(const std::string& name) const = 0;
  /// A result code for each name.
  virtual std::vector<int> checkPermissions(const std::vector<std::string>& names) const = 0;

  virtual void setCallback(Callback callback) = 0;
  /// On the host's interface thread.
  virtual void requestPermission(const std::vector<std::string>& names) = 0;
};

}  // namespace tolm
