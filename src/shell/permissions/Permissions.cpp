/*
 * Requests storage permission in two steps: RequestPermissions raises a flag if the permission is
 * missing, and the next OnFrame sends the request. The answer comes back through a callback into a
 * locked list.
 */
#include "shell/permissions/Permissions.h"

#include <utility>

#include "platform/engine/core/Log.h"

namespace tolm {

void Permissions::OnCreate() {
  // Created here so that it exists by the first frame, when the header's OnFirstFrame looks it up.
  if (BecomeInstance()) VRPermissions::Create();
}

void Permissions::RequestPermissions() const {
  Log::Info("Permissions.RequestPermisions: Check if permission has been granted");
  if (vrPermissions->PermissionGranted(names.front())) return;

  Log::Info("Permissions.RequestPermisions: Permission has not been previously granted");
  if (vrPermissions->ShouldShowRational(names.front())) {
    Log::Info("Permissions.RequestPermisions: ok to show rational for permission");
  }
  Log::Info("Permissions.RequestPermissions: askforPermission = true");
  askForPermission = true;
}

void Permissions::OnFrame() {
  // Clears the flag as it reads it, so each raising sends one request.
  if (!std::exchange(askForPermission, false)) return;
  Log::Info("Permissions.Update: requesting dangerous permissions");
  // Captures the shared answer rather than this component, which may be destroyed before the
  // reply.
  vrPermissions->RequestPermission(names, [answer = answer](auto list) {
    const std::scoped_lock lock(answer->mutex);
    answer->list = std::move(list);
    Log::Info(fmt::format("Recieved permission results: Permission {} = {}",
                          answer->list.front().name, answer->list.front().grantResult));
  });
}

std::vector<VRPermissions::PermissionStatus> Permissions::permissionList() const {
  const std::scoped_lock lock(answer->mutex);
  return answer->list;
}

void DaydreamPermissions::OnCreate() {
  Permissions::Create();
  Start(Ask());
}

Routine DaydreamPermissions::Ask() {
  // Until the two that were just made have had their first frame.
  co_await NextFrame();
  co_await NextFrame();
  // RequestPermissions uses the bridge that OnFirstFrame stores, hence the wait before it.
  if (const Permissions* permissions = Permissions::Instance()) permissions->RequestPermissions();
  co_await NextFrame();
}

}  // namespace tolm
