/*
 * Forwards permission checks and requests to the host's fragment and reports the results by name.
 * A request registers its callback, finds the activity and then asks on the UI thread. When the
 * host replies, the callback reads each permission's result afresh and hands the list to the
 * requester.
 */
#include "shell/permissions/VRPermissions.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"

namespace tolm {
namespace {

PermissionsFragment& permissionsFragment() { return Service<PermissionsFragment>::Get(); }

}  // namespace

void VRPermissions::OnCreate() {
  // A duplicate has just destroyed its own object, so nothing more may be done with it.
  if (!BecomeInstance()) return;
  const PermissionsFragment& fragment = permissionsFragment();
  Log::Info(
      fmt::format("VRPermissions: {} at {}", TypeName(typeid(fragment)), fmt::ptr(&fragment)));
}

HostActivity& VRPermissions::GetActivity() {
  Log::Info("VRPermissions:GetActivity()");
  return Service<HostActivity>::Get();
}

bool VRPermissions::PermissionGranted(const std::string& name) const {
  Log::Info("VRPermissions.PermissionGranted()");
  return permissionsFragment().permissionCheck(name);
}

bool VRPermissions::ShouldShowRational(const std::string& name) const {
  Log::Info("VRPermissions.ShouldShowRational()");
  return permissionsFragment().shouldShowRational(name);
}

std::vector<int> VRPermissions::PermissionsGranted(const std::vector<std::string>& names) {
  Log::Info("VRPermissions.PermissionsGranted()");
  return permissionsFragment().checkPermissions(names);
}

void VRPermissions::RequestPermission(const std::vector<std::string>& names,
                                      ResultsCallback callback) const {
  // Registered before the request goes out, so that an early reply finds it. The bound object owns
  // its names and callback and does not depend on this component.
  permissionsFragment().setCallback(
      std::bind_front(&PermissionsCallback::onRequestPermissionResult,
                      PermissionsCallback{names, std::move(callback)}));
  HostActivity* activity = nullptr;
  try {
    activity = &GetActivity();
  } catch (const std::exception& exception) {
    Log::Error(fmt::format("Exception while connecting to the Activity: {}", exception.what()));
    // Failing here or below sends no request, so the requester learns of it only through the log.
    return;
  }
  if (!activity->getWindow()) {
    Log::Error("No window found on the current android activity");
    return;
  }
  // The names are captured by copy, because the task may run after this method has returned and
  // the caller's list has gone.
  activity->runOnUiThread([names] {
    permissionsFragment().requestPermission(names);
    Log::Info("Calling requestPermission");
  });
}

void VRPermissions::PermissionsCallback::onRequestPermissionResult(bool allGranted) const {
  Log::Info(fmt::format("PermissionsCallback:onRequestPermissionResult(): {}",
                        allGranted ? "all permissions granted" : "some permissions denied"));
  // The host's flag covers the whole request and serves only the log line; the individual results
  // have to be queried.
  const std::vector<int> results = PermissionsGranted(permissionNames);
  std::vector<PermissionStatus> statuses;
  for (std::size_t i = 0; i < permissionNames.size(); ++i) {
    // Results are matched to names by position, so there must be at least as many of them. A
    // shorter list makes at() throw before the callback is called.
    statuses.push_back({permissionNames[i], results.at(i)});
    Log::Info(
        fmt::format("PermissionsCallback:onRequestPermissionResult: permission {} result = {}",
                    permissionNames[i], results[i]));
  }
  permissionResultsCallback(std::move(statuses));
}

}  // namespace tolm
