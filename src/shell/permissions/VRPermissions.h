#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/host/HostActivity.h"
#include "platform/host/PermissionsFragment.h"

namespace tolm {

/// The bridge to the host's permission helper.
class VRPermissions : public Component {
 public:
  struct PermissionStatus {
    std::string name;
    int grantResult = 0;
  };
  /// Called on the host's thread, possibly after the scene has gone.
  using ResultsCallback = std::function<void(std::vector<PermissionStatus>)>;

  /// Null, with an error in the log, when the scene has none.
  static VRPermissions* Instance();
  /// Makes one unless the scene has one.
  static void Create();
  static HostActivity& GetActivity();

  bool PermissionGranted(const std::string& name) const;
  bool ShouldShowRational(const std::string& name) const;
  static std::vector<int> PermissionsGranted(const std::vector<std::string>& names);
  void RequestPermission(const std::vector<std::string>& names, ResultsCallback callback) const;

 private:
  /// Carries its own copy of the request, so that the host's thread shares nothing with this one.
  struct PermissionsCallback {
    std::vector<std::string> permissionNames;
    ResultsCallback permissionResultsCallback;

    void onRequestPermissionResult(bool allGranted) const;
  };

  void OnCreate() override;

  static inline Ref<VRPermissions> instance;
};

}  // namespace tolm
