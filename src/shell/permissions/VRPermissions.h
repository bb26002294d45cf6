#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/host/HostActivity.h"
#include "platform/host/PermissionsFragment.h"
#include "shell/permissions/OnePerScene.h"

namespace tolm {

/// The bridge to the host's permission helper.
class VRPermissions : public OnePerScene<VRPermissions> {
 public:
  struct PermissionStatus {
    std::string name;
    int grantResult = 0;
  };
  /// Called on the host's thread, possibly after the scene has gone.
  using ResultsCallback = std::function<void(std::vector<PermissionStatus>)>;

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
};

}  // namespace tolm
