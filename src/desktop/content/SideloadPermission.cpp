/*
 * Answers for the sideload folder by trying to open it, and calls back before a request returns.
 */
#include "desktop/content/SideloadPermission.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/io/Paths.h"

namespace tolm {

bool SideloadPermission::permissionCheck(const std::string& name) const {
  if (name != READ_EXTERNAL_STORAGE) return false;
  std::error_code error;
  // Given `error`, the constructor reports a refusal there and does not throw.
  const std::filesystem::directory_iterator listing(Paths::Data() / "sideload", error);
  return !error || error == std::errc::no_such_file_or_directory;
}

std::vector<int> SideloadPermission::checkPermissions(const std::vector<std::string>& names) const {
  std::vector<int> results;
  for (const std::string& name : names) {
    results.push_back(permissionCheck(name) ? kGranted : kDenied);
  }
  return results;
}

void SideloadPermission::requestPermission(const std::vector<std::string>& names) {
  // Any denial makes the answer false; an empty list has none and is granted.
  if (callback) callback(std::ranges::count(checkPermissions(names), kDenied) == 0);
}

}  // namespace tolm
