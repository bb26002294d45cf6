#pragma once

#include "platform/host/PermissionsFragment.h"

namespace tolm {

/// The desktop's one permission: to read the sideload folder. Its owner and mode decide, so a
/// request asks nobody and is answered at once. A folder that is not there withholds nothing.
class SideloadPermission : public PermissionsFragment {
 public:
  bool permissionCheck(const std::string& name) const override;
  bool shouldShowRational(const std::string&) const override { return false; }
  std::vector<int> checkPermissions(const std::vector<std::string>& names) const override;
  void setCallback(Callback value) override { callback = std::move(value); }
  void requestPermission(const std::vector<std::string>& names) override;

 private:
  Callback callback;
};

}  // namespace tolm
