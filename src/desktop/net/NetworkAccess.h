#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

namespace tolm {

/// What all of the app's connections have in common.
struct NetworkAccess {
  /// Roots to trust beside the system's; may be empty.
  std::filesystem::path caFile;
  /// While set, the app behaves as if its cable were pulled, even on loopback.
  std::atomic<bool> unplugged = false;
};

using NetworkAccessPtr = std::shared_ptr<NetworkAccess>;

}  // namespace tolm
