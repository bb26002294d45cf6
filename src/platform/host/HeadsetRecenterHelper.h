#pragma once

#include <memory>

namespace tolm {

/// What the headset's own system calls each time it has recentred the view.
class OnHeadsetRecenterCallback {
 public:
  /// On a thread of the host's.
  virtual void OnRecentered() = 0;

 protected:
  ~OnHeadsetRecenterCallback() = default;
};

/// The host's watch on the headset system's recentring, on behalf of one callback. The callback
/// is called until the watch is destroyed, and never after its destructor has returned.
class HeadsetRecenterHelper {
 public:
  virtual ~HeadsetRecenterHelper() = default;
};

/// Makes the watches; a `Service`.
class HeadsetRecenterHelperFactory {
 public:
  virtual ~HeadsetRecenterHelperFactory() = default;

  virtual std::unique_ptr<HeadsetRecenterHelper> create(
      std::shared_ptr<OnHeadsetRecenterCallback> listener) = 0;
};

}  // namespace tolm
