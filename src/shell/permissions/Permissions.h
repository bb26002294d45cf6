#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "shell/permissions/OnePerScene.h"
#include "shell/permissions/VRPermissions.h"

namespace tolm {

/// Asks for the permission to read storage unless the app has it. A refusal changes nothing.
class Permissions : public OnePerScene<Permissions> {
 public:
  /// A request is due in the next frame.
  static inline bool askForPermission = false;

  void RequestPermissions() const;
  /// The last answer.
  std::vector<VRPermissions::PermissionStatus> permissionList() const;

 private:
  /// Shared with the host's thread, which may answer after this component has gone.
  struct Answer {
    std::mutex mutex;
    std::vector<VRPermissions::PermissionStatus> list;
  };

  void OnCreate() override;
  void OnFirstFrame() override { vrPermissions = VRPermissions::Instance(); }
  void OnFrame() override;

  const std::vector<std::string> names{PermissionsFragment::READ_EXTERNAL_STORAGE};
  Ref<VRPermissions> vrPermissions;
  const std::shared_ptr<Answer> answer = std::make_shared<Answer>();
};

/// Starts the request in the scene that carries it.
class DaydreamPermissions : public Component {
 private:
  void OnCreate() override;
  Routine Ask();
};

class PermissionRequester {};

}  // namespace tolm
