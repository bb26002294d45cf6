#pragma once

#include <functional>

namespace tolm {

/// Tells when the headset's own system has recentred the view; a `Service`.
class HeadsetRecenterHelper {
 public:
  virtual ~HeadsetRecenterHelper() = default;

  /// Replaces the listener, which may be called on any thread; empty removes it.
  virtual void setListener(std::function<void()> onRecentered) = 0;
};

}  // namespace tolm
